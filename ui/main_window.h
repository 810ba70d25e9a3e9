#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "background_run.h"
#include "document.h"
#include "engine/formula_function.h"
#include "engine/typed_names.h"
#include "system_background_run.h"
#include "window_services.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace bulex {
class LanguageSetting;
}

namespace bulex::ui {

class AboutWindow;
class CheckWindow;
class CountBox;
class CoverList;
class FormulaWindow;
class HelpWindow;
class InputBlocker;
class KarnaughWindow;
class CircuitWindow;
class KeyPreview;
class ManualWindow;
class NamesWindow;
class OptionsWindow;
class ProcessWindow;
struct PlaImport;
class ResultBox;
class SystemWindow;
class TruthTableView;
class UpDown;

// What the main window reaches outside itself; tests pass their own answers.
struct MainWindowServices : WindowServices {
    // What a run runs on its thread; RunMinimisation when empty.
    BackgroundRun::RunFunction run;
    // What the system window's run runs; RunSystemMinimisation when empty.
    SystemBackgroundRun::RunFunction systemRun;
    // Where "Настройки" keeps the language chosen; none in tests that do not ask.
    const LanguageSetting* languageSetting = nullptr;
};

// Form1: the truth table, the count and naming controls, the commands and the result box.
// The program-wide state is its Document's, which every window follows; the main window
// builds the controls, forwards the user's commands to the document or the run, and shows
// the other windows.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    Document& Doc() { return document_; }
    const Document& Doc() const { return document_; }
    int ArgumentCount() const { return document_.ArgumentCount(); }
    ArgumentNaming NamingMode() const { return document_.Naming().Naming(); }
    int TypedNameCount() const { return document_.Naming().TypedNameCount(); }
    GluingOutputMode GluingMode() const;
    const TruthTableModel& Model() const { return document_.Model(); }
    const TruthTable& Table() const { return document_.Table(); }
    const ProcessTables& Tables() const { return document_.Tables(); }
    const RunData& Data() const { return document_.Data(); }
    const std::string& ResultText() const;
    // A run works on its own thread from Minimize until runFinished.
    bool Running() const;
    // The cover shown highlighted, while the last run's covers are there to choose from.
    std::optional<std::size_t> ChosenCover() const { return document_.ChosenCover(); }

    QLineEdit* TxtNumber() const;
    UpDown* UpDown1() const { return UpDown1_; }
    QRadioButton* Option1() const { return Option1_; }
    QRadioButton* Option2() const { return Option2_; }
    QRadioButton* Option3() const { return Option3_; }
    QCheckBox* CheckOtrits() const { return checkOtrits_; }
    TruthTableView* Grid1() const { return Grid1_; }
    QPushButton* CmdMinimize() const { return cmdMinimize_; }
    QPlainTextEdit* TxtResult() const { return txtResult_; }
    QProgressBar* PBar1() const { return PBar1_; }
    QComboBox* Combo1() const { return Combo1_; }
    QAction* Action(const QString& objectName) const;

    // The other windows, created on first use and afterwards only hidden and shown.
    NamesWindow* Names();
    OptionsWindow* Options();
    HelpWindow* Help();
    // In the language in force when it is shown.
    ManualWindow* Manual();
    AboutWindow* About();
    KarnaughWindow* Karnaugh();
    CircuitWindow* CircuitDiagram();
    FormulaWindow* Formula();
    CheckWindow* Check();
    // Follows the table's count and names.
    SystemWindow* SystemOfFunctions();
    // Made with the main window, since the run fills its list; hidden until shown.
    ProcessWindow* Process() const { return process_.get(); }

public slots:
    void Minimize();
    void ShowProcess();
    void ShowKarnaugh();
    void ShowCircuit();
    void ShowFormula();
    void ShowCheck();
    void ShowSystem();
    void ShowOptions();
    void ShowHelp();
    void ShowManual();
    void ShowAbout();
    void CleanResult();
    void Save();
    void Open();
    void ExportProcess();
    void ImportPla();
    void ExportPla();
    void FillZeros();
    void FillOnes();
    void FillRandom();
    void SetNumberedNames();
    void SetLetterNames();
    void ApplyTypedNames();
    // Sets the up-down control; a new value rebuilds the table.
    void SetCount(int n);

signals:
    void runFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The controls and menus of Form1, in main_window_controls.cpp.
    void BuildControls();
    void BuildMenus();

