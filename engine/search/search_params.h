#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace bulex {

// Every limit of the search in one place. Defaults are measured on textbook functions and
// random ones: each limit says when a phase gives way to the next, never what is found.
struct SearchParams {
    std::size_t listLimit = 1000;  // covers listed; 0 lists all
    // Rows of the parts searched after which the search that keeps every tie gives way to
    // the listing and the count (0: at once); its first try takes a quarter of it.
    long tiedWork = 200000;
    long tiedFirstTryShare = 4;
    // Nodes of the family of tied covers past which that search gives way too.
    std::size_t tiedNodes = std::size_t{1} << 18;
    // The nodes of its quick try, before the least cost: the tables it settles need few, and
    // filling the whole diagram takes longer than the phases that then follow.
    std::size_t tiedQuickNodes = std::size_t{1} << 12;
    // Parts our own branch and bound may split for one question before the
    // integer-programming solver takes it.
    long partsBeforeSolver = 100;
    // Parts with up to this many covers of least cost are counted by listing them.
    unsigned long listedCount = 1000;
    // The frontier count's room: this share of the run's budget (1 / countShare).
    std::size_t countShare = 3;
    // A frontier count is given up once its states times the steps still to come pass this:
    // it would take longer than a user waits for a number.
    double statesToCome = 1e8;
    // Tables up to this many cells get the linear relaxation's prices in the frontier count.
    std::size_t relaxationCells = 20000;
    // Parts the frontier count leaves are counted by branching up to this many parts.
    long countedParts = 2000;
    // How long the search works before it starts the stop program.
    std::chrono::milliseconds stopProgramDelay{500};
};

// Why a phase gave up: the search then takes another way, or leaves the count unknown.
enum class GiveUpReason {
    WorkSpent,        // the tie-keeping search did the work it was given
    DiagramFull,      // the family of tied covers reached its node limit
    RoomSpent,        // the frontier count's states outgrew its room
    CountTooLong,     // the frontier count had too many states still to come
    FrontierTooWide,  // the frontier count's half-decided sets do not fit a state
    PartsSpent,       // counting by branching split its parts
};
std::string GiveUpName(GiveUpReason reason);

// Thrown inside one phase to leave its recursion, and caught at that phase's entry, which
// returns the reason as a value: only a stop crosses the phases as an exception.
struct GivingUp {
    GiveUpReason reason;
};

// A phase's result, or why it gave up.
template <typename T>
class Attempt {
public:
    Attempt(T value) : result_(std::move(value)) {}
    Attempt(GiveUpReason reason) : result_(reason) {}

    bool Done() const { return std::holds_alternative<T>(result_); }
    explicit operator bool() const { return Done(); }
    T& operator*() { return std::get<T>(result_); }
    const T& operator*() const { return std::get<T>(result_); }
    T* operator->() { return &std::get<T>(result_); }
    GiveUpReason Reason() const { return std::get<GiveUpReason>(result_); }

private:
    std::variant<T, GiveUpReason> result_;
};

// What settled the search: which phase found the covers of least cost, or for a system how
// its solver ended.
enum class SettledBy {
    Tied,       // the search that keeps every tie found them all
    LeastCost,  // the least cost, the listing and the count did
    // A system's least cover, on the integer-programming solver:
    Proved,     // proved least
    TimeLimit,  // the best found when the time limit ended the solver
    Memory,     // the best found when the memory budget ended it
};

// How the covers of one part were counted.
enum class CountedBy {
    Family,     // the family of tied covers holds them
    Listing,    // they were few enough to list
    Frontier,   // the frontier count
    Branching,  // the branch and bound that counts
    None,       // every way gave up (the reasons in SearchStats::countGaveUp)
};

// The phases of a search, in the order they run.
enum class SearchPhase { Reductions, Tied, LeastCost, Listing, Count, BatchRule };
inline constexpr std::size_t kSearchPhases = 6;

// The work of one phase: the polls it made (a measure of its steps that does not depend on the
// machine) and its time.
struct PhaseWork {
    long polls = 0;
    double seconds = 0;
};

// What settled the search, for the benchmarks and `bulex-cli --json`.
struct SearchStats {
    std::size_t parts = 0;  // after the reductions
    int largestRows = 0;    // rows of the largest part
    SettledBy settledBy = SettledBy::Tied;
    std::vector<GiveUpReason> tiedGaveUp;  // each try of the tie-keeping search that gave up
    long solverCalls = 0;                  // questions the integer-programming solver took
    // Per part counted, in order, how its covers were; the count ends at the first part none
    // of the ways counted.
    std::vector<CountedBy> countedBy;
    std::vector<GiveUpReason> countGaveUp;
    // Per phase; the time is the benchmarks' only, so that the JSON report stays the same run
    // to run.
    std::array<PhaseWork, kSearchPhases> phases{};
    double seconds = 0;  // the whole search

    PhaseWork& Of(SearchPhase phase) { return phases[static_cast<std::size_t>(phase)]; }
    const PhaseWork& Of(SearchPhase phase) const { return phases[static_cast<std::size_t>(phase)]; }
};

}  // namespace bulex
