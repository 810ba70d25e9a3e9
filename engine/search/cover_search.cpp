#include "cover_search.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <limits>

#include "batch_order.h"
#include "cover_listing.h"
#include "engine/cover_complexity.h"
#include "family_diagram.h"
#include "frontier_count.h"
#include "least_cost_solver.h"
#include "tied_covers.h"

namespace bulex {

namespace {

using Clock = std::chrono::steady_clock;

// The bar's share of each phase, in the order they run. The tie-keeping search gives up on
// tables of many alike covers after a fixed amount of work, so what it shows must leave room
// for the phases that then follow; counting those tables takes longest.
// The reductions get a sliver: on a large table they may take a while, and a phase with no
// share of its own would leave the bar standing.
constexpr double kReductionsPhaseEnd = 0.01;
constexpr double kTiedPhaseEnd = 0.15;
constexpr double kCostPhaseEnd = 0.3;
constexpr double kListingPhaseEnd = 0.45;
// Where the count gives up, the tie-keeping search is tried again after it, on a share of
// its own: the bar may already stand at the count's end.
constexpr double kCountGivenUpEnd = 0.8;
constexpr double kLateTiedFirstTryEnd = 0.83;
constexpr double kCountPhaseEnd = 0.95;
constexpr std::size_t kCapShown = 100000;  // listings beyond this show no progress

// The environment as the phases see it: a monitor that books each phase's polls and time, and
// the share of the bar each phase fills, moving forwards only.
class PhaseWatch final : public SearchMonitor {
public:
    PhaseWatch(const SearchEnvironment& environment, SearchStats& stats)
        : environment_(environment), stats_(stats) {}
    ~PhaseWatch() override { Book(); }
    PhaseWatch(const PhaseWatch&) = delete;
    PhaseWatch& operator=(const PhaseWatch&) = delete;

    void Poll() override {
        ++polls_;
        environment_.monitor.Poll();
    }

    MemoryBudget& Budget() const { return environment_.budget; }

    // Starts `phase`, which fills [from, to) of the bar.
    void Enter(SearchPhase phase, double from, double to) {
        Book();
        phase_ = phase;
        from_ = from;
        to_ = to;
        Show(from);
    }

    // The share `done` (0 to 1) of the phase at work.
    void Share(double done) { Show(from_ + (to_ - from_) * std::clamp(done, 0.0, 1.0)); }

    // The whole search done.
    void Finish() {
        Book();
        phase_.reset();
        from_ = to_ = 1;
        Show(1);
    }

private:
    void Show(double done) {
        if (done <= done_ && to_ == shownEnd_)
            return;
        done_ = std::max(done_, done);
        shownEnd_ = to_;
        if (environment_.progress)
            environment_.progress({done_, std::max(done_, to_)});
    }

    void Book() {
        const auto now = Clock::now();
        if (phase_) {
            PhaseWork& work = stats_.Of(*phase_);
            work.polls += polls_;
            work.seconds += std::chrono::duration<double>(now - entered_).count();
        }
        polls_ = 0;
        entered_ = now;
    }

    const SearchEnvironment& environment_;
    SearchStats& stats_;
    std::optional<SearchPhase> phase_;
    long polls_ = 0;
    Clock::time_point entered_ = Clock::now();
    double from_ = 0;
    double to_ = 0;
    double done_ = 0;
    double shownEnd_ = -1;
};

// Every cover of least cost, found at once by the search that keeps every tie.
struct TiedFamily {
    FamilyDiagram diagram;
    FamilyDiagram::Node root = FamilyDiagram::kEmpty;
    int additiveLeast = 0;
    CoverCount count;
};

// Each part's least cost with one cover of it, and the whole table's.
struct LeastCosts {
    std::vector<LeastCostCover> perPart;
    int additiveLeast = 0;
};

// The first covers of least additive cost in combination order; `all` when no other is left.
struct FirstCovers {
    std::vector<std::vector<int>> covers;
    bool all = false;
};

class ExactSearch {
public:
    ExactSearch(const CoverQuestion& question, const SearchParams& params, PhaseWatch& watch,
                SearchStats& stats)
        : question_(question),
          problem_(question.table),
          params_(params),
          watch_(watch),
          budget_(watch.Budget()),
          stats_(stats),
          listLimit_(params.listLimit == 0 ? std::numeric_limits<std::size_t>::max()
                                           : params.listLimit),
          reduced_(Reduce()),
          solver_(problem_, watch, budget_, params.partsBeforeSolver) {}

