#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "rgb.h"
#include "run_data.h"
#include "term.h"
#include "truth_table.h"

namespace bulex {

// Reflected binary code: the codes of neighbouring indices differ in one bit.
inline int GrayCode(int i) {
    return i ^ (i >> 1);
}

// The index whose Gray code is `code`.
int GrayIndex(int code);

// Where each set lies on the Karnaugh map of n arguments (1..8): the first n / 2 arguments,
// the high bits of the set number, along the rows, the others along the columns, each axis in
// reflected Gray code. One argument gives one row of two cells.
class KarnaughLayout {
public:
    explicit KarnaughLayout(int n);

    int ArgumentCount() const { return n_; }
    int RowArgumentCount() const { return n_ / 2; }
    int ColArgumentCount() const { return n_ - n_ / 2; }
    int Rows() const { return 1 << RowArgumentCount(); }
    int Cols() const { return 1 << ColArgumentCount(); }

    int SetAt(int row, int col) const {
        return (GrayCode(row) << ColArgumentCount()) | GrayCode(col);
    }
    int RowOf(int set) const { return GrayIndex(set >> ColArgumentCount()); }
    int ColOf(int set) const { return GrayIndex(set & (Cols() - 1)); }

    // The row arguments' values of that row, argument 1 first: "01". Empty without row
    // arguments.
    std::string RowHeading(int row) const;
    std::string ColHeading(int col) const;

private:
    int n_;
};

// The colour of the implicant at `position` in a cover: dark enough for text on white, and
// distinct for the first 16.
Rgb ImplicantColour(std::size_t position);
// The same hue lightened for a cell's fill, so the value written over it stays readable.
Rgb FillColour(Rgb colour);

struct MapImplicant {
    Term term;
    std::string text;  // as in the minimal form: "-X3•X1"; "1" for the term without literals
    Rgb colour;
};

// What a Karnaugh map shows: per set its value, the implicants of one cover over them, and the
// cells a checked answer gets wrong outlined.
struct KarnaughMap {
    KarnaughLayout layout{1};
    std::vector<std::string> names;   // argument 1 first
    std::vector<char> values;         // per set number: '1', '0' or '-'
    std::vector<MapImplicant> cover;  // empty: the values alone
    std::vector<int> outlinedSets;    // where a checked answer differs from the function

    // Indices into `cover` of the implicants holding `set`, in cover order.
    std::vector<std::size_t> CoveringImplicants(int set) const;
};

// The map of `values` (2^n entries, '1', '0' or '-') alone; names[0] names argument 1.
KarnaughMap ValuesMap(const std::vector<std::string>& names, std::vector<char> values);

// The value column of `table`, set 0 first.
std::vector<char> TableValues(const TruthTable& table);

// The function the run minimised, per set number: its value as at the run's start, rebuilt
// from the run's lists.
std::vector<char> RunValues(const RunData& run);

// The run's function with its minimal cover `coverIndex` (into run.minimalCovers) drawn over
// it, the terms written with `names`. An index past the listed covers draws none.
KarnaughMap CoverMap(const RunData& run, std::size_t coverIndex,
                     const std::vector<std::string>& names);

}  // namespace bulex
