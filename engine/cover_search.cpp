#include "cover_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "cover_complexity.h"
#include "cover_problem.h"
#include "family_diagram.h"
#include "optimal_covers.h"
#include "run_error.h"
#include "search_monitor.h"

namespace bulex {

namespace {

constexpr int kStopProgramThreshold = 10;
// Combinations were once tried in batches of this many; within a batch only the covers of
// least complexity without the core were kept, and the lists keep that rule.
constexpr std::uint32_t kBatchSize = 35000;
constexpr int kProgressSteps = 100;

// A position's share of the complexity of the core plus a combination: one disjunction and
// its literals when it has two or more.
int AdditiveCost(Term t) {
    const int literals = LiteralCount(t);
    return 1 + (literals >= 2 ? literals : 0);
}

CoverProblem MakeCoverProblem(const RunData& data) {
    OpenSets allOpen;
    for (std::size_t s = 0; s < static_cast<std::size_t>(data.openSetCount); ++s)
        allOpen.set(s);
    std::vector<OpenSets> rowCovers;
    std::vector<int> rowCost;
    for (std::size_t t = 0; t < data.freeImplicants.size(); ++t) {
        OpenSets covers;
        for (std::size_t s = 0; s < data.reducedMatrix[t].size(); ++s) {
            if (data.reducedMatrix[t][s])
                covers.set(s);
        }
        rowCovers.push_back(covers);
        rowCost.push_back(AdditiveCost(data.freeImplicants[t]));
    }
    return CoverProblem(std::move(rowCovers), std::move(rowCost), allOpen);
}

// Reads the status file about every 100 ms of search work, re-shows the main window and
// moves the progress bar.
class StatusPolling : public SearchMonitor {
public:
    StatusPolling(RunHost& host, ProgressBar& bar) : host_(host), bar_(bar) {
        bar_.SetMaximum(kProgressSteps + 1);
        bar_.SetValue(1);
    }

    void Poll() override {
        if (++calls_ % 256 != 0)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastCheck_ < std::chrono::milliseconds(100))
            return;
        Check();
    }

    void Check() {
        lastCheck_ = std::chrono::steady_clock::now();
        host_.ShowMainWindow();
        bar_.SetValue(1 + static_cast<int>(std::lround(done_ * kProgressSteps)));
        const auto line = host_.ReadStatusLine();
        if (!line)
            throw RunError(kErrorFileNotFound, "File not found");
        if (*line == "cancel")
            throw SearchStopped{};
    }

    // The share of the search's work done, 0 to 1.
    void SetDone(double done) { done_ = done; }

private:
    RunHost& host_;
    ProgressBar& bar_;
    long calls_ = 0;
    double done_ = 0;
    std::chrono::steady_clock::time_point lastCheck_ = std::chrono::steady_clock::now();
};

struct Batch {
    CombinationNumber first;
    std::optional<CombinationNumber> end;
    bool Holds(const CombinationNumber& number) const {
        return first <= number && (!end || number < *end);
    }
    friend bool operator==(const Batch&, const Batch&) = default;
};

// The covers of least complexity in combination order, as lists of positions.
struct SearchResult {
    std::vector<std::vector<int>> listed;
    std::uint64_t count = 0;
};

class ExactSearch {
public:
    ExactSearch(const RunData& data, StatusPolling& polling, std::size_t listLimit)
        : data_(data),
          polling_(polling),
          listLimit_(listLimit),
          k_(data.freeImplicantCount),
          problem_(MakeCoverProblem(data)),
          families_(k_) {
        coreEmpty_ =
            std::none_of(data.implicantOutsideCore.begin(), data.implicantOutsideCore.end(),
                         [](std::uint8_t outside) { return outside == 0; });
    }