    SearchResult Run() {
        auto tied = FindTiedFamilyQuickly();
        SearchResult result = tied ? FromFamily(*tied) : FromLeastCosts();
        stats_.solverCalls = solver_.SolverCalls();
        return result;
    }

private:
    ReducedCoverProblem Reduce() {
        watch_.Enter(SearchPhase::Reductions, 0, kReductionsPhaseEnd);
        ReducedCoverProblem reduced = ReduceCoverProblem(problem_, WholeProblem(problem_));
        stats_.parts = reduced.parts.size();
        for (const auto& part : reduced.parts)
            stats_.largestRows = std::max(stats_.largestRows, part.rows.Count());
        return reduced;
    }

    // The covers the tied family holds, in the batches' order.
    SearchResult FromFamily(const TiedFamily& tied) {
        stats_.settledBy = SettledBy::Tied;
        stats_.countedBy.assign(reduced_.parts.size(), CountedBy::Family);
        return Order({problem_, question_.rowTerms, tied.additiveLeast, tied.count,
                      [&](const auto& visit) { tied.diagram.ForEach(tied.root, visit); }});
    }

    // The least costs, the first covers and the count, and from them the covers in the
    // batches' order.
    SearchResult FromLeastCosts() {
        stats_.settledBy = SettledBy::LeastCost;
        const LeastCosts least = FindLeastCosts();
        const FirstCovers first = ListFirstCovers(least);
        std::optional<CoverCount> count;
        if (first.all) {
            count = CoverCount(static_cast<unsigned long>(first.covers.size()));
            stats_.countedBy.assign(reduced_.parts.size(), CountedBy::Listing);
        } else {
            count = CountCovers(least);
        }
        if (!count) {
            if (auto tied = FindTiedFamilyOrGiveWay()) {
                Release(first.covers);
                return FromFamily(*tied);
            }
        }
        SearchResult result =
            Order({problem_, question_.rowTerms, least.additiveLeast, count,
                   [&](const auto& visit) { ForEachListed(least, first, visit); }});
        Release(first.covers);
        return result;
    }

    // Calls f(c, progress) for each part c, progress hearing the share of that part done; parts
    // weigh by their rows.
    template <typename F>
    void ForEachPart(F f) {
        int rowsDone = 0;
        int rowsTotal = 0;
        for (const auto& part : reduced_.parts)
            rowsTotal += part.rows.Count();
        for (std::size_t c = 0; c < reduced_.parts.size(); ++c) {
            const int rows = reduced_.parts[c].rows.Count();
            f(c, [&, rows](double share) { watch_.Share((rowsDone + share * rows) / rowsTotal); });
            rowsDone += rows;
            watch_.Share(static_cast<double>(rowsDone) / rowsTotal);
        }
    }

    // Most tables have few covers of least cost: the search that keeps every tie finds them all
    // at once, in a diagram that counts and lists them. It gives up on tables with many alike,
    // after filling a diagram that takes longer than the least cost, the listing and the count
    // together. So it is tried first with a small diagram; where that gives up, the other
    // phases take the table, and only where their count gives up is the search tried as
    // below (the family and the other phases find the same covers; the count is the
    // family's or none).
    std::optional<TiedFamily> FindTiedFamilyQuickly() {
        watch_.Enter(SearchPhase::Tied, 0, FirstTryEnd());
        const std::size_t nodes = std::min(params_.tiedNodes, params_.tiedQuickNodes);
        auto family = FindTiedFamily(FirstTryWork(), nodes);
        // The same try with a larger diagram would go the same way, up to the same end.
        quickTryAsFirst_ = !family && (nodes == params_.tiedNodes ||
                                       stats_.tiedGaveUp.back() == GiveUpReason::WorkSpent);
        return family;
    }

