#include "cover_search.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <limits>

#include "batch_order.h"
#include "cover_listing.h"
#include "cover_problem.h"
#include "engine/cover_complexity.h"
#include "engine/double_text.h"
#include "engine/run_error.h"
#include "engine/search_monitor.h"
#include "family_diagram.h"
#include "frontier_count.h"
#include "least_cost_solver.h"
#include "tied_covers.h"

namespace bulex {

namespace {

// What a listed cover of `members` free implicants takes; the outer list may hold twice its
// size while it grows.
std::size_t ListedCoverBytes(std::size_t members) {
    return 2 * sizeof(std::vector<int>) + HeapBlockBytes(members * sizeof(int));
}

constexpr int kStopProgramThreshold = 10;
constexpr int kProgressSteps = 100;

CoverProblem MakeCoverProblem(const RunData& data) {
    OpenSets allOpen;
    for (std::size_t s = 0; s < static_cast<std::size_t>(data.openSetCount); ++s)
        allOpen.Set(s);
    std::vector<OpenSets> rowCovers;
    std::vector<int> rowCost;
    for (std::size_t t = 0; t < data.freeImplicants.size(); ++t) {
        OpenSets covers;
        for (std::size_t s = 0; s < data.reducedMatrix[t].size(); ++s) {
            if (data.reducedMatrix[t][s])
                covers.Set(s);
        }
        rowCovers.push_back(covers);
        rowCost.push_back(AdditiveComplexity(data.freeImplicants[t]));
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

class ExactSearch {
public:
    ExactSearch(const RunData& data, StopCheck& stop, SearchProgress& progress,
                MemoryBudget& budget, const SearchParams& params, SearchStats& stats)
        : data_(data),
          stop_(stop),
          progress_(progress),
          budget_(budget),
          params_(params),
          stats_(stats),
          listLimit_(params.listLimit == 0 ? std::numeric_limits<std::size_t>::max()
                                           : params.listLimit),
          k_(data.freeImplicantCount),
          problem_(MakeCoverProblem(data)),
          solver_(problem_, stop, budget, params.partsBeforeSolver) {
        coreEmpty_ =
            std::none_of(data.implicantOutsideCore.begin(), data.implicantOutsideCore.end(),
                         [](std::uint8_t outside) { return outside == 0; });
    }

    SearchResult Run() {
        reduced_ = ReduceCoverProblem(problem_, WholeProblem(problem_));
        stats_.parts = reduced_.parts.size();
        for (const auto& part : reduced_.parts)
            stats_.largestRows = std::max(stats_.largestRows, part.rows.Count());
        if (FindTiedFamilyOrGiveWay()) {
            stats_.settledBy = "tied";
        } else {
            stats_.settledBy = "least cost";
            FindLeastCost();
            ListFirstCovers();
            if (!familyCount_)
                CountCovers();
        }
        stats_.solverCalls = solver_.SolverCalls();
        const CoverFamily family{problem_, data_.freeImplicants, additiveLeast_, familyCount_,
                                 [this](const auto& visit) { ForEachInFamily(visit); }};
        const KeepCover keep = [this](auto& listed, const auto& members) { Keep(listed, members); };
        return coreEmpty_ ? WithLoneTerms(family, listLimit_, keep)
                          : WithBatchRule(family, listLimit_, keep, stop_);
    }

private:
    // The bar's share of each phase, in the order they run. The tie-keeping search gives up on
    // tables of many alike covers after a fixed amount of work, so what it shows must leave
    // room for the phases that then follow; counting those tables takes longest.
    static constexpr double kTiedPhaseEnd = 0.15;
    static constexpr double kCostPhaseEnd = 0.3;
    static constexpr double kListingPhaseEnd = 0.45;
    static constexpr std::size_t kCapShown = 100000;  // listings beyond this show no progress

    // Parts weigh by their rows.
    template <typename F>
    void ForEachPart(double from, double to, F f) {
        int rowsDone = 0;
        int rowsTotal = 0;
        for (const auto& part : reduced_.parts)
            rowsTotal += part.rows.Count();
        for (std::size_t c = 0; c < reduced_.parts.size(); ++c) {
            const int rows = reduced_.parts[c].rows.Count();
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
    // it gives up and the frontier count can take every part, that count is quicker than
    // the rest of the work. Otherwise the search is tried again with all of it.
    bool FindTiedFamilyOrGiveWay() {
        if (FindTiedFamily(params_.tiedWork / params_.tiedFirstTryShare))
            return true;
        const bool countable =
            std::all_of(reduced_.parts.begin(), reduced_.parts.end(),
                        [&](const CoverPart& c) { return FitsFrontierCount(problem_, c); });
        return !countable && FindTiedFamily(params_.tiedWork);
    }

    bool FindTiedFamily(long work) {
        families_.emplace(k_, params_.tiedNodes);
        FamilyDiagram::Node family = families_->Single(reduced_.forced);
        additiveLeast_ = reduced_.forcedCost;
        std::optional<GiveUpReason> gaveUp;
        ForEachPart(0, kTiedPhaseEnd, [&](std::size_t c, auto progress) {
            if (gaveUp)
                return;
            auto part =
                TiedCovers(problem_, reduced_.parts[c], *families_, stop_, budget_, progress, work);
            if (!part) {
                gaveUp = part.Reason();
                return;
            }
            additiveLeast_ += part->cost;
            family = families_->Join(family, part->covers);
        });
        if (!gaveUp && families_->Full())
            gaveUp = GiveUpReason::DiagramFull;
        if (gaveUp) {
            stats_.tiedGaveUp.push_back(*gaveUp);
            families_.reset();
            return false;
        }
        family_ = family;
        familyCount_ = families_->Count(family);
        stats_.countedBy.assign(reduced_.parts.size(), "family");
        return true;
    }

    void FindLeastCost() {
        additiveLeast_ = reduced_.forcedCost;
        ForEachPart(kTiedPhaseEnd, kCostPhaseEnd, [&](std::size_t c, auto progress) {
            const CoverPart& part = reduced_.parts[c];
            solver_.SetProgress(progress);
            auto cover = solver_.Solve(part, solver_.GreedyCost(part));
            solver_.SetProgress(nullptr);
            assert(cover);  // the greedy cover's cost is within reach
            additiveLeast_ += cover->cost;
            least_.push_back(std::move(*cover));
        });
    }

    void CountCovers() {
        familyCount_ = CoverCount(1);
        stats_.countedBy.clear();
        ForEachPart(kListingPhaseEnd, 1, [&](std::size_t c, auto progress) {
            if (!familyCount_)
                return;
            const auto count = CountPart(c, progress);
            if (count) {
                *familyCount_ *= *count;
            } else {
                familyCount_.reset();
            }
        });
    }

    // The cheapest way first: listing, the frontier count, then branching, which counts few
    // of the parts the frontier count leaves. A lone part has more covers than the
    // first listing took: listing it again is no use.
    std::optional<CoverCount> CountPart(std::size_t c,
                                        const std::function<void(double)>& progress) {
        if (reduced_.parts.size() > 1) {
            if (auto count = CountByListing(c)) {
                stats_.countedBy.push_back("listing");
                return count;
            }
        }
        auto frontier = CountByFrontier(c, progress);
        if (frontier) {
            stats_.countedBy.push_back("frontier");
            return *frontier;
        }
        stats_.countGaveUp.push_back(frontier.Reason());
        auto branching = solver_.Count(reduced_.parts[c], params_.countedParts);
        if (branching) {
            stats_.countedBy.push_back("branching");
            return *branching;
        }
        stats_.countGaveUp.push_back(branching.Reason());
        stats_.countedBy.push_back("none");
        return std::nullopt;
    }

    // The frontier count of part c in a room of its own, taken from the run's budget. The
    // count's time grows with its states, and a count past that share takes longer than a
    // user waits for a number (the counts of textbook functions that finish need a sixth of
    // the budget at most), while the forms are shown either way.
    Attempt<CoverCount> CountByFrontier(std::size_t c,
                                        const std::function<void(double)>& progress) {
        const ScopedCharge room(budget_,
                                std::min(budget_.Left(), budget_.Limit() / params_.countShare));
        MemoryBudget countRoom(room.Bytes());
        return CountLeastCostCovers(problem_, reduced_.parts[c], least_[c].cost,
                                    {params_.statesToCome, params_.relaxationCells}, countRoom,
                                    stop_, progress);
    }

    // The covers of least cost of part c, when they are few enough to list them all.
    std::optional<CoverCount> CountByListing(std::size_t c) {
        ReducedCoverProblem alone;
        alone.parts.push_back(reduced_.parts[c]);
        unsigned long count = 0;
        const unsigned long most = params_.listedCount;
        ListLeastCostCovers(problem_, alone, {least_[c]}, solver_,
                            [&](const std::vector<int>&) { return ++count <= most; });
        if (count > most)
            return std::nullopt;
        return CoverCount(count);
    }

    // The first covers of least additive cost in combination order: as many as the listing
    // may need, and enough to count the family by listing where it is small.
    void ListFirstCovers() {
        const std::size_t wanted = std::max<std::size_t>(listLimit_, params_.listedCount) + 1;
        ListLeastCostCovers(problem_, reduced_, least_, solver_, [&](const auto& members) {
            stop_.Poll();
            assert(CoversAtLeastCost(members));
            Keep(first_, members);
            progress_.SetPhase(kCostPhaseEnd, kListingPhaseEnd,
                               static_cast<double>(first_.size()) /
                                   static_cast<double>(std::min(wanted, kCapShown)));
            return first_.size() < wanted;
        });
        if (first_.size() < wanted) {
            familyCount_ = CoverCount(static_cast<unsigned long>(first_.size()));
            stats_.countedBy.assign(reduced_.parts.size(), "listing");
        }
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

    // Whether the positions cover every open set at the least additive cost.
    bool CoversAtLeastCost(const std::vector<int>& members) const {
        OpenSets covered;
        int cost = 0;
        for (const int p : members) {
            covered |= problem_.rowCovers[Index(p)];
            cost += problem_.rowCost[Index(p)];
        }
        return covered == problem_.allOpen && cost == additiveLeast_;
    }

    // Lists of every form (--max-forms 0) can outgrow any machine: each listed cover is
    // charged, and past the budget the run ends with "Out of memory".
    void Keep(std::vector<std::vector<int>>& listed, const std::vector<int>& members) {
        budget_.Charge(ListedCoverBytes(members.size()));
        listed.push_back(members);
    }

    const RunData& data_;
    StopCheck& stop_;
    SearchProgress& progress_;
    MemoryBudget& budget_;
    const SearchParams& params_;
    SearchStats& stats_;
    std::size_t listLimit_;
    int k_;
    CoverProblem problem_;
    LeastCostSolver solver_;
    ReducedCoverProblem reduced_;
    std::vector<LeastCostCover> least_;  // per part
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
                                                         const SearchParams& params,
                                                         MemoryBudget& budget, StopCheck& stop,
                                                         SearchStats* stats) {
    const auto started = std::chrono::steady_clock::now();
    const int k = data.freeImplicantCount;
    if (k > kStopProgramThreshold) {
        WriteStatus(host, std::to_string(k));  // also replaces a stale stop request
        stop.StartStopProgramAfter(params.stopProgramDelay);
    } else if (host.ReadStatusLine() == std::optional<std::string>("cancel")) {
        // Pressed after an earlier run had ended: this search was never asked to stop.
        WriteStatus(host, "finished");
    }
    const double total = std::ldexp(1.0, k) - 1;
    data.combinationTotal = total;
    data.gluingLog += "-----\r\nk:" + FormatDouble(total) + "\r\n";

    SearchProgress progress(bar, stop);
    SearchStats heard;
    SearchResult result;
    try {
        result = ExactSearch(data, stop, progress, budget, params, heard).Run();
        progress.SetPhase(0, 1, 1);
        stop.Check();
    } catch (const SearchStopped&) {
        return std::nullopt;
    }
    heard.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (stats)
        *stats = std::move(heard);
    data.minimalCoverCount = result.count;
    // Each listed cover becomes a row over every prime implicant, which may take many times
    // its size: charged as it is made, the listed one given back.
    std::vector<CoverRow> fullCovers;
    budget.Charge(result.listed.size() * sizeof(CoverRow));
    fullCovers.reserve(result.listed.size());
    for (auto& positions : result.listed) {
        budget.Charge(CoverRowBytes(data.primeImplicants.size()));
        fullCovers.push_back(FullCover(data, positions));
        budget.Release(ListedCoverBytes(positions.size()));
        std::vector<int>().swap(positions);
    }
    return fullCovers;
}

void SelectMinimalCovers(RunData& data, std::vector<CoverRow> fullCovers, MessageSink& messages) {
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
            data.minimalCovers.push_back(std::move(fullCovers[c]));
    }
}

}  // namespace bulex