    SearchResult Run() {
        const ReducedCoverProblem reduced = ReduceCoverProblem(problem_, WholeProblem(problem_));
        FamilyDiagram::Node family = families_.Single(reduced.forced);
        int additiveLeast = reduced.forcedCost;
        int rowsDone = 0;
        int rowsTotal = 0;
        for (const auto& component : reduced.components)
            rowsTotal += component.rows.Count();
        for (const auto& component : reduced.components) {
            const int rows = component.rows.Count();
            // Components weigh by their rows; within one, by its outermost branches.
            const auto progress = [&](double share) {
                polling_.SetDone((rowsDone + share * rows) / rowsTotal);
            };
            const ComponentCovers part =
                OptimalCovers(problem_, component, families_, polling_, progress);
            additiveLeast += part.cost;
            family = families_.Join(family, part.covers);
            rowsDone += rows;
            polling_.SetDone(static_cast<double>(rowsDone) / rowsTotal);
        }
        return coreEmpty_ ? WithLoneTerms(family, additiveLeast) : WithBatchRule(family);
    }

private:
    bool CoversAllAlone(int position) const {
        return problem_.rowCovers[static_cast<std::size_t>(position)] == problem_.allOpen;
    }

    // Without a core a lone term of two or more literals costs one less than its share: such
    // terms may undercut or join the family of least additive cost.
    SearchResult WithLoneTerms(FamilyDiagram::Node family, int additiveLeast) {
        int least = additiveLeast;
        std::vector<int> lone;  // lone covers by position, in combination order
        for (int p = k_ - 1; p >= 0; --p) {
            if (CoversAllAlone(p))
                lone.push_back(p);
        }
        const auto loneComplexity = [this](int p) {
            return CoverComplexity({data_.freeImplicants[static_cast<std::size_t>(p)]});
        };
        for (const int p : lone)
            least = std::min(least, loneComplexity(p));
        if (least < additiveLeast)
            family = FamilyDiagram::kEmpty;
        std::vector<int> extra;  // lone terms of least complexity that the family lacks
        for (const int p : lone) {
            if (loneComplexity(p) == least && !families_.Contains(family, {p}))
                extra.push_back(p);
        }
        SearchResult result;
        result.count = families_.Count(family) + extra.size();
        std::size_t next = 0;
        const auto listExtrasBelow = [&](const CombinationNumber* limit) {
            while (next < extra.size() && result.listed.size() < listLimit_ &&
                   (!limit || CombinationNumber::PowerOfTwo(k_, k_ - 1 - extra[next]) < *limit)) {
                result.listed.push_back({extra[next++]});
            }
        };
        families_.ForEach(family, [&](const std::vector<int>& members) {
            const auto number = CombinationNumber::Of(k_, members);
            listExtrasBelow(&number);
            if (result.listed.size() >= listLimit_)
                return false;
            result.listed.push_back(members);
            return true;
        });
        listExtrasBelow(nullptr);
        return result;
    }

    // With a core every combination costs the core's part plus its positions' shares. Of the
    // covers of one batch only those least complex without the core were kept, which drops
    // the other covers of least complexity in the batch of a lone term of two or more
    // literals that covers everything.
    SearchResult WithBatchRule(FamilyDiagram::Node family) {
        std::vector<Batch> droppedBatches;
        std::vector<CombinationNumber> loneNumbers;
        for (int p = k_ - 1; p >= 0; --p) {
            if (CoversAllAlone(p) && families_.Contains(family, {p}) &&
                LiteralCount(data_.freeImplicants[static_cast<std::size_t>(p)]) >= 2) {
                loneNumbers.push_back(CombinationNumber::Of(k_, {p}));
            }
        }
        for (const auto& lone : loneNumbers) {
            auto batch = BatchOf(lone);
            if (std::find(droppedBatches.begin(), droppedBatches.end(), batch) ==
                droppedBatches.end()) {
                droppedBatches.push_back(std::move(batch));
            }
        }
        const auto dropped = [&](const std::vector<int>& members) {
            if (members.size() == 1)
                return false;
            const auto number = CombinationNumber::Of(k_, members);
            return std::any_of(droppedBatches.begin(), droppedBatches.end(),
                               [&](const auto& batch) { return batch.Holds(number); });
        };

        SearchResult result;
        result.count = families_.Count(family);
        for (const auto& batch : droppedBatches) {
            const std::uint64_t below =
                batch.end ? families_.CountBelow(family, *batch.end) : families_.Count(family);
            std::uint64_t inBatch = below - families_.CountBelow(family, batch.first);
            for (const auto& lone : loneNumbers)
                inBatch -= batch.Holds(lone) ? 1 : 0;
            result.count -= inBatch;
        }
        families_.ForEach(family, [&](const std::vector<int>& members) {
            if (result.listed.size() >= listLimit_)
                return false;
            if (!dropped(members))
                result.listed.push_back(members);
            return true;
        });
        return result;
    }

