#include "main_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <cassert>
#include <chrono>
#include <random>

#include "about_window.h"
#include "app_title.h"
#include "background_run.h"
#include "check_window.h"
#include "common/file_replace.h"
#include "common/fonts.h"
#include "common/function_file.h"
#include "common/text_encoding.h"
#include "common/twips.h"
#include "engine/answer_check.h"
#include "engine/cover_highlight.h"
#include "engine/karnaugh_map.h"
#include "engine/minimisation_run.h"
#include "engine/truth_table.h"
#include "engine/typed_names.h"
#include "export/process_html.h"
#include "file_dialogs.h"
#include "fixed_window.h"
#include "formula_window.h"
#include "help_window.h"
#include "input_blocker.h"
#include "karnaugh_window.h"
#include "message_boxes.h"
#include "names_window.h"
#include "options_window.h"
#include "owned_window.h"
#include "pla_export.h"
#include "pla_import.h"
#include "process_window.h"
#include "truth_table_view.h"
#include "up_down.h"

namespace bulex::ui {
namespace {

constexpr int kClientWidthTwips = 7095;  // the outer width of 7200 twips less the border
constexpr int kClientHeightTwips = 7815;
constexpr int kColumnWidthTwips = 480;

QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

bool IsFillKey(const QKeyEvent& key) {
    return key.modifiers() == Qt::ControlModifier &&
           (key.key() == Qt::Key_Z || key.key() == Qt::Key_X || key.key() == Qt::Key_C);
}

// Text the user has selected in `control`, a text box of the window.
bool HasSelectedText(const QObject* control) {
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control))
        return box->textCursor().hasSelection();
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return line->hasSelectedText();
    return false;
}

// The first line a saved file gives the table under `namingMode`.
FunctionLine FileLineOf(const TruthTable& table, int namingMode, std::string namesText) {
    FunctionLine line;
    line.n = table.ArgumentCount();
    for (int set = 0; set < (1 << line.n); ++set)
        line.values += table.Value(set);
    line.namingMode = namingMode;
    line.namesText = std::move(namesText);
    return line;
}

template <typename Widget>
Widget* Place(Widget* widget, const QRect& place) {
    widget->setGeometry(place);
    return widget;
}

}  // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    setWindowFlags(FixedWindowFlags(true));
    setWindowTitle(kMainTitle);
    setFont(WindowFont());
    BuildControls();
    BuildMenus();
    // Key preview: the fill keys reach the window's commands from every control, also from
    // those that would take Ctrl+X or Ctrl+Z as cut or undo; Ctrl+C too, but where text is
    // selected.
    for (QWidget* control : centralWidget()->findChildren<QWidget*>())
        control->installEventFilter(this);

    process_ = std::make_unique<ProcessWindow>(processTables_);
    // Either list chooses the cover; the lists are filled in one piece after a run, so no
    // half-filled list reaches here.
    for (QComboBox* list : {Combo1_, process_->Combo1()})
        connect(list, &QComboBox::currentIndexChanged, this, &MainWindow::ChooseCover);
    // The map follows every change of the table: values, names, rebuilds.
    connect(&model_, &QAbstractItemModel::dataChanged, this, &MainWindow::UpdateKarnaugh);
    connect(&model_, &QAbstractItemModel::headerDataChanged, this, &MainWindow::UpdateKarnaugh);
    connect(&model_, &QAbstractItemModel::modelReset, this, &MainWindow::UpdateKarnaugh);

    run_ = std::make_unique<BackgroundRun>(RunWidgets{PBar1_, lblBar_}, *services_.messages,
                                           StatusFile(services_.statusDirectory),
                                           services_.startStopProgram);
    connect(run_.get(), &BackgroundRun::finished, this, &MainWindow::RunEnded);
    inputBlocker_ = std::make_unique<InputBlocker>();

    // Start-up: numbered names, short gluing output, the table for one argument.
    namingMode_ = 1;
    SetCount(1);
}

MainWindow::~MainWindow() {
    // A run still working is stopped and waited for before the windows it reports to go.
    run_.reset();
}

