#include "formula_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/fonts.h"
#include "common/twips.h"
#include "fault_place.h"
#include "fixed_window.h"

namespace bulex::ui {

FormulaWindow::FormulaWindow(QWidget* parent)
    : EntryWindow(parent),
      Label1_(new QLabel(tr("Формула функции в именах аргументов таблицы:"), this)),
      txtFormula_(new QLineEdit(this)),
      Label2_(new QLabel(tr("Наборы, на которых значение не важно (можно не заполнять):"), this)),
      txtDontCare_(new QLineEdit(this)),
      lblSigns_(new QLabel(tr("Отрицание: - ! ~ ¬ '   И: • * & ∧ или пробел   ИЛИ: V + | ∨\n"
                              "Исключающее ИЛИ: ^ ⊕   Импликация: -> →   Эквивалентность: = <-> ≡"),
                           this)),
      lblError_(new QLabel(this)),
      cmdOK_(new QPushButton("&OK", this)),
      cmdCancel_(new QPushButton(tr("О&тмена"), this)) {
    setObjectName("frmFormula");
    MakeFixedWindow(this, tr("Ввод формулы"), 6975, 3360, false, WindowKind::Dialog);
    for (QLabel* label : {Label1_, Label2_, lblSigns_, lblError_})
        label->setTextFormat(Qt::PlainText);
    Label1_->setGeometry(TwipsRect(120, 120, 6735, 255));
    txtFormula_->setGeometry(TwipsRect(120, 420, 6735, 375));
    Label2_->setGeometry(TwipsRect(120, 900, 6735, 255));
    txtDontCare_->setGeometry(TwipsRect(120, 1200, 6735, 375));
    lblSigns_->setGeometry(TwipsRect(120, 1680, 6735, 495));
    lblError_->setGeometry(TwipsRect(120, 2220, 6735, 495));
    cmdOK_->setGeometry(TwipsRect(1560, 2820, 1695, 375));
    cmdCancel_->setGeometry(TwipsRect(3720, 2820, 1695, 375));
    for (QLineEdit* box : {txtFormula_, txtDontCare_})
        box->setFont(CourierNew(9.75, true));
    lblSigns_->setForegroundRole(QPalette::PlaceholderText);
    lblError_->setWordWrap(true);
    QPalette red = lblError_->palette();
    red.setColor(QPalette::WindowText, QColor(0xC0, 0x00, 0x00));
    lblError_->setPalette(red);

    cmdOK_->setDefault(true);
    // A fault shown no longer holds once the text it names changes.
    for (QLineEdit* box : {txtFormula_, txtDontCare_})
        connect(box, &QLineEdit::textChanged, lblError_, &QLabel::clear);
    connect(cmdOK_, &QPushButton::clicked, this, &FormulaWindow::Read);
    connect(cmdCancel_, &QPushButton::clicked, this, &FormulaWindow::Cancel);
    SetEntry(txtFormula_, cmdCancel_);
}

void FormulaWindow::SetArguments(FormulaArguments arguments) {
    arguments_ = std::move(arguments);
}

void FormulaWindow::Read() {
    const FormulaFunctionResult result = FunctionFromFormulas(
        txtFormula_->text().toStdString(), txtDontCare_->text().toStdString(), arguments_);
    if (!result.function) {
        lblError_->setText(QString::fromStdString(result.error.message));
        // This moves the focus and the selection but leaves the text alone, so textChanged does
        // not fire and the message just set stays.
        ShowFaultPlace(result.errorField == FormulaField::Function ? txtFormula_ : txtDontCare_,
                       result.error);
        return;
    }
    lblError_->clear();
    // Hidden before the signal, so receivers run with the window already gone. The texts stay in
    // the boxes for the next showing.
    hide();
    emit functionRead(*result.function);
}

void FormulaWindow::Cancel() {
    lblError_->clear();
    hide();
    emit cancelled();
}

// Ignoring the event stops Qt's own closing; Cancel then hides the window itself.
void FormulaWindow::closeEvent(QCloseEvent* event) {
    // Closing from the title bar acts as "О&тмена".
    event->ignore();
    Cancel();
}

}  // namespace bulex::ui
