/*
 * Converts the engine's colour to an opaque Qt colour.
 */
#pragma once

#include <QColor>

#include "engine/rgb.h"

namespace bulex::ui {

inline QColor ToQColor(Rgb colour) {
    return QColor(colour.r, colour.g, colour.b);
}

}  // namespace bulex::ui
