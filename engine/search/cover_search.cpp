#include "cover_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "combination_number.h"
#include "cover_counting.h"
#include "cover_listing.h"
#include "cover_problem.h"
#include "engine/cover_complexity.h"
#include "engine/double_text.h"
#include "engine/run_error.h"
#include "engine/search_monitor.h"
#include "family_diagram.h"
#include "optimal_covers.h"
#include "tied_covers.h"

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

// The search's share of the bar, phase by phase in the order they run, moving forwards only.
class SearchProgress {
public:
    SearchProgress(ProgressBar& bar, StopCheck& stop) : bar_(bar), stop_(stop) {
        bar_.SetValue(1);  // first, so that the bar never shows the last stage's end as ours
        bar_.SetMaximum(kProgressSteps + 1);
        stop_.SetOnCheck([this] { Show(); });
    }
    ~SearchProgress() { stop_.SetOnCheck(nullptr); }

    // The share `done` (0 to 1) of the phase that takes [from, to) of the whole.
    void SetPhase(double from, double to, double done) {
        done_ = std::max(done_, from + (to - from) * std::clamp(done, 0.0, 1.0));
    }
    void Show() { bar_.SetValue(1 + static_cast<int>(std::lround(done_ * kProgressSteps))); }

private:
    ProgressBar& bar_;
    StopCheck& stop_;
    double done_ = 0;
};

struct Batch {
    CombinationNumber first;
    std::optional<CombinationNumber> end;
    bool Holds(const CombinationNumber& number) const {
        return first <= number && (!end || number < *end);
    }
    friend bool operator==(const Batch&, const Batch&) = default;
};

// The covers of least complexity in combination order, as lists of positions; no count when
// it did not fit the budget.
struct SearchResult {
    std::vector<std::vector<int>> listed;
    std::optional<CoverCount> count;
};

class ExactSearch {
public:
    ExactSearch(const RunData& data, StopCheck& stop, SearchProgress& progress,
                MemoryBudget& budget, const SearchLimits& limits)
        : data_(data),
          stop_(stop),
          progress_(progress),
          budget_(budget),
          listLimit_(limits.listLimit == 0 ? std::numeric_limits<std::size_t>::max()
                                           : limits.listLimit),
          tiedWork_(limits.tiedWork),
          k_(data.freeImplicantCount),
          problem_(MakeCoverProblem(data)),
          solver_(problem_, stop, budget) {
        coreEmpty_ =
            std::none_of(data.implicantOutsideCore.begin(), data.implicantOutsideCore.end(),
                         [](std::uint8_t outside) { return outside == 0; });
    }

    SearchResult Run() {
        reduced_ = ReduceCoverProblem(problem_, WholeProblem(problem_));
        if (!FindTiedFamilyOrGiveWay()) {
            FindLeastCost();
            ListFirstCovers();
            if (!familyCount_)
                CountCovers();
        }
        return coreEmpty_ ? WithLoneTerms() : WithBatchRule();
    }

private:
    // The bar's share of each phase, in the order they run. The tie-keeping search gives up on
    // tables of many alike covers after a fixed amount of work, so what it shows must leave
    // room for the phases that then follow; counting those tables takes longest.
    static constexpr double kTiedPhaseEnd = 0.15;
    static constexpr double kCostPhaseEnd = 0.3;
    static constexpr double kListingPhaseEnd = 0.45;
    // Components with up to this many covers of least cost are counted by listing them.
    static constexpr unsigned long kListedCount = 1000;
    // Components the frontier count leaves are counted by branching up to this many parts.
    static constexpr long kCountedParts = 2000;
    // The search that keeps every tie is given up once its diagram holds this many nodes.
    static constexpr std::size_t kTiedNodes = std::size_t{1} << 18;
    static constexpr std::size_t kCapShown = 100000;  // listings beyond this show no progress

