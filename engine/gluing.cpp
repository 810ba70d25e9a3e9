#include "gluing.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "double_text.h"
#include "i18n/translation.h"
#include "run_error.h"

namespace bulex {

namespace {

constexpr std::string_view kRankBlockEnd = "------\r\n";

// A term as one number: mask in the high byte, value in the low byte, below KeyCount(n).
std::size_t Key(Term t) {
    return static_cast<std::size_t>(t.mask) << 8 | t.value;
}

std::size_t KeyCount(int n) {
    return std::size_t{256} << n;
}

// Terms of n arguments there can be: each position 1, 0 or absent.
std::size_t DistinctTerms(int n) {
    std::size_t terms = 1;
    for (int i = 0; i < n; ++i)
        terms *= 3;
    return terms;
}

constexpr std::size_t kMostBytes = std::numeric_limits<std::size_t>::max();

std::size_t SaturatingAdd(std::size_t a, std::size_t b) {
    return a > kMostBytes - b ? kMostBytes : a + b;
}

std::size_t SaturatingMul(std::size_t a, std::size_t b) {
    return b != 0 && a > kMostBytes / b ? kMostBytes : a * b;
}

// Most terms the gluing keeps in all, initial ones included: absorption's progress bar and
// the gluing tables' row numbers count them in an int.
constexpr std::size_t kMaxOutputTerms = INT_MAX - 1;

// A rank of full output, known from the counts alone before it is built.
struct RankPlan {
    double terms = 0;      // copies of all its distinct terms
    double textBytes = 0;  // what their texts in Grid11 hold on the heap, where drawn
};

// Every rank of the full output glued from `initial`: a term with a copies gluing with one of
// b copies gives a b copies. Doubles count exactly up to 2^53, far past what any memory holds,
// and beyond it about. `textBytes(t)`: the heap bytes of term t's text, 0 where not drawn.
template <typename TextBytes>
std::vector<RankPlan> PlanFullOutput(const std::vector<Term>& initial, int n, TextBytes textBytes) {
    std::vector<double> copies(KeyCount(n));
    std::vector<double> next(KeyCount(n));
    std::vector<std::size_t> keys;
    for (const Term t : initial) {
        if (copies[Key(t)]++ == 0)
            keys.push_back(Key(t));
    }
    std::vector<RankPlan> plan;
    while (!keys.empty()) {
        RankPlan rank;
        std::vector<std::size_t> glued;
        for (const std::size_t key : keys) {
            const Term t{static_cast<std::uint8_t>(key >> 8), static_cast<std::uint8_t>(key)};
            rank.terms += copies[key];
            rank.textBytes += copies[key] * static_cast<double>(textBytes(t));
            const auto mask = static_cast<unsigned>(key >> 8);
            for (unsigned bits = mask & ~static_cast<unsigned>(key); bits != 0; bits &= bits - 1) {
                const unsigned bit = bits & (0u - bits);
                const double partners = copies[key | bit];
                if (partners == 0)
                    continue;
                const std::size_t gluedKey = key & ~(static_cast<std::size_t>(bit) << 8);
                if (next[gluedKey] == 0)
                    glued.push_back(gluedKey);
                next[gluedKey] += copies[key] * partners;
            }
        }
        plan.push_back(rank);
        for (const std::size_t key : keys)
            copies[key] = 0;
        std::swap(copies, next);
        keys = std::move(glued);
    }
    return plan;
}

// The bytes to read the plan with its two tables of counts by key.
std::size_t PlanScratchBytes(int n) {
    return 2 * KeyCount(n) * sizeof(double) + 2 * DistinctTerms(n) * sizeof(std::size_t);
}

// "12 МиБ", rounded up; below a MiB in KiB.
std::string SizeText(double bytes) {
    constexpr double kKib = 1024.0;
    constexpr double kMib = kKib * kKib;
    if (bytes < kMib)
        return WithArguments(BULEX_TR("RunError", "%1 КиБ"),
                             {FormatDouble(std::ceil(bytes / kKib))});
    return WithArguments(BULEX_TR("RunError", "%1 МиБ"), {FormatDouble(std::ceil(bytes / kMib))});
}

// The positions of every term of a rank, by term: slot s stands for the distinct term
// keys[s], held at positions[first[s] .. first[s + 1]), ascending. `slotOf` maps a key to its
// slot (-1: not in the rank); it is shared by the passes and left all -1 again.
class RankIndex {
public:
    // What the index of a rank of `terms` terms of n arguments and its pass's cursors take:
    // a position per term; per slot its key (in a vector that may have doubled), its count,
    // its first position, the next one while the index is built and the pass's cursor.
    static std::size_t Bytes(std::size_t terms, int n) {
        constexpr std::size_t kSlotBytes = 2 * sizeof(std::size_t) + 4 * sizeof(std::uint32_t);
        return SaturatingAdd(SaturatingMul(terms, sizeof(std::uint32_t)),
                             DistinctTerms(n) * kSlotBytes);
    }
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
    // -1 when the term is not in the rank.
    std::int32_t SlotOf(std::size_t key) const { return slotOf_[key]; }
    std::uint32_t First(std::size_t slot) const { return first_[slot]; }
    std::uint32_t End(std::size_t slot) const { return first_[slot + 1]; }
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
          draw_(context.params.drawTables),
          usedBefore_(context.budget.Used()) {}
    ~Gluing() { budget_.Release(textCacheBytes_); }
    Gluing(const Gluing&) = delete;
    Gluing& operator=(const Gluing&) = delete;

