#include "pla_import.h"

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

constexpr const char* kFunctionNotImported = "Функция не импортирована";
constexpr const char* kSystemNotImported = "Система не импортирована";
constexpr const char* kAllOutputsItem = "все выходы как система";

// The file's bytes, or the system's reason, in Russian, that it cannot be read.
std::optional<std::string> ReadBytes(const QString& path, std::string& reason) {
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
                         ? "Выход " + number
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
    const auto refuse = [&](const char* what, const QString& why, const std::string& detail) {
        QString text = QString(what) + why + "\r\n" + *path;
        if (!detail.empty())
            text += "\r\n" + QString::fromStdString(detail);
        dialogs.messages.Show(AppTitle(), text);
        return std::nullopt;
    };
    const char* notImported =
        into == PlaImportInto::System ? kSystemNotImported : kFunctionNotImported;
    std::string reason;
    const std::optional<std::string> bytes = ReadBytes(*path, reason);
    if (!bytes)
        return refuse(notImported, ": не удалось прочитать файл", reason);
    PlaReadResult read = ReadPla(*bytes);
    if (!read.function)
        return refuse(notImported, ": файл не в формате PLA", read.error.message);

    PlaFunction& function = *read.function;
    const int outputs = static_cast<int>(function.outputs.size());
    int output = 0;
    if (into == PlaImportInto::Table && outputs > 1) {
        QStringList items = OutputItems(function);
        items.append(kAllOutputsItem);
        const std::optional<int> chosen =
            dialogs.choices.Choose(parent, "Импорт PLA",
                                   "Выходов в файле — " + QString::number(outputs) +
                                       ". Какой из них взять в таблицу истинности?",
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
        return refuse(kSystemNotImported,
                      ": выходов в файле — " + QString::number(outputs) +
                          ", а в системе их может быть не больше " +
                          QString::number(kMaxWindowSystemOutputs) + ".",
                      {});
    }
    imported.outputs = std::move(function.outputs);
    imported.outputNames = DistinctNames(std::move(function.outputNames));
    return imported;
}

}  // namespace bulex::ui
