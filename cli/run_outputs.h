#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "end_request.h"

namespace bulex::cli {

// The outputs of one run, written as a set: each file to a temporary file beside it while it
// is produced, standard output after them, and the files renamed into place only once all of
// them, standard output included, were written. A failure of any leaves every old file as it
// was; so does a run that ends without Commit().
class RunOutputs {
public:
    // The process's `endRequested` is asked before each write: once the process is asked to
    // end, nothing more is written. Its `finalEndRequest`, where it has one, is asked in its
    // place just before the renames, and makes the request it gives the last that counts.
    RunOutputs(std::ostream& standardOutput, const CliProcess& process);
    ~RunOutputs();
    RunOutputs(const RunOutputs&) = delete;
    RunOutputs& operator=(const RunOutputs&) = delete;

    // The stream of the file at `path`, its temporary file created now and its final name
    // checked, so that a target that cannot be written or renamed into place is refused before
    // the run (an OutputError). The same file named twice is a usage error.
    std::ostream& File(const std::string& path);
    std::ostream& StandardOutput() { return standardOutput_; }

    // Writes every file through to the disk, then standard output, then renames the files
    // into place. Throws a WriteFailure naming the first output that failed, or when a signal
    // came before the renames; a reader of standard output gone once all of it was written
    // costs nothing, and so does a signal that comes during the renames.
    void Commit();

private:
    struct FileOutput;

    EndRequest Requested() const;

    std::ostream& standardOutput_;
    TemporaryFiles* temporaries_;
    std::function<EndRequest()> endRequested_;
    std::function<EndRequest()> finalEndRequest_;
    std::vector<std::unique_ptr<FileOutput>> files_;
};

}  // namespace bulex::cli
