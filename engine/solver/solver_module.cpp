#include "solver_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <variant>

namespace bulex {
namespace {

std::string ExecutableFolder() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        throw SolverModuleMissing(
            "cannot find the solver module: the program's own path is unknown");
    const std::string executable(path.data(), static_cast<std::size_t>(length));
    return executable.substr(0, executable.rfind('/'));
}

// The table, or the reason it is missing.
std::variant<const SolverEntry*, std::string> Load() {
    std::string path;
    try {
        path = SolverModulePath();
    } catch (const SolverModuleMissing& missing) {
        return std::string(missing.what());
    }
    // Every symbol bound now: a module that lacks one fails here, not in the middle of a run.
    void* const module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr)
        return "cannot load the solver module: " + std::string(dlerror());
    void* const entry = dlsym(module, kSolverEntrySymbol);
    if (entry == nullptr)
        return "the solver module " + path + " is not this program's: " + std::string(dlerror());
    const auto* const table = reinterpret_cast<decltype(&BulexSolverEntry)>(entry)();
    return table;
}

}  // namespace

std::string SolverModulePath() {
    return ExecutableFolder() + "/" + BULEX_SOLVER_MODULE;
}

const SolverEntry& LoadedSolver() {
    // Loaded once, by whichever thread asks first; a module that is missing stays missing.
    static const std::variant<const SolverEntry*, std::string> loaded = Load();
    if (const auto* const reason = std::get_if<std::string>(&loaded))
        throw SolverModuleMissing(*reason);
    return *std::get<const SolverEntry*>(loaded);
}

}  // namespace bulex
