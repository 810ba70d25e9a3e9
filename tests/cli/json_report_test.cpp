/*
 * Checks WriteRunReport by parsing its text with QJsonDocument and having Qt write the parsed
 * object again. ReportOf writes and parses, and returns both forms; ExpectQtLayout compares the
 * bytes, while the tests look up single members in the object. The data is filled in by hand in
 * OneCover or comes from RunMinimisation, whose Normal ending is asserted before its data and
 * tables are used. QJsonObject keeps its keys sorted, so the comparison also fixes the order in
 * which the report must write its members.
 */
#include "cli/json_report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>

#include "cli/cli_run_host.h"
#include "engine/minimisation_run.h"
#include "tests/common/test_case_name.h"
#include "tests/support/recording_host.h"

namespace bulex::cli {
namespace {

struct Report {
    std::string text;
    QJsonObject object;
};

Report ReportOf(const RunData& data, const RunTexts& texts, const ProcessTables* tables,
                const AnswerVerdict* check = nullptr) {
    std::ostringstream out;
    WriteRunReport(out, data, texts, tables, check);
    Report report{out.str(), {}};
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(report.text), &error);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. After
    // a parse error the object is empty, so the caller's comparison with the text fails as well.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    report.object = document.object();
    return report;
}

// Whatever the report holds, QJsonDocument writes it with the same bytes.
void ExpectQtLayout(const Report& report) {
    EXPECT_EQ(QJsonDocument(report.object).toJson(QJsonDocument::Indented).toStdString(),
              report.text);
}

// A run's data with one listed cover, as the cover count's cases need it.
RunData OneCover(std::optional<CoverCount> count) {
    // No run stands behind this data: its one listed cover goes with whatever count is given, even
    // one above 2^64.
    RunData data;
    data.n = 2;
    data.names = {"X2", "X1"};
    data.primeImplicants = {Term{0b01, 0b01}};
    data.implicantOutsideCore = {0};
    data.minimalCovers = {{1}};
    data.minimalCoverCount = std::move(count);
    data.minimalComplexity = 1;
    return data;
}

// `member` runs on to the comma and the line end, so a search for it also pins what follows the
// value. For an absent count it spans two lines: the flag must come directly after the null.
struct CountCase {
    const char* label;
    std::optional<CoverCount> count;
    const char* member;  // the member as the text must hold it
};

class CliJsonReportCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CliJsonReportCountTest, CountKeepsEveryDigit) {
    const Report report = ReportOf(OneCover(GetParam().count), {"Fмднф1=(X1)\r\n", ""}, nullptr);
    EXPECT_NE(report.text.find(GetParam().member), std::string::npos) << report.text;
    const bool known = GetParam().count.has_value();
    // The fallback is the opposite of the expected value, so a member that is missing or not a
    // boolean fails here instead of passing by default.
    EXPECT_EQ(report.object["minimalCoverCountKnown"].toBool(!known), known);
    // The count is expected as a string: a reader that holds numbers as doubles keeps about 17
    // significant digits and would lose the final 7 of the third case. Without a count the member
    // must still be there, since isNull is false for a missing one.
    if (known)
        EXPECT_EQ(report.object["minimalCoverCount"].toString().toStdString(),
                  GetParam().count->get_str());
    else
        EXPECT_TRUE(report.object["minimalCoverCount"].isNull());
    ExpectQtLayout(report);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CliJsonReportCountTest,
    ::testing::Values(
        CountCase{"one", CoverCount(1), "\"minimalCoverCount\": \"1\",\n"},
        CountCase{"above 2^64", CoverCount("604483197337600000000"),
                  "\"minimalCoverCount\": \"604483197337600000000\",\n"},
        CountCase{"above 10^33", CoverCount("1000000000000000000000000000000000007"),
                  "\"minimalCoverCount\": \"1000000000000000000000000000000000007\",\n"},
        CountCase{"not counted", std::nullopt,
                  "\"minimalCoverCount\": null,\n    \"minimalCoverCountKnown\": false,\n"}),
    test::ByLabel());

// `values` has one character per input set, so its length is a power of two: 8 for three
// arguments, 32 for five. `names` goes to TableOf as it stands, even when empty.
struct RunCase {
    const char* label;
    const char* values;
    RunParams params;
    std::vector<std::string> names;
};

class CliJsonReportRunTest : public ::testing::TestWithParam<RunCase> {};

