/*
 * Settles the content and the target of a PLA export, then builds the bytes without writing them.
 * The content is asked first, and only when a run is given; then comes the path. Cancelling either
 * question ends with nullopt before any bytes are made.
 */
#include "pla_export.h"

#include <cassert>

#include "choice_dialogs.h"
#include "export/pla_writer.h"
#include "file_dialogs.h"

namespace bulex::ui {
namespace {

enum class Content { Table = 0, MinimalForm = 1 };

std::optional<Content> AskContent(QWidget* parent, const RunData& run, ChoiceDialogs& choices) {
    assert(!run.minimalCovers.empty());
    // The form's text is only a hint in the list, so the choice is offered without it when
    // coverItems is empty.
    const QString form =
        run.coverItems.empty() ? QString() : ": " + QString::fromStdString(run.coverItems[0]);
    const std::optional<int> chosen = choices.Choose(
        parent, "Экспорт PLA", "Что записать в файл PLA?",
        {"Таблицу истинности: наборы со значениями 1 и -", "Первую минимальную форму" + form});
    // An index outside the two entries counts as a cancel, which keeps the cast to Content within
    // its values.
    if (!chosen || (*chosen != 0 && *chosen != 1))
        return std::nullopt;
    return static_cast<Content>(*chosen);
}

}  // namespace

std::optional<PlaExport> AskPlaExport(QWidget* parent, const TruthTable& table, const RunData* run,
                                      FileDialogs& files, ChoiceDialogs& choices) {
    Content content = Content::Table;
    if (run) {
        const std::optional<Content> chosen = AskContent(parent, *run, choices);
        if (!chosen)
            return std::nullopt;
        content = *chosen;
    }
    const std::optional<QString> path = files.PlaSavePath(parent);
    if (!path)
        return std::nullopt;
    if (content == Content::Table)
        return PlaExport{*path, TablePla(table)};
    return PlaExport{*path, MinimalFormPla(*run, 0, table.HeaderNames())};
}

}  // namespace bulex::ui
