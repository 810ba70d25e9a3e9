#include "names_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/twips.h"
#include "fixed_window.h"

namespace bulex::ui {

NamesWindow::NamesWindow(QWidget* parent)
    : EntryWindow(parent),
      Label1_(new QLabel(
          tr("Введите через пробел имена аргументов. Всего имен должно быть не больше восьми, "
             "каждое из одной или двух букв(цифр)."),
          this)),
      Text1_(new QLineEdit(this)),
      cmdOK_(new QPushButton(tr("&OK"), this)),
      cmdCancel_(new QPushButton(tr("О&тмена"), this)) {
    MakeFixedWindow(this, tr("Тип представления аргументов"), 5175, 1710, false,
                    WindowKind::Dialog);
    Label1_->setTextFormat(Qt::PlainText);
    Label1_->setWordWrap(true);
    Label1_->setGeometry(TwipsRect(120, 120, 4935, 495));
    Text1_->setGeometry(TwipsRect(120, 720, 4935, 375));
    cmdOK_->setGeometry(TwipsRect(600, 1200, 1695, 375));
    cmdCancel_->setGeometry(TwipsRect(2760, 1200, 1695, 375));
    // Enter on a button presses that button; in the text box it is "&OK".
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &NamesWindow::okClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &NamesWindow::cancelClicked);
    SetEntry(Text1_, cmdCancel_);
}

QString NamesWindow::Text() const {
    return Text1_->text();
}

void NamesWindow::SetText(const QString& text) {
    Text1_->setText(text);
}

void NamesWindow::closeEvent(QCloseEvent* event) {
    // The window is only ever hidden; closing it acts as "О&тмена".
    event->ignore();
    emit cancelClicked();
}

}  // namespace bulex::ui
