#include "owned_window.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "screen_area.h"

namespace bulex::ui {
namespace {

// The size `window` takes on the screen with its frame: the real frame once the window system
// has told it, else a typical one.
QSize FrameSize(const QWidget& window) {
    const QSize frame = window.frameGeometry().size();
    return frame != window.size() ? frame : window.size() + kTypicalFrame;
}

QRect AreaOf(const QWidget& owner) {
    const QScreen* screen = owner.screen();
    return screen ? screen->availableGeometry() : owner.frameGeometry();
}

// Where `window` stands centred over `owner`, moved inside the owner's screen where it would
// reach past an edge.
QPoint CentredOver(const QWidget& window, const QWidget& owner) {
    QRect place(QPoint(), FrameSize(window));
    place.moveCenter(owner.frameGeometry().center());
    return InsideArea(place.topLeft(), place.size(), AreaOf(owner));
}

void Raise(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void ShowOwned(QWidget* window, QWidget* owner) {
    QWidget* ownerWindow = owner->window();
    // Both need their native windows for the relation; the owner's exists once it is shown.
    window->winId();
    ownerWindow->winId();
    window->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    if (!window->isVisible())
        window->move(CentredOver(*window, *ownerWindow));
    Raise(window);
}

void ShowBeside(QWidget* window, QWidget* owner) {
    const QWidget& ownerWindow = *owner->window();
    if (!window->isVisible()) {
        window->setScreen(ownerWindow.screen());
        window->move(
            BesidePlace(ownerWindow.frameGeometry(), FrameSize(*window), AreaOf(ownerWindow)));
    }
    Raise(window);
}

}  // namespace bulex::ui
