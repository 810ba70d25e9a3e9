#pragma once

// Shared fixtures of the engine tests: a RunHost that records every call, truth tables from
// literal value strings, and small readers of grids and logs.

#include <cassert>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grid.h"
#include "engine/memory_budget.h"
#include "engine/minimisation_run.h"
#include "engine/process_tables.h"
#include "engine/progress_bar.h"
#include "engine/run_data.h"
#include "engine/run_host.h"
#include "engine/run_params.h"
#include "engine/stage_context.h"
#include "engine/stop_check.h"
#include "engine/term.h"
#include "engine/truth_table.h"

namespace bulex::test {

inline const std::string kCrLf = "\r\n";

struct ProgressState {
    int minimum = 0;
    int maximum = 0;
    int value = 0;
    friend bool operator==(const ProgressState&, const ProgressState&) = default;
};

// Records what a run does to the windows, the status file and the stop program. The status
// file answers from `statusScript` in order, then `statusDefault` for every further read.
class RecordingHost : public RunHost {
public:
    // Configuration.
    std::deque<std::optional<std::string>> statusScript;
    std::optional<std::string> statusDefault = std::string("Bulex started");
    bool stopProgramStarts = true;
    bool statusWritable = true;

    // Records.
    std::vector<std::string> messages;
    std::vector<ProgressState> progress;
    std::optional<ProgressState> progressAtHide;
    bool progressVisible = false;
    bool busy = false;
    std::vector<bool> busyHistory;
    std::vector<std::string> stageLabels;
    std::vector<std::string> statusWrites;
    int statusReads = 0;
    int stopProgramCalls = 0;
    int mainWindowShows = 0;
    // What the run's stop check lent, while it lives.
    StopListener* stopListener = nullptr;
    // The calls that matter for ordering, one word each: "busy", "idle", "show", "hide",
    // "message", "write:<line>", "read", "start".
    std::vector<std::string> events;

    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        events.push_back("message");
    }
    void SetBusyPointer(bool on) override {
        busy = on;
        busyHistory.push_back(on);
        events.push_back(on ? "busy" : "idle");
    }
    void ShowMainWindow() override { ++mainWindowShows; }
    void SetProgressVisible(bool visible) override {
        if (!visible && !progress.empty())
            progressAtHide = progress.back();
        progressVisible = visible;
        events.push_back(visible ? "show" : "hide");
    }
    void SetProgress(int minimum, int maximum, int value) override {
        progress.push_back({minimum, maximum, value});
    }
    void SetStageLabel(const std::string& caption) override { stageLabels.push_back(caption); }
    bool WriteStatusLine(const std::string& line) override {
        statusWrites.push_back(line);
        events.push_back("write:" + line);
        return statusWritable;
    }
    // The status file's next line, as the window's host reads it.
    StopAnswer StopRequested() override {
        ++statusReads;
        events.push_back("read");
        std::optional<std::string> line = statusDefault;
        if (!statusScript.empty()) {
            line = statusScript.front();
            statusScript.pop_front();
        }
        if (!line)
            return StopAnswer::StatusUnreadable;
        return *line == "cancel" ? StopAnswer::Stop : StopAnswer::Continue;
    }
    void SetStopListener(StopListener* listener) override { stopListener = listener; }
    bool StartStopProgram() override {
        ++stopProgramCalls;
        events.push_back("start");
        return stopProgramStarts;
    }

    std::optional<std::string> LastStatusWrite() const {
        if (statusWrites.empty())
            return std::nullopt;
        return statusWrites.back();
    }
};

// A host that does nothing and is never asked to stop.
class NullHost : public RunHost {
public:
    void ShowMessage(const std::string&) override {}
    void SetBusyPointer(bool) override {}
    void SetProgressVisible(bool) override {}
    void SetProgress(int, int, int) override {}
    void SetStageLabel(const std::string&) override {}
    bool WriteStatusLine(const std::string&) override { return true; }
    StopAnswer StopRequested() override { return StopAnswer::Continue; }
    bool StartStopProgram() override { return true; }
};

// What a run gives its stages, for tests that call them one by one: a recording host, a bar,
// the default budget and a stop check; set `params` before the stage runs.
struct StageHarness {
    RecordingHost host;
    ProgressBar bar{host};
    RunParams params;
    MemoryBudget budget{RunParams{}.memoryBudgetBytes};
    StopCheck stop{host};
    StageContext context{host, bar, budget, stop, params};
};

