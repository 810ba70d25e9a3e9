#pragma once

#include <QDialog>

#include "common/language_setting.h"
#include "engine/run_data.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace bulex::ui {

// frmOptions: how the gluing stage writes its tables, and whether a run writes the minimal
// conjunctive forms too. A click on an option takes effect at once; the window is only hidden,
// so it shows the choice in force when opened again. Enter is "&OK"; Escape, as in every
// dialog, cancels: it hides the window with the choices it was opened with.
// Below them the windows' language: chosen here, it is kept only by "&OK" (languageChosen), and
// it takes effect at the programs' next start, as the window says.
class OptionsWindow : public QDialog {
    Q_OBJECT

public:
    explicit OptionsWindow(QWidget* parent = nullptr);

    GluingOutputMode Mode() const { return mode_; }
    bool ConjunctiveForms() const;

    QRadioButton* Option1() const { return Option1_; }
    QRadioButton* Option2() const { return Option2_; }
    QCheckBox* ChkCnf() const { return chkCnf_; }
    QPushButton* CmdClose() const { return cmdClose_; }
    QRadioButton* LanguageButton(LanguageChoice choice) const;

    // The language choice shown, as saved; the window shows it each time it is opened.
    void SetLanguageChoice(LanguageChoice choice);
    LanguageChoice ShownLanguageChoice() const;

    void reject() override;

signals:
    // "&OK", Escape, and closing from the title bar: the window is hidden.
    void dismissed();
    // "&OK" with the language choice shown, to be saved.
    void languageChosen(LanguageChoice choice);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Dismiss();
    void Accept();
    void BuildLanguageGroup();

    struct Choices {
        GluingOutputMode mode = GluingOutputMode::Short;
        bool conjunctiveForms = false;
    };
    Choices Current() const { return {mode_, ConjunctiveForms()}; }
    void Restore(const Choices& choices);

    GluingOutputMode mode_ = GluingOutputMode::Short;
    Choices shownWith_;  // the choices in force when the window was shown
    QGroupBox* frameSkl_;
    QRadioButton* Option1_;
    QRadioButton* Option2_;
    QLabel* Label1_;
    QCheckBox* chkCnf_;
    QPushButton* cmdClose_;
    LanguageChoice savedLanguage_ = LanguageChoice::System;
    QGroupBox* frameLanguage_ = nullptr;
    QRadioButton* optSystemLanguage_ = nullptr;
    QRadioButton* optRussian_ = nullptr;
    QRadioButton* optEnglish_ = nullptr;
    QLabel* lblLanguageNote_ = nullptr;
};

}  // namespace bulex::ui
