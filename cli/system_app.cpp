#include "system_app.h"

#include <cassert>
#include <optional>

#include "cli_failure.h"
#include "cli_run_host.h"
#include "engine/circuit/run_circuit.h"
#include "engine/circuit/system_circuit.h"
#include "engine/system/system_run.h"
#include "export/circuit_svg.h"
#include "export/result_lines.h"
#include "export/system_html.h"
#include "export/system_pla.h"
#include "output_streams.h"
#include "run_outputs.h"
#include "system_input.h"
#include "system_report.h"
#include "text_lines.h"

namespace bulex::cli {
namespace {

SystemRunParams ParamsFor(const CliOptions& options) {
    SystemRunParams params;
    params.search.cost = options.cost;
    // Drawn from the outputs' conjunctive forms, those of the negated system.
    params.conjunctiveForms = options.circuit && NeedsConjunctiveForms(options.circuitChoice.basis);
    if (options.memoryLimitMib)
        params.memoryBudgetBytes = *options.memoryLimitMib * kBytesPerMib;
    return params;
}

}  // namespace

int RunSystem(const CliOptions& options, CliStreams streams, const CliProcess& process) {
    const auto halted = [&process] { return process.endRequested() != EndRequest::None; };
    const FunctionSystem system = LoadSystem(options, streams.in);
    if (halted())
        return ExitStatusOf(process.endRequested());
    RunOutputs outputs(streams.out, process);
    const OutputStreams to = OpenOutputs(options, outputs);
    CliRunHost host(halted, process.lendStopListener);
    const SystemOutcome outcome = RunSystemMinimisation(system, ParamsFor(options), host);
    if (const std::optional<int> status =
            StatusBeforeOutputs(process, host, outcome.ending, outcome.refused, streams.err))
        return *status;
    const SystemMinimisation& forms = *outcome.forms;
    std::optional<SystemCircuitOf> circuit;
    if (options.circuit) {
        circuit = SystemCircuit(system, forms, outcome.negation ? &*outcome.negation : nullptr,
                                options.circuitChoice.basis, options.circuitChoice.netlist);
        assert(circuit);  // the negation was minimised for the NOR basis
        *to.circuit << CircuitSvg(*circuit, options.circuitChoice.symbols) << '\n';
    }
    if (to.pla)
        *to.pla << (options.minimal ? SystemPla(system, forms) : SystemTablePla(system));
    if (to.page)
        WriteSystemPage(*to.page, system, forms, options.cost, outcome.negation);
    if (to.usualOutput) {
        std::ostream& out = outputs.StandardOutput();
        if (options.json)
            WriteSystemReport(out, outcome, options.cost, circuit ? &circuit->netlist : nullptr);
        else
            WriteLfLines(out, LocalisedResultText(outcome.resultText));
    }
    outputs.Commit();
    return kExitDone;
}

}  // namespace bulex::cli
