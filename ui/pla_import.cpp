/*
 * Takes a PLA file from the user's choice of path to one function ready for the truth table. The
 * bytes are read, then parsed, and where several outputs exist the user picks one. A file that
 * cannot be read or parsed is reported in a message, while a cancelled dialog ends silently; both
 * give nullopt.
 */
#include "pla_import.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fstream>

#include "app_title.h"
#include "choice_dialogs.h"
#include "common/error_reason.h"
#include "common/pla_reader.h"
#include "engine/typed_names.h"
#include "file_dialogs.h"
#include "message_boxes.h"

namespace bulex::ui {
namespace {

constexpr const char* kNotImported = "Функция не импортирована";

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

// The list position is the output's index, while the label counts from 1: index 0 without names
// reads "Выход 1". When names are present, there must be one for each output.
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

}  // namespace

std::optional<PlaImport> AskPlaImport(QWidget* parent, const PlaImportDialogs& dialogs) {
    const std::optional<QString> path = dialogs.files.PlaOpenPath(parent);
    if (!path)
        return std::nullopt;
    // Shows the reason, the path and the detail, and returns nullopt so that a failing step can
    // report and leave in one statement.
    const auto refuse = [&](const QString& why, const std::string& detail) {
        dialogs.messages.Show(AppTitle(), QString(kNotImported) + why + "\r\n" + *path + "\r\n" +
                                              QString::fromStdString(detail));
        return std::nullopt;
    };
    std::string reason;
    const std::optional<std::string> bytes = ReadBytes(*path, reason);
    if (!bytes)
        return refuse(": не удалось прочитать файл", reason);
    PlaReadResult read = ReadPla(*bytes);
    if (!read.function)
        return refuse(": файл не в формате PLA", read.error.message);

    PlaFunction& function = *read.function;
    std::size_t output = 0;
    // A single output is taken without asking.
    if (function.outputs.size() > 1) {
        const std::optional<int> chosen =
            dialogs.choices.Choose(parent, "Импорт PLA",
                                   "Выходов в файле — " + QString::number(function.outputs.size()) +
                                       ". Какой из них взять в таблицу истинности?",
                                   OutputItems(function));
        if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(function.outputs.size()))
            return std::nullopt;
        output = static_cast<std::size_t>(*chosen);
    }
    // The chosen output is moved out of the parsed result, which is not used afterwards; the other
    // outputs are dropped with it.
    return PlaImport{function.n, std::move(function.outputs[output]),
                     JoinTypedNames(function.inputNames)};
}

}  // namespace bulex::ui