    // A first try with a part of the work settles nearly all the tables it can settle; where
    // it gives up and the frontier count can take every part, that count is quicker than
    // the rest of the work. Otherwise the search is tried again with all of it.
    std::optional<TiedFamily> FindTiedFamilyOrGiveWay() {
        // These tries come after the count has given up, on the share it leaves them.
        if (!quickTryAsFirst_) {
            watch_.Enter(SearchPhase::Tied, kCountGivenUpEnd, kLateTiedFirstTryEnd);
            if (auto family = FindTiedFamily(FirstTryWork(), params_.tiedNodes))
                return family;
        }
        const bool countable =
            std::all_of(reduced_.parts.begin(), reduced_.parts.end(),
                        [&](const CoverPart& c) { return FitsFrontierCount(problem_, c); });
        if (countable)
            return std::nullopt;
        watch_.Enter(SearchPhase::Tied, kLateTiedFirstTryEnd, kCountPhaseEnd);
        return FindTiedFamily(params_.tiedWork, params_.tiedNodes);
    }

    long FirstTryWork() const { return params_.tiedWork / params_.tiedFirstTryShare; }

    // The first try has the bar's share of its work: a try fills its share, and a later one
    // needs room of its own.
    double FirstTryEnd() const {
        return kTiedPhaseEnd / static_cast<double>(1 + params_.tiedFirstTryShare);
    }

    std::optional<TiedFamily> FindTiedFamily(long work, std::size_t nodes) {
        TiedFamily tied{FamilyDiagram(problem_.RowCount(), nodes), FamilyDiagram::kEmpty,
                        reduced_.forcedCost, CoverCount(0)};
        FamilyDiagram::Node family = tied.diagram.Single(reduced_.forced);
        std::optional<GiveUpReason> gaveUp;
        ForEachPart([&](std::size_t c, auto progress) {
            if (gaveUp)
                return;
            auto part = TiedCovers(problem_, reduced_.parts[c], tied.diagram, watch_, budget_,
                                   progress, work);
            if (!part) {
                gaveUp = part.Reason();
                return;
            }
            tied.additiveLeast += part->cost;
            family = tied.diagram.Join(family, part->covers);
        });
        if (!gaveUp && tied.diagram.Full())
            gaveUp = GiveUpReason::DiagramFull;
        if (gaveUp) {
            stats_.tiedGaveUp.push_back(*gaveUp);
            return std::nullopt;
        }
        tied.root = family;
        tied.count = tied.diagram.Count(family);
        return tied;
    }

    LeastCosts FindLeastCosts() {
        watch_.Enter(SearchPhase::LeastCost, kTiedPhaseEnd, kCostPhaseEnd);
        LeastCosts least{{}, reduced_.forcedCost};
        ForEachPart([&](std::size_t c, auto progress) {
            const CoverPart& part = reduced_.parts[c];
            solver_.SetProgress(progress);
            auto cover = solver_.Solve(part, solver_.GreedyCost(part));
            solver_.SetProgress(nullptr);
            assert(cover);  // the greedy cover's cost is within reach
            least.additiveLeast += cover->cost;
            least.perPart.push_back(std::move(*cover));
        });
        return least;
    }

    // Whether the covers are counted by listing up to `listedCount` of them: where the list
    // takes that many anyway. A short list (--max-forms 1) does not make the least cost pay for
    // a thousand covers to count them: the family, the frontier count and branching count
    // them, or the count stays unknown.
    bool CountsByListing() const { return listLimit_ >= params_.listedCount; }

    // The covers the first listing takes: as many as the list may need, and one more, to know
    // whether it holds them all. Listing every form, it takes one: the count comes first, and
    // the batch rule lists them all after it.
    std::size_t FirstWanted() const {
        if (listLimit_ == std::numeric_limits<std::size_t>::max())
            return 1;
        return std::max(listLimit_, CountsByListing() ? params_.listedCount : 0) + 1;
    }