void MainWindow::BuildControls() {
    auto* client = new QWidget(this);
    client->setFixedSize(Twips(kClientWidthTwips), Twips(kClientHeightTwips));
    setCentralWidget(client);

    lblHelp_ = Place(new QLabel("Программа минимизации переключательных функций по методу Квайна. "
                                "Выберите количество аргументов, тип их представления, введите в "
                                "списке значения функции на определенных наборах и нажмите кнопку "
                                "\"Минимизировать\".",
                                client),
                     TwipsRect(120, 0, 6855, 615));
    lblHelp_->setTextFormat(Qt::PlainText);
    lblHelp_->setWordWrap(true);
    lblHelp_->setAlignment(Qt::AlignCenter);

    txtNumber_ = Place(new QLineEdit(client), TwipsRect(120, 840, 495, 360));
    txtNumber_->setAlignment(Qt::AlignCenter);
    txtNumber_->setReadOnly(true);
    txtNumber_->setFont(SansSerif(9.75, true));
    txtNumber_->installEventFilter(this);
    UpDown1_ = Place(new UpDown(1, 8, client), TwipsRect(600, 840, 195, 375));
    connect(UpDown1_, &UpDown::valueChanged, this, &MainWindow::CountChanged);

    Frame1_ = Place(new QGroupBox("Тип представления аргументов", client),
                    TwipsRect(960, 720, 4095, 615));
    // Inside the frame, below its caption, whatever height the style gives the caption.
    const QRect inside = Frame1_->contentsRect();
    const int optionTop = std::max(Twips(240), inside.top());
    const int optionHeight = std::min(Twips(255), inside.bottom() + 1 - optionTop);
    const auto optionPlace = [&](int leftTwips, int widthTwips) {
        return QRect(Twips(leftTwips), optionTop, Twips(widthTwips), optionHeight);
    };
    Option1_ = Place(new QRadioButton("X1, X2, X3, ...", Frame1_), optionPlace(240, 1335));
    Option2_ = Place(new QRadioButton("a, b, c, ...", Frame1_), optionPlace(1680, 975));
    Option3_ = Place(new QRadioButton("другой...", Frame1_), optionPlace(2880, 975));
    Option1_->setChecked(true);
    // Only a click by the user acts; selecting an option from code does not.
    connect(Option1_, &QRadioButton::clicked, this, &MainWindow::SetNumberedNames);
    connect(Option2_, &QRadioButton::clicked, this, &MainWindow::SetLetterNames);
    connect(Option3_, &QRadioButton::clicked, this, [this] { ShowModal(Names()); });

    // The captions of the narrow controls break where the box ends, as they wrap there.
    checkOtrits_ = Place(new QCheckBox("Минимизировать\nотрицание функции", client),
                         TwipsRect(5160, 840, 1815, 375));

    Grid1_ = Place(new TruthTableView(client), TwipsRect(120, 1440, 5175, 4335));
    Grid1_->setModel(&model_);
    Grid1_->horizontalHeader()->setDefaultSectionSize(Twips(kColumnWidthTwips));
    Grid1_->horizontalHeader()->setMinimumSectionSize(Twips(kColumnWidthTwips));
    Grid1_->verticalHeader()->setFixedWidth(Twips(kColumnWidthTwips));
    Grid1_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Grid1_->verticalHeader()->setDefaultSectionSize(Grid1_->fontMetrics().height() + 4);
    connect(Grid1_, &TruthTableView::characterTyped, this, &MainWindow::ValueKey);

    cmdMinimize_ =
        Place(new QPushButton("&Минимизировать", client), TwipsRect(5400, 1440, 1575, 375));
    cmdProcess_ = Place(new QPushButton("Показать п&роцесс\nвычислений...", client),
                        TwipsRect(5400, 1920, 1575, 495));
    cmdOptions_ = Place(new QPushButton("&Настройки...", client), TwipsRect(5400, 2520, 1575, 375));
    cmdExit_ = Place(new QPushButton("&Выход", client), TwipsRect(5400, 3000, 1575, 375));
    PBar1_ = Place(new QProgressBar(client), TwipsRect(5400, 4080, 1575, 255));
    PBar1_->setTextVisible(false);
    PBar1_->hide();
    cmdClean_ = Place(new QPushButton("О&чистить поле\nрезультатов", client),
                      TwipsRect(5400, 5280, 1575, 495));
    connect(cmdMinimize_, &QPushButton::clicked, this, &MainWindow::Minimize);
    connect(cmdProcess_, &QPushButton::clicked, this, &MainWindow::ShowProcess);
    connect(cmdOptions_, &QPushButton::clicked, this, &MainWindow::ShowOptions);
    connect(cmdExit_, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdClean_, &QPushButton::clicked, this, &MainWindow::CleanResult);

    txtResult_ = Place(new QPlainTextEdit(client), TwipsRect(120, 5880, 6855, 1815));
    txtResult_->setReadOnly(true);
    // Read-only, yet scrolled and selected by keys: Ctrl+End, PageUp, PageDown, the arrows.
    txtResult_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtResult_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResult_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtResult_->setFont(CourierNew(9.75, true));

    lblBar_ = new QLabel("Label1", client);
    lblBar_->setTextFormat(Qt::PlainText);
    lblBar_->hide();
    cmdChange_ = new QPushButton("&Применить", client);
    cmdChange_->setEnabled(false);
    cmdChange_->hide();
    connect(cmdChange_, &QPushButton::clicked, this, &MainWindow::TruthTableRebuild);
    Combo1_ = new QComboBox(client);
    Combo1_->setFont(CourierNew(8.25, true));
    Combo1_->setEnabled(false);
    Combo1_->hide();
}

