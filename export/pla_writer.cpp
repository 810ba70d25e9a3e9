#include "pla_writer.h"

#include <algorithm>
#include <cassert>

namespace bulex {
namespace {

struct Cube {
    std::string inputs;  // "01-1", argument 1 first
    char output = '1';
};

std::string PlaText(const std::string& comment, const std::vector<std::string>& names,
                    std::string_view outputName, const char* type, const std::vector<Cube>& cubes) {
    std::string text;
    if (!comment.empty())
        text += "# " + comment + "\n";
    text += ".i " + std::to_string(names.size()) + "\n.o 1\n";
    if (std::all_of(names.begin(), names.end(), IsPlaName)) {
        text += ".ilb";
        for (const std::string& name : names)
            text += " " + name;
        text += "\n";
    }
    if (IsPlaName(outputName))
        text += ".ob " + std::string(outputName) + "\n";
    text += std::string(".type ") + type + "\n";
    text += ".p " + std::to_string(cubes.size()) + "\n";
    for (const Cube& cube : cubes)
        text += cube.inputs + " " + cube.output + "\n";
    text += ".e\n";
    return text;
}

// The term's positions as PLA inputs: "x" (absent) becomes "-".
std::string CubeInputs(Term term, int n) {
    std::string inputs = TermString(term, n);
    std::replace(inputs.begin(), inputs.end(), 'x', '-');
    return inputs;
}

}  // namespace

bool IsPlaName(std::string_view name) {
    return !name.empty() && name.find_first_of(" \t") == std::string_view::npos;
}

std::string TablePla(const TruthTable& table, std::string_view outputName) {
    const int n = table.ArgumentCount();
    std::vector<Cube> cubes;
    for (int set = 0; set < (1 << n); ++set) {
        const std::string& value = table.Value(set);
        if (value == "1" || value == "-")
            cubes.push_back({CubeInputs(SetTerm(n, set), n), value.front()});
    }
    return PlaText({}, table.HeaderNames(), outputName, "fd", cubes);
}

std::string MinimalFormPla(const RunData& run, std::size_t coverIndex,
                           const std::vector<std::string>& names, std::string_view outputName) {
    assert(coverIndex < run.minimalCovers.size());
    assert(static_cast<int>(names.size()) == run.n);
    const bool negated = run.targetValue != '1';
    const CoverRow& members = run.minimalCovers[coverIndex];
    std::vector<Cube> cubes;
    for (std::size_t i = 0; i < members.size() && i < run.primeImplicants.size(); ++i) {
        if (members[i])
            cubes.push_back({CubeInputs(run.primeImplicants[i], run.n), negated ? '0' : '1'});
    }
    // The form's formula names the arguments as the run did.
    const bool sameNames = names == run.names && coverIndex < run.coverItems.size();
    const std::string comment = sameNames ? run.coverItems[coverIndex] : std::string();
    return PlaText(comment, names, outputName, negated ? "r" : "f", cubes);
}

}  // namespace bulex
