#include "cli/circuit_json.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>

#include "engine/circuit/run_circuit.h"
#include "engine/circuit/system_circuit.h"
#include "tests/cli/json_netlist.h"
#include "tests/engine/circuit/circuit_cases.h"
#include "tests/engine/circuit/system_cases.h"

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
    EXPECT_EQ(object["output"].toString(), "*g5");
    const QJsonArray gates = object["gates"].toArray();
    ASSERT_EQ(gates.size(), 5);
    EXPECT_EQ(gates[0].toObject(),
              (QJsonObject{{"name", "*g1"}, {"kind", "nand"}, {"inputs", QJsonArray{"X2", "X2"}}}));
    EXPECT_EQ(
        gates[4].toObject(),
        (QJsonObject{{"name", "*g5"}, {"kind", "nand"}, {"inputs", QJsonArray{"*g3", "*g4"}}}));
}

struct JsonCase {
    const char* values;
    Basis basis;
    bool invertedInputs;
    std::vector<std::string> names = {"a", "b", "вход"};
};

class CircuitJsonSimulationTest : public testing::TestWithParam<JsonCase> {};

TEST_P(CircuitJsonSimulationTest, ComputesTheFunctionFromNamesAlone) {
    const JsonCase& c = GetParam();
    const auto run = test::RunWithConjunctiveForms({"", c.values, c.names});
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

INSTANTIATE_TEST_SUITE_P(
    Netlists, CircuitJsonSimulationTest,
    testing::Values(
        JsonCase{"11100111", Basis::AndOrNot, false}, JsonCase{"0-011101", Basis::Nand, false},
        JsonCase{"0-011101", Basis::Nand, true}, JsonCase{"10010110", Basis::Nor, false},
        JsonCase{"00001111", Basis::Nor, false}, JsonCase{"11110000", Basis::AndOrNot, false},
        // The names gates once had: one signal, one name.
        JsonCase{"01101001", Basis::AndOrNot, false, {"g3", "g2", "g1"}},
        JsonCase{"01101001", Basis::Nand, true, {"g3", "g2", "g1"}}));

// A system's outputs, in order with their names, each computing its column from names alone;
// the constants among them as "0" and "1".
TEST(CircuitJsonTest, WritesEveryOutputOfASystem) {
    for (const test::SystemCase& c : test::SystemCases()) {
        SCOPED_TRACE(c.name);
        const FunctionSystem& system = c.system;
        const SystemOutcome outcome = test::MinimisedSystem(system);
        ASSERT_TRUE(outcome.forms && outcome.negation);
        for (const Basis basis : {Basis::AndOrNot, Basis::Nand, Basis::Nor}) {
            const auto circuit = SystemCircuit(system, *outcome.forms, &*outcome.negation, basis);
            ASSERT_TRUE(circuit);
            const QJsonObject object = CircuitObject(circuit->netlist);
            EXPECT_FALSE(object.contains("output"));
            const QJsonArray outputs = object["outputs"].toArray();
            ASSERT_EQ(outputs.size(), system.OutputCount());
            for (unsigned set = 0; set < (1u << system.n); ++set) {
                const std::map<QString, bool> values =
                    test::ValuesByNames(object, system.names, set);
                for (qsizetype o = 0; o < outputs.size(); ++o) {
                    const auto k = static_cast<std::size_t>(o);
                    const QJsonObject output = outputs[o].toObject();
                    EXPECT_EQ(output["name"].toString().toStdString(), system.outputNames[k]);
                    const char value = system.outputs[k][set];
                    if (value != '-') {
                        EXPECT_EQ(values.at(output["signal"].toString()), value == '1')
                            << system.outputNames[k] << " on set " << set;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace bulex::cli