void MainWindow::BuildMenus() {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        void (MainWindow::*command)();
    };
    const auto addItems = [this](QMenu* menu, std::initializer_list<Item> items) {
        for (const Item& item : items) {
            QAction* action = menu->addAction(item.caption);
            action->setObjectName(item.name);
            action->setShortcut(QKeySequence(item.shortcut));
            connect(action, &QAction::triggered, this, item.command);
        }
    };
    QMenu* file = menuBar()->addMenu("&Файл");
    file->setObjectName("mnuFile");
    addItems(file, {{"mnuOpen", "&Открыть...", "Ctrl+O", &MainWindow::Open},
                    {"mnuSave", "&Сохранить...", "Ctrl+S", &MainWindow::Save},
                    {"mnuImportPla", "Импорт PLA...", "", &MainWindow::ImportPla},
                    {"mnuExportPla", "Экспорт PLA...", "", &MainWindow::ExportPla},
                    {"mnuExport", "&Экспорт процесса...", "", &MainWindow::ExportProcess}});
    QAction* exit = file->addAction("&Выход");
    exit->setObjectName("mnuExit");
    exit->setShortcut(QKeySequence("Ctrl+Q"));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu* service = menuBar()->addMenu("&Сервис");
    service->setObjectName("mnuService");
    addItems(service,
             {{"mnuMin", "&Минимизировать", "Ctrl+M", &MainWindow::Minimize},
              {"mnuProcess", "Показать п&роцесс вычислений...", "F2", &MainWindow::ShowProcess},
              {"mnuKarnaugh", "&Карта Карно...", "F5", &MainWindow::ShowKarnaugh},
              {"mnuClean", "О&чистить поле результатов", "F3", &MainWindow::CleanResult},
              {"mnuOptions", "&Настройки...", "F4", &MainWindow::ShowOptions}});
    QMenu* fill = service->addMenu("&Заполнить значения функции");
    fill->setObjectName("mnuZap");
    // Ctrl+Z, Ctrl+X and Ctrl+C fill the values here; there is no undo or cut, and Ctrl+C
    // copies only where text is selected.
    addItems(fill, {{"mnuNol", "Все &нули", "Ctrl+Z", &MainWindow::FillZeros},
                    {"mnuOdin", "Все &единицы", "Ctrl+X", &MainWindow::FillOnes},
                    {"mnuRandom", "&Случайные числа", "Ctrl+C", &MainWindow::FillRandom}});
    service->addSeparator();
    addItems(service, {{"mnuFormula", "&Ввести формулу...", "F6", &MainWindow::ShowFormula},
                       {"mnuCheck", "&Проверить ответ...", "F7", &MainWindow::ShowCheck}});

    QMenu* question = menuBar()->addMenu("Справ&ка");
    question->setObjectName("mnuQuestion");
    addItems(question, {{"mnuHelp", "&Помощь...", "F1", &MainWindow::ShowHelp},
                        {"mnuAbout", "&О программе...", "F11", &MainWindow::ShowAbout}});

    setFixedSize(sizeHint());
}

