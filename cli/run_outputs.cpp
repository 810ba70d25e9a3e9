#include "run_outputs.h"

#include <sys/stat.h>

#include <cerrno>

#include "cli_failure.h"
#include "common/error_reason.h"
#include "common/file_replace.h"
#include "descriptor_output.h"
#include "i18n/translation.h"
#include "rename_check.h"

namespace bulex::cli {

// Member order carries the construction: `listed` copies the temporary path before `file` is moved
// from, and `buffer` takes its descriptor from the finished `replacement`.
struct RunOutputs::FileOutput {
    FileOutput(std::string named, FileReplacement file, TemporaryFiles* temporaries,
               std::function<bool()> halted)
        : path(std::move(named)),
          listed(temporaries, file.TemporaryPath().string()),
          replacement(std::move(file)),
          buffer(replacement.Fd(), std::move(halted)),
          stream(&buffer) {}

    std::string path;  // as the command line gave it, for the messages
    // Listed first, so unlisted only after the replacement has removed its file: a signal in
    // between still finds it.
    ListedTemporary listed;
    FileReplacement replacement;
    DescriptorOutput buffer;
    std::ostream stream;
};

namespace {

// The same file, by its name once links are followed or, for names that differ, by its inode.
bool SameFile(const FileReplacement& a, const FileReplacement& b) {
    if (a.Target() == b.Target())
        return true;
    // Two hard links have different names but one device and inode. A target that does not exist
    // yet fails stat, so it can match by name only.
    struct stat first {};
    struct stat second {};
    return ::stat(a.Target().c_str(), &first) == 0 && ::stat(b.Target().c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The reason the stream `out` went bad, in Russian.
std::string WriteFailureReason(const std::ostream& out) {
    // EIO stands in when the stream has another kind of buffer or its descriptor recorded no
    // error.
    const auto* descriptor = dynamic_cast<const DescriptorOutput*>(out.rdbuf());
    return ErrorReason(descriptor && descriptor->Error() != 0 ? descriptor->Error() : EIO);
}

std::string CannotWrite(const std::string& path, const std::string& reason) {
    return WithArguments(BULEX_TR("CliFiles", "нельзя записать %1: %2"), {path, reason});
}

}  // namespace

RunOutputs::RunOutputs(std::ostream& standardOutput, const CliProcess& process)
    : standardOutput_(standardOutput),
      temporaries_(process.temporaries),
      endRequested_(process.endRequested),
      finalEndRequest_(process.finalEndRequest) {}

EndRequest RunOutputs::Requested() const {
    return endRequested_ ? endRequested_() : EndRequest::None;
}

// Defined here because destroying the vector needs the complete FileOutput, which the header only
// declares.
RunOutputs::~RunOutputs() = default;

std::ostream& RunOutputs::File(const std::string& path) {
    FileReplacement::Opened opened = FileReplacement::Open(path);
    if (!opened.replacement && !opened.unfollowedLink.empty())
        throw OutputError(
            WithArguments(BULEX_TR("CliFiles",
                                   "нельзя записать %1: переход по ссылке %2 не выполнен: ссылка "
                                   "лежит в общем каталоге и принадлежит другому пользователю"),
                          {path, opened.unfollowedLink.string()}));
    if (!opened.replacement)
        throw OutputError(CannotWrite(path, opened.refusal));
    if (const std::optional<std::string> refusal = RenameRefusal(opened.replacement->Target()))
        throw OutputError(CannotWrite(path, *refusal));
    for (const auto& file : files_) {
        if (SameFile(file->replacement, *opened.replacement))
            throw UsageError(
                WithArguments(BULEX_TR("CliUsage", "%1 назван как два вывода"), {path}));
    }
    files_.push_back(
        std::make_unique<FileOutput>(path, std::move(*opened.replacement), temporaries_,
                                     [this] { return Requested() != EndRequest::None; }));
    return files_.back()->stream;
}

void RunOutputs::Commit() {
    for (const auto& file : files_) {
        file->stream.flush();
        std::optional<std::string> reason;
        if (!file->stream)
            reason = WriteFailureReason(file->stream);
        else
            reason = file->replacement.Finish();
        if (reason)
            throw WriteFailure(CannotWrite(file->path, *reason));
    }
    standardOutput_.flush();
    auto* descriptor = dynamic_cast<DescriptorOutput*>(standardOutput_.rdbuf());
    if (standardOutput_ && descriptor && !descriptor->Close())
        standardOutput_.setstate(std::ios::badbit);
    if (!standardOutput_)
        throw WriteFailure(
            WithArguments(BULEX_TR("CliFiles", "нельзя записать стандартный вывод: %1"),
                          {WriteFailureReason(standardOutput_)}));
    const EndRequest request = finalEndRequest_ ? finalEndRequest_() : Requested();
    if (request == EndRequest::Interrupt || request == EndRequest::Terminate)
        throw WriteFailure(BULEX_TR(
            "CliFiles", "получен запрос на завершение до того, как файлы переименованы на место"));
    for (const auto& file : files_) {
        if (const std::optional<std::string> reason = file->replacement.Install())
            throw WriteFailure(CannotWrite(file->path, *reason));
    }
}

}  // namespace bulex::cli
