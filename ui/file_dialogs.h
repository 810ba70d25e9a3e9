#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

namespace bulex::ui {

// "Текстовые файлы(*.txt)|*.txt" in the toolkit's own form; the dialogs show them translated.
inline constexpr const char* kFunctionFileFilter =
    QT_TRANSLATE_NOOP("FileDialogs", "Текстовые файлы(*.txt)");
inline constexpr const char* kExportFileFilter =
    QT_TRANSLATE_NOOP("FileDialogs", "Веб-страницы (*.html *.htm)");
inline constexpr const char* kPlaFileFilter = QT_TRANSLATE_NOOP("FileDialogs", "Файлы PLA (*.pla)");

// The open and save dialogs of the function files and of PLA files, and the save dialog of the
// exported process; nullopt when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<QString> OpenPath(QWidget* parent) = 0;
    virtual std::optional<QString> SavePath(QWidget* parent) = 0;
    virtual std::optional<QString> ExportPath(QWidget* parent) = 0;
    virtual std::optional<QString> PlaOpenPath(QWidget* parent) = 0;
    virtual std::optional<QString> PlaSavePath(QWidget* parent) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> OpenPath(QWidget* parent) override;
    std::optional<QString> SavePath(QWidget* parent) override;
    std::optional<QString> ExportPath(QWidget* parent) override;
    std::optional<QString> PlaOpenPath(QWidget* parent) override;
    std::optional<QString> PlaSavePath(QWidget* parent) override;
};

}  // namespace bulex::ui