// A truth table from its value column: values[s] is the value of set s ('0', '1' or '-'),
// so the length is 2^n. Numbered names unless `names` is given.
inline TruthTable TableOf(std::string_view values, std::vector<std::string> names = {}) {
    int n = 0;
    while ((std::size_t{1} << n) < values.size())
        ++n;
    assert(n >= 1 && n <= 8 && (std::size_t{1} << n) == values.size());
    if (names.empty())
        names = NumberedNames(n);
    TruthTable table = BuildTruthTable(n, names);
    for (int set = 0; set < (1 << n); ++set) {
        table.SetValue(set, std::string(1, values[static_cast<std::size_t>(set)]));
    }
    return table;
}

// The term of a term string such as "01x1".
inline Term TermOf(std::string_view symbols) {
    const int n = static_cast<int>(symbols.size());
    Term t;
    for (int j = 1; j <= n; ++j) {
        const char c = symbols[static_cast<std::size_t>(j - 1)];
        if (c == 'x')
            continue;
        t.mask |= ArgumentBit(n, j);
        if (c == '1')
            t.value |= ArgumentBit(n, j);
    }
    return t;
}

inline std::vector<std::string> TermStrings(const std::vector<Term>& terms, int n) {
    std::vector<std::string> strings;
    for (Term t : terms)
        strings.push_back(TermString(t, n));
    return strings;
}

// Lines of a text whose every line ends with CR LF; a bare CR or LF, or a last line without
// its end, shows up as a line containing "<bad line end>".
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(kCrLf, start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (end == std::string::npos || line.find_first_of("\r\n") != std::string::npos) {
            lines.push_back("<bad line end>" + line);
            break;
        }
        lines.push_back(std::move(line));
        start = end + 2;
    }
    return lines;
}

// Texts of column `col` in rows `firstRow`..Rows()-1, trailing empty cells dropped.
inline std::vector<std::string> ColumnTexts(const Grid& grid, int col, int firstRow = 1) {
    std::vector<std::string> texts;
    if (col >= grid.Cols())
        return texts;
    for (int row = firstRow; row < grid.Rows(); ++row)
        texts.push_back(grid.Text(row, col));
    while (!texts.empty() && texts.back().empty())
        texts.pop_back();
    return texts;
}

// Texts of row `row` in columns `firstCol`..Cols()-1.
inline std::vector<std::string> RowTexts(const Grid& grid, int row, int firstCol = 0) {
    std::vector<std::string> texts;
    if (row >= grid.Rows())
        return texts;
    for (int col = firstCol; col < grid.Cols(); ++col)
        texts.push_back(grid.Text(row, col));
    return texts;
}

// Strike flags of rows `firstRow`..Rows()-1 of one column, as a string of '1' and '0'.
inline std::string StruckColumn(const Grid& grid, int col, int firstRow = 1) {
    std::string flags;
    if (col >= grid.Cols())
        return flags;
    for (int row = firstRow; row < grid.Rows(); ++row)
        flags += grid.Struck(row, col) ? '1' : '0';
    return flags;
}

// One whole run with its own host, data and tables; configure `host` before Execute.
struct RecordedRun {
    RecordingHost host;
    RunData data;
    ProcessTables tables;
    RunEnding ending = RunEnding::Normal;
    bool refused = false;

    RunEnding Execute(const TruthTable& table, const RunParams& params = {}) {
        RunOutcome outcome = RunMinimisation(table, params, host, std::move(tables));
        ending = outcome.ending;
        refused = outcome.refused;
        data = std::move(outcome.data);
        tables = std::move(outcome.tables);
        return ending;
    }
};

inline std::unique_ptr<RecordedRun> Minimise(std::string_view values, RunParams params = {},
                                             std::vector<std::string> names = {}) {
    auto run = std::make_unique<RecordedRun>();
    run->Execute(TableOf(values, std::move(names)), params);
    return run;
}

inline RunParams Negated(RunParams params = {}) {
    params.negate = true;
    return params;
}

inline RunParams FullOutput(RunParams params = {}) {
    params.gluingMode = GluingOutputMode::Full;
    return params;
}

}  // namespace bulex::test
