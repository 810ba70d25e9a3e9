#pragma once

#include <QObject>

namespace bulex::ui {

// The main window's key preview over each of its controls: the fill keys Ctrl+Z, Ctrl+X and
// Ctrl+C reach the window's menu from every control, also from those that would take them as
// undo, cut or copy of their own; but where a text box has text selected, Ctrl+C copies it.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace bulex::ui
