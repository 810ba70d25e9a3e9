/*
 * Supplies the circuit tests with their parameters, runs and netlists. CircuitCases lists the
 * functions for a parameterised suite, RunWithConjunctiveForms minimises one of them, and
 * CircuitsOf turns the finished run's data into netlists in several bases. The functions are
 * inline so that more than one test source can include them.
 */
#pragma once

// The functions whose minimal forms the circuit tests build, and every circuit of a run: the
// textbook functions and random ones of 1 to 8 arguments, each minimised as F and as its
// negation with the conjunctive forms.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/circuit/netlist_builder.h"
#include "engine/circuit/two_level_form.h"
#include "tests/support/recording_host.h"
#include "tests/support/textbook_functions.h"

namespace bulex::test {

struct CircuitCase {
    // Becomes part of the test's name through CaseName, so it must be unique and, as GoogleTest
    // requires, made of ASCII letters, digits and underscores.
    std::string name;
    std::string values;
    std::vector<std::string> names;  // empty: numbered
    // Asks the run to minimise the negation; values still holds F itself.
    bool negate = false;
};

inline std::vector<CircuitCase> CircuitCases() {
    std::vector<CircuitCase> functions = {
        {"readme", "10001101", {}},
        {"majority3", SymmetricValues(AtLeast(3, 2)), {"a", "b", "c"}},
        {"parity4", SymmetricValues(CounterBit(4, 0)), {}},
        {"exactly2of5", SymmetricValues(Exactly(5, 2)), {}},
        {"adderSum", AdderBit(1, 0, true), {"a", "b", "перенос"}},
        {"adderCarry", AdderBit(1, 1, true), {"a", "b", "перенос"}},
        {"adder2carry", AdderBit(2, 2, false), {}},
        {"greater2", Greater(2), {}},
        {"equal2", Equal(2), {}},
        {"segmentA", SevenSegment('a'), {"D", "C", "B", "A"}},
        {"segmentE", SevenSegment('e'), {}},
        {"oneLiteral", "0011", {}},
        {"negatedLiteral", "10", {}},
        {"oneTerm", "00000010", {}},
        {"counter8bit1", SymmetricValues(CounterBit(8, 1)), {}},
    };
    for (int n = 2; n <= 8; ++n) {
        // Three seeds for each n from 2 to 7 and six for n = 8, which makes 24 random functions.
        for (std::uint64_t seed = 1; seed <= (n < 8 ? 3u : 6u); ++seed) {
            // The generator's seed combines both counters, so it differs for each function: seed 2
            // with n = 5 gives 205.
            functions.push_back(
                {"random" + std::to_string(n) + "_" + std::to_string(seed),
                 RandomValues(n, seed * 100 + static_cast<std::uint64_t>(n), 45, n < 5 ? 20 : 10),
                 {}});
        }
    }
    std::vector<CircuitCase> cases;
    for (const CircuitCase& function : functions) {
        // A function that does not take both values is left out together with its negation.
        if (!TakesBothValues(function.values))
            continue;
        cases.push_back(function);
        CircuitCase negated = function;
        negated.name += "Negated";
        negated.negate = true;
        cases.push_back(std::move(negated));
    }
    return cases;
}

// The caller owns the run and must keep it alive while it uses references into its data.
inline std::unique_ptr<RecordedRun> RunWithConjunctiveForms(const CircuitCase& c) {
    RunParams params;
    params.negate = c.negate;
    params.conjunctiveForms = true;
    params.drawTables = false;
    return Minimise(c.values, params, c.names);
}

struct BuiltCircuit {
    std::string description;
    TwoLevelForm form;
    // Kept so that a test can build a netlist from a changed form with the same settings.
    NetlistOptions options;
    Netlist netlist;
};

// The first few disjunctive forms in the bases И, ИЛИ, НЕ and И-НЕ, the first few conjunctive
// forms in И, ИЛИ, НЕ and ИЛИ-НЕ, each with inverters and with inverted inputs.
inline std::vector<BuiltCircuit> CircuitsOf(const RunData& run) {
    // At most three forms of each kind. A run with three of both gives 3 forms * 2 kinds * 2 bases
    // * 2 input variants = 24 circuits.
    constexpr std::size_t kForms = 3;
    std::vector<BuiltCircuit> circuits;
    const auto build = [&](const TwoLevelForm& form, std::size_t index, Basis basis) {
        for (const bool invertedInputs : {false, true}) {
            const std::string description =
                std::string(form.kind == FormKind::Disjunctive ? "dnf" : "cnf") +
                std::to_string(index + 1) + " " + std::string(BasisKey(basis)) +
                (invertedInputs ? " inverted inputs" : "");
            const NetlistOptions options{invertedInputs};
            circuits.push_back({description, form, options, BuildNetlist(form, basis, options)});
        }
    };
    for (std::size_t index = 0; index < kForms; ++index) {
        // A run may have fewer forms than kForms; the lookup then gives nothing and that index is
        // passed over.
        if (const auto form = DisjunctiveFormOf(run, index)) {
            build(*form, index, Basis::AndOrNot);
            build(*form, index, Basis::Nand);
        }
        if (const auto form = ConjunctiveFormOf(run, index)) {
            build(*form, index, Basis::AndOrNot);
            build(*form, index, Basis::Nor);
        }
    }
    return circuits;
}

inline std::string CaseName(const testing::TestParamInfo<CircuitCase>& info) {
    return info.param.name;
}

}  // namespace bulex::test
