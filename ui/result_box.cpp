#include "result_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "common/fonts.h"
#include "engine_texts.h"

namespace bulex::ui {
namespace {

// The text box shows no empty line after the last CR LF.
QString Shown(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace("\r\n", "\n");
    if (shown.endsWith('\n'))
        shown.chop(1);
    return shown;
}

}  // namespace

void SetUpResultBox(QPlainTextEdit* box) {
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(CourierNew(9.75, true));
}

void ResultBox::Append(const std::string& engineText) {
    const std::string text = ShownResultText(engineText);
    const bool wasEmpty = text_.empty();
    text_ += text;
    if (wasEmpty)
        ShowText();
    else
        box_->appendPlainText(Shown(text));  // one more paragraph after the last line
    // The newest result in sight: the end of the text, the start of its line.
    box_->moveCursor(QTextCursor::End);
    box_->moveCursor(QTextCursor::StartOfLine);
    box_->ensureCursorVisible();
}

void ResultBox::Clear() {
    text_.clear();
    ShowText();
}

void ResultBox::ShowText() {
    box_->setPlainText(Shown(text_));
}

}  // namespace bulex::ui
