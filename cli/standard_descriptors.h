#pragma once

namespace bulex::cli {

// The standard descriptors that were closed when the program started.
struct ClosedAtStart {
    bool input = false;
    bool output = false;
    bool errors = false;
};

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null, so that no descriptor
// opened later (the signal descriptor, Qt's, a temporary file) takes its place and receives
// what is meant for it; tells which were closed. Call it first in main(), before anything
// opens a file.
ClosedAtStart OpenClosedStandardDescriptors();

}  // namespace bulex::cli
