#include "document.h"

#include "engine/cover_highlight.h"
#include "engine/karnaugh_map.h"
#include "engine/truth_table.h"

namespace bulex::ui {

Document::Document(QObject* parent) : QObject(parent) {}

bool Document::Rebuild(int n, ArgumentNaming selected) {
    runValid_ = false;
    chosenCover_.reset();
    runData_.gluingLog.clear();
    processTables_.Clear();
    argumentCount_ = n;
    const bool typedGaveWay = naming_.Rebuild(n, selected);
    model_.Reset(BuildTruthTable(n, naming_.NamesOf(n)));
    emit runChanged();
    emit functionChanged();
    GiveSystemArguments();
    return typedGaveWay;
}

void Document::SetValue(int set, std::string value) {
    model_.SetValue(set, std::move(value));
    emit functionChanged();
}

void Document::SetValues(std::string_view values) {
    model_.SetValues(values);
    emit functionChanged();
}

void Document::MarkSets(const std::vector<int>& sets) {
    if (sets.empty() && model_.MarkedSets().empty())
        return;
    model_.MarkSets(sets);
    emit marksChanged();
}

void Document::WriteHeaderNames() {
    const std::vector<std::string> names = naming_.NamesOf(argumentCount_);
    for (int i = 1; i <= argumentCount_; ++i)
        model_.SetHeaderName(i, names[static_cast<std::size_t>(i - 1)]);
    emit namingChanged();
    GiveSystemArguments();
}

void Document::GiveSystemArguments() {
    if (argumentCount_ >= 1)
        system_.SetArguments(argumentCount_, ArgumentNames());
}

void Document::UseNumbered() {
    naming_.UseNumbered(argumentCount_);
    WriteHeaderNames();
}

void Document::UseLetters() {
    naming_.UseLetters(argumentCount_);
    WriteHeaderNames();
}

void Document::UseTyped(const std::vector<std::string>& names) {
    naming_.UseTyped(names);
    const int k = static_cast<int>(names.size());
    if (k != argumentCount_)
        Rebuild(k, ArgumentNaming::Typed);
    else
        WriteHeaderNames();
}

bool Document::RunOfTable() const {
    return runValid_ && RunValues(runData_) == TableValues(model_.Table());
}

void Document::BeginRun() {
    running_ = true;
    runValid_ = false;
    chosenCover_.reset();
    runData_.gluingLog.clear();
    processTables_.ClearGluingViews();
    emit runChanged();
}

void Document::TakeRun(RunOutcome outcome) {
    running_ = false;
    runData_ = std::move(outcome.data);
    processTables_ = std::move(outcome.tables);
    runValid_ = outcome.Normal();
    // The run has highlighted its first cover already.
    chosenCover_.reset();
    if (runValid_ && !runData_.coverItems.empty())
        chosenCover_ = 0;
    emit runChanged();
}

std::optional<std::size_t> Document::ChosenCover() const {
    return runValid_ ? chosenCover_ : std::nullopt;
}

void Document::ChooseCover(int index) {
    if (!runValid_ || index < 0 || static_cast<std::size_t>(index) >= runData_.minimalCovers.size())
        return;
    const auto cover = static_cast<std::size_t>(index);
    if (chosenCover_ == cover)
        return;
    chosenCover_ = cover;
    HighlightCover(processTables_, runData_.minimalCovers[cover]);
    emit chosenCoverChanged();
}

}  // namespace bulex::ui