    void Run() {
        try {
            Stage();
        } catch (const RunError& error) {
            if (!full_ || error.Number() != kErrorOutOfMemory)
                throw;
            throw FullOutputRefusal();
        }
    }

private:
    void Stage() {
        const ScopedCharge tables(budget_, FixedBytes());
        if (draw_)
            texts_.reserve(DistinctTerms(n_));
        if (full_) {
            const ScopedCharge scratch(budget_, PlanScratchBytes(n_));
            plan_ = Plan();
        }
        std::size_t textBytes = 0;
        if (draw_) {
            for (const Term t : data_.initialTerms)
                textBytes += TextHeapBytes(TextOf(t).size());
        }
        ChargeRank(data_.initialTerms.size(), textBytes);
        LogTerms(data_.initialTerms);
        DrawFirstColumn();
        Passes();
    }

    // What the stage holds from start to end: the tables by key, the room kept after the log
    // for the lines the later stages add to it, and where drawn the texts' cache.
    std::size_t FixedBytes() const {
        const std::size_t keys = KeyCount(n_);
        std::size_t bytes =
            keys * (sizeof(std::int32_t) + sizeof(std::uint16_t)) + keys / CHAR_BIT + LogRoom();
        if (draw_)
            bytes += DistinctTerms(n_) * sizeof(std::string);
        return bytes;
    }

    // The prime implicants' block of the absorption and the search's count line: kept free
    // after the log, so that appending them never copies a log of millions of lines.
    std::size_t LogRoom() const { return DistinctTerms(n_) * LogLineBytes() + 64; }

    // The most the texts' cache can hold on the heap: every term, each as long as the longest.
    std::size_t TextCacheBound() const {
        if (!draw_)
            return 0;
        const auto all = static_cast<std::uint8_t>((1u << n_) - 1);
        return DistinctTerms(n_) * TextHeapBytes(TermText(Term{all, 0}, data_.names).size());
    }

    std::size_t LogLineBytes() const { return static_cast<std::size_t>(n_ + 2); }

    // What one kept term holds: its entries in gluingColumns and gluedTerms and its log line;
    // where drawn, also its cells in both gluing tables (the term string of Grid21 within the
    // cell; its text in Grid11 counted apart, by term).
    std::size_t TermBytes() const {
        std::size_t bytes = 2 * sizeof(Term) + LogLineBytes();
        if (draw_)
            bytes += 2 * sizeof(GridCell) + TextHeapBytes(static_cast<std::size_t>(n_));
        return bytes;
    }

    double RankBytes(const RankPlan& rank) const {
        return rank.terms * static_cast<double>(TermBytes()) + rank.textBytes +
               static_cast<double>(kRankBlockEnd.size());
    }

    std::vector<RankPlan> Plan() {
        return PlanFullOutput(data_.initialTerms, n_, [this](Term t) {
            return draw_ ? TextHeapBytes(TermText(t, data_.names).size()) : 0;
        });
    }

    // Charges a rank of `terms` terms whose texts hold `textBytes` on the heap. The gluing as a
    // whole may keep at most kMaxOutputTerms terms.
    void ChargeRank(std::size_t terms, std::size_t textBytes) {
        keptTerms_ = SaturatingAdd(keptTerms_, terms);
        if (keptTerms_ > kMaxOutputTerms)
            throw OutOfMemoryError();
        budget_.Charge(SaturatingAdd(SaturatingAdd(SaturatingMul(terms, TermBytes()), textBytes),
                                     kRankBlockEnd.size()));
    }

