#include "system_cost.h"

namespace bulex {

std::string_view SystemCostKey(SystemCost cost) {
    return cost == SystemCost::Price ? "price" : "terms";
}

std::optional<SystemCost> SystemCostOfKey(std::string_view key) {
    if (key == "price")
        return SystemCost::Price;
    if (key == "terms")
        return SystemCost::Terms;
    return std::nullopt;
}

SystemMeasures MeasureSystem(const std::vector<Term>& terms,
                             const std::vector<std::vector<int>>& outputTerms) {
    SystemMeasures measures;
    measures.termCount = static_cast<int>(terms.size());
    for (const Term t : terms) {
        const int literals = LiteralCount(t);
        measures.literalCount += literals;
        if (literals >= 2)
            measures.price += literals;  // its AND gate, once however many outputs take it
    }
    for (const std::vector<int>& taken : outputTerms) {
        if (taken.size() > 1)
            measures.price += static_cast<int>(taken.size());
        else if (taken.size() == 1 && LiteralCount(terms[static_cast<std::size_t>(taken[0])]) < 2)
            measures.price += 1;  // a lone literal or the constant 1, as a single form counts it
    }
    return measures;
}

}  // namespace bulex
