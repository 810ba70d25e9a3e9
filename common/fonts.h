#pragma once

#include <QFont>
#include <QStringList>

namespace bulex {

// "Courier New" at `points`, falling back to a monospaced font with Cyrillic glyphs.
QFont CourierNew(double points, bool bold);

// "MS Sans Serif" at `points`: the system's sans font.
QFont SansSerif(double points, bool bold);

// The windows' own font, the toolkit's default of the original: MS Sans Serif 8.25 pt.
inline QFont WindowFont() {
    return SansSerif(8.25, false);
}

}  // namespace bulex
