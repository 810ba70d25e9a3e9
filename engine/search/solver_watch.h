#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <exception>

#include <CbcEventHandler.hpp>
#include <ClpEventHandler.hpp>
#include <optional>

#include "engine/memory_budget.h"
#include "engine/search_monitor.h"

class CbcModel;

namespace bulex {

// What the integer-programming solver's callbacks share with its caller: the stop question,
// the run's memory budget and, where set, a deadline. The solver copies its event handlers for
// the models it makes, so they all point here; a stop or an overrun is kept and thrown again
// once it returns; a deadline passed only ends it.
class SolverWatch {
public:
    SolverWatch(SearchMonitor& monitor, MemoryBudget& budget);
    // Gives back what the solver's growth took of the budget.
    ~SolverWatch();
    SolverWatch(const SolverWatch&) = delete;
    SolverWatch& operator=(const SolverWatch&) = delete;

    // Past `deadline` the solver is ended as by its own time limit, which it reads only between
    // the linear programs it solves: one program of a wide system's cover takes minutes.
    void SetDeadline(std::chrono::steady_clock::time_point deadline) { deadline_ = deadline; }
    bool DeadlinePassed() const { return deadlinePassed_; }

    // False once the solver must end.
    bool GoOn();
    // A bound the solver proved, noted where the search stands between two programs: a program
    // ended halfway leaves none that holds. The highest noted is kept: a search stopped
    // halfway may end with a lower one, down to none at all.
    void NoteBound(double bound) { bestBound_ = std::max(bestBound_.value_or(bound), bound); }
    std::optional<double> BestBound() const { return bestBound_; }
    bool Failed() const { return static_cast<bool>(failure_); }
    // True when what ended the solver was the budget, not a stop.
    bool BudgetSpent() const { return budgetSpent_; }
    // Throws the stop or the overrun that ended the solver, if one did.
    void RethrowFailure() const;

private:
    void ChargeGrowth();

    SearchMonitor& monitor_;
    MemoryBudget& budget_;
    std::size_t residentAtStart_;
    std::size_t charged_ = 0;
    std::exception_ptr failure_;
    bool budgetSpent_ = false;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    bool deadlinePassed_ = false;
    std::optional<double> bestBound_;
    std::chrono::steady_clock::time_point lastMemoryLook_{};  // the first event looks
};

// The solver's event handler over a watch: every event between its programs polls it and
// notes the bound proved so far.
class WatchedEvents : public CbcEventHandler {
public:
    explicit WatchedEvents(SolverWatch& watch) : watch_(watch) {}
    CbcEventHandler* clone() const override { return new WatchedEvents(*this); }
    CbcAction event(CbcEvent) override;

private:
    SolverWatch& watch_;
};

// The linear solver's event handler over a watch: every iteration of its simplex polls it, so
// that a stop, the budget or the deadline ends even one long program.
class WatchedIterations : public ClpEventHandler {
public:
    explicit WatchedIterations(SolverWatch& watch) : watch_(watch) {}
    ClpEventHandler* clone() const override { return new WatchedIterations(*this); }
    int event(Event which) override;

private:
    SolverWatch& watch_;
};

// Solves `model` with the solver's own defaults (preprocessing, cuts, heuristics), as its
// command line does, on one thread, printing nothing and leaving Ctrl+C to the program, with
// `settings` after the defaults (such as "-cutoff", "12.5").
void RunCbc(CbcModel& model, std::initializer_list<const char*> settings);

}  // namespace bulex