QAction* MainWindow::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

GluingOutputMode MainWindow::GluingMode() const {
    return options_ ? options_->Mode() : GluingOutputMode::Short;
}

NamesWindow* MainWindow::Names() {
    if (!names_) {
        names_ = std::make_unique<NamesWindow>();
        connect(names_.get(), &NamesWindow::okClicked, this, &MainWindow::ApplyTypedNames);
        connect(names_.get(), &NamesWindow::cancelClicked, this, &MainWindow::CancelNames);
    }
    return names_.get();
}

OptionsWindow* MainWindow::Options() {
    if (!options_) {
        options_ = std::make_unique<OptionsWindow>();
        connect(options_.get(), &OptionsWindow::dismissed, this, &MainWindow::Reactivate);
    }
    return options_.get();
}

HelpWindow* MainWindow::Help() {
    if (!help_)
        help_ = std::make_unique<HelpWindow>();
    return help_.get();
}

AboutWindow* MainWindow::About() {
    if (!about_) {
        about_ = std::make_unique<AboutWindow>();
        connect(about_.get(), &AboutWindow::dismissed, this, &MainWindow::Reactivate);
    }
    return about_.get();
}

KarnaughWindow* MainWindow::Karnaugh() {
    if (!karnaugh_) {
        karnaugh_ = std::make_unique<KarnaughWindow>();
        UpdateKarnaugh();
    }
    return karnaugh_.get();
}

FormulaWindow* MainWindow::Formula() {
    if (!formula_) {
        formula_ = std::make_unique<FormulaWindow>();
        connect(formula_.get(), &FormulaWindow::functionRead, this, &MainWindow::ApplyFormula);
        connect(formula_.get(), &FormulaWindow::cancelled, this, &MainWindow::Reactivate);
    }
    return formula_.get();
}

CheckWindow* MainWindow::Check() {
    if (!check_) {
        CheckWindowServices services;
        services.table = [this]() -> const TruthTable& { return model_.Table(); };
        services.knownLeast = [this] {
            return RunOfTable() ? LeastComplexitiesOf(runData_) : LeastComplexities{};
        };
        services.negationMinimised = [this] { return checkOtrits_->isChecked(); };
        services.minimise = [this](bool conjunctiveForms) { StartRun(conjunctiveForms); };
        services.markSets = [this](const std::vector<int>& sets) { model_.MarkSets(sets); };
        check_ = std::make_unique<CheckWindow>(std::move(services));
        connect(this, &MainWindow::runFinished, check_.get(), &CheckWindow::RunEnded);
    }
    return check_.get();
}

void MainWindow::Reactivate() {
    setEnabled(true);
    raise();
    activateWindow();
}

void MainWindow::ShowMessage(const QString& text) {
    services_.messages->Show(AppTitle(), text);
}

// --- commands -----------------------------------------------------------------------------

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
    ClearCoverLists();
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
        AppendResult(runData_.resultText);
        FillCoverLists();
    }
    UpdateKarnaugh();
    emit runFinished();
    if (closeAfterRun_)
        close();
}

void MainWindow::ClearCoverLists() {
    chosenCover_.reset();
    for (QComboBox* list : {Combo1_, process_->Combo1()}) {
        const QSignalBlocker quiet(list);
        list->setEnabled(false);
        list->clear();
    }
}

void MainWindow::FillCoverLists() {
    QStringList items;
    items.reserve(static_cast<qsizetype>(runData_.coverItems.size()));
    for (const std::string& item : runData_.coverItems)
        items.append(FromUtf8(item));
    for (QComboBox* list : {Combo1_, process_->Combo1()}) {
        const QSignalBlocker quiet(list);
        list->addItems(items);
        list->setEnabled(true);
        list->setCurrentIndex(items.isEmpty() ? -1 : 0);
    }
    // The run has highlighted its first cover already.
    if (!items.isEmpty())
        chosenCover_ = 0;
}

