#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cassert>

#include "about_window.h"
#include "app_title.h"
#include "check_window.h"
#include "circuit_window.h"
#include "common/file_replace.h"
#include "common/fonts.h"
#include "common/function_file.h"
#include "count_box.h"
#include "cover_list.h"
#include "engine/answer_check.h"
#include "engine/truth_table.h"
#include "engine/typed_names.h"
#include "export/process_html.h"
#include "file_dialogs.h"
#include "fixed_window.h"
#include "formula_window.h"
#include "help_window.h"
#include "input_blocker.h"
#include "karnaugh_window.h"
#include "key_preview.h"
#include "manual_window.h"
#include "message_boxes.h"
#include "names_window.h"
#include "options_window.h"
#include "owned_window.h"
#include "pla_export.h"
#include "pla_import.h"
#include "process_window.h"
#include "result_box.h"
#include "system_window.h"
#include "truth_table_view.h"
#include "up_down.h"
#include "value_entry.h"

namespace bulex::ui {
namespace {

// The first line a saved file gives the table under `naming`.
FunctionLine FileLineOf(const TruthTable& table, ArgumentNaming naming, std::string namesText) {
    // The values are joined in row order, 2^n rows in number: with three arguments the loop reads
    // sets 0 to 7.
    FunctionLine line;
    line.n = table.ArgumentCount();
    for (int set = 0; set < (1 << line.n); ++set)
        line.values += table.Value(set);
    // A file's naming digits are the naming modes.
    line.namingMode = static_cast<NamingMode>(naming);
    line.namesText = std::move(namesText);
    return line;
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setWindowFlags(FixedWindowFlags(true));
    setWindowTitle(MainTitle());
    setFont(WindowFont());
    BuildControls();
    BuildMenus();
    result_ = std::make_unique<ResultBox>(txtResult_);
    keyPreview_ = new KeyPreview(this);
    for (QWidget* control : centralWidget()->findChildren<QWidget*>())
        control->installEventFilter(keyPreview_);

    process_ = std::make_unique<ProcessWindow>(document_.Tables());
    process_->Follow(document_);
    coverList_ = std::make_unique<CoverList>(Combo1_, document_);
    connect(&document_, &Document::functionChanged, this, &MainWindow::ShowCount);

    run_ = std::make_unique<BackgroundRun>(RunWidgets{PBar1_, lblBar_}, *services_.messages,
                                           StatusFile(services_.statusDirectory),
                                           services_.startStopProgram, services_.run);
    connect(run_.get(), &BackgroundRun::finished, this, &MainWindow::RunEnded);
    inputBlocker_ = std::make_unique<InputBlocker>();

    // Start-up: numbered names, short gluing output, the table for one argument.
    SetCount(1);
}

MainWindow::~MainWindow() {
    // A run still working is stopped and waited for before the windows it reports to go.
    run_.reset();
}

QAction* MainWindow::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

QLineEdit* MainWindow::TxtNumber() const {
    return txtNumber_;
}

const std::string& MainWindow::ResultText() const {
    return result_->Text();
}

// The options window is made on first use; until then there is no choice to read and short output
// applies.
GluingOutputMode MainWindow::GluingMode() const {
    return options_ ? options_->Mode() : GluingOutputMode::Short;
}

void MainWindow::ApplyFormula(const FormulaFunction& function) {
    // The count grows to the formula's; a count already larger stays, as do the typed names.
    if (function.n > ArgumentCount())
        SetCount(function.n);
    document_.SetValues(function.values);
    Reactivate();
}

void MainWindow::ShowMessage(const QString& text) {
    services_.messages->Show(AppTitle(), text);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (Running()) {
        // The run stops at its next check; the window closes when it has ended.
        closeAfterRun_ = true;
        run_->RequestStop();
        event->ignore();
        return;
    }
    // Every window closes with the main one; nothing is asked and nothing saved.
    for (QWidget* window : std::initializer_list<QWidget*>{
             names_.get(), options_.get(), help_.get(), about_.get(), process_.get(),
             karnaugh_.get(), circuit_.get(), formula_.get(), check_.get(), system_.get(),
             system_ ? system_->CircuitDiagram() : nullptr}) {
        if (window)
            window->hide();
    }
    event->accept();
    QCoreApplication::quit();
}

// --- the run and its covers ---------------------------------------------------------------

bool MainWindow::Running() const {
    return run_->Running();
}

void MainWindow::Minimize() {
    StartRun(false);
}

void MainWindow::StartRun(bool conjunctiveForms) {
    if (Running())
        return;
    document_.BeginRun();
    inputBlocker_->SetActive(true);
    RunParams params;
    params.gluingMode = GluingMode();
    params.negate = checkOtrits_->isChecked();
    params.conjunctiveForms = conjunctiveForms || (options_ && options_->ConjunctiveForms());
    run_->Start(document_.Table(), params, document_.Tables());
}

void MainWindow::RunEnded() {
    inputBlocker_->SetActive(false);
    document_.TakeRun(run_->TakeOutcome());
    // The result box keeps every normal run's result, whatever the document holds now.
    if (document_.RunValid())
        result_->Append(document_.Data().resultText);
    emit runFinished();
    if (closeAfterRun_)
        close();
}

void MainWindow::CleanResult() {
    result_->Clear();
}

// --- truth table --------------------------------------------------------------------------

void MainWindow::SetCount(int n) {
    UpDown1_->SetValue(n);
}

// The rebuild reads the count from UpDown1_, not from `value`, so the control must already hold
// the new count when this is called.
void MainWindow::CountChanged(int value) {
    txtNumber_->setText(QString::number(value));
    TruthTableRebuild();
}

void MainWindow::TruthTableRebuild() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (document_.Rebuild(UpDown1_->Value(), SelectedOption()))
        SelectOption(ArgumentNaming::Numbered);  // the typed names no longer fit
    QApplication::restoreOverrideCursor();
}

void MainWindow::ShowCount() {
    const int n = document_.ArgumentCount();
    if (UpDown1_->Value() == n)
        return;
    // Shown only: the table is rebuilt already.
    const QSignalBlocker quiet(UpDown1_);
    UpDown1_->SetValue(n);
    txtNumber_->setText(QString::number(n));
}

void MainWindow::ValueKey(QChar key) {
    const QModelIndex current = Grid1_->currentIndex();
    if (!current.isValid() || current.column() != Model().ValueColumn())
        return;
    if (std::optional<std::string> value = ValueAfterKey(Table().Value(current.row()), key))
        document_.SetValue(current.row(), std::move(*value));
}

void MainWindow::FillZeros() {
    document_.SetValues(std::string(std::size_t{1} << ArgumentCount(), '0'));
}

void MainWindow::FillOnes() {
    document_.SetValues(std::string(std::size_t{1} << ArgumentCount(), '1'));
}

void MainWindow::FillRandom() {
    document_.SetValues(RandomValues(1 << ArgumentCount()));
}

// --- naming -------------------------------------------------------------------------------

ArgumentNaming MainWindow::SelectedOption() const {
    // The third option is found by elimination: with neither of the first two checked, the answer
    // is Typed.
    if (Option1_->isChecked())
        return ArgumentNaming::Numbered;
    return Option2_->isChecked() ? ArgumentNaming::Letters : ArgumentNaming::Typed;
}

void MainWindow::SelectOption(ArgumentNaming naming) {
    // Selecting an option from code does not run its Click action.
    (naming == ArgumentNaming::Numbered  ? Option1_
     : naming == ArgumentNaming::Letters ? Option2_
                                         : Option3_)
        ->setChecked(true);
}

void MainWindow::SetNumberedNames() {
    SelectOption(ArgumentNaming::Numbered);
    document_.UseNumbered();
}

void MainWindow::SetLetterNames() {
    SelectOption(ArgumentNaming::Letters);
    document_.UseLetters();
}

void MainWindow::ApplyTypedNames() {
    ApplyNaming(ReadTypedNames(Names()->Text().toStdString(), NamingMode()));
    if (names_)
        names_->hide();
    Reactivate();
}

void MainWindow::TakeFileNames(ArgumentNaming saved, const std::string& namesText) {
    if (saved == ArgumentNaming::Typed) {
        // The names window takes the text, as if typed there and confirmed.
        document_.KeepTyped();
        SelectOption(ArgumentNaming::Typed);
        Names()->SetText(QString::fromStdString(namesText));
    }
    ApplyNaming(SavedNaming(saved, namesText));
}

void MainWindow::ApplyNaming(const TypedNamesOutcome& outcome) {
    switch (outcome.naming) {
        case ArgumentNaming::Numbered:
            SetNumberedNames();
            break;
        case ArgumentNaming::Letters:
            SetLetterNames();
            break;
        case ArgumentNaming::Typed:
            // With no names in the outcome, the naming and the count stay as they are.
            if (!outcome.names.empty())
                UseTypedNames(outcome.names);
            break;
    }
}

void MainWindow::UseTypedNames(const std::vector<std::string>& names) {
    SelectOption(ArgumentNaming::Typed);
    document_.UseTyped(names);
}

void MainWindow::CancelNames() {
    // The option in force before "другой..." is selected again.
    if (NamingMode() == ArgumentNaming::Numbered)
        SetNumberedNames();
    else if (NamingMode() == ArgumentNaming::Letters)
        SetLetterNames();
    if (names_)
        names_->hide();
    Reactivate();
}

// --- function files -----------------------------------------------------------------------

void MainWindow::Save() {
    const std::optional<QString> path = services_.files->SavePath(this);
    if (!path)
        return;
    const std::string namesText = names_ ? names_->Text().toStdString() : std::string();
    const std::string bytes =
        FunctionFileBytes(FileLineOf(Table(), NamingMode(), namesText), result_->Text());
    WriteFile(*path, bytes, tr("Функция не сохранена"));
}

void MainWindow::WriteFile(const QString& path, std::string_view bytes, const QString& failure) {
    // Replaced in one step: a failure leaves the old file whole.
    if (const std::optional<std::string> reason =
            ReplaceFileContents(QFile::encodeName(path).toStdString(), bytes)) {
        ShowMessage(tr("%1: не удалось записать файл\r\n%2\r\n%3")
                        .arg(failure, path, QString::fromStdString(*reason)));
    }
}

void MainWindow::Open() {
    const std::optional<QString> path = services_.files->OpenPath(this);
    if (!path)
        return;
    const std::optional<std::string> line =
        ReadFunctionFileLine(QFile::encodeName(*path).toStdString());
    if (!line)
        return;
    // A file that is not a whole function changes nothing, so the table in work survives.
    const FunctionLineResult parsed = ParseFunctionLine(*line);
    if (!parsed.function)
        return;
    const FunctionLine& function = *parsed.function;
    SetCount(function.n);
    document_.SetValues(function.values);
    // A missing or odd naming digit leaves the naming as it is.
    const char digit = function.namingDigit.value_or('\0');
    if (digit < '1' || digit > '3')
        return;
    // A file's naming digits are the naming modes.
    TakeFileNames(static_cast<ArgumentNaming>(function.namingMode), function.namesText);
}

void MainWindow::ExportProcess() {
    if (!document_.RunValid()) {
        ShowMessage(tr("Процесс вычислений ещё не получен: сначала минимизируйте функцию."));
        return;
    }
    const std::optional<QString> path = services_.files->ExportPath(this);
    if (!path)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const RunData& run = document_.Data();
    const std::string page = ProcessHtml(
        {run, document_.Tables(), run.gluingLog, run.resultText, ChosenCover().value_or(0)});
    QApplication::restoreOverrideCursor();
    WriteFile(*path, page, tr("Процесс не экспортирован"));
}

// --- PLA files ----------------------------------------------------------------------------

void MainWindow::ImportPla() {
    const std::optional<PlaImport> imported =
        AskPlaImport(this, {*services_.files, *services_.choices, *services_.messages});
    if (!imported)
        return;
    if (imported->AsSystem()) {
        TakeSystemImport(std::move(*imported));
        return;
    }
    SetCount(imported->n);
    document_.SetValues(imported->values);
    // Without labels the naming in force names the arguments; labels are typed names.
    if (!imported->namesText.empty())
        TakeFileNames(ArgumentNaming::Typed, imported->namesText);
}

void MainWindow::ImportSystemPla() {
    std::optional<PlaImport> imported = AskPlaImport(
        SystemOfFunctions(), {*services_.files, *services_.choices, *services_.messages},
        PlaImportInto::System);
    if (imported)
        TakeSystemImport(std::move(*imported));
}

void MainWindow::TakeSystemImport(PlaImport imported) {
    // The table's values stay; the system's arguments follow the table's count and names.
    SetCount(imported.n);
    if (!imported.namesText.empty())
        TakeFileNames(ArgumentNaming::Typed, imported.namesText);
    document_.System().SetOutputs(std::move(imported.outputs), std::move(imported.outputNames));
    ShowSystem();
}

void MainWindow::ExportPla() {
    // The run's form is the table's while the run holds and the values shown are its own.
    const bool formOfTable = document_.RunOfTable() && !Data().minimalCovers.empty();
    const std::optional<PlaExport> file = AskPlaExport(
        this, Table(), formOfTable ? &Data() : nullptr, *services_.files, *services_.choices);
    if (file)
        WriteFile(file->path, file->bytes, tr("Функция не экспортирована"));
}

}  // namespace bulex::ui
