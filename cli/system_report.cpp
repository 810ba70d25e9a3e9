#include "system_report.h"

#include <cassert>
#include <string_view>

#include "circuit_json.h"
#include "json_report.h"
#include "json_writer.h"

namespace bulex::cli {
namespace {

void TermStrings(JsonWriter& json, const std::vector<Term>& terms, int n) {
    json.BeginArray();
    for (const Term t : terms)
        json.String(TermString(t, n));
    json.EndArray();
}

// The 1-based numbers of the outputs in `outputs`.
void OutputNumbers(JsonWriter& json, OutputSet outputs, int outputCount) {
    json.BeginArray();
    for (int o = 0; o < outputCount; ++o) {
        if (outputs & OutputBit(o))
            json.Int(o + 1);
    }
    json.EndArray();
}

void CoverReport(JsonWriter& json, const FunctionSystem& system, const SystemMinimisation& forms,
                 SystemCost cost) {
    const SystemCover& cover = forms.cover;
    json.BeginObject();
    json.Key("cost");
    json.String(SystemCostKey(cost));
    json.Key("literalCount");
    json.Int(cover.measures.literalCount);
    json.Key("lowerBound");
    if (cover.optimal || !cover.lowerBound)
        json.Null();
    else
        json.Int(*cover.lowerBound);
    json.Key("optimal");
    json.Bool(cover.optimal);
    json.Key("outputs");
    json.BeginArray();
    for (int o = 0; o < system.OutputCount(); ++o) {
        json.BeginObject();
        json.Key("name");
        json.String(system.outputNames[static_cast<std::size_t>(o)]);
        json.Key("terms");
        json.BeginArray();
        for (const int k : cover.outputTerms[static_cast<std::size_t>(o)])
            json.Int(k);
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.Key("price");
    json.Int(cover.measures.price);
    json.Key("termCount");
    json.Int(cover.measures.termCount);
    json.Key("terms");
    TermStrings(json, forms.Terms(), system.n);
    json.EndObject();
}

}  // namespace

void WriteSystemReport(std::ostream& out, const SystemOutcome& outcome, SystemCost cost,
                       const Netlist* circuit) {
    assert(outcome.forms);
    const FunctionSystem& system = outcome.system;
    const SystemMinimisation& forms = *outcome.forms;
    JsonWriter json(out);
    json.BeginObject();
    json.Key("arguments");
    json.Int(system.n);
    if (circuit) {
        json.Key("circuit");
        WriteCircuit(json, *circuit);
    }
    json.Key("core");
    json.BeginArray();
    for (const int c : forms.table.core)
        json.Int(c + 1);
    json.EndArray();
    json.Key("names");
    StringArray(json, system.names);
    json.Key("outputNames");
    StringArray(json, system.outputNames);
    json.Key("primeImplicantOutputs");
    json.BeginArray();
    for (const SystemImplicant& prime : forms.table.primes)
        OutputNumbers(json, prime.outputs, system.OutputCount());
    json.EndArray();
    json.Key("primeImplicants");
    json.BeginArray();
    for (const SystemImplicant& prime : forms.table.primes)
        json.String(TermString(prime.term, system.n));
    json.EndArray();
    json.Key("result");
    LineArray(json, outcome.resultText);
    json.Key("system");
    CoverReport(json, system, forms, cost);
    json.EndObject();
}

}  // namespace bulex::cli
