#include "solver_watch.h"

#include <vector>

#include <CbcModel.hpp>
#include <CbcSolver.hpp>

#include "engine/process_memory.h"

namespace bulex {

SolverWatch::SolverWatch(SearchMonitor& monitor, MemoryBudget& budget)
    : monitor_(monitor), budget_(budget), residentAtStart_(ResidentBytes()) {}

SolverWatch::~SolverWatch() {
    budget_.Release(charged_);
}

bool SolverWatch::GoOn() {
    if (failure_ || deadlinePassed_)
        return false;
    if (deadline_ && std::chrono::steady_clock::now() > *deadline_) {
        deadlinePassed_ = true;
        return false;
    }
    try {
        monitor_.Poll();
    } catch (...) {
        failure_ = std::current_exception();
        return false;
    }
    try {
        ChargeGrowth();
    } catch (...) {
        budgetSpent_ = true;
        failure_ = std::current_exception();
        return false;
    }
    return true;
}

void SolverWatch::RethrowFailure() const {
    if (failure_)
        std::rethrow_exception(failure_);
}

// The solver's growth of the process, charged as it grows; a look at the system's count costs
// microseconds, so it is taken a few hundred times a second at most.
void SolverWatch::ChargeGrowth() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastMemoryLook_ < std::chrono::milliseconds(5))
        return;
    lastMemoryLook_ = now;
    const std::size_t resident = ResidentBytes();
    const std::size_t growth = resident > residentAtStart_ ? resident - residentAtStart_ : 0;
    if (growth <= charged_)
        return;
    budget_.Charge(growth - charged_);
    charged_ = growth;
}

CbcEventHandler::CbcAction WatchedEvents::event(CbcEvent) {
    // A heuristic's small search (option 2048) has a model of its own, whose bound holds for
    // its own part of the program only: on a system's table it stood above the least cost.
    // The search's own bound is the better of the tree's and the best found: one no lower
    // than the best found says nothing more, and before the first relaxation it is that.
    if (model_ != nullptr && (model_->specialOptions() & 2048) == 0) {
        const double bound = model_->getBestPossibleObjValue();
        if (bound < model_->getObjValue())
            watch_.NoteBound(bound);
    }
    return watch_.GoOn() ? noAction : stop;
}

int WatchedIterations::event(Event which) {
    if (which != endOfIteration)
        return -1;
    return watch_.GoOn() ? -1 : 0;  // 0 ends the simplex, as stopped by an event
}

namespace {

int NoCallback(CbcModel*, int) {
    return 0;
}

}  // namespace

void RunCbc(CbcModel& model, std::initializer_list<const char*> settings) {
    CbcSolverUsefulData data;
    data.noPrinting_ = true;
    data.useSignalHandler_ = false;  // Ctrl+C is the program's own
    CbcMain0(model, data);
    std::vector<const char*> arguments = {"bulex", "-log", "0", "-threads", "0"};
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    arguments.push_back("-solve");
    arguments.push_back("-quit");
    CbcMain1(static_cast<int>(arguments.size()), arguments.data(), model, NoCallback, data);
}

}  // namespace bulex
