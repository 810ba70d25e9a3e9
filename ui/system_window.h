#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/system_run.h"
#include "system_background_run.h"
#include "system_document.h"
#include "system_table_model.h"
#include "window_services.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace bulex::ui {

class CircuitWindow;
class InputBlocker;
class ResultBox;
class SystemStages;
class TruthTableView;

// What the system window reaches outside itself; the main window passes its own.
struct SystemWindowServices : WindowServices {
    // What a run runs on its thread; RunSystemMinimisation when empty.
    SystemBackgroundRun::RunFunction run;
};

// "Система функций": several outputs over the main window's arguments, minimised together with
// shared terms. The truth table has a value column per output, typed into and filled as the
// main table; outputs are added, removed and named below it. "Минимизировать" runs the system
// (and its negation, for the circuit of ИЛИ-НЕ) on a thread of its own for the cost chosen;
// the result box shows the forms, the shared terms and the cost, the pages beside the table
// show the stages, and "Схема..." the circuit in a circuit window of the system's own. It shows
// and edits the system's document, whose arguments are the main table's, and follows its
// changes; the main window owns it and does its PLA import into the document. Escape hides it,
// and its contents stay for the next showing.
class SystemWindow : public QWidget {
    Q_OBJECT

public:
    SystemWindow(SystemDocument& document, SystemWindowServices services,
                 QWidget* parent = nullptr);
    ~SystemWindow() override;

    const SystemTableModel& Model() const { return document_.Model(); }
    const FunctionSystem& System() const { return document_.System(); }
    // The output the fills, the name box and "Удалить выход" act on.
    int CurrentOutput() const { return currentOutput_; }
    void SetCurrentOutput(int output);
    void SelectFirstValue();
    bool Running() const;
    // The last run, when it ended normally; nullopt before it and after any other ending.
    const std::optional<SystemOutcome>& LastRun() const { return document_.LastRun(); }
    // The last run minimised the system now in the table.
    bool RunOfSystem() const { return document_.RunOfSystem(); }
    const std::string& ResultText() const;

    TruthTableView* Table() const { return table_; }
    QLineEdit* OutputName() const { return outputName_; }
    QPushButton* CmdAddOutput() const { return cmdAddOutput_; }
    QPushButton* CmdRemoveOutput() const { return cmdRemoveOutput_; }
    QPushButton* CmdMinimize() const { return cmdMinimize_; }
    QPushButton* CmdCircuit() const { return cmdCircuit_; }
    QRadioButton* OptionPrice() const { return optionPrice_; }
    QRadioButton* OptionTerms() const { return optionTerms_; }
    QProgressBar* Progress() const { return progress_; }
    QPlainTextEdit* TxtResult() const { return txtResult_; }
    SystemStages* Stages() const { return stages_; }
    // The system's circuit window, made at the first "Схема..."; null before.
    CircuitWindow* CircuitDiagram() const { return circuit_.get(); }
    QAction* Action(const QString& objectName) const;

    // Every output replaced in the document, of the arguments in force.
    void SetOutputs(std::vector<std::string> values, std::vector<std::string> names);

public slots:
    void Minimize();
    void AddOutput();
    void RemoveOutput();
    void FillZeros();
    void FillOnes();
    void FillRandom();
    void ExportPla();
    void ShowCircuit();
    // The run ends by its quiet ending at its next stop check.
    void RequestStop();

signals:
    // "Импорт PLA...": the main window reads the file, sets the arguments and the outputs.
    void importAsked();
    void runFinished();

protected:
    // Closed during a run, the window asks the run to stop and goes once it has ended: hidden
    // while it works, it would leave every window without input and nothing to show why.
    void closeEvent(QCloseEvent* event) override;

private:
    QLayout* BuildTableSide();
    QLayout* BuildCommandSide();
    QWidget* BuildResultBox();
    void BuildMenus(QLayout* layout);
    void ValueKey(QChar key);
    void CurrentCellChanged(const QModelIndex& current);
    void ApplyOutputName();
    void ShowOutputName();
    void RunEnded();
    // The stages of the document's last run, or none.
    void ShowStages();
    void ShowMessage(const QString& text);
    void WriteFile(const QString& path, const std::string& bytes);

    SystemDocument& document_;
    SystemWindowServices services_;
    int currentOutput_ = 0;
    bool hideAfterRun_ = false;

    TruthTableView* table_ = nullptr;
    QLineEdit* outputName_ = nullptr;
    QPushButton* cmdAddOutput_ = nullptr;
    QPushButton* cmdRemoveOutput_ = nullptr;
    QPushButton* cmdMinimize_ = nullptr;
    QPushButton* cmdCircuit_ = nullptr;
    QRadioButton* optionPrice_ = nullptr;
    QRadioButton* optionTerms_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* stageLabel_ = nullptr;  // hidden: the run writes its stages there
    QPlainTextEdit* txtResult_ = nullptr;
    SystemStages* stages_ = nullptr;

    std::unique_ptr<ResultBox> result_;
    std::unique_ptr<SystemBackgroundRun> run_;
    std::unique_ptr<InputBlocker> inputBlocker_;
    std::unique_ptr<CircuitWindow> circuit_;
};

}  // namespace bulex::ui
