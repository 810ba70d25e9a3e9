#pragma once

// The frontier count's table and the orders it takes the rows in: the part's rows against its
// own sets, what a prefix of an order has met, and an order that keeps few sets half-decided.

#include <vector>

#include "cover_problem.h"

namespace bulex {

// The part's rows against its own sets, numbered from 0.
struct LocalProblem {
    std::vector<int> rows;                  // positions
    std::vector<int> sets;                  // per local set: its open set
    std::vector<int> cost;                  // per local row
    std::vector<std::vector<int>> rowSets;  // per local row: its local sets
    std::vector<std::vector<int>> setRows;  // per local set: its local rows
};

LocalProblem Localise(const CoverProblem& problem, const CoverPart& part);

// The sets a prefix of the rows has met, and how many of each set's rows are still to come:
// what the orders, their pricing and the count's plan all follow as they take rows.
class RowsTaken {
public:
    explicit RowsTaken(const LocalProblem& local);

    // Nothing taken.
    void Reset();

    // Takes row r, and calls met(s, opened, closed) for each set s it covers: opened where r is
    // the first of the set's rows taken, closed where it is the last.
    template <typename F>
    void Take(int r, F met) {
        taken_[Index(r)] = 1;
        for (const int s : local_.rowSets[Index(r)]) {
            const bool opened = !touched_[Index(s)];
            touched_[Index(s)] = 1;
            met(s, opened, --remaining_[Index(s)] == 0);
        }
    }
    void Take(int r) {
        Take(r, [](int, bool, bool) {});
    }

    bool Taken(int r) const { return taken_[Index(r)] != 0; }
    bool Touched(int s) const { return touched_[Index(s)] != 0; }
    int Remaining(int s) const { return remaining_[Index(s)]; }

private:
    const LocalProblem& local_;
    std::vector<int> remaining_;  // per set
    std::vector<char> touched_;   // per set
    std::vector<char> taken_;     // per row
};

// The order the count takes the part's rows in: the better of a row-by-row and a set-by-set
// choice, improved by moving single rows.
std::vector<int> CountingOrder(const LocalProblem& local);

// The most sets the plain order (the better choice, unimproved) leaves half-decided at once.
int PlainOrderWidth(const LocalProblem& local);

}  // namespace bulex
