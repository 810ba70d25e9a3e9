#include "check_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/fonts.h"
#include "common/twips.h"
#include "document.h"
#include "engine/formula_parser.h"
#include "engine/karnaugh_map.h"
#include "fault_place.h"
#include "fixed_window.h"

namespace bulex::ui {

CheckWindow::CheckWindow(const Document& document, CheckWindowServices services, QWidget* parent)
    : EntryWindow(parent),
      document_(document),
      services_(std::move(services)),
      Label1_(new QLabel(tr("Ответ — ДНФ или КНФ в именах аргументов таблицы:"), this)),
      txtAnswer_(new QLineEdit(this)),
      lblVerdict_(new QLabel(this)),
      cmdCheck_(new QPushButton(tr("&Проверить"), this)),
      cmdClose_(new QPushButton(tr("&Закрыть"), this)) {
    setObjectName("frmCheck");
    MakeFixedWindow(this, tr("Проверка ответа"), 6975, 2400, false, WindowKind::Dialog);
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setGeometry(TwipsRect(120, 120, 6735, 255));
    txtAnswer_->setGeometry(TwipsRect(120, 420, 6735, 375));
    txtAnswer_->setFont(CourierNew(9.75, true));
    lblVerdict_->setTextFormat(Qt::PlainText);
    lblVerdict_->setWordWrap(true);
    lblVerdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblVerdict_->setGeometry(TwipsRect(120, 900, 6735, 855));
    lblVerdict_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdCheck_->setGeometry(TwipsRect(1560, 1860, 1695, 375));
    cmdClose_->setGeometry(TwipsRect(3720, 1860, 1695, 375));

    cmdCheck_->setDefault(true);
    connect(cmdCheck_, &QPushButton::clicked, this, &CheckWindow::Check);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::hide);
    SetEntry(txtAnswer_, cmdClose_);
    connect(&document_, &Document::runChanged, this, &CheckWindow::RunChanged);
    connect(&document_, &Document::functionChanged, this, &CheckWindow::FunctionChanged);
    connect(&document_, &Document::namingChanged, this, &CheckWindow::FunctionChanged);
}

LeastComplexities CheckWindow::KnownLeast() const {
    return document_.RunOfTable() ? LeastComplexitiesOf(document_.Data()) : LeastComplexities{};
}

void CheckWindow::Check() {
    if (Waiting())
        return;
    const TruthTable& table = document_.Table();
    const FormulaParse parse = ParseFormula(txtAnswer_->text().toStdString(), table.HeaderNames());
    if (!parse.formula) {
        ShowText(QString::fromStdString(parse.error.message), true);
        ShowFaultPlace(txtAnswer_, parse.error);
        return;
    }
    const AnswerComparison comparison = CompareAnswer(*parse.formula, TableValues(table));
    services_.markSets(comparison.differingSets);
    const LeastComplexities least = KnownLeast();
    if (!NeedsLeastComplexity(comparison, least)) {
        ShowVerdict(comparison, least);
        return;
    }
    // A run's own forms are of one kind; the other kind comes with its conjunctive forms.
    const bool ownDisjunctive = !services_.negationMinimised();
    const bool needsOther =
        ownDisjunctive ? comparison.shape.conjunctive : comparison.shape.disjunctive;
    waiting_ = comparison;
    ShowText(tr("Минимизация функции..."), false);
    services_.minimise(needsOther);
}

void CheckWindow::RunChanged() {
    // The run's start is told too: the verdict waits for its end.
    if (!waiting_ || document_.Running())
        return;
    const AnswerComparison comparison = std::move(*waiting_);
    waiting_.reset();
    // A run that did not end normally has found nothing: the verdict says so.
    ShowVerdict(comparison, KnownLeast());
}

void CheckWindow::FunctionChanged() {
    if (!verdictOfTable_)
        return;
    verdictOfTable_ = false;
    lblVerdict_->setText(lblVerdict_->text() + "\n" +
                         tr("Ответ сравнивался с функцией, что была в таблице до её изменения."));
}

void CheckWindow::ShowVerdict(const AnswerComparison& comparison, const LeastComplexities& least) {
    const AnswerVerdict verdict =
        JudgeAnswer(comparison, least,
                    services_.negationMinimised() ? ShownForms::Negation : ShownForms::Function);
    ShowText(QString::fromStdString(verdict.text), !verdict.equivalent);
    verdictOfTable_ = true;
}

void CheckWindow::ShowText(const QString& text, bool fault) {
    QPalette colours = palette();
    if (fault)
        colours.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    lblVerdict_->setPalette(colours);
    lblVerdict_->setText(text);
    verdictOfTable_ = false;
}

}  // namespace bulex::ui
