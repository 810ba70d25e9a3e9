#include "cli_app.h"

#include <exception>
#include <new>
#include <optional>

#include "answer_check.h"
#include "cli_failure.h"
#include "cli_options.h"
#include "cli_run_host.h"
#include "common/version.h"
#include "engine/circuit/run_circuit.h"
#include "engine/minimisation_run.h"
#include "export/circuit_svg.h"
#include "export/pla_writer.h"
#include "export/process_html.h"
#include "function_input.h"
#include "i18n/language_choice.h"
#include "i18n/translation.h"
#include "output_streams.h"
#include "run_output.h"
#include "run_outputs.h"
#include "system_app.h"
#include "text_lines.h"

namespace bulex::cli {
namespace {

constexpr const char* kProgram = "bulex-cli";

RunParams ParamsFor(const CliOptions& options) {
    RunParams params;
    params.negate = options.negate;
    params.conjunctiveForms =
        options.cnf || (options.circuit && NeedsConjunctiveForms(options.circuitChoice.basis));
    params.search.listLimit = options.maxForms;
    params.gluingMode = options.fullGluing ? GluingOutputMode::Full : GluingOutputMode::Short;
    // Only the page and the JSON tables show them.
    params.drawTables = options.tables || options.html.has_value();
    if (options.memoryLimitMib)
        params.memoryBudgetBytes = *options.memoryLimitMib * kBytesPerMib;
    return params;
}

void WriteProcessPage(std::ostream& out, const RunOutcome& outcome, const CliOptions& options) {
    WriteProcessHtml(out, {outcome.data, outcome.tables, outcome.data.gluingLog,
                           outcome.data.resultText, 0, options.circuitChoice});
}

// The circuit of the first minimal form in the basis asked for.
Circuit FirstCircuit(const RunData& run, const CircuitChoice& choice) {
    std::optional<Circuit> circuit = DrawnCircuitOf(run, choice.basis, 0, choice.netlist).circuit;
    if (!circuit)
        throw CliFailure(kExitRunError,
                         WithArguments(BULEX_TR("CliMessages",
                                                "--circuit: прогон не дал минимальной формы, "
                                                "которую можно нарисовать в базисе %1"),
                                       {BasisKey(choice.basis)}),
                         false);
    return std::move(*circuit);
}

int Run(const CliOptions& options, CliStreams streams, const CliProcess& process) {
    if (options.system)
        return RunSystem(options, streams, process);
    const auto halted = [&process] { return process.endRequested() != EndRequest::None; };
    const CliFunction function = LoadFunction(options, streams.in);
    if (halted())
        return ExitStatusOf(process.endRequested());
    const TruthTable table = BuildTable(function);
    RunOutputs outputs(streams.out, process);
    const OutputStreams to = OpenOutputs(options, outputs);
    if (options.printValues) {
        if (to.pla)
            *to.pla << TablePla(table, function.outputName);
        if (to.usualOutput)
            outputs.StandardOutput() << function.values << '\n';
        outputs.Commit();
        return kExitDone;
    }
    // Read before the run, so that an answer with a fault costs no minimisation.
    std::optional<Formula> answer;
    if (options.check)
        answer = ReadAnswer(*options.check, function.names);
    CliRunHost host(halted, process.lendStopListener);
    const RunParams params = ParamsFor(options);
    RunOutcome outcome = RunMinimisation(table, params, host);
    std::optional<AnswerVerdict> verdict;
    if (answer && outcome.Normal() && !halted()) {
        // The report's values stay as scripts have read them, whatever the language.
        std::optional<LanguageScope> reportLanguage;
        if (options.json)
            reportLanguage.emplace(Language::Russian);
        CheckOutcome checked = CheckAnswer(*answer, table, params, outcome.data, host);
        outcome.ending = checked.ending;
        verdict = std::move(checked.verdict);
    }

    if (const std::optional<int> status =
            StatusBeforeOutputs(process, host, outcome.ending, outcome.refused, streams.err))
        return *status;
    std::optional<Circuit> circuit;
    if (options.circuit)
        circuit = FirstCircuit(outcome.data, options.circuitChoice);
    if (to.pla) {
        *to.pla << (options.minimal
                        ? MinimalFormPla(outcome.data, 0, function.names, function.outputName)
                        : TablePla(table, function.outputName));
    }
    if (to.page)
        WriteProcessPage(*to.page, outcome, options);
    if (circuit)
        *to.circuit << CircuitSvg(*circuit, options.circuitChoice.symbols) << '\n';
    if (to.usualOutput) {
        WriteRunOutput(outputs.StandardOutput(), options, outcome.data, outcome.tables,
                       {outcome.data.resultText, outcome.data.gluingLog},
                       verdict ? &*verdict : nullptr, circuit ? &circuit->netlist : nullptr);
    }
    outputs.Commit();
    return kExitDone;
}

// Runs `run`, and gives the status of a failure it throws; an end the process was asked for
// outranks whatever failed because of it.
template <class Body>
int Guarded(CliStreams streams, const CliProcess& process, Body run) {
    const auto asked = [&]() -> std::optional<int> {
        const EndRequest request = process.endRequested();
        if (request == EndRequest::None)
            return std::nullopt;
        if (request == EndRequest::OutputClosed)
            streams.err << kProgram << ": " << OutputClosedMessage() << '\n';
        return ExitStatusOf(request);
    };
    try {
        const int status = run();
        // Done means every output was written whole: a reader gone since then lost nothing.
        if (status == kExitDone && process.endRequested() == EndRequest::OutputClosed)
            return status;
        return asked().value_or(status);
    } catch (const CliFailure& failure) {
        if (const std::optional<int> status = asked())
            return *status;
        streams.err << kProgram << ": " << failure.what() << '\n';
        if (failure.PointToHelp())
            streams.err << WithArguments(BULEX_TR("CliUsage", "Подробнее: «%1 --help»."),
                                         {kProgram})
                        << '\n';
        return failure.ExitStatus();
    } catch (const std::bad_alloc&) {
        // Outside the run's budget, as in it: the machine's memory is spent.
        streams.err << BULEX_TR("RunError", "Ошибка 7:\nНедостаточно памяти\n");
        return kExitRunError;
    } catch (const std::exception& e) {
        // The run catches its own failures; anything else is a fault of this program.
        streams.err << kProgram << ": "
                    << WithArguments(BULEX_TR("CliMessages", "внутренняя ошибка: %1"), {e.what()})
                    << '\n';
        return kExitRunError;
    }
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, CliStreams streams,
           const CliProcess& process) {
    if (process.systemLanguage)
        UseLanguage(*process.systemLanguage);
    return Guarded(streams, process, [&] {
        if (const std::optional<Language> language = LanguageOption(arguments))
            UseLanguage(*language);
        const CommandLine commandLine = ParseCommandLine(arguments);
        // Every action ends by printing: with nowhere to print, none is worth doing.
        if (process.outputClosed)
            throw WriteFailure(
                BULEX_TR("CliFiles", "нельзя записать стандартный вывод: он закрыт"));
        switch (commandLine.action) {
            case CliAction::Help:
                streams.out << commandLine.helpText;
                break;
            case CliAction::Version:
                streams.out << kProgram << ' ' << kVersion << '\n';
                break;
            case CliAction::Run:
                return Run(commandLine.options, streams, process);
        }
        RunOutputs(streams.out, CliProcess{}).Commit();
        return kExitDone;
    });
}

}  // namespace bulex::cli
