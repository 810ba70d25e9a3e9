#pragma once

#include <chrono>
#include <cstddef>
#include <exception>

#include <CbcEventHandler.hpp>

#include "engine/memory_budget.h"
#include "engine/search_monitor.h"

class CbcModel;

namespace bulex {

// What the integer-programming solver's callbacks share with its caller: the stop question
// and the run's memory budget. The solver copies its event handler for the models it makes,
// so they all point here; a stop or an overrun is kept and thrown again once it returns.
class SolverWatch {
public:
    SolverWatch(SearchMonitor& monitor, MemoryBudget& budget);
    // Gives back what the solver's growth took of the budget.
    ~SolverWatch();
    SolverWatch(const SolverWatch&) = delete;
    SolverWatch& operator=(const SolverWatch&) = delete;

    // False once the solver must end.
    bool GoOn();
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
    std::chrono::steady_clock::time_point lastMemoryLook_{};  // the first event looks
};

// The solver's event handler over a watch: every event polls it.
class WatchedEvents : public CbcEventHandler {
public:
    explicit WatchedEvents(SolverWatch& watch) : watch_(watch) {}
    CbcEventHandler* clone() const override { return new WatchedEvents(*this); }
    CbcAction event(CbcEvent) override { return watch_.GoOn() ? noAction : stop; }

private:
    SolverWatch& watch_;
};

// Solves `model` with the solver's own defaults (preprocessing, cuts, heuristics), as its
// command line does, on one thread, printing nothing and leaving Ctrl+C to the program, with
// `settings` after the defaults (such as "-cutoff", "12.5").
void RunCbc(CbcModel& model, std::initializer_list<const char*> settings);

}  // namespace bulex
