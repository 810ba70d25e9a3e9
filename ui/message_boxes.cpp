#include "message_boxes.h"

#include <QMessageBox>

namespace bulex::ui {

void QtMessageBoxes::Show(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent_);
    // Messages may quote what the user typed; it is never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace bulex::ui