    // The most the budget would hold while the whole full output is built as `plan` says: the
    // kept ranks, and at each pass the index of the rank glued with the rank it gives, then
    // the old log and the old list of glued terms while they are copied into larger blocks.
    double PeakBytes(const std::vector<RankPlan>& plan) const {
        const double fixed = static_cast<double>(usedBefore_ + FixedBytes() + TextCacheBound());
        double held = fixed + RankBytes(plan[0]);
        double peak = std::max(held, fixed + static_cast<double>(PlanScratchBytes(n_)));
        double logged = plan[0].terms * static_cast<double>(LogLineBytes());
        double glued = 0;
        for (std::size_t r = 0; r < plan.size(); ++r) {
            const double index = static_cast<double>(RankIndex::Bytes(0, n_)) +
                                 plan[r].terms * static_cast<double>(sizeof(std::uint32_t));
            // Terms of one letter are not glued again.
            if (static_cast<int>(r) + 1 >= n_)
                break;
            if (r + 1 == plan.size()) {
                peak = std::max(peak, held + index);
                break;
            }
            const RankPlan& next = plan[r + 1];
            peak = std::max(peak, held + index + RankBytes(next));
            held += RankBytes(next);
            peak = std::max(peak, held + std::max(logged, glued * sizeof(Term)));
            logged += next.terms * static_cast<double>(LogLineBytes());
            glued += next.terms;
        }
        return peak;
    }

    // Error 7 with what the full output would need, or why it cannot be held at all.
    RunError FullOutputRefusal() {
        // Read again where the refusal came before the plan; the budget is past already.
        const std::vector<RankPlan> plan = plan_.empty() ? Plan() : plan_;
        const double bytes = PeakBytes(plan);
        double terms = 0;
        for (const RankPlan& rank : plan)
            terms += rank.terms;
        // Past the limit the size says most; within it only the count of terms can be the cause.
        const std::string line =
            bytes > static_cast<double>(budget_.Limit())
                ? WithArguments(
                      BULEX_TR(
                          "RunError",
                          "Полный вывод склеивания потребовал бы около %1 памяти, а предел — %2."),
                      {SizeText(bytes), SizeText(static_cast<double>(budget_.Limit()))})
                : WithArguments(BULEX_TR("RunError",
                                         "Полный вывод склеивания дал бы %1 термов, а склеивание "
                                         "держит не более %2."),
                                {FormatDouble(terms), std::to_string(kMaxOutputTerms)});
        return RunError(kErrorOutOfMemory, OutOfMemoryError().Description() + "\r\n" + line);
    }

    const std::string& TextOf(Term t) {
        std::uint16_t& slot = textSlot_[Key(t)];
        if (slot == 0) {
            std::string text = TermText(t, data_.names);
            budget_.Charge(TextHeapBytes(text.size()));
            textCacheBytes_ += TextHeapBytes(text.size());
            texts_.push_back(std::move(text));
            slot = static_cast<std::uint16_t>(texts_.size());
        }
        return texts_[slot - 1u];
    }

    // Appends the rank's term strings to the log in place, and its closing line. A stop
    // between them takes the rank's lines out again: the log holds whole ranks only.
    void LogTerms(const std::vector<Term>& terms) {
        std::string& log = data_.gluingLog;
        const std::size_t before = log.size();
        const std::size_t needed =
            before + terms.size() * LogLineBytes() + kRankBlockEnd.size() + LogRoom();
        if (needed > log.capacity()) {
            // The old block is held until the new one has its copy.
            const ScopedCharge copy(budget_, before);
            log.reserve(needed);
        }
        try {
            for (const Term t : terms) {
                stop_.Poll();
                AppendTermString(log, t, n_);
                log += "\r\n";
            }
        } catch (...) {
            log.resize(before);
            throw;
        }
        log += kRankBlockEnd;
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
            SetPassBar(rankTerms->size(), step);
            std::vector<Term> newTerms = GluePairs(*rankTerms, static_cast<std::size_t>(column));
            if (newTerms.empty()) {
                bar_.SetValue(n_ + 1);
                return;
            }
            ++column;
            DrawRank(column, rank - 1, newTerms);
            {
                // The old list is held until the new one has its copy.
                const ScopedCharge copy(budget_, data_.gluedTerms.capacity() * sizeof(Term));
                data_.gluedTerms.reserve(data_.gluedTerms.size() + newTerms.size());
            }
            data_.gluedTerms.insert(data_.gluedTerms.end(), newTerms.begin(), newTerms.end());
            data_.gluingColumns.push_back(std::move(newTerms));
            rankTerms = &data_.gluingColumns.back();
        }
    }

