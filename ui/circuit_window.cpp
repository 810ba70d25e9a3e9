#include "circuit_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "circuit_view.h"
#include "document.h"
#include "engine/system/system_text.h"
#include "engine_texts.h"
#include "escape_hides.h"
#include "system_document.h"

namespace bulex::ui {
namespace {

constexpr std::array kBases = {Basis::AndOrNot, Basis::Nand, Basis::Nor};
// Room enough for a note of two or three lines.
constexpr QSize kNoteSize(520, 160);

// The formula breaks only after the "V" or "•" between its parts: a line broken after the
// minus inside a part would read as two literals. The marks are invisible; the formula is there
// to read, the result box is where it is copied from.
QString BreakableFormula(const std::string& formula) {
    constexpr QChar kBreak(0x200B);  // zero width space
    constexpr QChar kJoin(0x2060);   // word joiner
    QString text = QString::fromStdString(formula);
    text.replace(QChar('-'), QString('-') + kJoin);
    // The parentheses are part of the pattern, so "(AV-B)•(CVD)" gets a break mark after "•" and
    // none after a "V" inside a part.
    text.replace(")V(", QString(")V") + kBreak + '(');
    text.replace(")•(", QString(")•") + kBreak + '(');
    return text;
}

// Every output's form as the circuit draws it, a line each: the disjunctive forms as the
// system's result writes them, for ИЛИ-НЕ the conjunctive ones read off `negation`.
QString SystemFormula(const FunctionSystem& system, const SystemMinimisation& forms,
                      const SystemMinimisation* negation, const SystemCircuitOf& circuit) {
    QStringList lines;
    for (int output = 0; output < system.OutputCount(); ++output) {
        const std::string& name = system.outputNames[static_cast<std::size_t>(output)];
        const bool conjunctive =
            circuit.forms[static_cast<std::size_t>(output)].kind == FormKind::Conjunctive;
        lines.append(
            BreakableFormula(name + "=" +
                             (conjunctive ? SystemConjunctiveForm(system, *negation, output)
                                          : SystemOutputForm(system, forms, output))));
    }
    return lines.join('\n');
}

// Where the run's circuit for `choice` stands among those the window keeps.
std::size_t RunCircuitIndex(const CircuitChoice& choice) {
    const auto basis = std::find(kBases.begin(), kBases.end(), choice.basis) - kBases.begin();
    return static_cast<std::size_t>(basis) * 2 + (choice.netlist.invertedInputs ? 1 : 0);
}

// Every circuit the controls may ask for, made at once: the run may change after it is shown,
// and a netlist costs little beside its drawing.
std::vector<DrawnCircuit> RunCircuits(const RunData& run, std::size_t chosenCover) {
    std::vector<DrawnCircuit> circuits;
    for (const Basis basis : kBases) {
        for (const bool invertedInputs : {false, true})
            circuits.push_back(DrawnCircuitOf(run, basis, chosenCover, {invertedInputs}));
    }
    return circuits;
}

QString RunNote(const DrawnCircuit& drawn) {
    if (drawn.missing == NoCircuit::ConjunctiveFormsNotAsked)
        return CircuitWindow::tr(
            "Для базиса ИЛИ-НЕ нужны минимальные КНФ: отметьте \"Выводить также минимальные "
            "КНФ\" в настройках (F4) и минимизируйте функцию снова.");
    return QString::fromStdString(drawn.note);
}

QString CaptionText(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines)
        text.append(QString::fromStdString(line));
    return text.join('\n');
}

}  // namespace

CircuitWindow::CircuitWindow(QWidget* parent, AvailableArea availableArea, CircuitSource source)
    : QWidget(parent),
      availableArea_(AreaOrScreenOf(std::move(availableArea), this)),
      source_(source),
      basisList_(new QComboBox(this)),
      invertedInputs_(new QCheckBox(tr("Инверсные входы"), this)),
      symbolList_(new QComboBox(this)),
      formula_(new QLabel(this)),
      drawing_(new CircuitView),
      drawingScroll_(new QScrollArea(this)),
      caption_(new QLabel(this)),
      note_(new QLabel(this)) {
    setObjectName("frmCircuit");
    setWindowTitle(tr("Схема"));
    HideOnEscape(this);

    drawing_->setObjectName("Drawing");
    drawingScroll_->setObjectName("DrawingScroll");
    drawingScroll_->setWidgetResizable(true);
    drawingScroll_->setWidget(drawing_);
    formula_->setObjectName("Formula");
    formula_->setWordWrap(true);
    caption_->setObjectName("Caption");
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setObjectName("Note");
    note_->setWordWrap(true);
    note_->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(BuildControls());
    layout->addWidget(formula_);
    layout->addWidget(drawingScroll_, 1);
    layout->addWidget(caption_);
    layout->addWidget(note_, 1);
    Clear();
}

