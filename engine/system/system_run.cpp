#include "system_run.h"

#include <chrono>
#include <cmath>
#include <new>

#include "engine/memory_budget.h"
#include "engine/progress_bar.h"
#include "engine/run_error.h"
#include "engine/run_guard.h"
#include "engine/stop_check.h"
#include "system_text.h"

namespace bulex {

std::vector<Term> SystemMinimisation::Terms() const {
    std::vector<Term> terms;
    for (const int c : cover.columns)
        terms.push_back(table.primes[static_cast<std::size_t>(c)].term);
    return terms;
}

std::vector<Term> SystemMinimisation::OutputTerms(int output) const {
    std::vector<Term> terms;
    for (const int k : cover.outputTerms[static_cast<std::size_t>(output)]) {
        const int column = cover.columns[static_cast<std::size_t>(k)];
        terms.push_back(table.primes[static_cast<std::size_t>(column)].term);
    }
    return terms;
}

int SystemMinimisation::Users(std::size_t index) const {
    int users = 0;
    for (const std::vector<int>& taken : cover.outputTerms) {
        for (const int k : taken)
            users += static_cast<std::size_t>(k) == index ? 1 : 0;
    }
    return users;
}

namespace {

// Past this many columns outside the core the stop program is worth its window, as in the
// single run.
constexpr std::size_t kStopProgramColumns = 10;
// The search's window of the bar, in steps.
constexpr int kSearchSteps = 1000;

class SystemRun {
public:
    SystemRun(const FunctionSystem& system, const SystemRunParams& params, RunHost& host)
        : params_(params), host_(host), bar_(host), budget_(params.memoryBudgetBytes), stop_(host) {
        outcome_.system = system;
    }

    SystemOutcome Execute() && {
        host_.SetBusyPointer(true);
        outcome_.ending = GuardedEnding([this] { return Stages(); },
                                        [this] { return Ending(RunEnding::Abandoned); },
                                        [this](int number, const std::string& description) {
                                            return ErrorEnding(number, description);
                                        });
        return std::move(outcome_);
    }

private:
    RunEnding Stages() {
        host_.ShowMainWindow();
        host_.SetProgressVisible(true);
        if (const auto fault = SystemFault(outcome_.system)) {
            host_.ShowMessage(*fault);
            outcome_.refused = true;
            return Ending(RunEnding::Abandoned);
        }
        const double split = params_.conjunctiveForms ? 0.5 : 1.0;
        SystemMinimisation forms = Minimise(outcome_.system, 0.0, split);
        if (params_.conjunctiveForms)
            outcome_.negation = Minimise(NegatedSystem(outcome_.system), split, 1.0);
        outcome_.resultText = SystemResultText(outcome_.system, forms, params_.search.cost);
        outcome_.forms = std::move(forms);
        return Ending(RunEnding::Normal);
    }

    // One polarity, filling [from, to) of the bar.
    SystemMinimisation Minimise(const FunctionSystem& system, double from, double to) {
        SystemMinimisation forms;
        bar_.SetWindow(from, from + (to - from) * 0.1);
        bar_.SetMaximum(2);
        bar_.SetValue(0);
        forms.gluing = GlueSystem(system);
        ChargeTable(forms);
        bar_.SetValue(1);
        forms.table = BuildSystemCoverTable(system);
        ChargeTable(forms);
        bar_.SetValue(2);
        stop_.Check();
        bar_.SetWindow(from + (to - from) * 0.1, to);
        if (forms.table.primes.size() - forms.table.core.size() > kStopProgramColumns) {
            WriteStatus(host_, std::to_string(forms.table.primes.size() - forms.table.core.size()));
            stop_.StartStopProgramAfter(std::chrono::milliseconds(500));
        }
        bar_.SetMaximum(kSearchSteps);
        bar_.SetValue(0);
        const auto hear = [this](SearchShare share) {
            bar_.SetValue(static_cast<int>(std::lround(share.done * kSearchSteps)));
        };
        forms.cover = SolveSystemCover(forms.table, params_.search, {stop_, budget_, hear});
        bar_.SetValue(kSearchSteps);
        return forms;
    }

    // The tables are small beside the solver's needs, but they are the run's all the same.
    void ChargeTable(const SystemMinimisation& forms) {
        std::size_t bytes = 0;
        for (const auto& column : forms.gluing.columns)
            bytes += HeapBlockBytes(column.size() * sizeof(SystemImplicant)) + column.size();
        for (const auto& candidates : forms.table.candidates)
            bytes += HeapBlockBytes(candidates.size() * sizeof(int)) + sizeof(SystemRow);
        budget_.Release(charged_);
        charged_ = 0;
        budget_.Charge(bytes);
        charged_ = bytes;
    }

    RunEnding Ending(RunEnding ending) {
        bar_.Reset();
        host_.SetProgressVisible(false);
        host_.SetBusyPointer(false);
        if (!host_.WriteStatusLine("finished") && ending != RunEnding::Error)
            ShowError(kErrorFileAccess, "Path/File access error");
        return ending;
    }

    RunEnding ErrorEnding(int number, const std::string& description) {
        ShowError(number, description);
        outcome_.forms.reset();
        outcome_.negation.reset();
        Ending(RunEnding::Error);
        return RunEnding::Error;
    }

    void ShowError(int number, const std::string& description) {
        host_.ShowMessage("Error " + std::to_string(number) + ":\r\n" + description);
    }

    const SystemRunParams& params_;
    RunHost& host_;
    ProgressBar bar_;
    MemoryBudget budget_;
    std::size_t charged_ = 0;
    StopCheck stop_;
    SystemOutcome outcome_;
};

}  // namespace

SystemOutcome RunSystemMinimisation(const FunctionSystem& system, const SystemRunParams& params,
                                    RunHost& host) {
    return SystemRun(system, params, host).Execute();
}

}  // namespace bulex
