#include "choice_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "common/fonts.h"

namespace bulex::ui {
namespace {

// The list as wide as its widest item and as tall as its items, within most of the screen:
// a choice cut off at its edge is no choice.
void FitToItems(QListWidget* list, const QWidget* parent) {
    // The parent's screen counts where there is one, since on a machine with several the dialog
    // may not open on the primary.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Four fifths of the available area: 1920 x 1080 gives 1536 x 864, and the list may then take
    // at most 432 in height, leaving room for the prompt and buttons.
    const QSize room = screen ? screen->availableGeometry().size() * 4 / 5 : QSize(1024, 768);
    const int frame = 2 * list->frameWidth();
    // The scroll bar's width is included even if it is not needed, so its appearance cannot cover
    // the ends of the items.
    const int width =
        list->sizeHintForColumn(0) + frame + list->verticalScrollBar()->sizeHint().width();
    int height = frame;
    for (int row = 0; row < list->count(); ++row)
        height += list->sizeHintForRow(row);
    // A minimum, not a fixed size: the user can enlarge the dialog but not squeeze the list below
    // this.
    list->setMinimumSize(std::min(width, room.width()), std::min(height, room.height() / 2));
}

}  // namespace

std::optional<int> QtChoiceDialogs::Choose(QWidget* parent, const QString& title,
                                           const QString& prompt, const QStringList& items) {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setFont(WindowFont());
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(prompt, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    auto* list = new QListWidget(&dialog);
    list->addItems(items);
    list->setCurrentRow(0);
    list->setTextElideMode(Qt::ElideNone);
    FitToItems(list, parent);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The program's own captions, as in its other windows.
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("ChoiceDialogs", "&OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("ChoiceDialogs", "О&тмена"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

}  // namespace bulex::ui
