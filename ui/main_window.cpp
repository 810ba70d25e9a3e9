#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <cassert>

#include "about_window.h"
#include "app_title.h"
#include "check_window.h"
#include "circuit_window.h"
#include "common/file_replace.h"
#include "common/fonts.h"
#include "common/function_file.h"
#include "count_box.h"
#include "cover_lists.h"
#include "engine/answer_check.h"
#include "engine/cover_highlight.h"
#include "engine/karnaugh_map.h"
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

    process_ = std::make_unique<ProcessWindow>(processTables_);
    coverLists_ = std::make_unique<CoverLists>(Combo1_, process_->Combo1());
    connect(coverLists_.get(), &CoverLists::chosen, this, &MainWindow::ChooseCover);
    // The map follows every change of the table: values, names, rebuilds.
    connect(&model_, &QAbstractItemModel::dataChanged, this, &MainWindow::UpdateKarnaugh);
    connect(&model_, &QAbstractItemModel::headerDataChanged, this, &MainWindow::UpdateKarnaugh);
    connect(&model_, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateKarnaugh);
    // The circuit does not draw the marks of a check: a change of colour alone leaves it be.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                const bool colourOnly = roles.contains(Qt::BackgroundRole) &&
                                        !roles.contains(Qt::DisplayRole) &&
                                        !roles.contains(Qt::EditRole);
                if (!colourOnly)
                    UpdateCircuit();
            });
    connect(&model_, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateCircuit);
    // The system window's arguments are the table's.
    connect(&model_, &QAbstractItemModel::headerDataChanged, this,
            &MainWindow::UpdateSystemArguments);
    connect(&model_, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateSystemArguments);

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

GluingOutputMode MainWindow::GluingMode() const {
    return options_ ? options_->Mode() : GluingOutputMode::Short;
}

void MainWindow::ApplyFormula(const FormulaFunction& function) {
    // The count grows to the formula's; a count already larger stays, as do the typed names.
    if (function.n > argumentCount_)
        SetCount(function.n);
    model_.SetValues(function.values);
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
    runValid_ = false;
    coverLists_->Clear();
    runData_.gluingLog.clear();
    processTables_.ClearGluingViews();
    process_->ResetTables();
    inputBlocker_->SetActive(true);
    RunParams params;
    params.gluingMode = GluingMode();
    params.negate = checkOtrits_->isChecked();
    params.conjunctiveForms = conjunctiveForms || (options_ && options_->ConjunctiveForms());
    run_->Start(model_.Table(), params, processTables_);
}

void MainWindow::RunEnded() {
    RunOutcome outcome = run_->TakeOutcome();
    inputBlocker_->SetActive(false);
    runData_ = std::move(outcome.data);
    processTables_ = std::move(outcome.tables);
    runValid_ = outcome.Normal();
    process_->ResetTables();
    if (runValid_) {
        result_->Append(runData_.resultText);
        coverLists_->Fill(runData_.coverItems);
    }
    UpdateKarnaugh();
    UpdateCircuit();
    emit runFinished();
    if (closeAfterRun_)
        close();
}

void MainWindow::ChooseCover(int index) {
    if (!runValid_ || index < 0 || static_cast<std::size_t>(index) >= runData_.minimalCovers.size())
        return;
    coverLists_->Select(index);
    HighlightCover(processTables_, runData_.minimalCovers[static_cast<std::size_t>(index)]);
    process_->RefreshCovers();
    UpdateKarnaugh();
    UpdateCircuit();
}

std::optional<std::size_t> MainWindow::ChosenCover() const {
    return runValid_ ? coverLists_->Chosen() : std::nullopt;
}

bool MainWindow::RunOfTable() const {
    return runValid_ && RunValues(runData_) == TableValues(model_.Table());
}

void MainWindow::UpdateKarnaugh() {
    if (!karnaugh_ || model_.Table().Rows() == 0)
        return;
    const TruthTable& table = model_.Table();
    const std::vector<std::string> names = table.HeaderNames();
    const std::optional<std::size_t> chosen = ChosenCover();
    const bool coverHolds = chosen && RunOfTable();
    KarnaughMap map =
        coverHolds ? CoverMap(runData_, *chosen, names) : ValuesMap(names, TableValues(table));
    map.outlinedSets = model_.MarkedSets();
    karnaugh_->ShowMap(std::move(map), chosen && !coverHolds);
}

void MainWindow::UpdateCircuit() {
    if (!circuit_)
        return;
    if (RunOfTable())
        circuit_->ShowRun(runData_, ChosenCover().value_or(0));
    else
        circuit_->Clear();
}

void MainWindow::CleanResult() {
    result_->Clear();
}

// --- truth table --------------------------------------------------------------------------

void MainWindow::SetCount(int n) {
    UpDown1_->SetValue(n);
}

void MainWindow::CountChanged(int value) {
    txtNumber_->setText(QString::number(value));
    TruthTableRebuild();
}

