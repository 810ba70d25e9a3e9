#include "minimisation_run.h"

#include <new>

#include "absorption.h"
#include "coefficient_table.h"
#include "core.h"
#include "cover_highlight.h"
#include "cover_table.h"
#include "function_lists.h"
#include "gluing.h"
#include "index_grouping.h"
#include "memory_budget.h"
#include "progress_bar.h"
#include "result_text.h"
#include "run_error.h"
#include "search/cover_search.h"
#include "stop_check.h"

namespace bulex {

namespace {

constexpr int kErrorInternal = 51;

class Run {
public:
    Run(const TruthTable& table, const RunParams& params, RunHost& host, RunData& data,
        ProcessTables& tables)
        : table_(table),
          params_(params),
          host_(host),
          data_(data),
          tables_(tables),
          bar_(host),
          budget_(params.memoryBudgetBytes),
          stop_(host) {}

    RunEnding Execute() {
        host_.SetBusyPointer(true);
        try {
            return Stages();
        } catch (const SearchStopped&) {
            return AbandonedEnding();
        } catch (const RunError& error) {
            return ErrorEnding(error.Number(), error.Description());
        } catch (const std::bad_alloc&) {
            return ErrorEnding(kErrorOutOfMemory, "Out of memory");
        } catch (const std::exception& error) {
            return ErrorEnding(kErrorInternal, error.what());
        }
    }

private:
    RunEnding Stages() {
        host_.ShowMainWindow();
        tables_.ClearGluingViews();
        host_.SetProgressVisible(true);

        data_ = RunData{};
        data_.targetValue = params_.negate ? '0' : '1';
        data_.gluingMode = params_.gluingMode;
        if (const auto refusal = RefusalMessage()) {
            host_.ShowMessage(*refusal);
            return AbandonedEnding();
        }
        BuildFunctionLists(table_, data_);
        if (!Minimise(data_, tables_))
            return AbandonedEnding();
        std::optional<RunData> negation;
        if (params_.conjunctiveForms && !(negation = MinimiseNegation()))
            return AbandonedEnding();
        // Written once both passes are through, so a run stopped in either writes nothing.
        WriteResult(data_, bar_);
        if (negation) {
            data_.conjunctiveForms = WriteConjunctiveForms(data_, *negation, bar_);
            data_.resultText += data_.conjunctiveForms->resultText;
        }
        return NormalEnding();
    }

    // The stages from gluing to the choice of the minimal covers, over the lists already in
    // `data`, drawing into `tables`; false when the search was stopped.
    bool Minimise(RunData& data, ProcessTables& tables) {
        GlueTerms(data, tables, host_, bar_, params_, budget_, stop_);
        GroupGluingColumns(data, tables, stop_);
        BuildCoefficientTable(table_, tables.grid31, stop_);
        AbsorbTerms(data, tables, host_, bar_, stop_);
        MarkCoefficientTable(data, tables.grid31, stop_);
        BuildCoverTable(data, tables, stop_);
        LayOutGrid32(tables);
        MarkCoverTable(data, tables, stop_);
        FindCore(data);

        std::vector<CoverRow> fullCovers;
        if (data.openSetCount == 0) {
            fullCovers.emplace_back(data.implicantOutsideCore.size());
            for (std::size_t i = 0; i < data.implicantOutsideCore.size(); ++i) {
                fullCovers.back()[i] = data.implicantOutsideCore[i] ? 0 : 1;
            }
        } else {
            auto searched = SearchMinimalCovers(
                data, host_, bar_,
                {params_.maxListedCovers, params_.tiedSearchWork, params_.stopProgramDelay},
                budget_, stop_);
            if (!searched)
                return false;
            fullCovers = std::move(*searched);
        }
        if (data.openSetCount == 0)
            data.minimalCoverCount = CoverCount(1);
        SelectMinimalCovers(data, fullCovers, host_);
        return true;
    }

    // The second pass: the other target value minimised on tables of its own, for the
    // conjunctive forms; nullopt when the search was stopped. A function the first pass took
    // has sets of both values, so the second pass takes it too.
    std::optional<RunData> MinimiseNegation() {
        RunData negation;
        negation.targetValue = data_.targetValue == '1' ? '0' : '1';
        negation.gluingMode = data_.gluingMode;
        BuildFunctionLists(table_, negation);
        ProcessTables tables;
        if (!Minimise(negation, tables))
            return std::nullopt;
        return negation;
    }

    // The function must take the target value somewhere, and the other value somewhere.
    std::optional<std::string> RefusalMessage() const {
        const SetCounts counts = CountSets(table_, data_.targetValue);
        const int sets = 1 << table_.ArgumentCount();
        if (counts.targetSetCount == 0)
            return MustTakeValueMessage(data_.targetValue);
        if (counts.termSetCount == sets) {
            return MustTakeValueMessage(data_.targetValue == '1' ? '0' : '1');
        }
        return std::nullopt;
    }

    void CloseRun() {
        bar_.SetValue(1);
        host_.SetProgressVisible(false);
        host_.SetBusyPointer(false);
    }

    RunEnding NormalEnding() {
        CloseRun();
        if (!data_.minimalCovers.empty())
            HighlightCover(tables_, data_.minimalCovers.front());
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
    RunData& data_;
    ProcessTables& tables_;
    ProgressBar bar_;
    MemoryBudget budget_;  // shared by every stage
    StopCheck stop_;       // every stage polls it
};

}  // namespace

std::string MustTakeValueMessage(char value) {
    return std::string("Функция должна принимать значение ") + value +
           "\r\nхотя бы  на одном наборе.";
}

RunEnding RunMinimisation(const TruthTable& table, const RunParams& params, RunHost& host,
                          RunData& data, ProcessTables& tables) {
    return Run(table, params, host, data, tables).Execute();
}

}  // namespace bulex
