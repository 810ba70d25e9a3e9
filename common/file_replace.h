#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bulex {

// Replaces the file at `path` by `bytes` in one step: they are written to a new temporary file
// beside it, flushed to the disk and renamed over it, so a reader (or a crash) finds the old
// content or the new, never a part. A symbolic link keeps pointing to the file it names; an
// existing file keeps its permissions. Only a regular file or a new name is written: a target
// that is, or leads to, a device, a FIFO, a directory or an open file of a process
// (/dev/stdout) is refused and left as it is. Returns nullopt on success, else the reason the
// file could not be written, in Russian ("Нет такого файла или каталога"), the old file
// untouched and no temporary file left behind.
std::optional<std::string> ReplaceFileContents(const std::filesystem::path& path,
                                               std::string_view bytes);

}  // namespace bulex
