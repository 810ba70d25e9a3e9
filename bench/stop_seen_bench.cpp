// How soon a run sees a stop, in each phase of it: gluing, absorption, the search's phases
// (the tied family, the least cost, the listing, the count), the listing of every form, and a
// system's run. Two ways a stop comes:
//   status-file  the stop program's "cancel" written into the status file, read at the stop
//                check's next tick, as the window's host reads it;
//   told         the window's stop button or Ctrl+C: the host's own flag, and the run's stop
//                listener told at once, as the window's host and the signal watch do.
// The time is from the stop to the first stop question answered with a stop, or to the run's
// end where it ends first (counted in ended_first); counters add the time to the run's end
// and the bar's share at the stop (in the search, 15 % ends the
// tied family, 30 % the least cost, 45 % the listing). Goal: 0.2 s in every phase.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/status_file.h"
#include "engine/minimisation_run.h"
#include "engine/system/system_run.h"
#include "tests/support/recording_host.h"
#include "tests/support/system_families.h"
#include "tests/support/textbook_functions.h"

namespace {

using namespace bulex;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

enum class StopWay { StatusFile, Told };

// When the stop is due: `delay` after the stage label `label` is first shown, after the run
// shows its bar for kRunStart, or after the search writes its count into the status file when
// `label` is empty.
struct Trigger {
    std::string label;
    std::chrono::milliseconds delay;
};
constexpr const char* kRunStart = "(start)";

// A host with a real status file that stops the run once, `trigger` after its moment, on a
// thread of its own.
class StoppingHost : public test::NullHost {
public:
    StoppingHost(StopWay way, Trigger trigger, const std::filesystem::path& directory)
        : way_(way), trigger_(std::move(trigger)), statusFile_(directory) {
        statusFile_.WriteStatusLine("Bulex started");
        stopper_ = std::thread([this] { StopWhenDue(); });
    }
    ~StoppingHost() override {
        RunEnded();
        stopper_.join();
    }

    void SetStageLabel(const std::string& caption) override {
        if (!trigger_.label.empty() && caption == trigger_.label)
            Arm();
    }
    void SetProgressVisible(bool visible) override {
        if (visible && trigger_.label == kRunStart)
            Arm();
    }
    void SetProgress(int minimum, int maximum, int value) override {
        share_ = maximum > minimum ? double(value - minimum) / double(maximum - minimum) : 0;
    }
    bool WriteStatusLine(const std::string& line) override {
        if (trigger_.label.empty() && !line.empty() &&
            std::isdigit(static_cast<unsigned char>(line[0])))
            Arm();
        return statusFile_.WriteStatusLine(line);
    }
    StopAnswer StopRequested() override {
        StopAnswer answer = StopAnswer::Continue;
        if (stopped_) {
            answer = StopAnswer::Stop;
        } else {
            const auto line = statusFile_.ReadStatusLine();
            if (!line)
                return StopAnswer::StatusUnreadable;
            if (*line == StatusFile::kStopLine)
                answer = StopAnswer::Stop;
        }
        if (answer == StopAnswer::Stop && !seen_)
            seen_ = Clock::now();
        return answer;
    }
    void SetStopListener(StopListener* listener) override {
        const std::lock_guard lock(mutex_);
        listener_ = listener;
    }

    void RunEnded() {
        {
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        wake_.notify_all();
    }

    std::optional<Clock::time_point> StopAt() const { return stopAt_; }
    std::optional<Clock::time_point> SeenAt() const { return seen_; }
    double ShareAtStop() const { return shareAtStop_; }

private:
    void Arm() {
        {
            const std::lock_guard lock(mutex_);
            if (armedAt_)
                return;
            armedAt_ = Clock::now();
        }
        wake_.notify_all();
    }

    void StopWhenDue() {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return armedAt_ || ended_; });
        if (ended_)
            return;
        if (wake_.wait_until(lock, *armedAt_ + trigger_.delay, [this] { return ended_; }))
            return;
        shareAtStop_ = share_;
        stopAt_ = Clock::now();
        if (way_ == StopWay::StatusFile) {
            statusFile_.WriteStatusLine(StatusFile::kStopLine);
        } else {
            stopped_ = true;
            if (listener_)
                listener_->StopAsked();
        }
    }

