#include "cover_search_stage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cover_complexity.h"
#include "double_text.h"
#include "i18n/translation.h"
#include "search/cover_search.h"
#include "stop_check.h"

namespace bulex {

namespace {

constexpr int kStopProgramThreshold = 10;

// The search's window of the run's bar, moved at every read of the status file. A phase that
// tells nothing for a read still moves the bar a little towards its own end, so that a long
// phase never shows a standing bar; the bar never goes back and never passes what the phase
// at work may fill.
class SearchBar {
public:
    SearchBar(ProgressBar& bar, StopCheck& stop) : bar_(bar), stop_(stop) {
        // The bounds first: they are shown with the value, and a first value against the last
        // stage's bounds would show a share of its own that the search's steps then wait for.
        bar_.SetMinimum(1);
        bar_.SetMaximum(kSteps + 1);
        bar_.SetValue(1);
        stop_.SetOnCheck([this] { Show(); });
    }
    ~SearchBar() { stop_.SetOnCheck(nullptr); }
    SearchBar(const SearchBar&) = delete;
    SearchBar& operator=(const SearchBar&) = delete;

    void Hear(SearchShare share) {
        if (share.done > heard_) {
            heard_ = share.done;
            told_ = true;
        }
        phaseEnd_ = std::max(phaseEnd_, share.phaseEnd);
    }

    void Show() {
        const double before = done_;
        if (told_)
            done_ = std::max(done_, heard_);
        // A share told in steps finer than the bar's still moves it by at least one step.
        const double least = told_ ? kLeast : std::max((phaseEnd_ - before) * kCreep, kLeast);
        if (done_ < before + least && before < phaseEnd_)
            done_ = std::max(done_, std::min(phaseEnd_, before + least));
        told_ = false;
        bar_.SetValue(1 + static_cast<int>(std::lround(done_ * kSteps)));
    }

private:
    // The host's bar has as many steps: the search's window shows every step of its own.
    static constexpr int kSteps = ProgressBar::kHostSteps;
    // A read without news moves a hundredth of what the phase has left, and at least two
    // steps: a phase of minutes moves at every read for the first of them.
    static constexpr double kCreep = 0.01;
    static constexpr double kLeast = 2.0 / kSteps;

    ProgressBar& bar_;
    StopCheck& stop_;
    double heard_ = 0;
    double done_ = 0;
    double phaseEnd_ = 0;
    bool told_ = false;
};

// The candidate with the core added, as flags over the prime implicants.
CoverRow FullCover(const RunData& data, const std::vector<int>& positions) {
    CoverRow row(data.primeImplicants.size(), 0);
    std::vector<std::size_t> implicantOfPosition;
    for (std::size_t i = 0; i < data.implicantOutsideCore.size(); ++i) {
        if (data.implicantOutsideCore[i]) {
            implicantOfPosition.push_back(i);
        } else {
            row[i] = 1;
        }
    }
    for (const int p : positions)
        row[implicantOfPosition[static_cast<std::size_t>(p)]] = 1;
    return row;
}

CoverQuestion QuestionOf(const RunData& data) {
    const bool withCore =
        std::any_of(data.implicantOutsideCore.begin(), data.implicantOutsideCore.end(),
                    [](std::uint8_t outside) { return outside == 0; });
    return MakeCoverQuestion(data.freeImplicants, data.reducedMatrix, data.openSetCount, withCore);
}

// The status line and the stop program before the search, and the "k:" line.
void OpenSearch(RunData& data, const StageContext& context) {
    RunHost& host = context.host;
    const int k = data.freeImplicantCount;
    if (k > kStopProgramThreshold) {
        WriteStatus(host, std::to_string(k));  // also replaces a stale stop request
        context.stop.StartStopProgramAfter(context.params.search.stopProgramDelay);
    } else if (host.StopRequested() == StopAnswer::Stop) {
        // Pressed after an earlier run had ended: this search was never asked to stop.
        WriteStatus(host, "finished");
    }
    const double total = std::ldexp(1.0, k) - 1;
    data.combinationTotal = total;
    data.gluingLog += "-----\r\nk:" + FormatDouble(total) + "\r\n";
}

}  // namespace

std::optional<std::vector<CoverRow>> SearchCandidateCovers(RunData& data,
                                                           const StageContext& context) {
    OpenSearch(data, context);
    data.searchStats.emplace();
    MemoryBudget& budget = context.budget;
    SearchResult result;
    try {
        SearchBar bar(context.bar, context.stop);
        result = SearchCovers(QuestionOf(data), context.params.search,
                              {context.stop, budget, [&bar](SearchShare s) { bar.Hear(s); }});
        bar.Show();
        context.stop.Check();
    } catch (const SearchStopped&) {
        return std::nullopt;
    }
    data.searchStats = std::move(result.stats);
    data.minimalCoverCount = result.count;
    // Each listed cover becomes a row over every prime implicant, which may take many times
    // its size: charged as it is made, the listed one given back.
    std::vector<CoverRow> fullCovers;
    budget.Charge(result.listed.size() * sizeof(CoverRow));
    fullCovers.reserve(result.listed.size());
    for (auto& positions : result.listed) {
        budget.Charge(CoverRowBytes(data.primeImplicants.size()));
        fullCovers.push_back(FullCover(data, positions));
        budget.Release(ListedCoverBytes(positions.size()));
        std::vector<int>().swap(positions);
    }
    return fullCovers;
}

bool FindMinimalCovers(RunData& data, const StageContext& context) {
    std::vector<CoverRow> fullCovers;
    if (data.openSetCount == 0) {
        // The core covers everything: it is the one cover, and nothing is searched.
        fullCovers.emplace_back(data.implicantOutsideCore.size());
        for (std::size_t i = 0; i < data.implicantOutsideCore.size(); ++i)
            fullCovers.back()[i] = data.implicantOutsideCore[i] ? 0 : 1;
        data.minimalCoverCount = CoverCount(1);
    } else {
        auto searched = SearchCandidateCovers(data, context);
        if (!searched)
            return false;
        fullCovers = std::move(*searched);
    }
    SelectMinimalCovers(data, std::move(fullCovers), context.host);
    return true;
}

void SelectMinimalCovers(RunData& data, std::vector<CoverRow> fullCovers, MessageSink& messages) {
    std::vector<int> complexities;
    for (const auto& row : fullCovers) {
        ComplexityTally tally;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (row[i])
                tally.Add(data.primeImplicants[i]);
        }
        complexities.push_back(tally.Value());
    }
    data.minimalCovers.clear();
    const auto least = MinimumOf(complexities, static_cast<int>(complexities.size()), messages);
    if (!least)
        return;
    data.minimalComplexity = *least;
    for (std::size_t c = 0; c < fullCovers.size(); ++c) {
        if (complexities[c] == *least)
            data.minimalCovers.push_back(std::move(fullCovers[c]));
    }
}

std::optional<int> MinimumOf(const std::vector<int>& values, int count, MessageSink& messages) {
    if (count < 1) {
        messages.ShowMessage(
            BULEX_TR("RunError",
                     "Ошибка при нахождении минимума:\r\nМассив не содержит ни одного элемента"));
        return std::nullopt;
    }
    int minimum = values[0];
    for (int i = 1; i < count; ++i) {
        if (values[static_cast<std::size_t>(i)] < minimum)
            minimum = values[static_cast<std::size_t>(i)];
    }
    return minimum;
}

}  // namespace bulex
