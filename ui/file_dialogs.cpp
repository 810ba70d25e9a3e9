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

}  // namespace bulex::ui
