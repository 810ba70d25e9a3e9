/*
 * Keeps a mutex-guarded list of temporary paths, so whichever thread ends the process can unlink
 * those still listed.
 */
#include "temporary_files.h"

#include <unistd.h>

#include <algorithm>

namespace bulex::cli {

void TemporaryFiles::Add(const std::string& path) {
    const std::lock_guard lock(mutex_);
    paths_.push_back(path);
}

void TemporaryFiles::Remove(const std::string& path) {
    const std::lock_guard lock(mutex_);
    const auto found = std::find(paths_.begin(), paths_.end(), path);
    // The path may be gone already, once RemoveAll() has cleared the list.
    if (found != paths_.end())
        paths_.erase(found);
}

void TemporaryFiles::RemoveAll() {
    const std::lock_guard lock(mutex_);
    for (const std::string& path : paths_)
        ::unlink(path.c_str());
    paths_.clear();
}

}  // namespace bulex::cli