void MainWindow::ShowModeless(QWidget* window) {
    // Dialogs are the main window's own; the process and map windows stand on their own.
    if (window->windowType() == Qt::Dialog) {
        ShowOwned(window, this);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void MainWindow::ShowModal(QWidget* window) {
    ShowOwned(window, this);
    setEnabled(false);
}

void MainWindow::ShowProcess() {
    ShowModeless(process_.get());
}

void MainWindow::ChooseCover(int index) {
    if (!runValid_ || index < 0 || static_cast<std::size_t>(index) >= runData_.minimalCovers.size())
        return;
    for (QComboBox* list : {Combo1_, process_->Combo1()}) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(index);
    }
    chosenCover_ = static_cast<std::size_t>(index);
    HighlightCover(processTables_, runData_.minimalCovers[*chosenCover_]);
    process_->RefreshCovers();
    UpdateKarnaugh();
}

void MainWindow::ShowKarnaugh() {
    ShowModeless(Karnaugh());
}

std::optional<std::size_t> MainWindow::ChosenCover() const {
    return runValid_ ? chosenCover_ : std::nullopt;
}

bool MainWindow::RunOfTable() const {
    return runValid_ && RunValues(runData_) == TableValues(model_.Table());
}

void MainWindow::UpdateKarnaugh() {
    if (!karnaugh_ || model_.Table().Rows() == 0)
        return;
    const TruthTable& table = model_.Table();
    const std::vector<std::string> names = table.HeaderNames();
    std::vector<char> values = TableValues(table);
    const std::optional<std::size_t> chosen = ChosenCover();
    const bool coverHolds = chosen && RunValues(runData_) == values;
    KarnaughMap map =
        coverHolds ? CoverMap(runData_, *chosen, names) : ValuesMap(names, std::move(values));
    map.outlinedSets = model_.MarkedSets();
    karnaugh_->ShowMap(std::move(map), chosen && !coverHolds);
}

void MainWindow::ShowFormula() {
    // Read against the naming in force: typed names with their count, the others any count.
    FormulaArguments arguments{static_cast<ArgumentNaming>(namingMode_), argumentCount_, {}};
    if (arguments.naming == ArgumentNaming::Typed)
        arguments.names.assign(argumentNames_.begin(), argumentNames_.begin() + argumentCount_);
    Formula()->SetArguments(std::move(arguments));
    ShowModal(formula_.get());
}

void MainWindow::ApplyFormula(const FormulaFunction& function) {
    // The count grows to the formula's; a count already larger stays, as do the typed names.
    if (function.n > argumentCount_)
        SetCount(function.n);
    for (int set = 0; set < (1 << argumentCount_); ++set)
        model_.SetValue(set, std::string(1, function.values[static_cast<std::size_t>(set)]));
    Reactivate();
}

void MainWindow::ShowCheck() {
    // Modeless: the table and the map stay usable beside it.
    ShowModeless(Check());
}

void MainWindow::ShowOptions() {
    ShowModal(Options());
}

void MainWindow::ShowHelp() {
    ShowModeless(Help());
}

void MainWindow::ShowAbout() {
    ShowModal(About());
}

void MainWindow::CleanResult() {
    resultText_.clear();
    ShowResultText();
}

void MainWindow::AppendResult(const std::string& text) {
    const bool wasEmpty = resultText_.empty();
    resultText_ += text;
    if (wasEmpty) {
        ShowResultText();
    } else {
        // The box ends without the last line end, so the new lines are one more paragraph.
        QString shown = FromUtf8(text);
        shown.replace("\r\n", "\n");
        if (shown.endsWith('\n'))
            shown.chop(1);
        txtResult_->appendPlainText(shown);
    }
    // The newest result in sight: the end of the text, the start of its line.
    txtResult_->moveCursor(QTextCursor::End);
    txtResult_->moveCursor(QTextCursor::StartOfLine);
    txtResult_->ensureCursorVisible();
}

void MainWindow::ShowResultText() {
    QString shown = FromUtf8(resultText_);
    shown.replace("\r\n", "\n");
    // The text box shows no empty line after the last CR LF.
    if (shown.endsWith('\n'))
        shown.chop(1);
    txtResult_->setPlainText(shown);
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
             karnaugh_.get(), formula_.get(), check_.get()}) {
        if (window)
            window->hide();
    }
    event->accept();
    QCoreApplication::quit();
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
    ClearCoverLists();
    runData_.gluingLog.clear();
    argumentCount_ = UpDown1_->Value();
    const int n = argumentCount_;
    if (Option1_->isChecked()) {
        AssignNames(NumberedNames(n));
    } else if (Option2_->isChecked()) {
        AssignNames(LetterNames(n));
    } else if (n != typedNameCount_) {
        // The typed names no longer fit.
        Option1_->setChecked(true);
        namingMode_ = 1;
        AssignNames(NumberedNames(n));
    }
    processTables_.Clear();
    process_->ResetTables();
    model_.Reset(BuildTruthTable(
        n, std::vector<std::string>(argumentNames_.begin(), argumentNames_.begin() + n)));
    QApplication::restoreOverrideCursor();
}

