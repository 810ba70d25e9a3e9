#pragma once

#include <exception>
#include <new>

#include "run_error.h"
#include "run_outcome.h"
#include "search_monitor.h"

namespace bulex {

// Not a failure of the run's own: a fault of the program, shown as any failure is.
inline constexpr int kErrorInternal = 51;

// Runs a run's `stages` and turns what they throw into the run's ending, in the one place
// where that happens: a stop into `stopped()`; a RunError, a spent memory or any other failure
// into `failed(number, description)`.
template <typename Stages, typename Stopped, typename Failed>
RunEnding GuardedEnding(Stages stages, Stopped stopped, Failed failed) {
    try {
        return stages();
    } catch (const SearchStopped&) {
        return stopped();
    } catch (const RunError& error) {
        return failed(error.Number(), error.Description());
    } catch (const std::bad_alloc&) {
        return failed(kErrorOutOfMemory, "Out of memory");
    } catch (const std::exception& error) {
        return failed(kErrorInternal, error.what());
    }
}

}  // namespace bulex
