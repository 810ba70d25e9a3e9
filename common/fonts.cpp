/*
 * Builds the fonts for the windows from two family names, and registers each family's substitutes
 * with Qt before the first font of that family is made.
 */
#include "fonts.h"

namespace bulex {

QFont CourierNew(double points, bool bold) {
    // The static's initialiser runs once, on the first call, so later calls add nothing more to
    // Qt's application-wide substitution table.
    static const bool substituted = [] {
        QFont::insertSubstitutions("Courier New",
                                   QStringList{"Liberation Mono", "DejaVu Sans Mono"});
        return true;
    }();
    (void)substituted;
    QFont font("Courier New");
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont SansSerif(double points, bool bold) {
    static const bool substituted = [] {
        QFont::insertSubstitutions("MS Sans Serif", QStringList{"Liberation Sans", "DejaVu Sans"});
        return true;
    }();
    (void)substituted;
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace bulex
