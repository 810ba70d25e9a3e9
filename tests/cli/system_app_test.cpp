#include "cli/system_app.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/cli_failure.h"
#include "tests/cli/utf8_arguments.h"

namespace bulex::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunCommand(QStringList args, const std::string& input = "") {
    args.prepend("bulex-cli");
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(Utf8Arguments(args), {in, out, err});
    return {status, out.str(), err.str()};
}

// What --system refuses before any run, with the reason.
TEST(SystemAppTest, RefusesWhatASystemCannotTake) {
    struct Case {
        QStringList args;
        std::string stdinText;
        int status;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--cost", "terms", "--values", "0110"}, "", kExitUsage, "--cost требует --system"},
        {{"--system", "--cost", "letters", "--values", "0110"},
         "",
         kExitUsage,
         "--cost принимает price или terms, а не «letters»"},
        {{"--system", "--negate", "--values", "0110"},
         "",
         kExitUsage,
         "--system несовместим с --negate"},
        {{"--system", "--values", "0110,01"},
         "",
         kExitUsage,
         "--values: в столбце 2 значений 2, в столбце 1 — 4"},
        {{"--system", "--values", "0110,,0001"}, "", kExitUsage, "--values требует 2^n значений"},
        {{"--system", "-"}, "", kExitUsage, "--system требует файла PLA FILE или --values"},
        {{"--system", "--pla", "-"},
         ".i 2\n.o 2\n.ob s s\n11 11\n.e\n",
         kExitUsage,
         "Имя «s» носят несколько выходов."},
        // Each output's form is printed under its name: "S=T" would read as S equal to T.
        {{"--system", "--pla", "-"},
         ".i 2\n.o 2\n.ob S=T C\n11 11\n.e\n",
         kExitUsage,
         "стандартный ввод: .ob: В имени «S=T» есть знак формул «=»"},
        {{"--system", "--pla", "-"},
         ".i 1\n.o 65\n.e\n",
         kExitUsage,
         "стандартный ввод: выходов 65, а в системе их не больше 64"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome outcome = RunCommand(c.args, c.stdinText);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, "");
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
}

// A PLA file's outputs under their .ob names, the shared term marked, the cost line last.
TEST(SystemAppTest, PrintsEveryOutputUnderItsName) {
    const std::string pla = ".i 3\n.o 2\n.ilb a b c\n.ob s t\n011 11\n110 10\n111 10\n101 01\n.e\n";
    const Outcome outcome = RunCommand({"--system", "--pla", "-"}, pla);
    EXPECT_EQ(outcome.status, kExitDone) << outcome.err;
    EXPECT_EQ(outcome.out,
              "s=(a•b)V(-a•b•c)\n"
              "t=(-a•b•c)V(a•-b•c)\n"
              "Общие конъюнкции: (-a•b•c) — s, t\n"
              "Конъюнкций: 3, букв: 8, цена: 12. Минимум по цене доказан.\n");
}

// The report's system: terms as strings in argument order, outputs by index, proved least.
TEST(SystemAppTest, ReportsTheSystemAsJson) {
    const Outcome outcome = RunCommand({"--system", "--json", "--values", "0110,0001"});
    ASSERT_EQ(outcome.status, kExitDone) << outcome.err;
    const QJsonObject report =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    const QJsonObject system = report["system"].toObject();
    EXPECT_EQ(system["cost"].toString(), "price");
    EXPECT_EQ(system["terms"].toArray(), (QJsonArray{"01", "10", "11"}));
    EXPECT_EQ(system["termCount"].toInt(), 3);
    EXPECT_EQ(system["literalCount"].toInt(), 6);
    EXPECT_EQ(system["price"].toInt(), 8);
    EXPECT_TRUE(system["optimal"].toBool());
    EXPECT_TRUE(system["lowerBound"].isNull());
    const QJsonArray outputs = system["outputs"].toArray();
    ASSERT_EQ(outputs.size(), 2);
    EXPECT_EQ(outputs[0].toObject()["name"].toString(), "F1");
    EXPECT_EQ(outputs[0].toObject()["terms"].toArray(), (QJsonArray{0, 1}));
    EXPECT_EQ(outputs[1].toObject()["terms"].toArray(), (QJsonArray{2}));
    EXPECT_EQ(report["primeImplicantOutputs"].toArray().size(),
              report["primeImplicants"].toArray().size());
}

std::string FileText(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The minimised system written as a PLA file reads back as a system of the same forms, and
// the page and the circuit are written with it, in every basis.
TEST(SystemAppTest, WritesTheMinimalPlaThePageAndTheCircuit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string adder =
        ".i 3\n.o 2\n.ilb a b c\n.ob s co\n.type fd\n"
        "001 10\n010 10\n100 10\n111 11\n011 01\n101 01\n110 01\n.e\n";
    for (const char* basis : {"and-or-not", "nand", "nor"}) {
        SCOPED_TRACE(basis);
        const QString minimal = dir.filePath("minimal.pla");
        const QString page = dir.filePath("system.html");
        const QString circuit = dir.filePath("system.svg");
        const Outcome first =
            RunCommand({"--system", "--pla", "-", "--write-pla", minimal, "--minimal", "--html",
                        page, "--circuit", circuit, "--basis", basis},
                       adder);
        ASSERT_EQ(first.status, kExitDone) << first.err;
        const Outcome again = RunCommand({"--system", minimal});
        ASSERT_EQ(again.status, kExitDone) << again.err;
        EXPECT_EQ(again.out, first.out);
        EXPECT_NE(FileText(page).find("Система функций"), std::string::npos);
        const std::string svg = FileText(circuit);
        EXPECT_NE(svg.find(">s<"), std::string::npos);
        EXPECT_NE(svg.find(">co<"), std::string::npos);
    }
}

}  // namespace
}  // namespace bulex::cli