void MainWindow::AssignNames(const std::vector<std::string>& names) {
    assert(names.size() <= argumentNames_.size());
    argumentNames_.fill({});
    std::copy(names.begin(), names.end(), argumentNames_.begin());
}

void MainWindow::WriteHeaderNames() {
    for (int i = 1; i <= argumentCount_; ++i)
        model_.SetHeaderName(i, argumentNames_[i - 1]);
}

void MainWindow::ValueKey(QChar key) {
    const QModelIndex current = Grid1_->currentIndex();
    if (!current.isValid() || current.column() != model_.ValueColumn())
        return;
    const int set = current.row();
    const std::string& value = model_.Table().Value(set);
    if (key == '1' || key == '0' || key == '-') {
        model_.SetValue(set, std::string(1, key.toLatin1()));
    } else if (key == ' ') {
        if (value == "0")
            model_.SetValue(set, "1");
        else if (value == "1")
            model_.SetValue(set, "-");
        else if (value == "-")
            model_.SetValue(set, "0");
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!IsFillKey(key))
            return QMainWindow::eventFilter(watched, event);
        // Where text is selected Ctrl+C copies it, as everywhere: a copy must not cost the
        // student the function typed. A read-only box would not claim the key by itself.
        const bool copies = key.matches(QKeySequence::Copy) && HasSelectedText(watched);
        event->setAccepted(copies);  // accepted: the key goes to the control, not the shortcut
        return true;
    }
    if (watched == txtNumber_ && event->type() == QEvent::KeyPress &&
        !(static_cast<QKeyEvent*>(event)->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '8') {
            UpDown1_->SetValue(text[0].digitValue());
            txtNumber_->setText(text);
            return true;
        }
        // The box is locked: no other key changes it.
        return text.size() == 1 && text[0].isPrint();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FillValues(const std::function<std::string()>& next) {
    for (int set = 0; set < (1 << argumentCount_); ++set)
        model_.SetValue(set, next());
}

void MainWindow::FillZeros() {
    FillValues([] { return std::string("0"); });
}

void MainWindow::FillOnes() {
    FillValues([] { return std::string("1"); });
}

void MainWindow::FillRandom() {
    // Reseeded from the clock before every fill.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    FillValues([&] {
        const int digit = static_cast<int>(10.0 * uniform(generator));
        return std::string(digit < 5 ? "0" : "1");
    });
}

// --- naming -------------------------------------------------------------------------------

void MainWindow::SetNumberedNames() {
    Option1_->setChecked(true);
    namingMode_ = 1;
    AssignNames(NumberedNames(argumentCount_));
    WriteHeaderNames();
}

void MainWindow::SetLetterNames() {
    Option2_->setChecked(true);
    namingMode_ = 2;
    AssignNames(LetterNames(argumentCount_));
    WriteHeaderNames();
}

