#include "pla_export.h"

#include <QCoreApplication>
#include <cassert>

#include "choice_dialogs.h"
#include "engine_texts.h"
#include "export/pla_writer.h"
#include "file_dialogs.h"

namespace bulex::ui {
namespace {

// "Первую минимальную форму: Fмднф1=(X1)V(X2)": the first form the run lists.
QString FirstFormItem(const RunData& run) {
    assert(!run.minimalCovers.empty());
    const QString form = run.coverItems.empty()
                             ? QString()
                             : ": " + QString::fromStdString(ShownResultText(run.coverItems[0]));
    return QCoreApplication::translate("PlaExport", "Первую минимальную форму") + form;
}

}  // namespace

std::optional<PlaTarget> AskPlaTarget(QWidget* parent, const QStringList& contents,
                                      FileDialogs& files, ChoiceDialogs& choices) {
    bool minimalForms = false;
    if (!contents.isEmpty()) {
        const std::optional<int> chosen = choices.Choose(
            parent, QCoreApplication::translate("PlaExport", "Экспорт PLA"),
            QCoreApplication::translate("PlaExport", "Что записать в файл PLA?"), contents);
        if (!chosen || (*chosen != 0 && *chosen != 1))
            return std::nullopt;
        minimalForms = *chosen == 1;
    }
    const std::optional<QString> path = files.PlaSavePath(parent);
    if (!path)
        return std::nullopt;
    return PlaTarget{*path, minimalForms};
}

std::optional<PlaExport> AskPlaExport(QWidget* parent, const TruthTable& table, const RunData* run,
                                      FileDialogs& files, ChoiceDialogs& choices) {
    const QStringList contents =
        run ? QStringList{QCoreApplication::translate(
                              "PlaExport", "Таблицу истинности: наборы со значениями 1 и -"),
                          FirstFormItem(*run)}
            : QStringList{};
    const std::optional<PlaTarget> target = AskPlaTarget(parent, contents, files, choices);
    if (!target)
        return std::nullopt;
    if (!target->minimalForms)
        return PlaExport{target->path, TablePla(table)};
    return PlaExport{target->path, MinimalFormPla(*run, 0, table.HeaderNames())};
}

}  // namespace bulex::ui
