#include "gluing.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <limits>

#include "run_error.h"

namespace bulex {

namespace {

constexpr const char* kRankBlockEnd = "------\r\n";
constexpr std::size_t kKeys = std::size_t{1} << 16;

// A term as one 16-bit number: mask in the high byte, value in the low byte.
std::size_t Key(Term t) {
    return static_cast<std::size_t>(t.mask) << 8 | t.value;
}

constexpr std::size_t kMostBytes = std::numeric_limits<std::size_t>::max();

std::size_t SaturatingAdd(std::size_t a, std::size_t b) {
    return a > kMostBytes - b ? kMostBytes : a + b;
}

std::size_t SaturatingMul(std::size_t a, std::size_t b) {
    return b != 0 && a > kMostBytes / b ? kMostBytes : a * b;
}

// Ranks longer than this would overflow the grid's row numbers or the progress bar's maximum,
// m (n + 1); no budget a machine can give holds them anyway.
constexpr std::size_t kMaxRankTerms = INT_MAX / 16;

// The positions of every term of a rank, by term: slot s stands for the distinct term
// keys[s], held at positions[first[s] .. first[s + 1]), ascending. `slotOf` maps a key to its
// slot (-1: not in the rank); it is shared by the passes and left all -1 again.
class RankIndex {
public:
    static std::size_t Bytes(std::size_t terms) { return terms * 2 * sizeof(std::uint32_t); }

    RankIndex(const std::vector<Term>& terms, std::vector<std::int32_t>& slotOf, StopCheck& stop)
        : slotOf_(slotOf), positions_(terms.size()) {
        std::vector<std::uint32_t> counts;
        for (const Term t : terms) {
            stop.Poll();
            std::int32_t& slot = slotOf_[Key(t)];
            if (slot < 0) {
                slot = static_cast<std::int32_t>(keys_.size());
                keys_.push_back(Key(t));
                counts.push_back(0);
            }
            ++counts[static_cast<std::size_t>(slot)];
        }
        first_.assign(keys_.size() + 1, 0);
        for (std::size_t s = 0; s < keys_.size(); ++s)
            first_[s + 1] = first_[s] + counts[s];
        std::vector<std::uint32_t> next(first_.begin(), first_.end() - 1);
        for (std::size_t i = 0; i < terms.size(); ++i) {
            stop.Poll();
            const auto slot = static_cast<std::size_t>(slotOf_[Key(terms[i])]);
            positions_[next[slot]++] = static_cast<std::uint32_t>(i);
        }
    }
    ~RankIndex() {
        for (const std::size_t key : keys_)
            slotOf_[key] = -1;
    }
    RankIndex(const RankIndex&) = delete;
    RankIndex& operator=(const RankIndex&) = delete;

    std::size_t Slots() const { return keys_.size(); }
    std::size_t KeyOf(std::size_t slot) const { return keys_[slot]; }
    // -1 when the term is not in the rank.
    std::int32_t SlotOf(std::size_t key) const { return slotOf_[key]; }
    std::uint32_t First(std::size_t slot) const { return first_[slot]; }
    std::uint32_t End(std::size_t slot) const { return first_[slot + 1]; }
    std::size_t Count(std::size_t slot) const { return End(slot) - First(slot); }
    const std::uint32_t* Positions() const { return positions_.data(); }

private:
    std::vector<std::int32_t>& slotOf_;
    std::vector<std::size_t> keys_;
    std::vector<std::uint32_t> first_;
    std::vector<std::uint32_t> positions_;
};

class Gluing {
public:
    Gluing(RunData& data, ProcessTables& tables, const StageContext& context)
        : data_(data),
          tables_(tables),
          host_(context.host),
          bar_(context.bar),
          budget_(context.budget),
          stop_(context.stop),
          n_(data.n),
          full_(context.params.gluingMode == GluingOutputMode::Full),
          draw_(context.params.drawTables) {}

