/*
 * Keeps an SVG text together with the renderer that has parsed it, and paints the result centred
 * on white. SetSvg replaces both, then asks for a new layout and a repaint. The size hints come
 * from the renderer's default size, and DrawingRect scales up from them for paintEvent.
 */
#include "circuit_view.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace bulex::ui {
namespace {

// Past this the lines and letters only get coarse, not clearer.
constexpr double kLargestScale = 3.0;

}  // namespace

CircuitView::CircuitView(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

CircuitView::~CircuitView() = default;

void CircuitView::SetSvg(QByteArray svg) {
    svg_ = std::move(svg);
    if (svg_.isEmpty())
        renderer_->load(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    else
        renderer_->load(svg_);
    updateGeometry();
    update();
}

QSize CircuitView::sizeHint() const {
    return svg_.isEmpty() ? QSize(0, 0) : renderer_->defaultSize();
}

QSize CircuitView::minimumSizeHint() const {
    return sizeHint();
}

QRectF CircuitView::DrawingRect() const {
    const QSizeF natural = sizeHint();
    if (natural.isEmpty())
        return {};
    // The lower bound of 1.0 holds when the widget is smaller than the drawing. A 200x100 drawing
    // in a 500x400 widget gets min(2.5, 4) = 2.5; in 1000x800, min(5, 8) is cut to 3.
    const double scale = std::clamp(
        std::min(width() / natural.width(), height() / natural.height()), 1.0, kLargestScale);
    const QSizeF drawn = natural * scale;
    return {QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn};
}

void CircuitView::paintEvent(QPaintEvent* /*event*/) {
    if (svg_.isEmpty())
        return;
    QPainter painter(this);
    renderer_->render(&painter, DrawingRect());
}

}  // namespace bulex::ui