    // The batch holding combination `number`, [first, end), batches counted from 1; an end
    // past the last combination is nullopt.
    Batch BatchOf(const CombinationNumber& number) const {
        CombinationNumber first = number;
        first.Subtract(1);
        first.Subtract(first.Remainder(kBatchSize));
        first.Add(1);
        CombinationNumber end = first;
        if (!end.Add(kBatchSize))
            return {first, std::nullopt};
        return {first, end};
    }

    const RunData& data_;
    StatusPolling& polling_;
    std::size_t listLimit_;
    int k_;
    CoverProblem problem_;
    FamilyDiagram families_;
    bool coreEmpty_ = false;
};

// The candidate with the core added, as flags over the prime implicants.
CoverRow FullCover(const RunData& data, const std::vector<int>& positions) {
    CoverRow row(data.primeImplicants.size(), 0);
    std::vector<std::size_t> implicantOfPosition;
    for (std::size_t i = 0; i < data.implicantOutsideCore.size(); ++i) {
        if (data.implicantOutsideCore[i]) {
            implicantOfPosition.push_back(i);
        } else {
            row[i] = 1;
        }
    }
    for (const int p : positions)
        row[implicantOfPosition[static_cast<std::size_t>(p)]] = 1;
    return row;
}

}  // namespace

std::optional<std::vector<CoverRow>> SearchMinimalCovers(RunData& data, RunHost& host,
                                                         ProgressBar& bar, std::size_t listLimit,
                                                         MemoryBudget&, StopCheck&) {
    const int k = data.freeImplicantCount;
    if (k > kStopProgramThreshold) {
        host.WriteStatusLine(std::to_string(k));  // also replaces a stale stop request
        if (!host.StartStopProgram())
            throw RunError(kErrorFileNotFound, "File not found");
    } else if (host.ReadStatusLine() == std::optional<std::string>("cancel")) {
        // Pressed after an earlier run had ended: this search was never asked to stop.
        host.WriteStatusLine("finished");
    }
    const double total = std::ldexp(1.0, k) - 1;
    data.combinationTotal = total;
    host.AppendLog("-----\r\nk:" + FormatDouble(total) + "\r\n");

    StatusPolling polling(host, bar);
    SearchResult result;
    try {
        result = ExactSearch(data, polling,
                             listLimit == 0 ? std::numeric_limits<std::size_t>::max() : listLimit)
                     .Run();
        polling.SetDone(1);
        polling.Check();
    } catch (const SearchStopped&) {
        return std::nullopt;
    }
    data.minimalCoverCount = CoverCount(static_cast<unsigned long>(result.count));
    std::vector<CoverRow> fullCovers;
    for (const auto& positions : result.listed)
        fullCovers.push_back(FullCover(data, positions));
    return fullCovers;
}

void SelectMinimalCovers(RunData& data, const std::vector<CoverRow>& fullCovers,
                         MessageSink& messages) {
    std::vector<int> complexities;
    for (const auto& row : fullCovers) {
        ComplexityTally tally;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i])
                tally.Add(data.primeImplicants[i]);
        }
        complexities.push_back(tally.Value());
    }
    data.minimalCovers.clear();
    const auto least = MinimumOf(complexities, static_cast<int>(complexities.size()), messages);
    if (!least)
        return;
    data.minimalComplexity = *least;
    for (std::size_t c = 0; c < fullCovers.size(); ++c) {
        if (complexities[c] == *least)
            data.minimalCovers.push_back(fullCovers[c]);
    }
}

std::string FormatDouble(double value) {
    char text[40];
    if (std::fabs(value) < 1e15 && value == std::floor(value)) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    std::snprintf(text, sizeof text, "%.14E", value);  // 15 significant digits
    std::string s = text;
    const auto e = s.find('E');
    std::string mantissa = s.substr(0, e);
    const std::string exponent = s.substr(e);
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa + exponent;
}

}  // namespace bulex
