#include "file_dialogs.h"

#include <QFileDialog>

namespace bulex::ui {
namespace {

std::optional<QString> PathOrCancel(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> QtFileDialogs::OpenPath(QWidget* parent) {
    return PathOrCancel(QFileDialog::getOpenFileName(parent, {}, {}, kFunctionFileFilter));
}

std::optional<QString> QtFileDialogs::SavePath(QWidget* parent) {
    // An existing file is replaced without a question; no extension is added.
    return PathOrCancel(QFileDialog::getSaveFileName(parent, {}, {}, kFunctionFileFilter, nullptr,
                                                     QFileDialog::DontConfirmOverwrite));
}

std::optional<QString> QtFileDialogs::ExportPath(QWidget* parent) {
    // A new kind of file: the usual questions before a file is replaced, and ".html" added.
    QFileDialog dialog(parent, "Экспорт процесса", {}, kExportFileFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("html");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathOrCancel(dialog.selectedFiles().constFirst());
}

}  // namespace bulex::ui
