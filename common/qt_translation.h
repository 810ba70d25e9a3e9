#pragma once

#include <QLibraryInfo>
#include <QString>

class QCoreApplication;

namespace bulex {

// Qt's own texts (file dialogs, standard buttons, a text box's context menu) in Russian like
// the program's: Qt's translation "qtbase_ru" from `directory`, installed for the life of
// `app`. Returns false, Qt's texts staying English, where the translation is missing.
bool InstallQtTranslation(QCoreApplication& app, const QString& directory = QLibraryInfo::path(
                                                     QLibraryInfo::TranslationsPath));

}  // namespace bulex
