#include "result_text.h"

namespace bulex {

namespace {

// Appends the formula of cover `number`: its head, then "(X3•-X2)" for each member implicant
// joined by "V". `bracketed` holds every implicant's bracketed text, since up to a thousand
// formulas repeat the same few terms.
void AppendFormula(std::string& text, const RunData& data,
                   const std::vector<std::string>& bracketed, const CoverRow& cover, int number) {
    const bool negated = data.targetValue != '1';
    text += negated ? "-Fмднф" : "Fмднф";
    text += std::to_string(number);
    text += negated ? "=-(" : "=";
    bool first = true;
    for (std::size_t i = 0; i < cover.size(); ++i) {
        if (!cover[i])
            continue;
        if (!first)
            text += 'V';
        text += bracketed[i];
        first = false;
    }
    if (negated)
        text += ')';
}

}  // namespace

void WriteResult(RunData& data, ProgressBar& bar) {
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
        const std::size_t start = resultText.size();
        AppendFormula(resultText, data, bracketed,
                      data.minimalCovers[static_cast<std::size_t>(k - 1)], k);
        std::string item = resultText.substr(start);
        resultText += "\r\n";
        data.coverItems.push_back(std::move(item));
    }
    if (!data.minimalCoverCount) {
        resultText += "Показаны первые " + std::to_string(covers) +
                      " минимальных форм; их общее число не подсчитано.\r\n";
    } else if (*data.minimalCoverCount > covers) {
        resultText += "Показаны первые " + std::to_string(covers) + " из " +
                      CountText(*data.minimalCoverCount) + " минимальных форм.\r\n";
    }
    data.resultText =
        std::move(resultText) + "Сложность: " + std::to_string(data.minimalComplexity) + "\r\n";
}

}  // namespace bulex
