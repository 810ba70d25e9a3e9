#include "pla_import.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fstream>

#include "app_title.h"
#include "choice_dialogs.h"
#include "common/error_reason.h"
#include "common/pla_reader.h"
#include "engine/system/function_system.h"
#include "engine/typed_names.h"
#include "file_dialogs.h"
#include "message_boxes.h"

namespace bulex::ui {
namespace {

// Each refusal whole, for the function and for the system.
struct Refusals {
    const char* unreadable;
    const char* notPla;
};

constexpr Refusals kFunctionRefusals = {
    QT_TRANSLATE_NOOP("PlaImport", "Функция не импортирована: не удалось прочитать файл"),
    QT_TRANSLATE_NOOP("PlaImport", "Функция не импортирована: файл не в формате PLA"),
};
constexpr Refusals kSystemRefusals = {
    QT_TRANSLATE_NOOP("PlaImport", "Система не импортирована: не удалось прочитать файл"),
    QT_TRANSLATE_NOOP("PlaImport", "Система не импортирована: файл не в формате PLA"),
};

QString Tr(const char* source) {
    return QCoreApplication::translate("PlaImport", source);
}

// The file's bytes, or the system's reason, in Russian, that it cannot be read.
std::optional<std::string> ReadBytes(const QString& path, std::string& reason) {
    // Tested first because some systems open a directory as a stream and fail only on reading.
    if (QFileInfo(path).isDir()) {
        reason = ErrorReason(EISDIR);
        return std::nullopt;
    }
    std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::optional<std::string> bytes;
    if (in)
        bytes = ReadPlaBytes(in);
    if (!bytes)
        reason = ErrorReason(errno);
    return bytes;
}

QStringList OutputItems(const PlaFunction& function) {
    QStringList items;
    for (std::size_t k = 0; k < function.outputs.size(); ++k) {
        const QString number = QString::number(k + 1);
        items.append(function.outputNames.empty()
                         ? QCoreApplication::translate("PlaImport", "Выход %1").arg(number)
                         : number + ": " + QString::fromStdString(function.outputNames[k]));
    }
    return items;
}

// The file's output names, where they tell every output apart.
std::vector<std::string> DistinctNames(std::vector<std::string> names) {
    std::vector<std::string> sorted = names;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) != sorted.end())
        return {};
    return names;
}

}  // namespace

std::optional<PlaImport> AskPlaImport(QWidget* parent, const PlaImportDialogs& dialogs,
                                      PlaImportInto into) {
    const std::optional<QString> path = dialogs.files.PlaOpenPath(parent);
    if (!path)
        return std::nullopt;
    const auto refuse = [&](const QString& why, const std::string& detail) {
        QString text = why + "\r\n" + *path;
        if (!detail.empty())
            text += "\r\n" + QString::fromStdString(detail);
        dialogs.messages.Show(AppTitle(), text);
        return std::nullopt;
    };
    const Refusals& refusals = into == PlaImportInto::System ? kSystemRefusals : kFunctionRefusals;
    std::string reason;
    const std::optional<std::string> bytes = ReadBytes(*path, reason);
    if (!bytes)
        return refuse(Tr(refusals.unreadable), reason);
    PlaReadResult read = ReadPla(*bytes);
    if (!read.function)
        return refuse(Tr(refusals.notPla), read.error.message);

    PlaFunction& function = *read.function;
    const int outputs = static_cast<int>(function.outputs.size());
    int output = 0;
    if (into == PlaImportInto::Table && outputs > 1) {
        QStringList items = OutputItems(function);
        items.append(QCoreApplication::translate("PlaImport", "все выходы как система"));
        const std::optional<int> chosen = dialogs.choices.Choose(
            parent, QCoreApplication::translate("PlaImport", "Импорт PLA"),
            QCoreApplication::translate("PlaImport",
                                        "Выходов в файле — %1. Какой из них взять в таблицу "
                                        "истинности?")
                .arg(outputs),
            items);
        if (!chosen || *chosen < 0 || *chosen > outputs)
            return std::nullopt;
        output = *chosen;
    }
    PlaImport imported{function.n, JoinTypedNames(function.inputNames), {}, {}, {}};
    if (into == PlaImportInto::Table && output < outputs) {
        imported.values = std::move(function.outputs[static_cast<std::size_t>(output)]);
        return imported;
    }
    if (outputs > kMaxWindowSystemOutputs) {
        return refuse(QCoreApplication::translate("PlaImport",
                                                  "Система не импортирована: выходов в файле — "
                                                  "%1, а в системе их может быть не больше %2.")
                          .arg(outputs)
                          .arg(kMaxWindowSystemOutputs),
                      {});
    }
    imported.outputs = std::move(function.outputs);
    imported.outputNames = DistinctNames(std::move(function.outputNames));
    return imported;
}

}  // namespace bulex::ui