QLayout* CircuitWindow::BuildControls() {
    basisList_->setObjectName("BasisList");
    for (const Basis basis : kBases)
        basisList_->addItem(QString::fromStdString(std::string(BasisTitle(basis))),
                            static_cast<int>(basis));
    invertedInputs_->setObjectName("InvertedInputs");
    invertedInputs_->setToolTip(
        tr("Аргументы поступают и в прямом, и в инверсном виде: инверторы на входах не нужны."));
    symbolList_->setObjectName("SymbolList");
    symbolList_->addItem(tr("ГОСТ"), static_cast<int>(GateSymbols::Gost));
    symbolList_->addItem("US", static_cast<int>(GateSymbols::Distinctive));
    connect(basisList_, &QComboBox::currentIndexChanged, this, &CircuitWindow::Redraw);
    connect(invertedInputs_, &QCheckBox::toggled, this, &CircuitWindow::Redraw);
    connect(symbolList_, &QComboBox::currentIndexChanged, this, &CircuitWindow::Redraw);

    auto* row = new QHBoxLayout;
    auto* basisLabel = new QLabel(tr("&Базис:"), this);
    basisLabel->setBuddy(basisList_);
    auto* symbolLabel = new QLabel(tr("&Обозначения:"), this);
    symbolLabel->setBuddy(symbolList_);
    row->addWidget(basisLabel);
    row->addWidget(basisList_);
    row->addSpacing(16);
    row->addWidget(invertedInputs_);
    row->addSpacing(16);
    row->addWidget(symbolLabel);
    row->addWidget(symbolList_);
    row->addStretch(1);
    return row;
}

void CircuitWindow::ShowRun(const RunData& run, std::size_t chosenCover) {
    runCircuits_ = RunCircuits(run, chosenCover);
    system_.reset();
    Redraw();
}

void CircuitWindow::ShowSystem(const FunctionSystem& system, const SystemMinimisation& forms,
                               const std::optional<SystemMinimisation>& negation) {
    runCircuits_.clear();
    system_ = SystemForms{system, forms, negation};
    Redraw();
}

void CircuitWindow::Clear() {
    runCircuits_.clear();
    system_.reset();
    Redraw();
}

void CircuitWindow::Follow(const Document& document) {
    // The circuit does not draw the marks of a check, nor the names: they leave it be.
    const auto redraw = [this, &document] { ShowDocument(document); };
    connect(&document, &Document::functionChanged, this, redraw);
    connect(&document, &Document::runChanged, this, redraw);
    connect(&document, &Document::chosenCoverChanged, this, redraw);
    ShowDocument(document);
}

void CircuitWindow::ShowDocument(const Document& document) {
    if (document.RunOfTable())
        ShowRun(document.Data(), document.ChosenCover().value_or(0));
    else
        Clear();
}

void CircuitWindow::FollowSystem(const SystemDocument& system) {
    connect(&system, &SystemDocument::systemChanged, this,
            [this, &system] { ShowSystemDocument(system, false); });
    connect(&system, &SystemDocument::systemRunChanged, this,
            [this, &system] { ShowSystemDocument(system, true); });
    ShowSystemDocument(system, true);
}

void CircuitWindow::ShowSystemDocument(const SystemDocument& system, bool runChanged) {
    const bool ofRun = system.RunOfSystem();
    if (ofRun == systemOfRun_ && !runChanged)
        return;
    systemOfRun_ = ofRun;
    if (ofRun)
        ShowSystem(system.LastRun()->system, *system.LastRun()->forms, system.LastRun()->negation);
    else
        Clear();
}

