#include "cli/circuit_json.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>

#include "engine/circuit/run_circuit.h"
#include "tests/cli/json_netlist.h"
#include "tests/engine/circuit/circuit_cases.h"

namespace bulex::cli {
namespace {

QJsonObject CircuitObject(const Netlist& netlist) {
    std::ostringstream out;
    JsonWriter json(out);
    WriteCircuit(json, netlist);
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.str()), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.str();
    return document.object();
}

TEST(CircuitJsonTest, WritesTheNetlistOfTheExample) {
    const auto run = test::Minimise("10001101");  // Fмднф1=(-X2•-X1)V(X3•X1)
    const auto circuit = RunCircuit(run->data, Basis::Nand, 0);
    ASSERT_TRUE(circuit);
    const QJsonObject object = CircuitObject(circuit->netlist);
    EXPECT_EQ(object["basis"].toString(), "nand");
    EXPECT_EQ(object["output"].toString(), "g5");
    const QJsonArray gates = object["gates"].toArray();
    ASSERT_EQ(gates.size(), 5);
    EXPECT_EQ(gates[0].toObject(),
              (QJsonObject{{"name", "g1"}, {"kind", "nand"}, {"inputs", QJsonArray{"X2", "X2"}}}));
    EXPECT_EQ(gates[4].toObject(),
              (QJsonObject{{"name", "g5"}, {"kind", "nand"}, {"inputs", QJsonArray{"g3", "g4"}}}));
}

struct JsonCase {
    const char* values;
    Basis basis;
    bool invertedInputs;
};

class CircuitJsonSimulationTest : public testing::TestWithParam<JsonCase> {};

TEST_P(CircuitJsonSimulationTest, ComputesTheFunctionFromNamesAlone) {
    const JsonCase& c = GetParam();
    const auto run = test::RunWithConjunctiveForms({"", c.values, {"a", "b", "вход"}});
    const auto circuit = RunCircuit(run->data, c.basis, 0, {c.invertedInputs});
    ASSERT_TRUE(circuit);
    const QJsonObject object = CircuitObject(circuit->netlist);
    EXPECT_EQ(object["basis"].toString().toStdString(), BasisKey(c.basis));
    for (unsigned set = 0; set < 8; ++set) {
        if (c.values[set] != '-') {
            EXPECT_EQ(test::SimulateByNames(object, run->data.names, set), c.values[set] == '1')
                << set;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Netlists, CircuitJsonSimulationTest,
                         testing::Values(JsonCase{"11100111", Basis::AndOrNot, false},
                                         JsonCase{"0-011101", Basis::Nand, false},
                                         JsonCase{"0-011101", Basis::Nand, true},
                                         JsonCase{"10010110", Basis::Nor, false},
                                         JsonCase{"00001111", Basis::Nor, false},
                                         JsonCase{"11110000", Basis::AndOrNot, false}));

}  // namespace
}  // namespace bulex::cli