    // Components weigh by their rows.
    template <typename F>
    void ForEachComponent(double from, double to, F f) {
        int rowsDone = 0;
        int rowsTotal = 0;
        for (const auto& component : reduced_.components)
            rowsTotal += component.rows.Count();
        for (std::size_t c = 0; c < reduced_.components.size(); ++c) {
            const int rows = reduced_.components[c].rows.Count();
            f(c, [&, rows](double share) {
                progress_.SetPhase(from, to, (rowsDone + share * rows) / rowsTotal);
            });
            rowsDone += rows;
            progress_.SetPhase(from, to, static_cast<double>(rowsDone) / rowsTotal);
        }
    }

    // Most tables have few covers of least cost: the search that keeps every tie finds them all
    // at once, in a diagram that counts and lists them. It gives up on tables with many alike.
    // A first try with a part of the work settles nearly all the tables it can settle; where
    // it gives up and the frontier count can take every component, that count is quicker than
    // the rest of the work. Otherwise the search is tried again with all of it.
    bool FindTiedFamilyOrGiveWay() {
        constexpr long kFirstTryShare = 4;
        if (FindTiedFamily(tiedWork_ / kFirstTryShare))
            return true;
        const bool countable =
            std::all_of(reduced_.components.begin(), reduced_.components.end(),
                        [&](const CoverComponent& c) { return FitsFrontierCount(problem_, c); });
        return !countable && FindTiedFamily(tiedWork_);
    }

    bool FindTiedFamily(long work) {
        families_.emplace(k_, kTiedNodes);
        FamilyDiagram::Node family = families_->Single(reduced_.forced);
        additiveLeast_ = reduced_.forcedCost;
        try {
            ForEachComponent(0, kTiedPhaseEnd, [&](std::size_t c, auto progress) {
                const ComponentCovers part = TiedCovers(problem_, reduced_.components[c],
                                                        *families_, stop_, budget_, progress, work);
                additiveLeast_ += part.cost;
                family = families_->Join(family, part.covers);
            });
        } catch (const TooMuchWork&) {
            families_.reset();
            return false;
        } catch (const FamilyDiagram::TooLarge&) {
            families_.reset();
            return false;
        }
        family_ = family;
        familyCount_ = families_->Count(family);
        return true;
    }

    void FindLeastCost() {
        additiveLeast_ = reduced_.forcedCost;
        ForEachComponent(kTiedPhaseEnd, kCostPhaseEnd, [&](std::size_t c, auto progress) {
            const CoverComponent& component = reduced_.components[c];
            solver_.SetProgress(progress);
            auto cover = solver_.Solve(component, solver_.GreedyCost(component));
            solver_.SetProgress(nullptr);
            additiveLeast_ += cover->cost;
            least_.push_back(std::move(*cover));
        });
    }

    void CountCovers() {
        familyCount_ = CoverCount(1);
        ForEachComponent(kListingPhaseEnd, 1, [&](std::size_t c, auto progress) {
            if (!familyCount_)
                return;
            // The cheapest way first: listing, the frontier count, then branching, which counts
            // few of the components the frontier count leaves. A lone component has more covers
            // than the first listing took: listing it again is no use.
            std::optional<CoverCount> count;
            if (reduced_.components.size() > 1)
                count = CountByListing(c);
            if (!count)
                count = CountByFrontier(c, progress);
            if (!count)
                count = solver_.Count(reduced_.components[c], kCountedParts);
            if (count) {
                *familyCount_ *= *count;
            } else {
                familyCount_.reset();
            }
        });
    }

    // The frontier count of component c in a room of its own, taken from the run's budget: a
    // third of it. The count's time grows with its states, and a count past that share takes
    // longer than a user waits for a number (the counts of textbook functions that finish need
    // a sixth of it at most), while the forms are shown either way.
    std::optional<CoverCount> CountByFrontier(std::size_t c,
                                              const std::function<void(double)>& progress) {
        constexpr std::size_t kCountShare = 3;
        const ScopedCharge room(budget_, std::min(budget_.Left(), budget_.Limit() / kCountShare));
        MemoryBudget countRoom(room.Bytes());
        return CountLeastCostCovers(problem_, reduced_.components[c], least_[c].cost, countRoom,
                                    stop_, progress);
    }