// Real runs with their tables: every member and cell in the layout QJsonDocument gives them.
TEST_P(CliJsonReportRunTest, ReportHasQtsLayout) {
    CliRunHost host([] { return false; });
    const RunOutcome outcome = RunMinimisation(test::TableOf(GetParam().values, GetParam().names),
                                               GetParam().params, host);
    ASSERT_EQ(outcome.ending, RunEnding::Normal);
    const RunData& data = outcome.data;
    const ProcessTables& tables = outcome.tables;
    const RunTexts texts{data.resultText, data.gluingLog};
    // A bare nullptr in the list below would have a type of its own, and no common element type
    // could be deduced.
    const ProcessTables* const none = nullptr;
    for (const ProcessTables* withTables : {none, static_cast<const ProcessTables*>(&tables)}) {
        const Report report = ReportOf(data, texts, withTables);
        ExpectQtLayout(report);
        EXPECT_EQ(report.object.contains("tables"), withTables != nullptr);
        // Compared with the covers listed, not with their count: the five-argument case lists 1000
        // of 25434.
        EXPECT_EQ(report.object["minimalCovers"].toArray().size(),
                  static_cast<qsizetype>(data.minimalCovers.size()));
        EXPECT_EQ(report.object["result"].toArray().last().toString().toStdString(),
                  "Сложность: " + std::to_string(data.minimalComplexity));
        // Where a search ran, what settled it: a count per part, or the reasons it gave up.
        ASSERT_EQ(report.object.contains("search"), data.searchStats.has_value());
        if (data.searchStats) {
            const QJsonObject search = report.object["search"].toObject();
            const QString settledBy = search["settledBy"].toString();
            EXPECT_TRUE(settledBy == "tied" || settledBy == "least cost") << report.text;
            EXPECT_EQ(search["parts"].toInt(), static_cast<int>(data.searchStats->parts));
            // A missing count must be explained by at least one reason; where there is a count,
            // the reasons are not looked at.
            EXPECT_TRUE(data.minimalCoverCount.has_value() ||
                        !search["countGaveUp"].toArray().isEmpty());
        }
    }
}

RunParams Negated() {
    RunParams params;
    params.negate = true;
    return params;
}

RunParams FullOutput() {
    RunParams params;
    params.gluingMode = GluingOutputMode::Full;
    return params;
}

// The names to escape hold a quote, a backslash, a tab and a Cyrillic letter, so escapes and UTF-8
// both reach the report through a name.
INSTANTIATE_TEST_SUITE_P(
    Functions, CliJsonReportRunTest,
    ::testing::Values(
        RunCase{"worked example", "11100111", {}, {}},
        RunCase{"negation", "11100111", Negated(), {}},
        RunCase{"full output", "1-10011101-00110", FullOutput(), {}},
        RunCase{"names to escape", "0110", {}, {"\"a\\", "\tб"}},
        // 1 exactly on the sets with two, three or four ones: 25434 minimal forms, 1000 listed.
        RunCase{"symmetric, five arguments", "00010111011111110111111111111110", {}, {}}),
    test::ByLabel());

// The members of the conjunctive forms and of a check fall into Qt's order among the others,
// with nulls where a verdict has no complexity or judges no minimality.
TEST(CliJsonReportCheckTest, ConjunctiveFormsAndACheckHaveQtsLayout) {
    CliRunHost host([] { return false; });
    RunParams params;
    params.conjunctiveForms = true;
    const RunOutcome outcome = RunMinimisation(test::TableOf("11100111"), params, host);
    ASSERT_EQ(outcome.ending, RunEnding::Normal);
    const RunData& data = outcome.data;
    const ProcessTables& tables = outcome.tables;
    const RunTexts texts{data.resultText, data.gluingLog};
    // `nulls` tells whether the verdict leaves its complexity and minimality empty. Both must then
    // be written as null, because a missing member reads as undefined, for which isNull is false.
    const struct {
        AnswerVerdict verdict;
        bool nulls;
    } checks[] = {
        {{false, false, 4, {1, 4, 5}, "Ответ неверен: на наборах 1, 4, 5 …"}, false},
        {{true, std::nullopt, std::nullopt, {}, "Ответ равносилен функции, но …"}, true},
    };
    for (const auto& check : checks) {
        const Report report = ReportOf(data, texts, &tables, &check.verdict);
        ExpectQtLayout(report);
        // The function is 0 on sets 3 and 4 alone, 011 and 100. They differ in every bit, so their
        // two clauses cannot be glued and there is one minimal conjunctive form.
        EXPECT_EQ(report.object["cnfComplexity"], 8);
        EXPECT_EQ(report.object["minimalCnfs"].toArray().size(), 1);
        const QJsonObject object = report.object["check"].toObject();
        EXPECT_EQ(object["complexity"].isNull(), check.nulls);
        EXPECT_EQ(object["minimal"].isNull(), check.nulls);
        EXPECT_EQ(object["differingSets"].toArray().size(),
                  static_cast<qsizetype>(check.verdict.differingSets.size()));
    }
}

}  // namespace
}  // namespace bulex::cli
