// The system of functions' entry of the search: its least cover, on the integer-programming
// solver from a greedy cover, under the same environment as one function's search.
#include <chrono>
#include <cmath>

#include "cover_search.h"
#include "system_cover_mip.h"
#include "system_covers.h"

namespace bulex {
namespace {

using Clock = std::chrono::steady_clock;

// The solve's share of the bar fills as 1 - e^(-t/τ): it keeps moving however long the solver
// works, and is near its end after a few seconds, within which most systems are proved.
constexpr double kSolverSeconds = 1.0;
// The solver polls at every simplex iteration; the bar hears the time this often at most.
constexpr std::chrono::milliseconds kProgressInterval{50};

// The environment as the solver sees it: a monitor that counts its polls and tells the
// progress by the time spent.
class SolveWatch final : public SearchMonitor {
public:
    explicit SolveWatch(const SearchEnvironment& environment) : environment_(environment) {}

    void Poll() override {
        ++polls_;
        environment_.monitor.Poll();
        if (!environment_.progress)
            return;
        const auto now = Clock::now();
        if (now - told_ < kProgressInterval)
            return;
        told_ = now;
        environment_.progress({1.0 - std::exp(-SecondsAt(now) / kSolverSeconds), 1.0});
    }

    void Finish() const {
        if (environment_.progress)
            environment_.progress({1.0, 1.0});
    }

    long Polls() const { return polls_; }
    double SecondsAt(Clock::time_point now) const {
        return std::chrono::duration<double>(now - start_).count();
    }

private:
    const SearchEnvironment& environment_;
    const Clock::time_point start_ = Clock::now();
    Clock::time_point told_ = start_;
    long polls_ = 0;
};

class SystemSearch {
public:
    SystemSearch(const SystemCoverQuestion& question, const SearchEnvironment& environment)
        : question_(question),
          budget_(environment.budget),
          watch_(environment),
          result_(Greedy(question)),
          end_(Clock::now() + question.timeLimit) {}

    SystemSearchResult Run() && {
        SearchStats& stats = result_.stats;
        const int rows = static_cast<int>(question_.rowOutputs.size());
        stats.parts = rows > 0 ? 1 : 0;
        stats.largestRows = rows;
        if (rows > 0 && question_.cost == SystemCost::Price) {
            Improve(SystemObjective::Price, 0);
        } else if (rows > 0 && Improve(SystemObjective::TermCount, 0)) {
            // The number of terms is proved whatever the letters: the bound is the cover's own.
            if (!Improve(SystemObjective::Letters, result_.cover.measures.termCount))
                result_.lowerBound = result_.cover.measures.termCount;
        }
        PhaseWork& work = stats.Of(SearchPhase::LeastCost);
        work.polls = watch_.Polls();
        work.seconds = stats.seconds = watch_.SecondsAt(Clock::now());
        watch_.Finish();
        return std::move(result_);
    }

private:
    // The cover the solver starts from, proved where there is no row to cover.
    static SystemSearchResult Greedy(const SystemCoverQuestion& question) {
        SystemSearchResult greedy;
        greedy.cover = PickOf(
            question, AssignOutputs(question, SystemTableIndex(question), GreedyColumns(question)));
        greedy.stats.settledBy = SettledBy::Proved;
        return greedy;
    }

    // Solves one program from the best cover so far and takes what it found; false where it
    // did not prove its least, the bound it proved then in the result.
    bool Improve(SystemObjective objective, int termLimit) {
        ++result_.stats.solverCalls;
        SystemProgramSolved solved = SolveSystemProgram(question_, objective, termLimit,
                                                        result_.cover, end_, watch_, budget_);
        if (solved.found)
            result_.cover = std::move(*solved.found);
        result_.stats.settledBy = solved.proved        ? SettledBy::Proved
                                  : solved.budgetSpent ? SettledBy::Memory
                                                       : SettledBy::TimeLimit;
        result_.lowerBound = solved.proved ? std::nullopt : solved.bound;
        return solved.proved;
    }

    const SystemCoverQuestion& question_;
    MemoryBudget& budget_;
    SolveWatch watch_;
    SystemSearchResult result_;
    const Clock::time_point end_;
};

}  // namespace

SystemSearchResult SearchCovers(const SystemCoverQuestion& question, const SearchParams&,
                                const SearchEnvironment& environment) {
    return SystemSearch(question, environment).Run();
}

}  // namespace bulex