void MainWindow::TruthTableRebuild() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runValid_ = false;
    coverLists_->Clear();
    runData_.gluingLog.clear();
    argumentCount_ = UpDown1_->Value();
    if (naming_.Rebuild(argumentCount_, SelectedOption()))
        SelectOption(ArgumentNaming::Numbered);  // the typed names no longer fit
    processTables_.Clear();
    process_->ResetTables();
    model_.Reset(BuildTruthTable(argumentCount_, naming_.NamesOf(argumentCount_)));
    QApplication::restoreOverrideCursor();
}

void MainWindow::ValueKey(QChar key) {
    const QModelIndex current = Grid1_->currentIndex();
    if (!current.isValid() || current.column() != model_.ValueColumn())
        return;
    if (std::optional<std::string> value = ValueAfterKey(model_.Table().Value(current.row()), key))
        model_.SetValue(current.row(), std::move(*value));
}

void MainWindow::FillZeros() {
    model_.SetValues(std::string(std::size_t{1} << argumentCount_, '0'));
}

void MainWindow::FillOnes() {
    model_.SetValues(std::string(std::size_t{1} << argumentCount_, '1'));
}

void MainWindow::FillRandom() {
    model_.SetValues(RandomValues(1 << argumentCount_));
}

// --- naming -------------------------------------------------------------------------------

ArgumentNaming MainWindow::SelectedOption() const {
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

void MainWindow::WriteHeaderNames() {
    const std::vector<std::string> names = naming_.NamesOf(argumentCount_);
    for (int i = 1; i <= argumentCount_; ++i)
        model_.SetHeaderName(i, names[static_cast<std::size_t>(i - 1)]);
}

void MainWindow::SetNumberedNames() {
    SelectOption(ArgumentNaming::Numbered);
    naming_.UseNumbered(argumentCount_);
    WriteHeaderNames();
}

void MainWindow::SetLetterNames() {
    SelectOption(ArgumentNaming::Letters);
    naming_.UseLetters(argumentCount_);
    WriteHeaderNames();
}

void MainWindow::ApplyTypedNames() {
    ApplyNaming(ReadTypedNames(Names()->Text().toStdString(), naming_.Naming()));
    if (names_)
        names_->hide();
    Reactivate();
}

void MainWindow::TakeFileNames(ArgumentNaming saved, const std::string& namesText) {
    if (saved == ArgumentNaming::Typed) {
        // The names window takes the text, as if typed there and confirmed.
        naming_.KeepTyped();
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
            if (!outcome.names.empty())
                UseTypedNames(outcome.names);
            break;
    }
}

void MainWindow::UseTypedNames(const std::vector<std::string>& names) {
    naming_.UseTyped(names);
    // The rebuild keeps the typed names only while the third option is selected.
    SelectOption(ArgumentNaming::Typed);
    const int k = static_cast<int>(names.size());
    if (k != argumentCount_)
        SetCount(k);
    else
        WriteHeaderNames();
}

void MainWindow::CancelNames() {
    // The option in force before "другой..." is selected again.
    if (naming_.Naming() == ArgumentNaming::Numbered)
        SetNumberedNames();
    else if (naming_.Naming() == ArgumentNaming::Letters)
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
        FunctionFileBytes(FileLineOf(model_.Table(), naming_.Naming(), namesText), result_->Text());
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
    model_.SetValues(function.values);
    // A missing or odd naming digit leaves the naming as it is.
    const char digit = function.namingDigit.value_or('\0');
    if (digit < '1' || digit > '3')
        return;
    // A file's naming digits are the naming modes.
    TakeFileNames(static_cast<ArgumentNaming>(function.namingMode), function.namesText);
}

void MainWindow::ExportProcess() {
    if (!runValid_) {
        ShowMessage(tr("Процесс вычислений ещё не получен: сначала минимизируйте функцию."));
        return;
    }
    const std::optional<QString> path = services_.files->ExportPath(this);
    if (!path)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string page = ProcessHtml({runData_, processTables_, runData_.gluingLog,
                                          runData_.resultText, ChosenCover().value_or(0)});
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
    model_.SetValues(imported->values);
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
    SystemOfFunctions()->SetOutputs(std::move(imported.outputs), std::move(imported.outputNames));
    ShowSystem();
}

void MainWindow::UpdateSystemArguments() {
    if (system_ && model_.Table().Rows() > 0)
        system_->SetArguments(argumentCount_, model_.Table().HeaderNames());
}

void MainWindow::ExportPla() {
    // The run's form is the table's while the run holds and the values shown are its own.
    const bool formOfTable = RunOfTable() && !runData_.minimalCovers.empty();
    const std::optional<PlaExport> file =
        AskPlaExport(this, model_.Table(), formOfTable ? &runData_ : nullptr, *services_.files,
                     *services_.choices);
    if (file)
        WriteFile(file->path, file->bytes, tr("Функция не экспортирована"));
}

}  // namespace bulex::ui
