#include "system_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app_title.h"
#include "circuit_window.h"
#include "common/file_replace.h"
#include "common/fonts.h"
#include "common/twips.h"
#include "escape_hides.h"
#include "input_blocker.h"
#include "key_preview.h"
#include "menu_items.h"
#include "message_boxes.h"
#include "owned_window.h"
#include "result_box.h"
#include "system_pla_export.h"
#include "system_stages.h"
#include "truth_table_view.h"
#include "value_entry.h"

namespace bulex::ui {
namespace {

constexpr QSize kStartSize(1080, 680);  // within a 1366 x 768 screen, frame and panel included

}  // namespace

SystemWindow::SystemWindow(SystemDocument& document, SystemWindowServices services, QWidget* parent)
    : QWidget(parent), document_(document), services_(std::move(services)) {
    setObjectName("frmSystem");
    setWindowTitle(tr("Система функций"));
    setFont(WindowFont());
    HideOnEscape(this);

    // The table and its commands beside the stages; the result box under both, wide enough
    // for the long forms of many arguments.
    auto* tableSide = new QVBoxLayout;
    tableSide->addLayout(BuildTableSide(), 1);
    tableSide->addLayout(BuildCommandSide());
    stages_ = new SystemStages(this);
    auto* sides = new QHBoxLayout;
    sides->addLayout(tableSide, 2);
    sides->addWidget(stages_, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addWidget(BuildResultBox());
    BuildMenus(layout);
    resize(kStartSize);

    auto* keyPreview = new KeyPreview(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(keyPreview);

    result_ = std::make_unique<ResultBox>(txtResult_);
    run_ = std::make_unique<SystemBackgroundRun>(
        RunWidgets{progress_, stageLabel_}, *services_.messages,
        StatusFile(services_.statusDirectory), services_.startStopProgram, services_.run);
    connect(run_.get(), &SystemBackgroundRun::finished, this, &SystemWindow::RunEnded);
    inputBlocker_ = std::make_unique<InputBlocker>();
    SelectFirstValue();
    // A table rebuilt for a count, or every output replaced: the cursor back on the first value.
    connect(&Model(), &QAbstractItemModel::modelReset, this, &SystemWindow::SelectFirstValue);
    connect(&document_, &SystemDocument::systemRunChanged, this, &SystemWindow::ShowStages);
    ShowStages();
}

SystemWindow::~SystemWindow() {
    // A run still working is stopped and waited for before the widgets it reports to go.
    run_.reset();
}

QLayout* SystemWindow::BuildTableSide() {
    table_ = new TruthTableView(this);
    table_->setObjectName("SystemGrid");
    table_->setModel(document_.ModelToShow());
    table_->SizeCells();
    connect(table_, &TruthTableView::characterTyped, this, &SystemWindow::ValueKey);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &SystemWindow::CurrentCellChanged);
    // A double click on an output's name opens it for renaming below the table.
    connect(table_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int column) {
                if (const std::optional<int> output = Model().OutputOfColumn(column)) {
                    SetCurrentOutput(*output);
                    outputName_->setFocus();
                    outputName_->selectAll();
                }
            });

    outputName_ = new QLineEdit(this);
    outputName_->setObjectName("TxtOutputName");
    connect(outputName_, &QLineEdit::editingFinished, this, &SystemWindow::ApplyOutputName);
    connect(&Model(), &SystemTableModel::outputsChanged, this, &SystemWindow::ShowOutputName);
    auto* nameLabel = new QLabel(tr("&Имя выхода:"), this);
    nameLabel->setBuddy(outputName_);
    cmdAddOutput_ = new QPushButton(tr("Добавить выход"), this);
    cmdRemoveOutput_ = new QPushButton(tr("Удалить выход"), this);
    connect(cmdAddOutput_, &QPushButton::clicked, this, &SystemWindow::AddOutput);
    connect(cmdRemoveOutput_, &QPushButton::clicked, this, &SystemWindow::RemoveOutput);

    auto* outputs = new QHBoxLayout;
    outputs->addWidget(nameLabel);
    outputs->addWidget(outputName_, 1);
    outputs->addWidget(cmdAddOutput_);
    outputs->addWidget(cmdRemoveOutput_);
    auto* side = new QVBoxLayout;
    side->addWidget(table_, 1);
    side->addLayout(outputs);
    return side;
}

QLayout* SystemWindow::BuildCommandSide() {
    cmdMinimize_ = new QPushButton(tr("&Минимизировать"), this);
    cmdCircuit_ = new QPushButton(tr("&Схема..."), this);
    connect(cmdMinimize_, &QPushButton::clicked, this, &SystemWindow::Minimize);
    connect(cmdCircuit_, &QPushButton::clicked, this, &SystemWindow::ShowCircuit);

    auto* cost = new QGroupBox(tr("Критерий минимизации"), this);
    optionPrice_ = new QRadioButton(tr("цена схемы"), cost);
    optionTerms_ = new QRadioButton(tr("число конъюнкций"), cost);
    optionPrice_->setChecked(true);
    auto* costLayout = new QVBoxLayout(cost);
    costLayout->addWidget(optionPrice_);
    costLayout->addWidget(optionTerms_);

    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->hide();
    stageLabel_ = new QLabel(this);
    stageLabel_->hide();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdMinimize_);
    buttons->addWidget(cmdCircuit_);
    buttons->addStretch(1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(cost, 1);
    commands->addLayout(buttons);
    auto* side = new QVBoxLayout;
    side->addLayout(commands);
    side->addWidget(progress_);
    return side;
}

QWidget* SystemWindow::BuildResultBox() {
    txtResult_ = new QPlainTextEdit(this);
    txtResult_->setObjectName("TxtSystemResult");
    SetUpResultBox(txtResult_);
    txtResult_->setFixedHeight(7 * txtResult_->fontMetrics().lineSpacing());
    return txtResult_;
}

void SystemWindow::BuildMenus(QLayout* layout) {
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu(tr("&Файл"));
    AddMenuItems(
        file, this,
        {{"mnuSystemImportPla", QT_TR_NOOP("Импорт PLA..."), "", &SystemWindow::importAsked},
         {"mnuSystemExportPla", QT_TR_NOOP("Экспорт PLA..."), "", &SystemWindow::ExportPla}});
    file->addSeparator();
    QAction* close = file->addAction(tr("&Закрыть"));
    close->setObjectName("mnuSystemClose");
    connect(close, &QAction::triggered, this, &QWidget::hide);

    QMenu* service = bar->addMenu(tr("&Сервис"));
    AddMenuItems(
        service, this,
        {{"mnuSystemMin", QT_TR_NOOP("&Минимизировать"), "Ctrl+M", &SystemWindow::Minimize},
         {"mnuSystemCircuit", QT_TR_NOOP("&Схема..."), "F8", &SystemWindow::ShowCircuit}});
    QMenu* fill = service->addMenu(tr("&Заполнить значения выхода"));
    AddMenuItems(
        fill, this,
        {{"mnuSystemNol", QT_TR_NOOP("Все &нули"), "Ctrl+Z", &SystemWindow::FillZeros},
         {"mnuSystemOdin", QT_TR_NOOP("Все &единицы"), "Ctrl+X", &SystemWindow::FillOnes},
         {"mnuSystemRandom", QT_TR_NOOP("&Случайные числа"), "Ctrl+C", &SystemWindow::FillRandom}});
    service->addSeparator();
    AddMenuItems(
        service, this,
        {{"mnuSystemAddOutput", QT_TR_NOOP("&Добавить выход"), "", &SystemWindow::AddOutput},
         {"mnuSystemRemoveOutput", QT_TR_NOOP("&Удалить выход"), "", &SystemWindow::RemoveOutput}});
}

QAction* SystemWindow::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

const std::string& SystemWindow::ResultText() const {
    return result_->Text();
}

void SystemWindow::ShowMessage(const QString& text) {
    services_.messages->Show(AppTitle(), text);
}

// --- the table and its outputs ----------------------------------------------------------

void SystemWindow::SetOutputs(std::vector<std::string> values, std::vector<std::string> names) {
    document_.SetOutputs(std::move(values), std::move(names));
}

// The cursor on the first output's first value, so that a digit typed at once goes there.
void SystemWindow::SelectFirstValue() {
    SetCurrentOutput(0);
    table_->setCurrentIndex(Model().index(0, Model().OutputColumn(0)));
}

void SystemWindow::SetCurrentOutput(int output) {
    currentOutput_ = std::clamp(output, 0, Model().OutputCount() - 1);
    document_.MarkOutput(currentOutput_);
    ShowOutputName();
}

void SystemWindow::ShowOutputName() {
    currentOutput_ = std::min(currentOutput_, Model().OutputCount() - 1);
    document_.MarkOutput(currentOutput_);
    outputName_->setText(QString::fromStdString(
        Model().System().outputNames[static_cast<std::size_t>(currentOutput_)]));
    cmdAddOutput_->setEnabled(Model().OutputCount() < kMaxWindowSystemOutputs);
    cmdRemoveOutput_->setEnabled(Model().OutputCount() > 1);
    // An output's column is wide enough for its name.
    QHeaderView* header = table_->horizontalHeader();
    const int least = Twips(TruthTableView::kColumnWidthTwips);
    for (int o = 0; o < Model().OutputCount(); ++o) {
        const QString name =
            QString::fromStdString(Model().System().outputNames[static_cast<std::size_t>(o)]);
        QFont bold = header->font();
        bold.setBold(true);
        header->resizeSection(Model().OutputColumn(o),
                              std::max(least, QFontMetrics(bold).horizontalAdvance(name) + 12));
    }
}

void SystemWindow::CurrentCellChanged(const QModelIndex& current) {
    if (const std::optional<int> output = Model().OutputOfColumn(current.column()))
        SetCurrentOutput(*output);
}

void SystemWindow::ApplyOutputName() {
    const std::string name = outputName_->text().trimmed().toStdString();
    const std::string& present =
        Model().System().outputNames[static_cast<std::size_t>(currentOutput_)];
    if (name == present)
        return;
    const std::optional<std::string> refused = document_.RenameOutput(currentOutput_, name);
    if (!refused)
        return;
    // The box shows the name in force before the message takes the focus, so that losing the
    // focus to it finds nothing more to apply.
    ShowOutputName();
    ShowMessage(QString::fromStdString(*refused));
}

void SystemWindow::AddOutput() {
    if (!document_.AddOutput())
        return;
    SetCurrentOutput(Model().OutputCount() - 1);
    table_->setCurrentIndex(Model().index(0, Model().OutputColumn(currentOutput_)));
}

void SystemWindow::RemoveOutput() {
    if (document_.RemoveOutput(currentOutput_))
        SetCurrentOutput(currentOutput_);
}

void SystemWindow::ValueKey(QChar key) {
    const QModelIndex current = table_->currentIndex();
    const std::optional<int> output = Model().OutputOfColumn(current.column());
    if (!current.isValid() || !output)
        return;
    const std::string value(1, Model().Value(current.row(), *output));
    if (const std::optional<std::string> typed = ValueAfterKey(value, key))
        document_.SetValue(current.row(), *output, typed->front());
}

void SystemWindow::FillZeros() {
    document_.SetOutputValues(currentOutput_, std::string(std::size_t{1} << System().n, '0'));
}

void SystemWindow::FillOnes() {
    document_.SetOutputValues(currentOutput_, std::string(std::size_t{1} << System().n, '1'));
}

void SystemWindow::FillRandom() {
    document_.SetOutputValues(currentOutput_, RandomValues(1 << System().n));
}

// --- the run ------------------------------------------------------------------------------

bool SystemWindow::Running() const {
    return run_->Running();
}

void SystemWindow::Minimize() {
    if (Running())
        return;
    result_->Clear();
    document_.BeginRun();
    inputBlocker_->SetActive(true);
    SystemRunParams params;
    params.search.cost = optionTerms_->isChecked() ? SystemCost::Terms : SystemCost::Price;
    params.conjunctiveForms = true;  // the circuit of ИЛИ-НЕ
    run_->Start(System(), params);
}

void SystemWindow::RunEnded() {
    SystemOutcome outcome = run_->TakeOutcome();
    inputBlocker_->SetActive(false);
    if (outcome.Normal() && outcome.forms)
        result_->Append(outcome.resultText);
    document_.TakeRun(std::move(outcome));
    if (hideAfterRun_) {
        hideAfterRun_ = false;
        hide();
    }
    emit runFinished();
}

void SystemWindow::ShowStages() {
    if (const std::optional<SystemOutcome>& run = LastRun())
        stages_->ShowRun(run->system, *run->forms);
    else
        stages_->Clear();
}

void SystemWindow::closeEvent(QCloseEvent* event) {
    if (!Running()) {
        QWidget::closeEvent(event);
        return;
    }
    hideAfterRun_ = true;
    run_->RequestStop();
    event->ignore();
}

void SystemWindow::RequestStop() {
    run_->RequestStop();
}

// --- PLA and the circuit ----------------------------------------------------------------

void SystemWindow::ExportPla() {
    const std::optional<PlaExport> file =
        AskSystemPlaExport(this, System(), RunOfSystem() ? &*LastRun()->forms : nullptr,
                           *services_.files, *services_.choices);
    if (file)
        WriteFile(file->path, file->bytes);
}

void SystemWindow::WriteFile(const QString& path, const std::string& bytes) {
    if (const std::optional<std::string> reason =
            ReplaceFileContents(QFile::encodeName(path).toStdString(), bytes)) {
        ShowMessage(tr("Система не экспортирована: не удалось записать файл") + "\r\n" + path +
                    "\r\n" + QString::fromStdString(*reason));
    }
}

void SystemWindow::ShowCircuit() {
    if (!circuit_) {
        circuit_ = std::make_unique<CircuitWindow>(nullptr, AvailableArea{}, CircuitSource::System);
        circuit_->setWindowTitle(tr("Схема системы"));
        circuit_->FollowSystem(document_);
    }
    ShowBeside(circuit_.get(), this);
}

}  // namespace bulex::ui
