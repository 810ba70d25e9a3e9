#include "cli_app.h"

#include <exception>

#include "answer_check.h"
#include "cli_failure.h"
#include "cli_options.h"
#include "cli_run_host.h"
#include "common/file_replace.h"
#include "export/pla_writer.h"
#include "export/process_html.h"
#include "common/version.h"
#include "engine/minimisation_run.h"
#include "function_input.h"
#include "run_output.h"
#include "text_lines.h"

namespace bulex::cli {
namespace {

constexpr const char* kProgram = "bulex-cli";
constexpr const char* kStandardOutput = "-";

RunParams ParamsFor(const CliOptions& options) {
    RunParams params;
    params.negate = options.negate;
    params.conjunctiveForms = options.cnf;
    params.search.listLimit = options.maxForms;
    params.gluingMode = options.fullGluing ? GluingOutputMode::Full : GluingOutputMode::Short;
    // Only the page and the JSON tables show them.
    params.drawTables = options.tables || options.html.has_value();
    if (options.memoryLimitMib)
        params.memoryBudgetBytes = *options.memoryLimitMib * kBytesPerMib;
    return params;
}

std::string ProcessPage(const RunOutcome& outcome) {
    return ProcessHtml(
        {outcome.data, outcome.tables, outcome.data.gluingLog, outcome.data.resultText});
}

// The files asked for are written before anything is printed: a failure then leaves standard
// output empty, as any failure does.
void WriteOutputFile(const std::string& path, const std::string& bytes) {
    if (const std::optional<std::string> reason = ReplaceFileContents(path, bytes))
        throw OutputError("cannot write " + path + ": " + *reason);
}

// The exit status of a run that has ended.
int StatusOf(const RunOutcome& outcome, bool interrupted) {
    if (interrupted)
        return kExitInterrupted;
    switch (outcome.ending) {
        case RunEnding::Normal:
            return kExitDone;
        case RunEnding::Abandoned:
            return outcome.refused ? kExitRefused : kExitInterrupted;
        case RunEnding::Error:
            return kExitRunError;
    }
    return kExitRunError;
}

int Run(const CliOptions& options, CliStreams streams,
        const std::function<bool()>& interruptRequested) {
    const CliFunction function = LoadFunction(options, streams.in);
    const TruthTable table = BuildTable(function);
    if (options.printValues) {
        if (options.writePla)
            WriteOutputFile(*options.writePla, TablePla(table));
        streams.out << function.values << '\n';
        return kExitDone;
    }
    // Read before the run, so that an answer with a fault costs no minimisation.
    std::optional<Formula> answer;
    if (options.check)
        answer = ReadAnswer(*options.check, function.names);
    CliRunHost host(interruptRequested);
    const RunParams params = ParamsFor(options);
    RunOutcome outcome = RunMinimisation(table, params, host);
    std::optional<AnswerVerdict> verdict;
    if (answer && outcome.Normal() && !interruptRequested()) {
        CheckOutcome checked = CheckAnswer(*answer, table, params, outcome.data, host);
        outcome.ending = checked.ending;
        verdict = std::move(checked.verdict);
    }

    for (const std::string& message : host.Messages())
        streams.err << JoinLines(SplitLines(message));
    const int status = StatusOf(outcome, interruptRequested());
    if (status != kExitDone)
        return status;
    if (options.writePla) {
        WriteOutputFile(*options.writePla, options.minimal
                                               ? MinimalFormPla(outcome.data, 0, function.names)
                                               : TablePla(table));
    }
    if (options.html == kStandardOutput) {
        streams.out << ProcessPage(outcome);
        return status;
    }
    if (options.html)
        WriteOutputFile(*options.html, ProcessPage(outcome));
    WriteRunOutput(streams.out, options, outcome.data, outcome.tables,
                   {outcome.data.resultText, outcome.data.gluingLog},
                   verdict ? &*verdict : nullptr);
    return status;
}

}  // namespace

int RunCli(const QStringList& arguments, CliStreams streams,
           std::function<bool()> interruptRequested) {
    try {
        const CommandLine commandLine = ParseCommandLine(arguments);
        switch (commandLine.action) {
            case CliAction::Help:
                streams.out << commandLine.helpText;
                return kExitDone;
            case CliAction::Version:
                streams.out << kProgram << ' ' << kVersion << '\n';
                return kExitDone;
            case CliAction::Run:
                break;
        }
        return Run(commandLine.options, streams, interruptRequested);
    } catch (const CliFailure& failure) {
        streams.err << kProgram << ": " << failure.what() << '\n';
        if (failure.PointToHelp())
            streams.err << "Try '" << kProgram << " --help' for more information.\n";
        return failure.ExitStatus();
    } catch (const std::exception& e) {
        // The run catches its own failures; anything else is a fault of this program.
        streams.err << kProgram << ": internal error: " << e.what() << '\n';
        return kExitRunError;
    }
}

}  // namespace bulex::cli
