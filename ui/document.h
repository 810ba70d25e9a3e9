#pragma once

#include <QObject>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/process_tables.h"
#include "engine/run_data.h"
#include "engine/run_outcome.h"
#include "naming_state.h"
#include "system_document.h"
#include "truth_table_model.h"

namespace bulex::ui {

// What the windows show, in one place: the function (the count, the values in the table model,
// the naming and the header names, the sets a check marked), the last run's results (its data,
// the process tables, whether it ended normally since the last rebuild), the cover chosen of
// them, and the system of functions (its own part, whose arguments are the count and the header
// names). Every change goes through here and is announced once, by the signal of its kind; the
// windows observe the signals and redraw themselves, none pushes into another.
class Document : public QObject {
    Q_OBJECT

public:
    explicit Document(QObject* parent = nullptr);

    // --- the function ---
    int ArgumentCount() const { return argumentCount_; }
    const NamingState& Naming() const { return naming_; }
    const TruthTableModel& Model() const { return model_; }
    const TruthTable& Table() const { return model_.Table(); }
    // The model a view shows; the values change only through the document.
    QAbstractItemModel* ModelToShow() { return &model_; }
    // The names of the table's arguments, in the order of its columns.
    std::vector<std::string> ArgumentNames() const { return model_.Table().HeaderNames(); }

    // A new table of n arguments, every value 0, the last run's results gone. `selected` is the
    // naming option shown: typed names stay only under it and for their own count, else
    // numbered names take their place and Rebuild says so.
    bool Rebuild(int n, ArgumentNaming selected);
    void SetValue(int set, std::string value);
    // Every value, one character each, set 0 first.
    void SetValues(std::string_view values);
    // The sets a checked answer gets wrong, marked in the table and the map; none clears them.
    void MarkSets(const std::vector<int>& sets);

    // --- the naming ---
    void UseNumbered();
    void UseLetters();
    // The typed `names` (one to eight) name the arguments; another count rebuilds the table.
    void UseTyped(const std::vector<std::string>& names);
    // Typed names stay as they are: a file's names text that is empty.
    void KeepTyped() { naming_.KeepTyped(); }

    // --- the run ---
    const RunData& Data() const { return runData_; }
    const ProcessTables& Tables() const { return processTables_; }
    // The last run ended normally and no rebuild came since; values typed afterwards are caught
    // by RunOfTable.
    bool RunValid() const { return runValid_; }
    // The last run ended normally and minimised the function now in the table.
    bool RunOfTable() const;
    // A run works: from BeginRun until TakeRun.
    bool Running() const { return running_; }
    // A run starts: the last one's results no longer stand, its gluing views are emptied.
    void BeginRun();
    // A run has ended with `outcome`; when normally, its first cover is the chosen one.
    void TakeRun(RunOutcome outcome);

    // --- the chosen cover ---
    // The cover shown highlighted, while the last run's covers are there to choose from.
    std::optional<std::size_t> ChosenCover() const;
    // Cover `index` of the last run is highlighted in its cover tables; nothing without a valid
    // run, for an index out of its range, or for the cover chosen already.
    void ChooseCover(int index);

    // --- the system ---
    // The system of functions over the table's arguments, which it takes at every change.
    const SystemDocument& System() const { return system_; }
    SystemDocument& System() { return system_; }

signals:
    // The values, or the whole table rebuilt (the count, the names and the values anew).
    void functionChanged();
    // The arguments' names, the count and the values as they were.
    void namingChanged();
    // The sets a check marked, alone.
    void marksChanged();
    // A run started or ended, or a rebuild took its results: data, tables and validity anew.
    void runChanged();
    // Another cover of the same run chosen.
    void chosenCoverChanged();

private:
    // The naming in force written into the table's header.
    void WriteHeaderNames();
    // The system takes the count and the names in force.
    void GiveSystemArguments();

    int argumentCount_ = 0;
    NamingState naming_;
    TruthTableModel model_;
    ProcessTables processTables_;
    RunData runData_;
    bool runValid_ = false;
    bool running_ = false;
    std::optional<std::size_t> chosenCover_;
    SystemDocument system_;
};

}  // namespace bulex::ui
