#pragma once

#include <QLibraryInfo>
#include <QString>

#include "i18n/messages_language.h"

class QCoreApplication;

namespace bulex {

// The program's English catalogue as lrelease compiles i18n/bulex_en.ts, built into both window
// programs, so that no path of the installation or the environment is needed to find it.
inline constexpr const char* kWindowCatalogue = ":/i18n/bulex_en.qm";

// Qt's own texts (file dialogs, standard buttons, a text box's context menu) in Russian like
// the program's: Qt's translation "qtbase_ru" from `directory`, installed for the life of
// `app`. Returns false, Qt's texts staying English, where the translation is missing.
bool InstallQtTranslation(QCoreApplication& app, const QString& directory = QLibraryInfo::path(
                                                     QLibraryInfo::TranslationsPath));

// Every text of the windows in `language` from now on: tr() through the program's catalogue
// (English) or its Russian sources, Qt's own texts as InstallQtTranslation gives them (Russian)
// or as Qt writes them (English), and the texts marked BULEX_TR. What an earlier call installed
// is removed first; a window made before keeps the texts it was made with. Returns false where
// a translation could not be loaded: its texts stay in their source language.
bool UseWindowLanguage(
    QCoreApplication& app, Language language,
    const QString& qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace bulex
