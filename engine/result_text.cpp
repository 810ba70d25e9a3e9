#include "result_text.h"

namespace bulex {

namespace {

// "(X3•-X2)" for each member implicant, joined by "V"; `bracketed` holds every implicant's
// bracketed text, since up to a thousand formulas repeat the same few terms.
std::string CoverTerms(const std::vector<std::string>& bracketed, const CoverRow& cover) {
    std::string terms;
    terms.reserve(512);
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (!cover[i])
            continue;
        if (!terms.empty())
            terms += "V";
        terms += bracketed[i];
    }
    return terms;
}

std::string CoverFormula(const RunData& data, const std::vector<std::string>& bracketed,
                         const CoverRow& cover, int number) {
    const std::string terms = CoverTerms(bracketed, cover);
    if (data.targetValue == '1')
        return "Fмднф" + std::to_string(number) + "=" + terms;
    return "-Fмднф" + std::to_string(number) + "=-(" + terms + ")";
}

}  // namespace

void WriteResult(RunData& data, RunHost& host, ProgressBar& bar) {
    const int covers = static_cast<int>(data.minimalCovers.size());
    bar.SetMaximum(covers + 1);
    bar.SetValue(1);
    std::vector<std::string> bracketed;
    for (const Term implicant : data.primeImplicants) {
        bracketed.push_back("(" + TermText(implicant, data.names) + ")");
    }
    std::string resultText;
    data.coverItems.clear();
    data.coverItems.reserve(static_cast<std::size_t>(covers));
    for (int k = 1; k <= covers; ++k) {
        bar.Advance();
        const std::string item =
            CoverFormula(data, bracketed, data.minimalCovers[static_cast<std::size_t>(k - 1)], k);
        resultText += item;
        resultText += "\r\n";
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
