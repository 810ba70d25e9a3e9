#pragma once

#include <QByteArray>
#include <QRectF>
#include <QWidget>

class QSvgRenderer;

namespace bulex::ui {

// Paints a circuit's SVG drawing. Never smaller than the drawing's own size (a scroll area
// around it scrolls instead); where the widget is larger, the drawing grows to fill it, its
// proportions kept, so a larger window makes it easier to read.
class CircuitView : public QWidget {
    Q_OBJECT

public:
    explicit CircuitView(QWidget* parent = nullptr);
    ~CircuitView() override;

    // An empty text draws nothing.
    void SetSvg(QByteArray svg);
    const QByteArray& Svg() const { return svg_; }

    // Where the drawing lies at the widget's present size.
    QRectF DrawingRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray svg_;
    QSvgRenderer* renderer_ = nullptr;
};

}  // namespace bulex::ui
