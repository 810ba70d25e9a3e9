#include "about_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "common/fonts.h"
#include "common/twips.h"
#include "common/version.h"
#include "fixed_window.h"

namespace bulex::ui {
namespace {

// The label belongs to the parent, which deletes it. Plain text format keeps Qt from reading any
// of the text as markup.
QLabel* AddLabel(QWidget* parent, const QString& text, const QRect& place, double points) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(SansSerif(points, true));
    label->setGeometry(place);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent), Command1_(new QPushButton(tr("&OK"), this)) {
    MakeFixedWindow(this, tr("О программе"), 4275, 4560, false, WindowKind::Dialog);
    AddLabel(this, tr("Булекс %1").arg(kVersion), TwipsRect(240, 0, 3855, 495), 18);
    AddLabel(this, tr("Автор:"), TwipsRect(1440, 480, 1215, 495), 18);
    // At 18 pt our authors' name would need more lines than the label's height holds.
    AddLabel(this, tr("Команда разработчиков Булекс"), TwipsRect(600, 960, 3015, 855), 12);
    AddLabel(this, tr("Лицензия MIT"), TwipsRect(120, 1920, 3975, 375), 13.5);
    AddLabel(this, tr("С вопросами и предложениями обращаться по адресу:"),
             TwipsRect(600, 2760, 2895, 495), 8.25);
    QLabel* contact = AddLabel(this, tr("страница проекта указана в README.md"),
                               TwipsRect(480, 3240, 3015, 735), 9.75);
    QPalette palette = contact->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    contact->setPalette(palette);
    Command1_->setGeometry(TwipsRect(960, 4080, 2175, 375));
    Command1_->setDefault(true);
    connect(Command1_, &QPushButton::clicked, this, &AboutWindow::reject);
}

// QDialog calls this on Escape. It hides the dialog without the base version, so the rejected and
// finished signals of QDialog are not emitted.
void AboutWindow::reject() {
    hide();
    emit dismissed();
}

// The base version would call reject for a visible dialog, and dismissed would then be emitted
// twice.
void AboutWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit dismissed();
}

}  // namespace bulex::ui
