#include "pla_writer.h"

#include <algorithm>
#include <cassert>

namespace bulex {
namespace {

// `names` as a keyword's line, when every one reads back.
void AppendNamesLine(std::string& text, std::string_view keyword,
                     const std::vector<std::string>& names) {
    if (!std::all_of(names.begin(), names.end(),
                     [](const std::string& name) { return IsPlaName(name); }))
        return;
    text += keyword;
    for (const std::string& name : names)
        text += " " + name;
    text += "\n";
}

}  // namespace

bool IsPlaName(std::string_view name) {
    return !name.empty() && name.find_first_of(" \t") == std::string_view::npos;
}

std::string PlaFileText(std::string_view comment, const std::vector<std::string>& names,
                        const std::vector<std::string>& outputNames, std::string_view type,
                        const std::vector<PlaCube>& cubes) {
    std::string text;
    if (!comment.empty())
        text += "# " + std::string(comment) + "\n";
    text += ".i " + std::to_string(names.size()) + "\n";
    text += ".o " + std::to_string(outputNames.size()) + "\n";
    AppendNamesLine(text, ".ilb", names);
    AppendNamesLine(text, ".ob", outputNames);
    text += ".type " + std::string(type) + "\n";
    text += ".p " + std::to_string(cubes.size()) + "\n";
    for (const PlaCube& cube : cubes)
        text += cube.inputs + " " + cube.outputs + "\n";
    text += ".e\n";
    return text;
}

std::string PlaInputPlane(Term term, int n) {
    std::string inputs = TermString(term, n);
    std::replace(inputs.begin(), inputs.end(), 'x', '-');
    return inputs;
}

std::string TablePla(const TruthTable& table, std::string_view outputName) {
    const int n = table.ArgumentCount();
    std::vector<PlaCube> cubes;
    for (int set = 0; set < (1 << n); ++set) {
        const std::string& value = table.Value(set);
        if (value == "1" || value == "-")
            cubes.push_back({PlaInputPlane(SetTerm(n, set), n), value});
    }
    return PlaFileText({}, table.HeaderNames(), {std::string(outputName)}, "fd", cubes);
}

std::string MinimalFormPla(const RunData& run, std::size_t coverIndex,
                           const std::vector<std::string>& names, std::string_view outputName) {
    assert(coverIndex < run.minimalCovers.size());
    assert(static_cast<int>(names.size()) == run.n);
    const bool negated = run.targetValue != '1';
    const CoverRow& members = run.minimalCovers[coverIndex];
    std::vector<PlaCube> cubes;
    for (std::size_t i = 0; i < members.size() && i < run.primeImplicants.size(); ++i) {
        if (members[i])
            cubes.push_back({PlaInputPlane(run.primeImplicants[i], run.n), negated ? "0" : "1"});
    }
    // The form's formula names the arguments as the run did.
    const bool sameNames = names == run.names && coverIndex < run.coverItems.size();
    const std::string comment = sameNames ? run.coverItems[coverIndex] : std::string();
    return PlaFileText(comment, names, {std::string(outputName)}, negated ? "r" : "f", cubes);
}

}  // namespace bulex
