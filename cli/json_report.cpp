#include "json_report.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "circuit_json.h"
#include "engine/cover_count.h"
#include "engine/search/search_params.h"
#include "engine/term.h"
#include "json_writer.h"
#include "text_lines.h"

namespace bulex::cli {

void LineArray(JsonWriter& json, std::string_view text) {
    json.BeginArray();
    ForEachLine(text, [&json](std::string_view line) { json.String(line); });
    json.EndArray();
}

namespace {

// The 1-based numbers of the entries equal to `flag`.
void NumbersWhere(JsonWriter& json, const std::vector<std::uint8_t>& flags, std::uint8_t flag) {
    json.BeginArray();
    // With flag 0 the flags 0, 1, 0 give [1, 3]; with flag 1 they give [2]. No match leaves an
    // empty array.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == flag)
            json.Int(static_cast<std::int64_t>(i) + 1);
    }
    json.EndArray();
}

// The cells of `grid` in row-major order for which `write` wrote something; `write` returns
// whether it did.
template <class Write>
void CellArray(JsonWriter& json, const Grid& grid, Write write) {
    json.BeginArray();
    for (int row = 0; row < grid.Rows(); ++row) {
        // A cell is left out simply because write puts nothing into json for it; the loop looks at
        // no result.
        for (int col = 0; col < grid.Cols(); ++col)
            write(row, col);
    }
    json.EndArray();
}

// The colWidth member precedes cols because "W" sorts before "s". Row and column numbers are
// written from 0, unlike the implicant numbers.
void GridReport(JsonWriter& json, const Grid& grid) {
    json.BeginObject();
    json.Key("background");
    CellArray(json, grid, [&](int row, int col) {
        if (const Rgb colour = grid.Background(row, col); colour != kDefaultColour) {
            json.BeginArray();
            json.Int(row);
            json.Int(col);
            json.Int(ColourValue(colour));
            json.EndArray();
        }
    });
    json.Key("colWidth");
    json.BeginArray();
    // Columns without a width still get a null, so that an entry's position remains its column
    // number.
    for (int col = 0; col < grid.Cols(); ++col) {
        if (const std::optional<int> width = grid.ColWidth(col))
            json.Int(*width);
        else
            json.Null();
    }
    json.EndArray();
    json.Key("cols");
    json.Int(grid.Cols());
    json.Key("fixedCols");
    json.Int(grid.FixedCols());
    json.Key("fixedRows");
    json.Int(grid.FixedRows());
    json.Key("rows");
    json.Int(grid.Rows());
    json.Key("struck");
    CellArray(json, grid, [&](int row, int col) {
        if (grid.Struck(row, col)) {
            json.BeginArray();
            json.Int(row);
            json.Int(col);
            json.EndArray();
        }
    });
    json.Key("text");
    json.BeginArray();
    for (int row = 0; row < grid.Rows(); ++row) {
        json.BeginArray();
        for (int col = 0; col < grid.Cols(); ++col)
            json.String(grid.Text(row, col));
        json.EndArray();
    }
    json.EndArray();
    json.EndObject();
}

void CheckReport(JsonWriter& json, const AnswerVerdict& check) {
    json.BeginObject();
    json.Key("complexity");
    // Tests whether a value is present, not what it is: a complexity of 0 is written as 0, not as
    // null.
    if (check.complexity)
        json.Int(*check.complexity);
    else
        json.Null();
    json.Key("differingSets");
    json.BeginArray();
    for (const int set : check.differingSets)
        json.Int(set);
    json.EndArray();
    json.Key("equivalent");
    json.Bool(check.equivalent);
    json.Key("minimal");
    // Three outcomes are kept apart: true, false, and null when there is no judgement. The
    // condition asks only for presence, so a present false is still written as false.
    if (check.minimal)
        json.Bool(*check.minimal);
    else
        json.Null();
    json.Key("verdict");
    json.String(check.text);
    json.EndObject();
}

void TablesReport(JsonWriter& json, const ProcessTables& tables) {
    // Holds pointers into tables rather than copies, as the grids can be large; they are used only
    // within this call.
    std::vector<std::pair<std::string_view, const Grid*>> grids;
    for (const ProcessView& view : ProcessTables::Views()) {
        // The view stores pointers to members, which are applied to tables here; each view
        // contributes a gluing grid and a cover grid.
        grids.emplace_back(view.gluingName, &(tables.*view.gluing));
        grids.emplace_back(view.coverName, &(tables.*view.cover));
    }
    // Members in ascending keys, as QJsonObject keeps them: Grid32 before grid31.
    std::sort(grids.begin(), grids.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    json.BeginObject();
    for (const auto& [name, grid] : grids) {
        json.Key(name);
        GridReport(json, *grid);
    }
    json.EndObject();
}

// What settled the search, for a reader who wants to know why a count is missing or a run slow.
// The names are the report's own: they stay as readers of earlier reports know them.
void SearchReport(JsonWriter& json, const SearchStats& stats) {
    const auto reasons = [&json](const std::vector<GiveUpReason>& gaveUp) {
        json.BeginArray();
        for (const GiveUpReason reason : gaveUp)
            json.String(GiveUpName(reason));
        json.EndArray();
    };
    const auto countedName = [](CountedBy way) {
        switch (way) {
            case CountedBy::Family:
                return "family";
            case CountedBy::Listing:
                return "listing";
            case CountedBy::Frontier:
                return "frontier";
            case CountedBy::Branching:
                return "branching";
            case CountedBy::None:
                break;
        }
        return "none";
    };
    json.BeginObject();
    json.Key("countGaveUp");
    reasons(stats.countGaveUp);
    json.Key("countedBy");
    json.BeginArray();
    for (const CountedBy way : stats.countedBy)
        json.String(countedName(way));
    json.EndArray();
    json.Key("largestPartRows");
    json.Int(stats.largestRows);
    json.Key("parts");
    json.Int(static_cast<std::int64_t>(stats.parts));
    json.Key("settledBy");
    json.String(stats.settledBy == SettledBy::Tied ? "tied" : "least cost");
    json.Key("solverCalls");
    json.Int(stats.solverCalls);
    json.Key("tiedGaveUp");
    reasons(stats.tiedGaveUp);
    json.EndObject();
}

}  // namespace

void WriteRunReport(std::ostream& out, const RunData& data, const RunTexts& texts,
                    const ProcessTables* tables, const AnswerVerdict* check,
                    const Netlist* circuit) {
    JsonWriter json(out);
    json.BeginObject();
    json.Key("arguments");
    json.Int(data.n);
    if (check) {
        json.Key("check");
        CheckReport(json, *check);
    }
    if (circuit) {
        json.Key("circuit");
        WriteCircuit(json, *circuit);
    }
    if (data.conjunctiveForms) {
        json.Key("cnfComplexity");
        json.Int(data.conjunctiveForms->complexity);
    }
    json.Key("combinationTotal");
    if (data.combinationTotal)
        json.Double(*data.combinationTotal);
    else
        json.Null();
    json.Key("complexity");
    json.Int(data.minimalComplexity);
    json.Key("core");
    NumbersWhere(json, data.implicantOutsideCore, 0);
    json.Key("freeImplicantCount");
    json.Int(data.freeImplicantCount);
    json.Key("gluingMode");
    json.Int(static_cast<int>(data.gluingMode));
    json.Key("log");
    LineArray(json, texts.log);
    if (data.conjunctiveForms) {
        json.Key("minimalCnfs");
        StringArray(json, data.conjunctiveForms->items);
    }
    // Digits, since JSON readers hold numbers as doubles and would lose those above 2^53.
    json.Key("minimalCoverCount");
    if (data.minimalCoverCount)
        json.String(CountText(*data.minimalCoverCount));
    else
        json.Null();
    json.Key("minimalCoverCountKnown");
    json.Bool(data.minimalCoverCount.has_value());
    json.Key("minimalCovers");
    json.BeginArray();
    for (const CoverRow& cover : data.minimalCovers)
        NumbersWhere(json, cover, 1);
    json.EndArray();
    json.Key("names");
    StringArray(json, data.names);
    json.Key("openSetCount");
    json.Int(data.openSetCount);
    json.Key("primeImplicants");
    json.BeginArray();
    std::string term;
    for (const Term implicant : data.primeImplicants) {
        term.clear();
        AppendTermString(term, implicant, data.n);
        json.String(term);
    }
    json.EndArray();
    json.Key("result");
    LineArray(json, texts.result);
    if (data.searchStats) {
        json.Key("search");
        SearchReport(json, *data.searchStats);
    }
    if (tables) {
        json.Key("tables");
        TablesReport(json, *tables);
    }
    json.Key("target");
    json.String(std::string_view(&data.targetValue, 1));
    json.EndObject();
}

}  // namespace bulex::cli