    // The first covers of least additive cost in combination order.
    FirstCovers ListFirstCovers(const LeastCosts& least) {
        watch_.Enter(SearchPhase::Listing, kCostPhaseEnd, kListingPhaseEnd);
        const std::size_t wanted = FirstWanted();
        const auto shown = static_cast<double>(std::min(wanted, kCapShown));
        FirstCovers first;
        ListLeastCostCovers(problem_, reduced_, least.perPart, solver_, [&](const auto& members) {
            watch_.Poll();
            assert(CoversAtLeastCost(members, least.additiveLeast));
            Keep(first.covers, members);
            watch_.Share(static_cast<double>(first.covers.size()) / shown);
            return first.covers.size() < wanted;
        });
        first.all = first.covers.size() < wanted;
        return first;
    }

    // The number of covers of least additive cost: the product of the parts' counts, unknown
    // from the first part none of the ways counts.
    std::optional<CoverCount> CountCovers(const LeastCosts& least) {
        watch_.Enter(SearchPhase::Count, kListingPhaseEnd, kCountGivenUpEnd);
        std::optional<CoverCount> count = CoverCount(1);
        ForEachPart([&](std::size_t c, auto progress) {
            if (!count)
                return;
            if (const auto part = CountPart(c, least.perPart[c], progress)) {
                *count *= *part;
            } else {
                count.reset();
            }
        });
        return count;
    }

    // The cheapest way first: listing, the frontier count, then branching, which counts few
    // of the parts the frontier count leaves. A lone part has more covers than the
    // first listing took: listing it again is no use.
    std::optional<CoverCount> CountPart(std::size_t c, const LeastCostCover& least,
                                        const std::function<void(double)>& progress) {
        if (reduced_.parts.size() > 1 && CountsByListing()) {
            if (auto count = CountByListing(c, least, progress)) {
                stats_.countedBy.push_back(CountedBy::Listing);
                return count;
            }
        }
        auto frontier = CountByFrontier(c, least.cost, progress);
        if (frontier) {
            stats_.countedBy.push_back(CountedBy::Frontier);
            return *frontier;
        }
        stats_.countGaveUp.push_back(frontier.Reason());
        auto branching = solver_.Count(reduced_.parts[c], params_.countedParts, least.cost);
        if (branching) {
            stats_.countedBy.push_back(CountedBy::Branching);
            return *branching;
        }
        stats_.countGaveUp.push_back(branching.Reason());
        stats_.countedBy.push_back(CountedBy::None);
        return std::nullopt;
    }

    // The frontier count of part c in a room of its own, taken from the budget. The count's
    // time grows with its states, and a count past that share takes longer than a user waits
    // for a number (the counts of textbook functions that finish need a sixth of the budget at
    // most), while the forms are shown either way.
    Attempt<CoverCount> CountByFrontier(std::size_t c, int leastCost,
                                        const std::function<void(double)>& progress) {
        const ScopedCharge room(budget_,
                                std::min(budget_.Left(), budget_.Limit() / params_.countShare));
        MemoryBudget countRoom(room.Bytes());
        return CountLeastCostCovers(problem_, reduced_.parts[c], leastCost,
                                    {params_.statesToCome, params_.relaxationCells}, countRoom,
                                    watch_, progress);
    }

    // The covers of least cost of part c, when they are few enough to list them all. Its
    // share of the part is the share of the most it lists.
    std::optional<CoverCount> CountByListing(std::size_t c, const LeastCostCover& least,
                                             const std::function<void(double)>& progress) {
        ReducedCoverProblem alone;
        alone.parts.push_back(reduced_.parts[c]);
        unsigned long count = 0;
        const unsigned long most = params_.listedCount;
        ListLeastCostCovers(problem_, alone, {least}, solver_, [&](const std::vector<int>&) {
            progress(static_cast<double>(count) / static_cast<double>(most + 1));
            return ++count <= most;
        });
        if (count > most)
            return std::nullopt;
        return CoverCount(count);
    }