// The lists carry the enum values as item data, so their order and titles can change without
// touching this.
CircuitChoice CircuitWindow::Choice() const {
    CircuitChoice choice;
    choice.basis = static_cast<Basis>(basisList_->currentData().toInt());
    choice.netlist.invertedInputs = invertedInputs_->isChecked();
    choice.symbols = static_cast<GateSymbols>(symbolList_->currentData().toInt());
    return choice;
}

void CircuitWindow::Redraw() {
    const CircuitChoice choice = Choice();
    if (system_)
        RedrawSystem(choice);
    else if (!runCircuits_.empty())
        RedrawRun(choice);
    else if (source_ == CircuitSource::System)
        ShowNote(tr("Схема появится после минимизации системы, что сейчас в таблице."));
    else
        ShowNote(tr("Схема появится после минимизации функции, что сейчас в таблице."));
    FitToScreen();
}

void CircuitWindow::RedrawRun(const CircuitChoice& choice) {
    const DrawnCircuit& drawn = runCircuits_[RunCircuitIndex(choice)];
    if (!drawn.circuit) {
        ShowNote(RunNote(drawn));
        return;
    }
    ShowDrawing(DrawCircuit(*drawn.circuit, choice.symbols),
                BreakableFormula(ShownResultText(drawn.formula)));
    shown_ = drawn.circuit;
    shownSystem_.reset();
}

void CircuitWindow::RedrawSystem(const CircuitChoice& choice) {
    const SystemMinimisation* negation = system_->negation ? &*system_->negation : nullptr;
    std::optional<SystemCircuitOf> circuit =
        SystemCircuit(system_->system, system_->forms, negation, choice.basis, choice.netlist);
    if (!circuit) {
        ShowNote(tr("Схемы нет: в этом прогоне не получены конъюнктивные формы системы."));
        return;
    }
    ShowDrawing(DrawCircuit(*circuit, choice.symbols),
                SystemFormula(system_->system, system_->forms, negation, *circuit));
    shown_.reset();
    shownSystem_ = std::move(circuit);
}

void CircuitWindow::ShowDrawing(const CircuitDrawing& drawing, const QString& formula) {
    // The caption stands under the drawing as text of the window's own, readable at any scale.
    caption_->setText(CaptionText(drawing.caption));
    drawing_->SetSvg(QByteArray::fromStdString(drawing.svg));
    formula_->setText(formula);
    SetDrawingVisible(true);
}

void CircuitWindow::ShowNote(const QString& text) {
    shown_.reset();
    shownSystem_.reset();
    drawing_->SetSvg({});
    caption_->clear();
    formula_->clear();
    note_->setText(text);
    SetDrawingVisible(false);
}

// Hidden widgets drop out of the layout's size hint, so the side not shown adds nothing to the
// size FitToScreen works out.
void CircuitWindow::SetDrawingVisible(bool visible) {
    formula_->setVisible(visible);
    drawingScroll_->setVisible(visible);
    caption_->setVisible(visible);
    note_->setVisible(!visible);
}

// Until the user sizes it, the window takes the size the drawing wants, within the screen.
void CircuitWindow::FitToScreen() {
    if (resizedByUser_)
        return;
    const QSize bound = availableArea_().size() - kTypicalFrame;
    QSize wanted = layout()->sizeHint().expandedTo(kNoteSize);
    if (shown_ || shownSystem_) {
        // The scroll area's own hint is capped at a few lines of text; the drawing's is not.
        const QMargins margins = layout()->contentsMargins();
        const int frame = 2 * drawingScroll_->frameWidth();
        const QSize drawing = drawing_->sizeHint() + QSize(frame, frame);
        wanted.setWidth(
            std::max(wanted.width(), drawing.width() + margins.left() + margins.right()));
        wanted.rheight() += drawing.height() - drawingScroll_->sizeHint().height();
        // A drawing taller than the screen scrolls, and its scroll bar takes width of its own.
        if (wanted.height() > bound.height())
            wanted.rwidth() += drawingScroll_->verticalScrollBar()->sizeHint().width();
    }
    resize(wanted.boundedTo(bound));
}

// Spontaneous events come from the window system, while the resize() in FitToScreen sends one that
// is not, so fitting does not count as the user's doing. The flag is never cleared: after the
// first such event the window keeps its size through later redraws.
void CircuitWindow::resizeEvent(QResizeEvent* event) {
    if (event->spontaneous())
        resizedByUser_ = true;
    QWidget::resizeEvent(event);
}

}  // namespace bulex::ui
