#include "system_pla_export.h"

#include "choice_dialogs.h"
#include "export/system_pla.h"
#include "file_dialogs.h"

namespace bulex::ui {
namespace {

enum class Content { Table = 0, MinimalForms = 1 };

std::optional<Content> AskContent(QWidget* parent, const SystemMinimisation& forms,
                                  ChoiceDialogs& choices) {
    const SystemMeasures& measures = forms.cover.measures;
    const std::optional<int> chosen =
        choices.Choose(parent, "Экспорт PLA", "Что записать в файл PLA?",
                       {"Таблицу истинности: наборы, где какой-либо выход равен 1 или -",
                        QString("Минимальные формы выходов (конъюнкций: %1, цена: %2)")
                            .arg(measures.termCount)
                            .arg(measures.price)});
    if (!chosen || (*chosen != 0 && *chosen != 1))
        return std::nullopt;
    return static_cast<Content>(*chosen);
}

}  // namespace

std::optional<PlaExport> AskSystemPlaExport(QWidget* parent, const FunctionSystem& system,
                                            const SystemMinimisation* forms, FileDialogs& files,
                                            ChoiceDialogs& choices) {
    Content content = Content::Table;
    if (forms) {
        const std::optional<Content> chosen = AskContent(parent, *forms, choices);
        if (!chosen)
            return std::nullopt;
        content = *chosen;
    }
    const std::optional<QString> path = files.PlaSavePath(parent);
    if (!path)
        return std::nullopt;
    if (content == Content::Table)
        return PlaExport{*path, SystemTablePla(system)};
    return PlaExport{*path, SystemPla(system, *forms)};
}

}  // namespace bulex::ui
