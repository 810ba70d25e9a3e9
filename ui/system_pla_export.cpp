#include "system_pla_export.h"

#include <QCoreApplication>

#include "export/system_pla.h"

namespace bulex::ui {

std::optional<PlaExport> AskSystemPlaExport(QWidget* parent, const FunctionSystem& system,
                                            const SystemMinimisation* forms, FileDialogs& files,
                                            ChoiceDialogs& choices) {
    QStringList contents;
    if (forms) {
        const SystemMeasures& measures = forms->cover.measures;
        contents = {
            QCoreApplication::translate(
                "PlaExport", "Таблицу истинности: наборы, где какой-либо выход равен 1 или -"),
            QCoreApplication::translate("PlaExport",
                                        "Минимальные формы выходов (конъюнкций: %1, цена: %2)")
                .arg(measures.termCount)
                .arg(measures.price)};
    }
    const std::optional<PlaTarget> target = AskPlaTarget(parent, contents, files, choices);
    if (!target)
        return std::nullopt;
    if (!target->minimalForms)
        return PlaExport{target->path, SystemTablePla(system)};
    return PlaExport{target->path, SystemPla(system, *forms)};
}

}  // namespace bulex::ui
