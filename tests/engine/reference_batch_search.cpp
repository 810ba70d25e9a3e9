#include "reference_batch_search.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/cover_complexity.h"
#include "engine/cover_search_stage.h"
#include "engine/double_text.h"
#include "engine/run_error.h"
#include "engine/stop_check.h"

namespace bulex {

// The search as it was first built: every combination, in batches of 35000, each keeping its
// covering combinations of least complexity without the core. Slow beyond some twenty free
// implicants, but plainly right; the engine's search must list exactly what it lists.

namespace {

constexpr int kBatchSize = 35000;
constexpr int kStopProgramThreshold = 10;

using Bits = std::vector<std::uint64_t>;

Bits MakeBits(std::size_t count) {
    return Bits((count + 63) / 64, 0);
}
void SetBit(Bits& bits, std::size_t index) {
    bits[index / 64] |= std::uint64_t{1} << (index % 64);
}

// Combination number u as a binary counter of K bits: position t (1-based) is bit K - t, so
// position 1 is the most significant.
class Combination {
public:
    explicit Combination(int k) : k_(k), bits_(MakeBits(static_cast<std::size_t>(k))) {}

    void Next() {
        for (auto& word : bits_) {
            if (++word != 0)
                break;
        }
    }
    const Bits& Number() const { return bits_; }

    // Calls f(position index, 0-based) for every position in the combination.
    template <typename F>
    void ForEachPosition(F f) const {
        for (std::size_t w = 0; w < bits_.size(); ++w) {
            for (std::uint64_t word = bits_[w]; word != 0; word &= word - 1) {
                const auto bit = static_cast<int>(w * 64) + std::countr_zero(word);
                f(static_cast<std::size_t>(k_ - 1 - bit));
            }
        }
    }

private:
    int k_;
    Bits bits_;
};

// The search's view of the reduced table: each free implicant's open sets as bits.
struct ReducedTable {
    std::vector<Bits> covers;
    Bits allOpen;
};

ReducedTable MakeReducedTable(const RunData& data) {
    const auto open = static_cast<std::size_t>(data.openSetCount);
    ReducedTable table{{}, MakeBits(open)};
    for (std::size_t s = 0; s < open; ++s)
        SetBit(table.allOpen, s);
    for (const auto& row : data.reducedMatrix) {
        Bits covers = MakeBits(open);
        for (std::size_t s = 0; s < open; ++s) {
            if (row[s])
                SetBit(covers, s);
        }
        table.covers.push_back(std::move(covers));
    }
    return table;
}

// n!, in double precision; the "Overflow" RunError beyond the double range (n >= 171).
double Factorial(int n) {
    double product = 1;
    for (int i = 2; i <= n; ++i) {
        product *= i;
        if (std::isinf(product))
            throw OverflowError();
    }
    return product;
}

// Sum of binomial coefficients by factorials, as the count has always been computed; the
// rounding only removes the floating-point noise of the quotients.
double CombinationTotal(int k) {
    const double kFactorial = Factorial(k);
    double total = 0;
    for (int m = 1; m <= k; ++m)
        total += kFactorial / (Factorial(m) * Factorial(k - m));
    return total < 9007199254740992.0 ? std::round(total) : total;
}

struct ValidCombination {
    Bits number;
    int complexity;
};

class BatchSearch {
public:
    BatchSearch(RunData& data, RunHost& host, ProgressBar& bar)
        : data_(data),
          host_(host),
          bar_(bar),
          table_(MakeReducedTable(data)),
          combination_(data.freeImplicantCount) {}

    // The kept combinations, or nullopt on a stop request.
    std::optional<std::vector<Bits>> Run() {
        const int k = data_.freeImplicantCount;
        if (k > kStopProgramThreshold) {
            WriteStatus(host_, std::to_string(k));
            if (!host_.StartStopProgram())
                throw RunError(kErrorFileNotFound, "File not found");
        }
        const double total = CombinationTotal(k);
        data_.combinationTotal = total;
        data_.gluingLog += "-----\r\nk:" + FormatDouble(total) + "\r\n";

        const double batches = std::floor(total / kBatchSize) + 1;
        bar_.SetMaximum(static_cast<int>(std::min(batches + 1, 2147483647.0)));
        bar_.SetValue(1);
        std::vector<Bits> candidates;
        double processed = 0;
        for (;;) {
            double length = kBatchSize;
            const bool last = total - processed < kBatchSize;
            if (last) {
                length = total - processed;
            } else {
                processed += kBatchSize;
            }
            std::vector<ValidCombination> valid = RunBatch(static_cast<long long>(length));
            host_.ShowMainWindow();
            bar_.Advance();
            if (StopRequested())
                return std::nullopt;
            if (!last && valid.empty())
                continue;
            KeepLeastComplex(valid, candidates);
            if (last)
                return candidates;
        }
    }

private:
    std::vector<ValidCombination> RunBatch(long long length) {
        std::vector<ValidCombination> valid;
        Bits covered = MakeBits(table_.allOpen.size() * 64);
        for (long long b = 0; b < length; ++b) {
            combination_.Next();
            std::fill(covered.begin(), covered.end(), 0);
            ComplexityTally tally;
            combination_.ForEachPosition([&](std::size_t t) {
                const Bits& covers = table_.covers[t];
                for (std::size_t w = 0; w < covered.size(); ++w)
                    covered[w] |= covers[w];
                tally.Add(data_.freeImplicants[t]);
            });
            if (covered == table_.allOpen)
                valid.push_back({combination_.Number(), tally.Value()});
        }
        return valid;
    }

    bool StopRequested() {
        const StopAnswer answer = host_.StopRequested();
        if (answer == StopAnswer::StatusUnreadable)
            throw RunError(kErrorFileNotFound, "File not found");
        return answer == StopAnswer::Stop;
    }

    void KeepLeastComplex(const std::vector<ValidCombination>& valid,
                          std::vector<Bits>& candidates) {
        std::vector<int> complexities;
        for (const auto& row : valid)
            complexities.push_back(row.complexity);
        const auto least = MinimumOf(complexities, static_cast<int>(complexities.size()), host_);
        if (!least)
            return;
        for (const auto& row : valid) {
            if (row.complexity == *least)
                candidates.push_back(row.number);
        }
    }

    RunData& data_;
    RunHost& host_;
    ProgressBar& bar_;
    ReducedTable table_;
    Combination combination_;
};

// The candidate with the core added, as flags over the prime implicants.
CoverRow FullCover(const RunData& data, const Bits& number) {
    CoverRow row(data.primeImplicants.size(), 0);
    std::vector<std::size_t> implicantOfPosition;
    for (std::size_t i = 0; i < data.implicantOutsideCore.size(); ++i) {
        if (data.implicantOutsideCore[i]) {
            implicantOfPosition.push_back(i);
        } else {
            row[i] = 1;
        }
    }
    const int k = data.freeImplicantCount;
    for (int bit = 0; bit < k; ++bit) {
        if (number[static_cast<std::size_t>(bit / 64)] >> (bit % 64) & 1) {
            row[implicantOfPosition[static_cast<std::size_t>(k - 1 - bit)]] = 1;
        }
    }
    return row;
}

}  // namespace

std::optional<std::vector<CoverRow>> ReferenceSearchMinimalCovers(RunData& data, RunHost& host,
                                                                  ProgressBar& bar) {
    const auto candidates = BatchSearch(data, host, bar).Run();
    if (!candidates)
        return std::nullopt;
    std::vector<CoverRow> fullCovers;
    for (const auto& number : *candidates)
        fullCovers.push_back(FullCover(data, number));
    return fullCovers;
}

}  // namespace bulex
