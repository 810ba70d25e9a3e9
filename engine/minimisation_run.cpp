#include "minimisation_run.h"

#include <new>

#include "absorption.h"
#include "coefficient_table.h"
#include "core.h"
#include "cover_highlight.h"
#include "cover_search_stage.h"
#include "cover_table.h"
#include "function_lists.h"
#include "gluing.h"
#include "index_grouping.h"
#include "memory_budget.h"
#include "progress_bar.h"
#include "result_text.h"
#include "run_error.h"
#include "run_guard.h"
#include "stage_context.h"
#include "stop_check.h"

namespace bulex {

namespace {

// Shares of the host's bar, as a random function of eight arguments spends its work: of the
// whole run, the result's lines after both passes; of a pass, gluing and absorption with the
// tables drawn after each (the search takes the rest, or the bar jumps to the pass's end).
constexpr double kResultShare = 0.05;
constexpr double kGluingShare = 0.25;
constexpr double kAbsorptionShare = 0.15;

// A table of up to this many arguments is minimised, every form listed, in well under a
// millisecond, long before the stop check's first tick: its thread would cost more than the run.
constexpr int kUntickedArguments = 4;

char OtherValue(char value) {
    return value == '1' ? '0' : '1';
}

// A share [from, to) of the host's bar.
struct Window {
    double from = 0.0;
    double to = 1.0;
    // The share [partFrom, partTo) of this window.
    Window Part(double partFrom, double partTo) const {
        return {from + (to - from) * partFrom, from + (to - from) * partTo};
    }
};

class Run {
public:
    Run(const TruthTable& table, const RunParams& params, RunHost& host, ProcessTables tables)
        : table_(table),
          params_(params),
          host_(host),
          bar_(host),
          budget_(params.memoryBudgetBytes),
          stop_(host, table.ArgumentCount() > kUntickedArguments),
          context_{host, bar_, budget_, stop_, params_} {
        outcome_.tables = std::move(tables);
    }

    RunOutcome Execute() && {
        host_.SetBusyPointer(true);
        outcome_.ending =
            GuardedEnding([this] { return Stages(); }, [this] { return AbandonedEnding(); },
                          [this](int number, const std::string& description) {
                              return ErrorEnding(number, description);
                          });
        return std::move(outcome_);
    }

private:
    static RunParams WithoutTables(RunParams params) {
        params.drawTables = false;
        return params;
    }

    RunEnding Stages() {
        RunData& data = outcome_.data;
        host_.ShowMainWindow();
        if (params_.drawTables)
            outcome_.tables.ClearGluingViews();
        else
            outcome_.tables.Clear();  // nothing drawn before may pass for this run's
        host_.SetProgressVisible(true);

        data = RunData{};
        data.targetValue = params_.negate ? '0' : '1';
        data.gluingMode = params_.gluingMode;
        if (const auto refusal = RefusalMessage()) {
            host_.ShowMessage(*refusal);
            outcome_.refused = true;
            return AbandonedEnding();
        }
        BuildFunctionLists(table_, data);
        // The bar before the result's lines, split between the passes by their terms: gluing,
        // absorption and the search all grow with them.
        const double first = static_cast<double>(data.termSets.size());
        const double second = params_.conjunctiveForms
                                  ? CountSets(table_, OtherValue(data.targetValue)).termSetCount
                                  : 0.0;
        const double passesEnd = 1.0 - kResultShare;
        const double middle = passesEnd * first / (first + second);

        if (!Minimise(data, outcome_.tables, context_, {0.0, middle}))
            return AbandonedEnding();
        std::optional<RunData> negation;
        if (params_.conjunctiveForms && !(negation = MinimiseNegation({middle, passesEnd})))
            return AbandonedEnding();
        // Written once both passes are through, so a run stopped in either writes nothing.
        const Window result{passesEnd, 1.0};
        SetWindow(negation ? result.Part(0.0, 0.5) : result);
        WriteResult(data, context_);
        if (negation) {
            SetWindow(result.Part(0.5, 1.0));
            data.conjunctiveForms = WriteConjunctiveForms(data, *negation, context_);
            AppendCharged(data.resultText, data.conjunctiveForms->resultText, budget_);
        }
        return NormalEnding();
    }

