#pragma once

// References for the least complexity and the number of minimal covers that share nothing with
// the engine but the Term type: prime implicants by trying every term, covers by trying every
// combination, and counts of symmetric functions level by level.

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/term.h"

namespace bulex::test {

// Wide enough for the inclusion-exclusion sums of the counts; a GCC and Clang extension.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

inline int Literals(Term t) {
    return std::popcount(static_cast<unsigned>(t.mask));
}

// The complexity rule, written out again: terms, when several, plus the literals of the terms
// of two or more; a lone term of fewer than two literals counts 1.
inline int ComplexityOf(const std::vector<Term>& terms) {
    int conjunction = 0;
    for (Term t : terms) {
        if (Literals(t) >= 2)
            conjunction += Literals(t);
    }
    const int count = static_cast<int>(terms.size());
    if (conjunction == 0 && count == 1)
        conjunction = 1;
    return conjunction + (count > 1 ? count : 0);
}

// The sets on which the function takes `target`.
inline std::vector<int> TargetSetsOf(std::string_view values, char target) {
    std::vector<int> sets;
    for (std::size_t s = 0; s < values.size(); ++s) {
        if (values[s] == target)
            sets.push_back(static_cast<int>(s));
    }
    return sets;
}

// Every maximal term none of whose sets takes the other value, found by trying all 3^n terms.
inline std::vector<Term> PrimeImplicantsOf(std::string_view values, char target) {
    int n = 0;
    while ((std::size_t{1} << n) < values.size())
        ++n;
    const unsigned all = (1u << n) - 1;
    auto implicant = [&](unsigned mask, unsigned value) {
        const unsigned free = all & ~mask;
        for (unsigned sub = free;; sub = (sub - 1) & free) {
            const char v = values[value | sub];
            if (v != target && v != '-')
                return false;
            if (sub == 0)
                return true;
        }
    };
    std::vector<Term> primes;
    for (unsigned mask = 0; mask <= all; ++mask) {
        for (unsigned value = mask;; value = (value - 1) & mask) {
            bool prime = implicant(mask, value);
            for (unsigned rest = mask; prime && rest != 0; rest &= rest - 1) {
                const unsigned bit = rest & (0u - rest);
                prime = !implicant(mask & ~bit, value & ~bit);
            }
            if (prime)
                primes.push_back(
                    Term{static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value)});
            if (value == 0)
                break;
        }
    }
    return primes;
}

// The target sets (by index into targetSets) a term holds, as a 256-bit set.
using SetBits = std::array<std::uint64_t, 4>;
inline SetBits CoveredBits(Term t, const std::vector<int>& targetSets) {
    SetBits bits{};
    for (std::size_t k = 0; k < targetSets.size(); ++k) {
        if (CoversSet(t, targetSets[k]))
            bits[k / 64] |= std::uint64_t{1} << (k % 64);
    }
    return bits;
}

inline bool CoversAll(const std::vector<Term>& terms, const std::vector<int>& targetSets) {
    return std::all_of(targetSets.begin(), targetSets.end(), [&](int set) {
        return std::any_of(terms.begin(), terms.end(), [&](Term t) { return CoversSet(t, set); });
    });
}

struct CoverFigures {
    int complexity = 0;
    mpz_class count;
};

