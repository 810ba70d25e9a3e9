#include "system_document.h"

namespace bulex::ui {
namespace {

bool SameSystem(const FunctionSystem& a, const FunctionSystem& b) {
    return a.n == b.n && a.names == b.names && a.outputNames == b.outputNames &&
           a.outputs == b.outputs;
}

}  // namespace

SystemDocument::SystemDocument(QObject* parent) : QObject(parent) {}

void SystemDocument::SetArguments(int n, std::vector<std::string> names) {
    if (n == System().n && names == System().names)
        return;
    const bool rebuilt = n != System().n;
    model_.SetArguments(n, std::move(names));
    emit systemChanged();
    if (rebuilt && lastRun_) {
        // A rebuilt table: the last run no longer belongs to it.
        lastRun_.reset();
        emit systemRunChanged();
    }
}

void SystemDocument::SetOutputs(std::vector<std::string> values, std::vector<std::string> names) {
    model_.SetOutputs(std::move(values), std::move(names));
    emit systemChanged();
}

bool SystemDocument::AddOutput() {
    if (!model_.AddOutput())
        return false;
    emit systemChanged();
    return true;
}

bool SystemDocument::RemoveOutput(int output) {
    if (!model_.RemoveOutput(output))
        return false;
    emit systemChanged();
    return true;
}

std::optional<std::string> SystemDocument::RenameOutput(int output, const std::string& name) {
    std::optional<std::string> refused = model_.RenameOutput(output, name);
    if (!refused)
        emit systemChanged();
    return refused;
}

void SystemDocument::SetValue(int set, int output, char value) {
    model_.SetValue(set, output, value);
    emit systemChanged();
}

void SystemDocument::SetOutputValues(int output, std::string_view values) {
    model_.SetOutputValues(output, values);
    emit systemChanged();
}

bool SystemDocument::RunOfSystem() const {
    return lastRun_ && SameSystem(lastRun_->system, System());
}

void SystemDocument::BeginRun() {
    lastRun_.reset();
    emit systemRunChanged();
}

void SystemDocument::TakeRun(SystemOutcome outcome) {
    if (outcome.Normal() && outcome.forms)
        lastRun_ = std::move(outcome);
    else
        lastRun_.reset();
    emit systemRunChanged();
}

}  // namespace bulex::ui