    void Run() {
        // The tables over all keys, and the texts of at most 3^8 distinct terms.
        constexpr std::size_t kKeyTables =
            kKeys * (sizeof(std::int32_t) + sizeof(std::size_t) + sizeof(std::uint16_t) + 1);
        constexpr std::size_t kTextCache = 6561 * (sizeof(std::string) + 64);
        const ScopedCharge tables(budget_, kKeyTables + kTextCache);
        std::size_t textBytes = 0;
        for (const Term t : data_.initialTerms)
            textBytes += TextHeapBytes(TextOf(t).size());
        ChargeRank(data_.initialTerms.size(), textBytes);
        LogTerms(data_.initialTerms);
        DrawFirstColumn();
        Passes();
    }

private:
    // What one kept term costs beyond its text: its entries in gluingColumns and gluedTerms,
    // its cells in both gluing tables, and its log line.
    std::size_t TermBytes() const {
        return 2 * sizeof(Term) + 2 * sizeof(GridCell) + static_cast<std::size_t>(n_ + 2);
    }
    std::size_t LogLineBytes() const { return static_cast<std::size_t>(n_ + 2); }

    // Charges a rank of `terms` terms whose texts hold `textBytes` on the heap, with the
    // log block that is built for it and released once the host holds the log.
    void ChargeRank(std::size_t terms, std::size_t textBytes) {
        if (terms > kMaxRankTerms)
            throw OutOfMemoryError();
        const std::size_t perTerm = TermBytes() + LogLineBytes();
        budget_.Charge(SaturatingAdd(SaturatingMul(terms, perTerm), textBytes));
    }

    const std::string& TextOf(Term t) {
        std::uint16_t& slot = textSlot_[Key(t)];
        if (slot == 0) {
            texts_.push_back(TermText(t, data_.names));
            slot = static_cast<std::uint16_t>(texts_.size());
        }
        return texts_[slot - 1u];
    }

    void LogTerms(const std::vector<Term>& terms) {
        std::string block;
        block.reserve(terms.size() * LogLineBytes() + 8);
        for (const Term t : terms) {
            stop_.Poll();
            AppendTermString(block, t, n_);
            block += "\r\n";
        }
        block += kRankBlockEnd;
        data_.gluingLog += block;
        budget_.Release(terms.size() * LogLineBytes());  // the block, now copied
    }

    void SetColumnLayout(int column, int rank) {
        tables_.Grid11.SetColWidth(column, std::max(400 * rank, 900));
        tables_.Grid21.SetColWidth(column, std::max(150 * n_, 900));
        tables_.Grid11.SetColAlignment(column, kAlignCentre);
        tables_.Grid21.SetColAlignment(column, kAlignCentre);
    }

    // Bottom row first: a column's cells are then allocated once, at the column's length,
    // and the memory is what was charged. One table after the other, so that the stop check
    // runs between the two allocations of a long column.
    void WriteColumn(int column, int rank, const std::vector<Term>& terms) {
        for (std::size_t k = terms.size(); k-- > 0;) {
            stop_.Poll();
            tables_.Grid11.MutableText(static_cast<int>(k) + 1, column) = TextOf(terms[k]);
        }
        for (std::size_t k = terms.size(); k-- > 0;) {
            stop_.Poll();
            std::string& string = tables_.Grid21.MutableText(static_cast<int>(k) + 1, column);
            string.clear();
            AppendTermString(string, terms[k], n_);
        }
        tables_.Grid11.SetText(0, column, RankHeader(rank));
        tables_.Grid21.SetText(0, column, RankHeader(rank));
        SetColumnLayout(column, rank);
    }

    static std::string RankHeader(int rank) { return std::to_string(rank) + "-й ранг"; }

    void DrawFirstColumn() {
        if (draw_) {
            const int rows = static_cast<int>(data_.initialTerms.size()) + 1;
            for (Grid* grid : {&tables_.Grid11, &tables_.Grid21}) {
                grid->SetCols(1);
                grid->SetRows(rows);
            }
            WriteColumn(0, n_, data_.initialTerms);
        }
        data_.gluingColumns.assign(1, data_.initialTerms);
    }

