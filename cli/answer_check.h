#pragma once

#include <string>
#include <vector>

#include "engine/answer_check.h"
#include "engine/formula.h"
#include "engine/minimisation_run.h"

namespace bulex::cli {

// The answer of --check, read over the function's argument names. Throws an input CliFailure
// with the reader's message when it cannot be read.
Formula ReadAnswer(const std::string& text, const std::vector<std::string>& names);

struct CheckOutcome {
    AnswerVerdict verdict;
    // The ending of the run of the other value, where the verdict needed one; Normal without.
    RunEnding ending = RunEnding::Normal;
};

// The verdict on `answer` for the function in `table`, which `run` minimised with `params`.
// Where the answer is an equivalent form of the kind `run` has no least complexity for, the
// other value is minimised too, through `host`.
CheckOutcome CheckAnswer(const Formula& answer, const TruthTable& table, const RunParams& params,
                         const RunData& run, RunHost& host);

}  // namespace bulex::cli