    // The covers of least additive cost in combination order, until visit returns false: the
    // first ones, then, where batches that dropped covers want more, those listed again past
    // them.
    void ForEachListed(const LeastCosts& least, const FirstCovers& first,
                       const std::function<bool(const std::vector<int>&)>& visit) {
        for (const auto& members : first.covers) {
            if (!visit(members))
                return;
        }
        if (first.all)
            return;
        std::size_t skipped = 0;
        ListLeastCostCovers(problem_, reduced_, least.perPart, solver_, [&](const auto& members) {
            return ++skipped <= first.covers.size() || visit(members);
        });
    }

    SearchResult Order(const CoverFamily& family) {
        watch_.Enter(SearchPhase::BatchRule, kCountPhaseEnd, 1);
        const KeepCover keep = [this](auto& listed, const auto& members) { Keep(listed, members); };
        OrderedCovers ordered = question_.withCore ? WithBatchRule(family, listLimit_, keep, watch_)
                                                   : WithLoneTerms(family, listLimit_, keep);
        SearchResult result;
        result.listed = std::move(ordered.listed);
        result.count = std::move(ordered.count);
        return result;
    }

    // Whether the positions cover every open set at the least additive cost.
    bool CoversAtLeastCost(const std::vector<int>& members, int additiveLeast) const {
        OpenSets covered;
        int cost = 0;
        for (const int p : members) {
            covered |= problem_.rowCovers[Index(p)];
            cost += problem_.rowCost[Index(p)];
        }
        return covered == problem_.allOpen && cost == additiveLeast;
    }

    // Lists of every form (--max-forms 0) can outgrow any machine: each listed cover is
    // charged, and past the budget the search ends with its error.
    void Keep(std::vector<std::vector<int>>& listed, const std::vector<int>& members) {
        budget_.Charge(ListedCoverBytes(members.size()));
        listed.push_back(members);
    }

    // Gives back what Keep charged for covers no longer held.
    void Release(const std::vector<std::vector<int>>& listed) {
        for (const auto& members : listed)
            budget_.Release(ListedCoverBytes(members.size()));
    }

    const CoverQuestion& question_;
    const CoverProblem& problem_;
    const SearchParams& params_;
    PhaseWatch& watch_;
    MemoryBudget& budget_;
    SearchStats& stats_;
    const std::size_t listLimit_;
    const ReducedCoverProblem reduced_;
    LeastCostSolver solver_;
    bool quickTryAsFirst_ = false;  // the quick try ended as the first one would have
};

}  // namespace

CoverQuestion MakeCoverQuestion(std::vector<Term> rowTerms,
                                const std::vector<std::vector<std::uint8_t>>& rowCovers,
                                int setCount, bool withCore) {
    assert(rowCovers.size() == rowTerms.size());
    OpenSets allOpen;
    for (std::size_t s = 0; s < static_cast<std::size_t>(setCount); ++s)
        allOpen.Set(s);
    std::vector<OpenSets> covers;
    std::vector<int> costs;
    for (std::size_t t = 0; t < rowTerms.size(); ++t) {
        OpenSets row;
        for (std::size_t s = 0; s < rowCovers[t].size(); ++s) {
            if (rowCovers[t][s])
                row.Set(s);
        }
        covers.push_back(row);
        costs.push_back(AdditiveComplexity(rowTerms[t]));
    }
    return {CoverProblem(std::move(covers), std::move(costs), allOpen), std::move(rowTerms),
            withCore};
}

SearchResult SearchCovers(const CoverQuestion& question, const SearchParams& params,
                          const SearchEnvironment& environment) {
    const auto started = Clock::now();
    SearchStats stats;
    SearchResult result;
    {
        PhaseWatch watch(environment, stats);
        result = ExactSearch(question, params, watch, stats).Run();
        watch.Finish();
    }
    stats.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    result.stats = std::move(stats);
    return result;
}

std::size_t ListedCoverBytes(std::size_t members) {
    return 2 * sizeof(std::vector<int>) + HeapBlockBytes(members * sizeof(int));
}

}  // namespace bulex