    // The covers of least cost of component c, when they are few enough to list them all.
    std::optional<CoverCount> CountByListing(std::size_t c) {
        ReducedCoverProblem alone;
        alone.components.push_back(reduced_.components[c]);
        unsigned long count = 0;
        ListLeastCostCovers(problem_, alone, {least_[c]}, solver_,
                            [&count](const std::vector<int>&) { return ++count <= kListedCount; });
        if (count > kListedCount)
            return std::nullopt;
        return CoverCount(count);
    }

    // The first covers of least additive cost in combination order: as many as the listing
    // may need, and enough to count the family by listing where it is small.
    void ListFirstCovers() {
        const std::size_t wanted = std::max<std::size_t>(listLimit_, kListedCount) + 1;
        ListLeastCostCovers(problem_, reduced_, least_, solver_, [&](const auto& members) {
            stop_.Poll();
            Keep(first_, members);
            progress_.SetPhase(kCostPhaseEnd, kListingPhaseEnd,
                               static_cast<double>(first_.size()) / std::min(wanted, kCapShown));
            return first_.size() < wanted;
        });
        if (first_.size() < wanted)
            familyCount_ = CoverCount(static_cast<unsigned long>(first_.size()));
    }

    // The covers of least additive cost in combination order, until visit returns false.
    void ForEachInFamily(const std::function<bool(const std::vector<int>&)>& visit) {
        if (family_) {
            families_->ForEach(*family_, visit);
            return;
        }
        for (const auto& members : first_) {
            if (!visit(members))
                return;
        }
        if (familyCount_ && *familyCount_ == static_cast<unsigned long>(first_.size()))
            return;
        // Batches that dropped covers can want more than were listed first.
        std::size_t skipped = 0;
        ListLeastCostCovers(problem_, reduced_, least_, solver_, [&](const auto& members) {
            return ++skipped <= first_.size() || visit(members);
        });
    }

    // Lists of every form (--max-forms 0) can outgrow any machine: each listed cover is
    // charged, and past the budget the run ends with "Out of memory".
    void Keep(std::vector<std::vector<int>>& listed, const std::vector<int>& members) {
        constexpr std::size_t kAllocationOverhead = 16;
        // The outer list may hold twice its size while it grows.
        budget_.Charge(2 * sizeof(members) + kAllocationOverhead + members.size() * sizeof(int));
        listed.push_back(members);
    }

    bool CoversAllAlone(int position) const {
        return problem_.rowCovers[static_cast<std::size_t>(position)] == problem_.allOpen;
    }

    // {position} is a cover of least additive cost.
    bool InFamily(int position) const {
        return CoversAllAlone(position) &&
               problem_.rowCost[static_cast<std::size_t>(position)] == additiveLeast_;
    }

    // Without a core a lone term of two or more literals costs one less than its share: such
    // terms may undercut or join the family of least additive cost.
    SearchResult WithLoneTerms() {
        int least = additiveLeast_;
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
        const bool familyCounts = least == additiveLeast_;
        std::vector<int> extra;  // lone terms of least complexity that the family lacks
        for (const int p : lone) {
            if (loneComplexity(p) == least && !(familyCounts && InFamily(p)))
                extra.push_back(p);
        }
        SearchResult result;
        const CoverCount extras(static_cast<unsigned long>(extra.size()));
        if (!familyCounts) {
            result.count = extras;
        } else if (familyCount_) {
            result.count = *familyCount_ + extras;
        }
        std::size_t next = 0;
        const auto listExtrasBelow = [&](const CombinationNumber* limit) {
            while (next < extra.size() && result.listed.size() < listLimit_ &&
                   (!limit || CombinationNumber::PowerOfTwo(k_, k_ - 1 - extra[next]) < *limit)) {
                Keep(result.listed, {extra[next++]});
            }
        };
        if (familyCounts) {
            ForEachInFamily([&](const std::vector<int>& members) {
                const auto number = CombinationNumber::Of(k_, members);
                listExtrasBelow(&number);
                if (result.listed.size() >= listLimit_)
                    return false;
                Keep(result.listed, members);
                return true;
            });
        }
        listExtrasBelow(nullptr);
        return result;
    }