// The minimal covers exactly as trying every combination of the implicants outside the core in
// batches of 35000 lists them: combination u holds free position t (1-based) when bit K - t of
// u is set; each batch keeps its covering combinations of least complexity without the core,
// and of those the least complexity with the core decides. `primes` in the run's order (it sets
// the combination order); nullopt beyond `maxFree` free implicants.
inline std::optional<CoverFigures> BatchBruteForce(const std::vector<Term>& primes,
                                                   const std::vector<int>& targetSets,
                                                   int maxFree = 24) {
    std::vector<SetBits> bits;
    for (Term t : primes)
        bits.push_back(CoveredBits(t, targetSets));
    // The core: implicants that alone hold some target set.
    std::vector<bool> inCore(primes.size(), false);
    for (std::size_t k = 0; k < targetSets.size(); ++k) {
        int holders = 0, holder = -1;
        for (std::size_t i = 0; i < primes.size(); ++i) {
            if (bits[i][k / 64] >> (k % 64) & 1) {
                ++holders;
                holder = static_cast<int>(i);
            }
        }
        if (holders == 1)
            inCore[static_cast<std::size_t>(holder)] = true;
    }
    std::vector<Term> core, free;
    std::vector<SetBits> freeBits;
    SetBits covered{}, wanted{};
    for (std::size_t k = 0; k < targetSets.size(); ++k)
        wanted[k / 64] |= std::uint64_t{1} << (k % 64);
    for (std::size_t i = 0; i < primes.size(); ++i) {
        if (inCore[i]) {
            core.push_back(primes[i]);
            for (int w = 0; w < 4; ++w)
                covered[static_cast<std::size_t>(w)] |= bits[i][static_cast<std::size_t>(w)];
        } else {
            free.push_back(primes[i]);
            freeBits.push_back(bits[i]);
        }
    }
    if (covered == wanted)
        return CoverFigures{ComplexityOf(core), 1};
    const int K = static_cast<int>(free.size());
    if (K > maxFree)
        return std::nullopt;

    constexpr std::uint64_t kBatch = 35000;
    const std::uint64_t total = (std::uint64_t{1} << K) - 1;
    std::vector<std::uint64_t> candidates;
    std::vector<Term> terms;
    auto combination = [&](std::uint64_t u) {
        terms.clear();
        for (int t = 1; t <= K; ++t) {
            if (u >> (K - t) & 1)
                terms.push_back(free[static_cast<std::size_t>(t - 1)]);
        }
        return terms;
    };
    for (std::uint64_t first = 1; first <= total; first += kBatch) {
        const std::uint64_t last = std::min(total, first + kBatch - 1);
        int least = 0;
        std::vector<std::uint64_t> kept;
        for (std::uint64_t u = first; u <= last; ++u) {
            SetBits sum = covered;
            for (int t = 1; t <= K; ++t) {
                if (u >> (K - t) & 1) {
                    for (int w = 0; w < 4; ++w)
                        sum[static_cast<std::size_t>(w)] |=
                            freeBits[static_cast<std::size_t>(t - 1)][static_cast<std::size_t>(w)];
                }
            }
            if (sum != wanted)
                continue;
            const int c = ComplexityOf(combination(u));
            if (kept.empty() || c < least) {
                kept.clear();
                least = c;
            }
            if (c == least)
                kept.push_back(u);
        }
        candidates.insert(candidates.end(), kept.begin(), kept.end());
    }
    CoverFigures figures;
    bool first = true;
    for (std::uint64_t u : candidates) {
        std::vector<Term> full = core;
        const auto& chosen = combination(u);
        full.insert(full.end(), chosen.begin(), chosen.end());
        const int c = ComplexityOf(full);
        if (first || c < figures.complexity) {
            figures = {c, 0};
            first = false;
        }
        if (c == figures.complexity)
            ++figures.count;
    }
    return figures;
}

inline mpz_class Binomial(int n, int k) {
    mpz_class b;
    mpz_bin_uiui(b.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    return b;
}

inline mpz_class Power(const mpz_class& base, unsigned long exponent) {
    mpz_class p;
    mpz_pow_ui(p.get_mpz_t(), base.get_mpz_t(), exponent);
    return p;
}

// The number of minimum edge covers of the inclusion graph between the lo-subsets and the
// hi-subsets of n elements (lo < hi). The graph is biregular, so a matching saturates its
// smaller side and a minimum edge cover takes every vertex of the larger side exactly once: it
// is a map from the larger side onto the smaller one along edges, counted by inclusion and
// exclusion over the vertices X of the smaller side left out,
//   sum over X of (-1)^|X| * product over larger-side vertices v of (deg v - |N(v) & X|),
// summed depth first; a zero factor ends a branch. nullopt when the sum is out of reach.
inline std::optional<mpz_class> InclusionEdgeCovers(int n, int lo, int hi) {
    std::vector<unsigned> low, high;
    for (unsigned s = 0; s < (1u << n); ++s) {
        const int w = std::popcount(s);
        if (w == lo)
            low.push_back(s);
        if (w == hi)
            high.push_back(s);
    }
    const bool lowSmaller = low.size() <= high.size();
    // Ascending set numbers: the subsets of the first few elements come first, so factors
    // close (and zeros prune) early.
    const std::vector<unsigned>& small = lowSmaller ? low : high;
    const std::vector<unsigned>& large = lowSmaller ? high : low;
    if (small.size() > 28)
        return std::nullopt;
    std::vector<std::vector<int>> neighbours(large.size());
    std::vector<std::vector<int>> closing(small.size());  // large vertices whose last neighbour
    double log2Bound = static_cast<double>(small.size());
    for (std::size_t v = 0; v < large.size(); ++v) {
        for (std::size_t x = 0; x < small.size(); ++x) {
            const unsigned sub = lowSmaller ? small[x] : large[v];
            const unsigned super = lowSmaller ? large[v] : small[x];
            if ((sub & ~super) == 0)
                neighbours[v].push_back(static_cast<int>(x));
        }
        closing[static_cast<std::size_t>(neighbours[v].back())].push_back(static_cast<int>(v));
        log2Bound += std::log2(static_cast<double>(neighbours[v].size()));
    }
    if (log2Bound > 120)
        return std::nullopt;

    std::vector<int> inX(small.size(), 0);
    Int128 sum = 0;
    auto visit = [&](auto&& self, std::size_t x, Int128 product, bool negative) -> void {
        if (x == small.size()) {
            sum += negative ? -product : product;
            return;
        }
        for (int take = 0; take <= 1; ++take) {
            inX[x] = take;
            Int128 p = product;
            for (int v : closing[x]) {
                const auto& nv = neighbours[static_cast<std::size_t>(v)];
                const auto left = static_cast<int>(nv.size()) -
                                  static_cast<int>(std::count_if(nv.begin(), nv.end(), [&](int y) {
                                      return inX[static_cast<std::size_t>(y)] != 0;
                                  }));
                p *= left;
                if (p == 0)
                    break;
            }
            if (p != 0)
                self(self, x + 1, p, negative != (take == 1));
        }
        inX[x] = 0;
    };
    visit(visit, 0, 1, false);

    const bool negative = sum < 0;
    auto magnitude = static_cast<UInt128>(negative ? -sum : sum);
    mpz_class count = static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude >> 64));
    count <<= 64;
    count += static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude));
    return negative ? mpz_class(-count) : count;
}

