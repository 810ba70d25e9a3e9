/*
 * Opens the names window by clicking Option3, since a choice there, not a Show command, leads to
 * it.
 */
#include "window_openers.h"

#include <QRadioButton>

namespace bulex::ui::test {

QWidget* OpenNames(MainWindow& w) {
    w.Option3()->click();
    return w.Names();
}

}  // namespace bulex::ui::test
