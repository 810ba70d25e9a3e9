#include "file_dialogs.h"

#include <QFileDialog>

namespace bulex::ui {
namespace {

QString Text(const char* source) {
    return QCoreApplication::translate("FileDialogs", source);
}

std::optional<QString> PathOrCancel(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// For the kinds of file the program adds: the usual questions before a file is replaced, and
// the suffix added to a name without one.
std::optional<QString> NewFilePath(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& suffix) {
    QFileDialog dialog(parent, title, {}, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathOrCancel(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<QString> QtFileDialogs::OpenPath(QWidget* parent) {
    return PathOrCancel(QFileDialog::getOpenFileName(parent, {}, {}, Text(kFunctionFileFilter)));
}

std::optional<QString> QtFileDialogs::SavePath(QWidget* parent) {
    // An existing file is replaced without a question; no extension is added.
    return PathOrCancel(QFileDialog::getSaveFileName(parent, {}, {}, Text(kFunctionFileFilter),
                                                     nullptr, QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> QtFileDialogs::ExportPath(QWidget* parent) {
    return NewFilePath(parent, Text(QT_TRANSLATE_NOOP("FileDialogs", "Экспорт процесса")),
                       Text(kExportFileFilter), "html");
}

std::optional<QString> QtFileDialogs::PlaOpenPath(QWidget* parent) {
    const QString filters =
        Text(kPlaFileFilter) + ";;" + Text(QT_TRANSLATE_NOOP("FileDialogs", "Все файлы (*)"));
    return PathOrCancel(QFileDialog::getOpenFileName(
        parent, Text(QT_TRANSLATE_NOOP("FileDialogs", "Импорт PLA")), {}, filters));
}

std::optional<QString> QtFileDialogs::PlaSavePath(QWidget* parent) {
    return NewFilePath(parent, Text(QT_TRANSLATE_NOOP("FileDialogs", "Экспорт PLA")),
                       Text(kPlaFileFilter), "pla");
}

}  // namespace bulex::ui