    StopWay way_;
    Trigger trigger_;
    StatusFile statusFile_;
    std::atomic<double> share_ = 0;
    std::atomic<bool> stopped_ = false;
    std::optional<Clock::time_point> seen_;  // the run's thread's
    std::mutex mutex_;
    std::condition_variable wake_;
    StopListener* listener_ = nullptr;          // under mutex_
    std::optional<Clock::time_point> armedAt_;  // under mutex_
    std::optional<Clock::time_point> stopAt_;   // under mutex_, read once the run ended
    double shareAtStop_ = 0;                    // as stopAt_
    bool ended_ = false;                        // under mutex_
    std::thread stopper_;
};

struct Workload {
    const char* name;
    Trigger trigger;
    std::function<void(RunHost&)> run;
};

void RunFunction(const std::string& values, RunParams params, RunHost& host) {
    RunMinimisation(test::TableOf(values), params, host);
}

std::vector<Workload> Workloads() {
    RunParams full;
    full.gluingMode = GluingOutputMode::Full;
    RunParams everyForm;
    everyForm.search.listLimit = 0;
    RunParams noListing;
    noListing.search.listLimit = 0;
    noListing.memoryBudgetBytes = std::size_t{256} << 20;
    const std::string wide = test::SymmetricValues("001111100");
    const std::string listing = test::SymmetricValues("0011100");
    const FunctionSystem system = test::RandomSystem(8, 16, 10, 7);
    const FunctionSystem rom = test::RomSystem(8, 63, 1001);
    return {
        {"gluing", {"Склеивание...", 200ms}, [=](RunHost& h) { RunFunction(wide, full, h); }},
        // Absorption is short for any function: this one's is among the longest, about 10 ms.
        {"absorption",
         {"Поглощение...", 0ms},
         [=](RunHost& h) { RunFunction(test::SymmetricValues("001111000"), full, h); }},
        {"search/start",
         {"", 10ms},
         [=](RunHost& h) { RunFunction(test::kHardFunction, noListing, h); }},
        {"search/0.5s",
         {"", 500ms},
         [=](RunHost& h) { RunFunction(test::kHardFunction, noListing, h); }},
        {"search/2s",
         {"", 2000ms},
         [=](RunHost& h) { RunFunction(test::kHardFunction, noListing, h); }},
        {"search/5s",
         {"", 5000ms},
         [=](RunHost& h) { RunFunction(test::kHardFunction, noListing, h); }},
        {"listing", {"", 1000ms}, [=](RunHost& h) { RunFunction(listing, everyForm, h); }},
        {"system",
         {"", 300ms},
         [=](RunHost& h) { RunSystemMinimisation(system, SystemRunParams{}, h); }},
        // The widest system's gluing and cover table, before its search.
        {"system/start",
         {kRunStart, 0ms},
         [=](RunHost& h) { RunSystemMinimisation(rom, SystemRunParams{}, h); }},
    };
}

void BM_StopSeen(benchmark::State& state, const Workload& workload, StopWay way) {
    const auto directory =
        std::filesystem::temp_directory_path() / ("bulex-stop-seen-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    double seenMs = 0;
    double endMs = 0;
    double share = 0;
    int endedFirst = 0;
    for (auto _ : state) {
        StoppingHost host(way, workload.trigger, directory);
        workload.run(host);
        const auto ended = Clock::now();
        host.RunEnded();
        if (!host.StopAt()) {
            state.SkipWithError("the run ended before the stop");
            break;
        }
        // A run that ends within the tick after the stop never asks again: its end is when the
        // stop takes effect.
        endedFirst += host.SeenAt() ? 0 : 1;
        const std::chrono::duration<double> seen = host.SeenAt().value_or(ended) - *host.StopAt();
        state.SetIterationTime(seen.count());
        seenMs = std::max(seenMs, 1000 * seen.count());
        endMs = std::max(endMs,
                         std::chrono::duration<double, std::milli>(ended - *host.StopAt()).count());
        share = host.ShareAtStop();
    }
    state.counters["seen_ms_max"] = seenMs;
    state.counters["end_ms_max"] = endMs;
    state.counters["bar_pct"] = 100 * share;
    state.counters["ended_first"] = endedFirst;
    std::filesystem::remove_all(directory);
}

void RegisterAll() {
    static const std::vector<Workload> workloads = Workloads();
    for (const Workload& workload : workloads) {
        for (const auto& [name, way] :
             {std::pair{"status-file", StopWay::StatusFile}, std::pair{"told", StopWay::Told}}) {
            benchmark::RegisterBenchmark(
                (std::string("BM_StopSeen/") + workload.name + "/" + name).c_str(), BM_StopSeen,
                workload, way)
                ->UseManualTime()
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