void MainWindow::ApplyTypedNames() {
    const TypedNamesOutcome outcome =
        ReadTypedNames(Names()->Text().toStdString(), static_cast<ArgumentNaming>(namingMode_));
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
    HideNamesWindow();
}

void MainWindow::UseTypedNames(const std::vector<std::string>& names) {
    const int k = static_cast<int>(names.size());
    AssignNames(names);
    typedNameCount_ = k;
    // The rebuild keeps the typed names only while the third option is selected.
    Option3_->setChecked(true);
    if (k != argumentCount_)
        SetCount(k);
    else
        WriteHeaderNames();
    namingMode_ = 3;
}

void MainWindow::CancelNames() {
    if (namingMode_ == 1)
        SetNumberedNames();
    else if (namingMode_ == 2)
        SetLetterNames();
    HideNamesWindow();
}

void MainWindow::HideNamesWindow() {
    if (names_)
        names_->hide();
    Reactivate();
}

// --- function files -----------------------------------------------------------------------

void MainWindow::Save() {
    const std::optional<QString> path = services_.files->SavePath(this);
    if (!path)
        return;
    const std::string bytes =
        FunctionFileBytes(FileLineOf(model_.Table(), namingMode_,
                                     names_ ? names_->Text().toStdString() : std::string()),
                          resultText_);
    WriteFile(*path, bytes, "Функция не сохранена");
}

void MainWindow::WriteFile(const QString& path, std::string_view bytes, const QString& failure) {
    // Replaced in one step: a failure leaves the old file whole.
    if (const std::optional<std::string> reason =
            ReplaceFileContents(QFile::encodeName(path).toStdString(), bytes)) {
        ShowMessage(failure + ": не удалось записать файл\r\n" + path + "\r\n" + FromUtf8(*reason));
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
    for (int set = 0; set < (1 << function.n); ++set)
        model_.SetValue(set, std::string(1, function.values[static_cast<std::size_t>(set)]));

    // A missing or odd naming digit leaves the naming as it is.
    const char namingDigit = function.namingDigit.value_or('\0');
    if (namingDigit == '1') {
        SetNumberedNames();
    } else if (namingDigit == '2') {
        SetLetterNames();
    } else if (namingDigit == '3') {
        namingMode_ = 3;
        Option3_->setChecked(true);
        Names()->SetText(FromUtf8(function.namesText));
        ApplyTypedNames();
    }
}

void MainWindow::ExportProcess() {
    if (!runValid_) {
        ShowMessage("Процесс вычислений ещё не получен: сначала минимизируйте функцию.");
        return;
    }
    const std::optional<QString> path = services_.files->ExportPath(this);
    if (!path)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string page = ProcessHtml({runData_, processTables_, runData_.gluingLog,
                                          runData_.resultText, ChosenCover().value_or(0)});
    QApplication::restoreOverrideCursor();
    WriteFile(*path, page, "Процесс не экспортирован");
}

// --- PLA files ----------------------------------------------------------------------------

void MainWindow::ImportPla() {
    const std::optional<PlaImport> imported =
        AskPlaImport(this, {*services_.files, *services_.choices, *services_.messages});
    if (!imported)
        return;
    SetCount(imported->n);
    for (int set = 0; set < (1 << imported->n); ++set)
        model_.SetValue(set, std::string(1, imported->values[static_cast<std::size_t>(set)]));
    // Without labels the naming in force names the arguments.
    if (imported->namesText.empty())
        return;
    namingMode_ = 3;
    Option3_->setChecked(true);
    Names()->SetText(FromUtf8(imported->namesText));
    ApplyTypedNames();
}

void MainWindow::ExportPla() {
    // The run's form is the table's while the run holds and the values shown are its own.
    const bool formOfTable = runValid_ && !runData_.minimalCovers.empty() &&
                             RunValues(runData_) == TableValues(model_.Table());
    const std::optional<PlaExport> file =
        AskPlaExport(this, model_.Table(), formOfTable ? &runData_ : nullptr, *services_.files,
                     *services_.choices);
    if (file)
        WriteFile(file->path, file->bytes, "Функция не экспортирована");
}

}  // namespace bulex::ui
