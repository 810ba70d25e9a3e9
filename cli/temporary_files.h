#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace bulex::cli {

// The temporary files the program has open beside its targets, so that a signal that ends it
// while the main thread cannot leaves none of them behind. Safe to use from any thread.
class TemporaryFiles {
public:
    void Add(const std::string& path);
    void Remove(const std::string& path);
    // Unlinks every file still listed and forgets them.
    void RemoveAll();

private:
    std::mutex mutex_;
    std::vector<std::string> paths_;
};

// Lists one temporary file for as long as it lives.
class ListedTemporary {
public:
    ListedTemporary(TemporaryFiles* files, std::string path)
        : files_(files), path_(std::move(path)) {
        if (files_)
            files_->Add(path_);
    }
    ~ListedTemporary() {
        if (files_)
            files_->Remove(path_);
    }
    ListedTemporary(const ListedTemporary&) = delete;
    ListedTemporary& operator=(const ListedTemporary&) = delete;

private:
    TemporaryFiles* files_;
    std::string path_;
};

}  // namespace bulex::cli