    // The stages from gluing to the choice of the minimal covers, over the lists already in
    // `data`, drawing into `tables` as context.params asks and filling `window` of the bar;
    // false when the search was stopped.
    bool Minimise(RunData& data, ProcessTables& tables, const StageContext& context,
                  Window window) {
        const bool draw = context.params.drawTables;
        SetWindow(window.Part(0.0, kGluingShare));
        GlueTerms(data, tables, context);
        if (draw) {
            GroupGluingColumns(data, tables, context);
            BuildCoefficientTable(table_, tables.grid31, context);
        }
        SetWindow(window.Part(kGluingShare, kGluingShare + kAbsorptionShare));
        AbsorbTerms(data, tables, context);
        if (draw) {
            MarkCoefficientTable(data, tables.grid31, context);
            BuildCoverTable(data, tables, context);
            LayOutGrid32(tables);
        }
        MarkCoverTable(data, tables, context);
        FindCore(data);

        SetWindow(window.Part(kGluingShare + kAbsorptionShare, 1.0));
        return FindMinimalCovers(data, context);
    }

    // The second pass: the other target value minimised for the conjunctive forms, drawing
    // nothing; nullopt when the search was stopped. A function the first pass took has sets
    // of both values, so the second pass takes it too.
    std::optional<RunData> MinimiseNegation(Window window) {
        RunData negation;
        negation.targetValue = OtherValue(outcome_.data.targetValue);
        negation.gluingMode = outcome_.data.gluingMode;
        BuildFunctionLists(table_, negation);
        ProcessTables tables;
        // The second pass's tables are not kept, so it draws none.
        const RunParams params = WithoutTables(params_);
        const StageContext context{host_, bar_, budget_, stop_, params};
        if (!Minimise(negation, tables, context, window))
            return std::nullopt;
        return negation;
    }

    // The function must take the target value somewhere, and the other value somewhere.
    std::optional<std::string> RefusalMessage() const {
        const char target = outcome_.data.targetValue;
        const SetCounts counts = CountSets(table_, target);
        const int sets = 1 << table_.ArgumentCount();
        if (counts.targetSetCount == 0)
            return MustTakeValueMessage(target);
        if (counts.termSetCount == sets)
            return MustTakeValueMessage(OtherValue(target));
        return std::nullopt;
    }

    void SetWindow(Window window) { bar_.SetWindow(window.from, window.to); }

    void CloseRun() {
        bar_.Reset();
        host_.SetProgressVisible(false);
        host_.SetBusyPointer(false);
    }

    RunEnding NormalEnding() {
        CloseRun();
        if (params_.drawTables && !outcome_.data.minimalCovers.empty())
            HighlightCover(outcome_.tables, outcome_.data.minimalCovers.front());
        WriteFinished(true);
        return RunEnding::Normal;
    }

    RunEnding AbandonedEnding() {
        CloseRun();
        WriteFinished(true);
        return RunEnding::Abandoned;
    }

    RunEnding ErrorEnding(int number, const std::string& description) {
        ShowError(number, description);
        CloseRun();
        WriteFinished(false);  // the one message is shown already
        return RunEnding::Error;
    }

    // "finished" tells the stop program to close. When it cannot be written, the user is told,
    // and what the run computed stays.
    void WriteFinished(bool reportFailure) {
        if (!host_.WriteStatusLine("finished") && reportFailure)
            ShowError(kErrorFileAccess, "Path/File access error");
    }

    void ShowError(int number, const std::string& description) {
        host_.ShowMessage("Error " + std::to_string(number) + ":\r\n" + description);
    }

    const TruthTable& table_;
    const RunParams& params_;
    RunHost& host_;
    ProgressBar bar_;
    MemoryBudget budget_;  // shared by every stage
    StopCheck stop_;       // every stage polls it
    const StageContext context_;
    RunOutcome outcome_;
};

}  // namespace

std::string MustTakeValueMessage(char value) {
    return std::string("Функция должна принимать значение ") + value +
           "\r\nхотя бы  на одном наборе.";
}

RunOutcome RunMinimisation(const TruthTable& table, const RunParams& params, RunHost& host,
                           ProcessTables tables) {
    return Run(table, params, host, std::move(tables)).Execute();
}

}  // namespace bulex
