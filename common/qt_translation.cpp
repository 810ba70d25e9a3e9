#include "qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include "i18n/language_choice.h"

namespace bulex {
namespace {

// Marks the translators UseWindowLanguage installs, so that the next call finds them.
constexpr const char* kWindowLanguageTranslator = "bulexWindowLanguage";

bool Install(QCoreApplication& app, const QString& file, const QString& directory) {
    auto* translator = new QTranslator(&app);
    translator->setObjectName(kWindowLanguageTranslator);
    if (!translator->load(file, directory) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

void RemoveWindowTranslators(QCoreApplication& app) {
    for (QTranslator* translator :
         app.findChildren<QTranslator*>(kWindowLanguageTranslator, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace

bool InstallQtTranslation(QCoreApplication& app, const QString& directory) {
    return Install(app, "qtbase_ru", directory);
}

bool UseWindowLanguage(QCoreApplication& app, Language language, const QString& qtDirectory) {
    RemoveWindowTranslators(app);
    UseLanguage(language);
    // Qt writes its own texts in English: the program's catalogue is all English needs.
    if (language == Language::English)
        return Install(app, kWindowCatalogue, {});
    return InstallQtTranslation(app, qtDirectory);
}

}  // namespace bulex
