#include "result_text.h"

namespace bulex {

namespace {

// "(X3•-X2)" for each member implicant, joined by "V".
std::string CoverTerms(const RunData& data, const CoverRow& cover) {
    std::string terms;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (!cover[i]) continue;
        if (!terms.empty()) terms += "V";
        terms += "(" + TermText(data.primeImplicants[i], data.names) + ")";
    }
    return terms;
}

std::string CoverFormula(const RunData& data, const CoverRow& cover, int number) {
    const std::string terms = CoverTerms(data, cover);
    if (data.targetValue == '1') return "Fмднф" + std::to_string(number) + "=" + terms;
    return "-Fмднф" + std::to_string(number) + "=-(" + terms + ")";
}

}  // namespace

void WriteResult(RunData& data, RunHost& host, ProgressBar& bar) {
    const int covers = static_cast<int>(data.minimalCovers.size());
    bar.SetMaximum(covers + 1);
    bar.SetValue(1);
    std::string resultText;
    data.coverItems.clear();
    for (int k = 1; k <= covers; ++k) {
        bar.Advance();
        const std::string item = CoverFormula(data, data.minimalCovers[static_cast<std::size_t>(k - 1)], k);
        resultText += item + "\r\n";
        host.AddCoverItem(item);
        data.coverItems.push_back(item);
    }
    if (data.minimalCoverCount > static_cast<std::uint64_t>(covers)) {
        resultText += "Показаны первые " + std::to_string(covers) + " из " +
                      std::to_string(data.minimalCoverCount) + " минимальных форм.\r\n";
    }
    host.AppendResult(resultText + "Сложность: " + std::to_string(data.minimalComplexity) + "\r\n");
}

}  // namespace bulex
