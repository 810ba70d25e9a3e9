#include "system_search.h"

namespace bulex {

SystemCoverQuestion MakeSystemCoverQuestion(const SystemCoverTable& table,
                                            const SystemSearchParams& params) {
    SystemCoverQuestion question;
    question.outputCount = table.outputCount;
    for (const SystemImplicant& prime : table.primes)
        question.columnTerms.push_back(prime.term);
    for (const SystemRow& row : table.rows)
        question.rowOutputs.push_back(row.output);
    question.candidates = table.candidates;
    question.cost = params.cost;
    question.timeLimit = params.timeLimit;
    return question;
}

SystemCover SolveSystemCover(const SystemCoverTable& table, const SystemSearchParams& params,
                             const SearchEnvironment& environment) {
    SystemSearchResult found =
        SearchCovers(MakeSystemCoverQuestion(table, params), SearchParams{}, environment);
    SystemCover cover;
    cover.columns = std::move(found.cover.columns);
    cover.outputTerms = std::move(found.cover.outputTerms);
    cover.measures = found.cover.measures;
    cover.optimal = found.Proved();
    cover.lowerBound = found.lowerBound;
    cover.memorySpent = found.stats.settledBy == SettledBy::Memory;
    cover.stats = std::move(found.stats);
    return cover;
}

}  // namespace bulex
