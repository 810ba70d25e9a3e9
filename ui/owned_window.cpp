#include "owned_window.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace bulex::ui {
namespace {

// Where `window` stands centred over `owner`, moved inside the owner's screen where it would
// reach past an edge.
QPoint CentredOver(const QWidget& window, const QWidget& owner) {
    QRect place(QPoint(), window.size());
    place.moveCenter(owner.geometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect area = screen->availableGeometry();
        place.moveLeft(std::max(area.left(), std::min(place.left(), area.right() - place.width())));
        place.moveTop(std::max(area.top(), std::min(place.top(), area.bottom() - place.height())));
    }
    return place.topLeft();
}

}  // namespace

void ShowOwned(QWidget* window, QWidget* owner) {
    // Both need their native windows for the relation; the owner's exists once it is shown.
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->window()->windowHandle());
    if (!window->testAttribute(Qt::WA_Moved))
        window->move(CentredOver(*window, *owner->window()));
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace bulex::ui