    // With a core every combination costs the core's part plus its positions' shares. Of the
    // covers of one batch only those least complex without the core were kept, which drops
    // the other covers of least complexity in the batch of a lone term of two or more
    // literals that covers everything.
    SearchResult WithBatchRule() {
        std::vector<Batch> droppedBatches;
        std::vector<CombinationNumber> loneNumbers;
        for (int p = k_ - 1; p >= 0; --p) {
            if (InFamily(p) && LiteralCount(data_.freeImplicants[static_cast<std::size_t>(p)]) >= 2)
                loneNumbers.push_back(CombinationNumber::Of(k_, {p}));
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
        result.count = familyCount_;
        for (const auto& batch : droppedBatches) {
            std::uint64_t inBatch = CoversInBatch(batch);
            for (const auto& lone : loneNumbers)
                inBatch -= batch.Holds(lone) ? 1 : 0;
            if (result.count)
                *result.count -= CoverCount(static_cast<unsigned long>(inBatch));
        }
        ForEachInFamily([&](const std::vector<int>& members) {
            if (result.listed.size() >= listLimit_)
                return false;
            if (!dropped(members))
                Keep(result.listed, members);
            return true;
        });
        return result;
    }

    // The covers of least additive cost among the combinations of one batch, tried one by one
    // as the batches once tried them all.
    std::uint64_t CoversInBatch(const Batch& batch) {
        std::uint64_t count = 0;
        CombinationNumber number = batch.first;
        do {
            stop_.Poll();
            OpenSets covered;
            int cost = 0;
            for (int p = 0; p < k_; ++p) {
                if (number.Has(p)) {
                    covered |= problem_.rowCovers[static_cast<std::size_t>(p)];
                    cost += problem_.rowCost[static_cast<std::size_t>(p)];
                }
            }
            count += cost == additiveLeast_ && covered == problem_.allOpen;
        } while (number.Add(1) && batch.Holds(number));
        return count;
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
    StopCheck& stop_;
    SearchProgress& progress_;
    MemoryBudget& budget_;
    std::size_t listLimit_;
    long tiedWork_;
    int k_;
    CoverProblem problem_;
    LeastCostSolver solver_;
    ReducedCoverProblem reduced_;
    std::vector<LeastCostCover> least_;  // per component
    int additiveLeast_ = 0;
    std::optional<CoverCount> familyCount_;  // covers of least additive cost
    std::vector<std::vector<int>> first_;    // the first of them, in combination order
    std::optional<FamilyDiagram> families_;  // all of them, where the tied search found them
    std::optional<FamilyDiagram::Node> family_;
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
                                                         ProgressBar& bar,
                                                         const SearchLimits& limits,
                                                         MemoryBudget& budget, StopCheck& stop) {
    const int k = data.freeImplicantCount;
    if (k > kStopProgramThreshold) {
        WriteStatus(host, std::to_string(k));  // also replaces a stale stop request
        stop.StartStopProgramAfter(limits.stopProgramDelay);
    } else if (host.ReadStatusLine() == std::optional<std::string>("cancel")) {
        // Pressed after an earlier run had ended: this search was never asked to stop.
        WriteStatus(host, "finished");
    }
    const double total = std::ldexp(1.0, k) - 1;
    data.combinationTotal = total;
    data.gluingLog += "-----\r\nk:" + FormatDouble(total) + "\r\n";

    SearchProgress progress(bar, stop);
    SearchResult result;
    try {
        result = ExactSearch(data, stop, progress, budget, limits).Run();
        progress.SetPhase(0, 1, 1);
        stop.Check();
    } catch (const SearchStopped&) {
        return std::nullopt;
    }
    data.minimalCoverCount = result.count;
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

}  // namespace bulex
