#include "qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace bulex {

bool InstallQtTranslation(QCoreApplication& app, const QString& directory) {
    // Russian whatever the system's language: every text of the program is.
    auto* translator = new QTranslator(&app);
    if (!translator->load("qtbase_ru", directory) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace bulex
