/*
 * Presents the output settings and applies them as they are clicked. The gluing mode lives in
 * mode_, while the conjunctive forms' setting is read from its check box. Each showing records
 * both, so Escape can put them back, whereas "&OK" and the title bar keep what was clicked. Each
 * of these ways out emits dismissed.
 */
#include "options_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "common/twips.h"
#include "fixed_window.h"

namespace bulex::ui {

OptionsWindow::OptionsWindow(QWidget* parent)
    : QDialog(parent),
      frameSkl_(new QGroupBox("Вывод результатов склеивания", this)),
      Option1_(new QRadioButton("Сокращенный", frameSkl_)),
      Option2_(new QRadioButton("Полный", frameSkl_)),
      Label1_(new QLabel(
          "При выборе опции \"полный\" в форме \"процесс вычислений\" отображаются все термы "
          "N-ых рангов, полученные при склеивании. В случае \"сокращенного\" вывода результатов "
          "одинаковые термы N-го ранга удаляются, остается только один. При таком выборе "
          "склеивание происходит значительно быстрее.",
          frameSkl_)),
      chkCnf_(new QCheckBox("Выводить также минимальные КНФ", this)),
      cmdClose_(new QPushButton("&OK", this)) {
    // Taller by the row of the conjunctive forms' check box, between the frame and "&OK".
    MakeFixedWindow(this, "Настройки", 4935, 3120, false, WindowKind::Dialog);
    frameSkl_->setGeometry(TwipsRect(120, 120, 4695, 1935));
    Option1_->setGeometry(TwipsRect(120, 240, 1455, 375));
    Option2_->setGeometry(TwipsRect(1680, 240, 975, 375));
    Label1_->setGeometry(TwipsRect(120, 600, 4455, 1215));
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkCnf_->setGeometry(TwipsRect(240, 2160, 4575, 375));
    cmdClose_->setGeometry(TwipsRect(1560, 2640, 1695, 375));
    Option1_->setChecked(true);

    // The clicked signal is not sent by setChecked, so selecting an option from code leaves mode_
    // alone. That is why Restore sets mode_ as well as the button.
    connect(Option1_, &QRadioButton::clicked, this, [this] { mode_ = GluingOutputMode::Short; });
    connect(Option2_, &QRadioButton::clicked, this, [this] { mode_ = GluingOutputMode::Full; });
    cmdClose_->setDefault(true);
    connect(cmdClose_, &QPushButton::clicked, this, &OptionsWindow::Dismiss);
}

void OptionsWindow::Dismiss() {
    hide();
    emit dismissed();
}

void OptionsWindow::Restore(const Choices& choices) {
    mode_ = choices.mode;
    (mode_ == GluingOutputMode::Full ? Option2_ : Option1_)->setChecked(true);
    chkCnf_->setChecked(choices.conjunctiveForms);
}

void OptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    shownWith_ = Current();
}

// QDialog calls this on Escape. Opened with Short and then switched to Full, the window goes back
// to Short before it hides and reports.
void OptionsWindow::reject() {
    Restore(shownWith_);
    Dismiss();
}

bool OptionsWindow::ConjunctiveForms() const {
    return chkCnf_->isChecked();
}

// QDialog's own handler would call reject() and so undo the choices. Accepting the event here
// hides the window and keeps them.
void OptionsWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit dismissed();
}

}  // namespace bulex::ui