// The least complexity and the number of minimal covers of the symmetric function with
// byWeight[w] the value on the sets of weight w, counted by weight. A prime implicant fixes lo
// ones and n - hi zeros for a maximal run lo..hi of weights without the other value, so the
// runs are independent and all terms of a run have n - (hi - lo) literals: per run the least
// number of terms and their choices are counted, the runs multiply. Counts the runs whose
// target weights are their ends only, or that reach weight 0 or n from a target end; nullopt
// for the others.
inline std::optional<CoverFigures> SymmetricFigures(std::string_view byWeight, char target) {
    const int n = static_cast<int>(byWeight.size()) - 1;
    auto allowed = [&](int w) {
        return byWeight[static_cast<std::size_t>(w)] == target ||
               byWeight[static_cast<std::size_t>(w)] == '-';
    };
    auto isTarget = [&](int w) { return byWeight[static_cast<std::size_t>(w)] == target; };
    long terms = 0;
    int cost = 0, loneLiterals = 0;
    mpz_class count = 1;
    for (int lo = 0; lo <= n;) {
        if (!allowed(lo)) {
            ++lo;
            continue;
        }
        int hi = lo;
        while (hi < n && allowed(hi + 1))
            ++hi;
        bool inner = false, any = false;
        for (int w = lo; w <= hi; ++w) {
            any = any || isTarget(w);
            inner = inner || (w > lo && w < hi && isTarget(w));
        }
        const int literals = n - (hi - lo);
        long runTerms = 0;
        if (!any) {
        } else if (isTarget(lo) && hi == n) {
            runTerms = Binomial(n, lo).get_si();  // every lo-set needs its own term
        } else if (isTarget(hi) && lo == 0) {
            runTerms = Binomial(n, hi).get_si();
        } else if (inner) {
            return std::nullopt;
        } else if (lo == hi) {
            runTerms = Binomial(n, lo).get_si();
        } else if (!isTarget(hi)) {
            // Each lo-set is held by its own terms only: one of C(n-lo, n-hi) zero choices.
            runTerms = Binomial(n, lo).get_si();
            count *= Power(Binomial(n - lo, n - hi), static_cast<unsigned long>(runTerms));
        } else if (!isTarget(lo)) {
            runTerms = Binomial(n, hi).get_si();
            count *= Power(Binomial(hi, lo), static_cast<unsigned long>(runTerms));
        } else {
            const auto covers = InclusionEdgeCovers(n, lo, hi);
            if (!covers)
                return std::nullopt;
            runTerms = std::max(Binomial(n, lo), Binomial(n, hi)).get_si();
            count *= *covers;
        }
        terms += runTerms;
        cost += static_cast<int>(runTerms) * (1 + (literals >= 2 ? literals : 0));
        if (runTerms > 0)
            loneLiterals = literals;
        lo = hi + 1;
    }
    if (terms == 1)
        cost = std::max(loneLiterals, 1);
    return CoverFigures{cost, count};
}

// The values by weight read back from a symmetric value column; nullopt when it is not
// symmetric.
inline std::optional<std::string> ByWeight(std::string_view values) {
    int n = 0;
    while ((std::size_t{1} << n) < values.size())
        ++n;
    std::string byWeight(static_cast<std::size_t>(n + 1), '?');
    for (std::size_t s = 0; s < values.size(); ++s) {
        char& v = byWeight[static_cast<std::size_t>(std::popcount(s))];
        if (v != '?' && v != values[s])
            return std::nullopt;
        v = values[s];
    }
    return byWeight;
}

}  // namespace bulex::test
