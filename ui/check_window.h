#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/answer_check.h"
#include "engine/truth_table.h"
#include "entry_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace bulex::ui {

class Document;

// What the check reaches in the main window besides the document.
struct CheckWindowServices {
    // Whether a run minimises the negation, so that its own forms are conjunctive ones of F.
    std::function<bool()> negationMinimised;
    // Starts a run, with the conjunctive forms also when asked; the document tells its end.
    std::function<void(bool conjunctiveForms)> minimise;
    // Marks the sets in the truth table and the Karnaugh map; none clears the marks.
    std::function<void(const std::vector<int>& sets)> markSets;
};

// The check of a student's answer, a disjunctive or conjunctive form, against the function in
// the table: equivalent or where it differs, and minimal or not. Where minimality needs a least
// complexity no run of this function has found, it starts the run and gives its verdict when
// the run has ended. It reads the function and the last run in the document and follows it: a
// verdict stays when the function or its names change, saying that it was given for the
// function before. Modeless: the table and the map stay in view beside it.
class CheckWindow : public EntryWindow {
    Q_OBJECT

public:
    CheckWindow(const Document& document, CheckWindowServices services, QWidget* parent = nullptr);

    // The check waits for a run it started.
    bool Waiting() const { return waiting_.has_value(); }

    QLineEdit* TxtAnswer() const { return txtAnswer_; }
    QLabel* LblVerdict() const { return lblVerdict_; }
    QPushButton* CmdCheck() const { return cmdCheck_; }
    QPushButton* CmdClose() const { return cmdClose_; }

public slots:
    void Check();

private:
    // The document's run changed; the check acts on the end of the run it waits for.
    void RunChanged();
    // The least complexities the document's last run found, when it minimised the function now
    // in the table; none otherwise.
    LeastComplexities KnownLeast() const;
    // The function changed after a verdict: the verdict says it is about the one before.
    void FunctionChanged();
    void ShowVerdict(const AnswerComparison& comparison, const LeastComplexities& least);
    void ShowText(const QString& text, bool fault);

    const Document& document_;
    CheckWindowServices services_;
    std::optional<AnswerComparison> waiting_;
    bool verdictOfTable_ = false;  // a verdict stands, given for the function in the table
    QLabel* Label1_;
    QLineEdit* txtAnswer_;
    QLabel* lblVerdict_;
    QPushButton* cmdCheck_;
    QPushButton* cmdClose_;
};

}  // namespace bulex::ui