    void DrawRank(int column, int rank, const std::vector<Term>& terms) {
        if (draw_) {
            const int rows = static_cast<int>(terms.size()) + 1;
            for (Grid* grid : {&tables_.Grid11, &tables_.Grid21}) {
                if (grid->Rows() < rows)
                    grid->SetRows(rows);
                grid->SetCols(column + 1);
            }
            WriteColumn(column, rank, terms);
        }
        LogTerms(terms);
    }

    void Passes() {
        bar_.SetMinimum(1);
        bar_.SetMaximum(n_ + 1);
        bar_.SetValue(1);
        int step = 1;
        host_.SetStageLabel("Склеивание...");
        int rank = n_ + 1;
        const std::vector<Term>* rankTerms = &data_.initialTerms;
        int column = 0;
        for (;;) {
            --rank;
            bar_.SetMaximum(n_ + 1);
            ++step;
            bar_.SetValue(step);
            if (rank == 1)
                return;
            const int m = static_cast<int>(rankTerms->size());
            bar_.SetMaximum(m * (n_ + 1));
            bar_.SetValue(m * step);
            std::vector<Term> newTerms = GluePairs(*rankTerms);
            if (newTerms.empty()) {
                bar_.SetValue(n_ + 1);
                return;
            }
            ++column;
            DrawRank(column, rank - 1, newTerms);
            data_.gluedTerms.reserve(data_.gluedTerms.size() + newTerms.size());
            data_.gluedTerms.insert(data_.gluedTerms.end(), newTerms.begin(), newTerms.end());
            data_.gluingColumns.push_back(std::move(newTerms));
            rankTerms = &data_.gluingColumns.back();
        }
    }

    // Charges the next rank of full output from the counts of the terms alone: a term with a
    // copies gluing with one of b copies gives a b copies.
    void PlanFullRank(const RankIndex& index) {
        if (copies_.empty())
            copies_.resize(kKeys);
        std::vector<std::size_t> glued;
        for (std::size_t slot = 0; slot < index.Slots(); ++slot) {
            stop_.Poll();
            const std::size_t key = index.KeyOf(slot);
            const auto mask = static_cast<unsigned>(key >> 8);
            for (unsigned bits = mask & ~static_cast<unsigned>(key); bits != 0; bits &= bits - 1) {
                const unsigned bit = bits & (0u - bits);
                const std::int32_t partner = index.SlotOf(key | bit);
                if (partner < 0)
                    continue;
                const std::size_t gluedKey = key & ~(static_cast<std::size_t>(bit) << 8);
                if (copies_[gluedKey] == 0)
                    glued.push_back(gluedKey);
                const std::size_t pairs = SaturatingMul(
                    index.Count(slot), index.Count(static_cast<std::size_t>(partner)));
                copies_[gluedKey] = SaturatingAdd(copies_[gluedKey], pairs);
            }
        }
        std::size_t terms = 0;
        std::size_t textBytes = 0;
        for (const std::size_t key : glued) {
            const std::size_t count = copies_[key];
            copies_[key] = 0;
            const Term t{static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)};
            terms = SaturatingAdd(terms, count);
            textBytes =
                SaturatingAdd(textBytes, SaturatingMul(count, TextHeapBytes(TextOf(t).size())));
        }
        ChargeRank(terms, textBytes);
        plannedTerms_ = terms;
    }

