#include "system_pla.h"

#include "i18n/translation.h"

#include <cassert>
#include <vector>

#include "pla_writer.h"

namespace bulex {
namespace {

void AssertLaidOut([[maybe_unused]] const FunctionSystem& system) {
    assert(system.n >= 1 && system.n <= 8);
    assert(static_cast<int>(system.names.size()) == system.n);
    assert(system.outputNames.size() == system.outputs.size());
}

// "Конъюнкций: 3, букв: 6, цена: 8", as the result's last line begins.
std::string MeasuresLine(const SystemMeasures& measures) {
    return WithArguments(BULEX_TR("SystemPla", "Конъюнкций: %1, букв: %2, цена: %3"),
                         {std::to_string(measures.termCount), std::to_string(measures.literalCount),
                          std::to_string(measures.price)});
}

}  // namespace

std::string SystemTablePla(const FunctionSystem& system) {
    AssertLaidOut(system);
    std::vector<PlaCube> cubes;
    std::string plane;
    for (int set = 0; set < (1 << system.n); ++set) {
        plane.clear();
        for (const std::string& column : system.outputs)
            plane += column[static_cast<std::size_t>(set)];
        if (plane.find_first_not_of('0') != std::string::npos)
            cubes.push_back({PlaInputPlane(SetTerm(system.n, set), system.n), plane});
    }
    return PlaFileText({}, system.names, system.outputNames, "fd", cubes);
}

std::string SystemPla(const FunctionSystem& system, const SystemMinimisation& forms) {
    AssertLaidOut(system);
    assert(forms.cover.outputTerms.size() == system.outputs.size());
    std::vector<PlaCube> cubes;
    for (const Term term : forms.Terms())
        cubes.push_back({PlaInputPlane(term, system.n), std::string(system.outputs.size(), '0')});
    for (std::size_t output = 0; output < forms.cover.outputTerms.size(); ++output) {
        for (const int index : forms.cover.outputTerms[output])
            cubes[static_cast<std::size_t>(index)].outputs[output] = '1';
    }
    return PlaFileText(MeasuresLine(forms.cover.measures), system.names, system.outputNames, "f",
                       cubes);
}

}  // namespace bulex
