#include "answer_check.h"

#include "cli_failure.h"
#include "engine/formula_parser.h"
#include "engine/karnaugh_map.h"

namespace bulex::cli {

Formula ReadAnswer(const std::string& text, const std::vector<std::string>& names) {
    FormulaParse parse = ParseFormula(text, names);
    if (!parse.formula)
        throw InputError("--check: " + parse.error.message);
    return std::move(*parse.formula);
}

CheckOutcome CheckAnswer(const Formula& answer, const TruthTable& table, const RunParams& params,
                         const RunData& run, RunHost& host) {
    const AnswerComparison comparison = CompareAnswer(answer, TableValues(table));
    LeastComplexities least = LeastComplexitiesOf(run);
    CheckOutcome outcome;
    if (NeedsLeastComplexity(comparison, least)) {
        // The disjunctive forms of the value the run did not take give the missing kind.
        RunParams other = params;
        other.negate = run.targetValue == '1';
        other.conjunctiveForms = false;
        other.search.listLimit = 1;
        other.drawTables = false;
        const RunOutcome otherRun = RunMinimisation(table, other, host);
        outcome.ending = otherRun.ending;
        if (otherRun.Normal()) {
            const LeastComplexities found = LeastComplexitiesOf(otherRun.data);
            least.disjunctive = least.disjunctive ? least.disjunctive : found.disjunctive;
            least.conjunctive = least.conjunctive ? least.conjunctive : found.conjunctive;
        }
    }
    // The printed forms are the negation's where the run minimised it.
    outcome.verdict = JudgeAnswer(
        comparison, least, run.targetValue == '0' ? ShownForms::Negation : ShownForms::Function);
    return outcome;
}

}  // namespace bulex::cli