    // Every pair (i, k), i < k, that differs in exactly one fixed position, in pair order.
    // The partners of term i are the later positions holding one of its at most n
    // neighbours (one fixed position flipped); merged in ascending position, they give term
    // i's glued terms in pair order, so the work is proportional to what is produced.
    std::vector<Term> GluePairs(const std::vector<Term>& terms) {
        const ScopedCharge indexCharge(budget_, RankIndex::Bytes(terms.size()));
        const RankIndex index(terms, slotOf_, stop_);
        // A full rank is charged before it is built: it may be far beyond the budget. A short
        // one holds each term once, a few thousand at most, and is charged once built.
        if (full_)
            PlanFullRank(index);

        // Per slot, the first of its positions not yet passed by i.
        std::vector<std::uint32_t> cursor(index.Slots());
        for (std::size_t slot = 0; slot < index.Slots(); ++slot)
            cursor[slot] = index.First(slot);
        std::vector<Term> glued;
        if (full_)
            glued.reserve(plannedTerms_);

        struct Partners {
            const std::uint32_t* next;
            const std::uint32_t* end;
            Term glued;
        };
        std::array<Partners, 8> partners;
        const std::uint32_t* positions = index.Positions();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            bar_.Advance();
            stop_.Poll();
            const Term a = terms[i];
            std::size_t lists = 0;
            for (unsigned bits = a.mask; bits != 0; bits &= bits - 1) {
                const auto bit = static_cast<std::uint8_t>(bits & (0u - bits));
                const std::int32_t slot =
                    index.SlotOf(Key(Term{a.mask, static_cast<std::uint8_t>(a.value ^ bit)}));
                if (slot < 0)
                    continue;
                const std::uint32_t end = index.End(static_cast<std::size_t>(slot));
                std::uint32_t& next = cursor[static_cast<std::size_t>(slot)];
                while (next < end && positions[next] <= i)
                    ++next;
                if (next == end)
                    continue;
                const Term c{static_cast<std::uint8_t>(a.mask & ~bit),
                             static_cast<std::uint8_t>(a.value & ~bit)};
                if (!full_) {
                    // Distinct terms: one partner at most, and only a first occurrence stays.
                    if (!seen_[Key(c)]) {
                        seen_[Key(c)] = true;
                        glued.push_back(c);
                    }
                    continue;
                }
                partners[lists++] = {positions + next, positions + end, c};
            }
            if (lists == 1) {
                const auto copies = static_cast<std::size_t>(partners[0].end - partners[0].next);
                glued.insert(glued.end(), copies, partners[0].glued);
                continue;
            }
            while (lists > 0) {
                stop_.Poll();
                std::size_t least = 0;
                for (std::size_t l = 1; l < lists; ++l) {
                    if (*partners[l].next < *partners[least].next)
                        least = l;
                }
                glued.push_back(partners[least].glued);
                if (++partners[least].next == partners[least].end)
                    partners[least] = partners[--lists];
            }
        }
        if (!full_) {
            std::size_t textBytes = 0;
            for (const Term t : glued) {
                seen_[Key(t)] = false;
                textBytes += TextHeapBytes(TextOf(t).size());
            }
            ChargeRank(glued.size(), textBytes);
        }
        return glued;
    }

    RunData& data_;
    ProcessTables& tables_;
    RunHost& host_;
    ProgressBar& bar_;
    MemoryBudget& budget_;
    StopCheck& stop_;
    const int n_;
    const bool full_;
    // Without the tables, what they would hold is charged all the same: an input then ends
    // alike with or without them.
    const bool draw_;
    std::size_t plannedTerms_ = 0;
    // TermText of every term met (at most 3^8), by key through textSlot_ (0: not yet): a
    // rank of millions of terms has a few thousand distinct ones.
    std::vector<std::string> texts_;
    std::vector<std::uint16_t> textSlot_ = std::vector<std::uint16_t>(kKeys);
    std::vector<std::int32_t> slotOf_ = std::vector<std::int32_t>(kKeys, -1);
    std::vector<std::size_t> copies_;                    // per glued term, in full output
    std::vector<bool> seen_ = std::vector<bool>(kKeys);  // per glued term
};

}  // namespace

void GlueTerms(RunData& data, ProcessTables& tables, const StageContext& context) {
    Gluing(data, tables, context).Run();
}

}  // namespace bulex
