#include "gluing.h"

#include <algorithm>
#include <array>

#include "run_error.h"

namespace bulex {

namespace {

constexpr const char* kRankBlockEnd = "------\r\n";

std::string RankHeader(int rank) {
    return std::to_string(rank) + "-й ранг";
}

// Rough bytes a kept term costs: its cells in both gluing tables (one with a heap-held term
// text), and its entries in the run's term lists.
constexpr std::size_t kBytesPerTerm = 2 * sizeof(GridCell) + 48 + 4 * sizeof(Term);

class Gluing {
public:
    Gluing(RunData& data, ProcessTables& tables, RunHost& host, ProgressBar& bar,
           const RunParams& params)
        : data_(data), tables_(tables), host_(host), bar_(bar), params_(params), n_(data.n) {}

    void Run() {
        LogTerms(data_.initialTerms);
        DrawFirstColumn();
        Passes();
    }

private:
    void LogTerms(const std::vector<Term>& terms) {
        std::string block;
        block.reserve(terms.size() * static_cast<std::size_t>(n_ + 2) + 8);
        for (const Term t : terms) {
            AppendTermString(block, t, n_);
            block += "\r\n";
        }
        block += kRankBlockEnd;
        host_.AppendLog(block);
    }

    void SetColumnLayout(int column, int rank) {
        tables_.Grid11.SetColWidth(column, std::max(400 * rank, 900));
        tables_.Grid21.SetColWidth(column, std::max(150 * n_, 900));
        tables_.Grid11.SetColAlignment(column, kAlignCentre);
        tables_.Grid21.SetColAlignment(column, kAlignCentre);
    }

    void WriteColumn(int column, int rank, const std::vector<Term>& terms) {
        tables_.Grid11.SetText(0, column, RankHeader(rank));
        tables_.Grid21.SetText(0, column, RankHeader(rank));
        for (std::size_t k = 0; k < terms.size(); ++k) {
            const int row = static_cast<int>(k) + 1;
            tables_.Grid11.SetText(row, column, TermText(terms[k], data_.names));
            tables_.Grid21.SetText(row, column, TermString(terms[k], n_));
        }
        SetColumnLayout(column, rank);
    }

    void DrawFirstColumn() {
        const int rows = static_cast<int>(data_.initialTerms.size()) + 1;
        for (Grid* grid : {&tables_.Grid11, &tables_.Grid21}) {
            grid->SetCols(1);
            grid->SetRows(rows);
        }
        WriteColumn(0, n_, data_.initialTerms);
        data_.gluingColumns.assign(1, data_.initialTerms);
    }

    void DrawRank(int column, int rank, const std::vector<Term>& terms) {
        const int rows = static_cast<int>(terms.size()) + 1;
        for (Grid* grid : {&tables_.Grid11, &tables_.Grid21}) {
            if (grid->Rows() < rows)
                grid->SetRows(rows);
            grid->SetCols(column + 1);
        }
        WriteColumn(column, rank, terms);
        LogTerms(terms);
    }

    void Passes() {
        bar_.SetMinimum(1);
        bar_.SetMaximum(n_ + 1);
        bar_.SetValue(1);
        int step = 1;
        host_.SetStageLabel("Склеивание...");
        int rank = n_ + 1;
        std::vector<Term> rankTerms = data_.initialTerms;
        int column = 0;
        for (;;) {
            --rank;
            bar_.SetMaximum(n_ + 1);
            ++step;
            bar_.SetValue(step);
            if (rank == 1)
                return;
            const int m = static_cast<int>(rankTerms.size());
            bar_.SetMaximum(m * (n_ + 1));
            bar_.SetValue(m * step);
            std::vector<Term> newTerms = GluePairs(rankTerms);
            if (params_.gluingMode == GluingOutputMode::Short)
                RemoveDuplicates(newTerms);
            if (newTerms.empty()) {
                bar_.SetValue(n_ + 1);
                return;
            }
            ++column;
            DrawRank(column, rank - 1, newTerms);
            data_.gluedTerms.insert(data_.gluedTerms.end(), newTerms.begin(), newTerms.end());
            data_.gluingColumns.push_back(newTerms);
            rankTerms = std::move(newTerms);
        }
    }

    // Every pair (i, k), i < k, that differs in exactly one fixed position, in pair order.
    // Terms glue only when their "x" positions agree, so only terms of one mask are compared.
    std::vector<Term> GluePairs(const std::vector<Term>& terms) {
        std::array<std::vector<std::size_t>, 256> byMask;
        for (std::size_t i = 0; i < terms.size(); ++i)
            byMask[terms[i].mask].push_back(i);
        std::array<std::size_t, 256> nextInMask{};

        const std::size_t termLimit = TermLimit();
        std::vector<Term> glued;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            bar_.Advance();
            const Term a = terms[i];
            const auto& partners = byMask[a.mask];
            const std::size_t first = ++nextInMask[a.mask];  // partners[first - 1] is i itself
            for (std::size_t p = first; p < partners.size(); ++p) {
                const Term b = terms[partners[p]];
                const auto difference = static_cast<std::uint8_t>(a.value ^ b.value);
                // A bit trick rather than a popcount, which without a popcount instruction
                // is a library call.
                if (difference == 0 || (difference & (difference - 1)) != 0)
                    continue;
                if (glued.size() >= termLimit)
                    throw OutOfMemoryError();
                glued.push_back(Term{static_cast<std::uint8_t>(a.mask & ~difference),
                                     static_cast<std::uint8_t>(a.value & ~difference)});
            }
        }
        return glued;
    }

    std::size_t TermLimit() const {
        const std::size_t kept = data_.gluedTerms.size() + data_.initialTerms.size();
        const std::size_t used = kept * kBytesPerTerm;
        if (used >= params_.memoryBudgetBytes)
            return 0;
        return (params_.memoryBudgetBytes - used) / kBytesPerTerm;
    }

    // Keeps the first occurrence of every term, in order.
    static void RemoveDuplicates(std::vector<Term>& terms) {
        std::vector<bool> seen(1u << 16);
        std::erase_if(terms, [&seen](Term t) {
            const auto key = static_cast<std::size_t>(t.mask) << 8 | t.value;
            if (seen[key])
                return true;
            seen[key] = true;
            return false;
        });
    }

    RunData& data_;
    ProcessTables& tables_;
    RunHost& host_;
    ProgressBar& bar_;
    const RunParams& params_;
    const int n_;
};

}  // namespace

void GlueTerms(RunData& data, ProcessTables& tables, RunHost& host, ProgressBar& bar,
               const RunParams& params) {
    Gluing(data, tables, host, bar, params).Run();
}

}  // namespace bulex
