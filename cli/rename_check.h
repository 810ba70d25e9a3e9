#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace bulex::cli {

// Why a finished file could not be renamed onto `target` (its name, every link followed): a
// name longer than its folder takes, a path longer than the system takes, or, in a sticky
// folder, another user's file that only its owner or the folder's owner may replace. The
// temporary file made beside the target shows none of these, as its name is cut to fit and it
// is new; asked before the run, so that such a target is refused before anything is printed or
// replaced. nullopt where the rename would be allowed; reasons in Russian.
std::optional<std::string> RenameRefusal(const std::filesystem::path& target);

}  // namespace bulex::cli