    void CountChanged(int value);
    void TruthTableRebuild();
    // The count controls show the document's count, whoever rebuilt the table.
    void ShowCount();
    void ValueKey(QChar key);
    // The naming option selected, whatever the naming in force.
    ArgumentNaming SelectedOption() const;
    void SelectOption(ArgumentNaming naming);
    // `names` (at most eight) become the arguments' names, the count following them.
    void UseTypedNames(const std::vector<std::string>& names);
    // What a names text or a file leaves naming the arguments takes effect.
    void ApplyNaming(const TypedNamesOutcome& outcome);
    // The naming a file saved, `saved` with `namesText`, as opening it applies it.
    void TakeFileNames(ArgumentNaming saved, const std::string& namesText);
    void CancelNames();
    void Reactivate();
    // Modeless: the main window stays usable beside it. With the windows' making, in
    // main_window_windows.cpp.
    void ShowModeless(QWidget* window);
    // The main window takes no input until the window is dismissed.
    void ShowModal(QWidget* window);
    void ShowMessage(const QString& text);
    void RunEnded();
    // Replaces the file at `path` by `bytes`; a failure is shown as `failure` and the reason.
    void WriteFile(const QString& path, std::string_view bytes, const QString& failure);
    // Starts a run of the table's function with the window's settings; `conjunctiveForms`
    // asks for the conjunctive forms whatever the option says.
    void StartRun(bool conjunctiveForms);
    void ApplyFormula(const FormulaFunction& function);
    // "Импорт PLA..." of the system window: every output of a file.
    void ImportSystemPla();
    // The file's count and names in the table, its outputs in the system's document; the system
    // window shown.
    void TakeSystemImport(PlaImport imported);

    MainWindowServices services_;
    // Made first and gone last: every window follows it.
    Document document_;
    bool closeAfterRun_ = false;  // the window was closed during a run

    QLabel* lblHelp_ = nullptr;
    CountBox* txtNumber_ = nullptr;
    UpDown* UpDown1_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QRadioButton* Option3_ = nullptr;
    QCheckBox* checkOtrits_ = nullptr;
    TruthTableView* Grid1_ = nullptr;
    QPushButton* cmdMinimize_ = nullptr;
    QPushButton* cmdProcess_ = nullptr;
    QPushButton* cmdOptions_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
    QProgressBar* PBar1_ = nullptr;
    QPushButton* cmdClean_ = nullptr;
    QPlainTextEdit* txtResult_ = nullptr;
    // Outside the visible width: plain hidden widgets that keep working.
    QLabel* lblBar_ = nullptr;
    QPushButton* cmdChange_ = nullptr;
    QComboBox* Combo1_ = nullptr;

    KeyPreview* keyPreview_ = nullptr;
    std::unique_ptr<ResultBox> result_;
    std::unique_ptr<ProcessWindow> process_;
    std::unique_ptr<CoverList> coverList_;
    std::unique_ptr<BackgroundRun> run_;
    std::unique_ptr<InputBlocker> inputBlocker_;
    std::unique_ptr<NamesWindow> names_;
    std::unique_ptr<OptionsWindow> options_;
    std::unique_ptr<HelpWindow> help_;
    std::unique_ptr<ManualWindow> manual_;
    std::unique_ptr<AboutWindow> about_;
    std::unique_ptr<KarnaughWindow> karnaugh_;
    std::unique_ptr<CircuitWindow> circuit_;
    std::unique_ptr<FormulaWindow> formula_;
    std::unique_ptr<CheckWindow> check_;
    std::unique_ptr<SystemWindow> system_;
};

}  // namespace bulex::ui