    // The bar of a pass over m terms runs over m (n + 1) steps, the pass's own from m step on,
    // one a term; past the bar's int, one a stride of terms.
    void SetPassBar(std::size_t m, int step) {
        const std::size_t steps = m * static_cast<std::size_t>(n_ + 1);
        barStride_ = steps / static_cast<std::size_t>(INT_MAX) + 1;
        sinceBarStep_ = 0;
        const std::size_t perPass = m / barStride_;
        bar_.SetMaximum(static_cast<int>(perPass * static_cast<std::size_t>(n_ + 1)));
        bar_.SetValue(static_cast<int>(perPass * static_cast<std::size_t>(step)));
    }

    void AdvancePassBar() {
        if (++sinceBarStep_ < barStride_)
            return;
        sinceBarStep_ = 0;
        bar_.Advance();
    }

    // Every pair (i, k), i < k, that differs in exactly one fixed position, in pair order.
    // The partners of term i are the later positions holding one of its at most n
    // neighbours (one fixed position flipped); merged in ascending position, they give term
    // i's glued terms in pair order, so the work is proportional to what is produced.
    // `rank`: the terms' place in the plan, 0 for the initial ones.
    std::vector<Term> GluePairs(const std::vector<Term>& terms, std::size_t rank) {
        const ScopedCharge indexCharge(budget_, RankIndex::Bytes(terms.size(), n_));
        const RankIndex index(terms, slotOf_, stop_);
        // A full rank is charged before it is built, as the plan has it: it may be far beyond
        // the budget. A short one holds each term once, a few thousand at most, and is charged
        // once built.
        std::size_t plannedTerms = 0;
        if (full_ && rank + 1 < plan_.size()) {
            const RankPlan& next = plan_[rank + 1];
            plannedTerms = next.terms > static_cast<double>(kMaxOutputTerms)
                               ? kMaxOutputTerms + 1
                               : static_cast<std::size_t>(next.terms);
            ChargeRank(plannedTerms, static_cast<std::size_t>(std::min(
                                         next.textBytes, static_cast<double>(kMostBytes))));
        }

        // Per slot, the first of its positions not yet passed by i.
        std::vector<std::uint32_t> cursor(index.Slots());
        for (std::size_t slot = 0; slot < index.Slots(); ++slot)
            cursor[slot] = index.First(slot);
        std::vector<Term> glued;
        glued.reserve(plannedTerms);

        struct Partners {
            const std::uint32_t* next;
            const std::uint32_t* end;
            Term glued;
        };
        std::array<Partners, 8> partners;
        const std::uint32_t* positions = index.Positions();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            AdvancePassBar();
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
        assert(!full_ || glued.size() == plannedTerms);
        if (!full_) {
            std::size_t textBytes = 0;
            for (const Term t : glued) {
                seen_[Key(t)] = false;
                if (draw_)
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
    // The budget covers what the stage allocates: without the tables, their cells and texts
    // are neither made nor charged.
    const bool draw_;
    const std::size_t usedBefore_;  // the budget's use when the stage began
    std::vector<RankPlan> plan_;    // full output: every rank, planned before the first pass
    std::size_t keptTerms_ = 0;
    std::size_t barStride_ = 1;
    std::size_t sinceBarStep_ = 0;
    // TermText of every term drawn (at most 3^8), by key through textSlot_ (0: not yet): a
    // rank of millions of terms has a few thousand distinct ones.
    std::vector<std::string> texts_;
    std::size_t textCacheBytes_ = 0;  // their heap blocks, charged as they come
    std::vector<std::uint16_t> textSlot_ = std::vector<std::uint16_t>(KeyCount(n_));
    std::vector<std::int32_t> slotOf_ = std::vector<std::int32_t>(KeyCount(n_), -1);
    std::vector<bool> seen_ = std::vector<bool>(KeyCount(n_));  // per glued term, short output
};

}  // namespace

void GlueTerms(RunData& data, ProcessTables& tables, const StageContext& context) {
    Gluing(data, tables, context).Run();
}

}  // namespace bulex
