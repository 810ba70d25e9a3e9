#pragma once

#include <QObject>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/system/system_run.h"
#include "system_table_model.h"

namespace bulex::ui {

// The system of functions the windows show: its outputs (values and names, in the table model
// over them, of the arguments the function's document gives) and its last normal run. Every
// change goes through here and is announced by the signal of its kind; the system window and
// the system's circuit observe them, the main window's import sets the outputs here.
class SystemDocument : public QObject {
    Q_OBJECT

public:
    explicit SystemDocument(QObject* parent = nullptr);

    const FunctionSystem& System() const { return model_.System(); }
    const SystemTableModel& Model() const { return model_; }
    // The model a view shows; the system changes only through the document.
    QAbstractItemModel* ModelToShow() { return &model_; }

    // --- the outputs ---
    // The arguments in force: another count rebuilds every output to "0" and drops the last
    // run; the same count and names change nothing.
    void SetArguments(int n, std::vector<std::string> names);
    // Every output replaced (see SystemTableModel::SetOutputs).
    void SetOutputs(std::vector<std::string> values, std::vector<std::string> names);
    bool AddOutput();
    bool RemoveOutput(int output);
    // Why `name` cannot name `output`, or nullopt once it does.
    std::optional<std::string> RenameOutput(int output, const std::string& name);
    void SetValue(int set, int output, char value);
    void SetOutputValues(int output, std::string_view values);
    // The output whose header stands in bold; what the window acts on, not the system.
    void MarkOutput(int output) { model_.SetMarkedOutput(output); }

    // --- the run ---
    // The last run, when it ended normally; nullopt before it, during a run, after any other
    // ending and after a rebuild.
    const std::optional<SystemOutcome>& LastRun() const { return lastRun_; }
    // The last run minimised the system now in the table.
    bool RunOfSystem() const;
    // A run starts: the last one's results no longer stand.
    void BeginRun();
    // A run has ended with `outcome`; kept when it ended normally with its forms.
    void TakeRun(SystemOutcome outcome);

signals:
    // Values, outputs (added, removed, renamed, replaced) or arguments changed.
    void systemChanged();
    // A run started or ended, or a rebuild dropped its results.
    void systemRunChanged();

private:
    SystemTableModel model_;
    std::optional<SystemOutcome> lastRun_;
};

}  // namespace bulex::ui
