#include "system_implicants.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace bulex {
namespace {

// Every term of n arguments, by mask and value: the outputs it serves (implicant of each),
// and the outputs that are 1 on some set of it. n ≤ 8 gives 3^8 terms, so the whole lattice
// is cheaper than gluing pairs: a term's outputs are those of its two halves on any free
// argument.
class TermLattice {
public:
    explicit TermLattice(const FunctionSystem& system)
        : n_(system.n), serves_(kSlots, 0), ones_(kSlots, 0) {
        const int full = (1 << n_) - 1;
        for (int set = 0; set <= full; ++set) {
            for (int o = 0; o < system.OutputCount(); ++o) {
                const char v =
                    system.outputs[static_cast<std::size_t>(o)][static_cast<std::size_t>(set)];
                if (v != '0')
                    serves_[Slot(full, set)] |= OutputBit(o);
                if (v == '1')
                    ones_[Slot(full, set)] |= OutputBit(o);
            }
        }
        // Masks by falling literal count: a term's halves have one literal more.
        for (int literals = n_ - 1; literals >= 0; --literals) {
            for (int mask = 0; mask <= full; ++mask) {
                if (std::popcount(static_cast<unsigned>(mask)) != literals)
                    continue;
                const int freeBit = ~mask & full & -(~mask & full);
                ForEachValue(mask, [&](int value) {
                    const std::size_t low = Slot(mask | freeBit, value);
                    const std::size_t high = Slot(mask | freeBit, value | freeBit);
                    serves_[Slot(mask, value)] = serves_[low] & serves_[high];
                    ones_[Slot(mask, value)] = ones_[low] | ones_[high];
                });
            }
        }
    }

    OutputSet Serves(Term t) const { return serves_[Slot(t.mask, t.value)]; }
    OutputSet Ones(Term t) const { return ones_[Slot(t.mask, t.value)]; }

    // No larger term serves the same outputs; one argument freed at a time suffices, as a
    // term's outputs only shrink as it grows.
    bool Prime(Term t) const {
        const OutputSet outputs = Serves(t);
        if (outputs == 0)
            return false;
        for (unsigned bits = t.mask; bits != 0; bits &= bits - 1) {
            const unsigned bit = bits & -bits;
            const Term larger{static_cast<std::uint8_t>(t.mask & ~bit),
                              static_cast<std::uint8_t>(t.value & ~bit)};
            if (Serves(larger) == outputs)
                return false;
        }
        return true;
    }

    // Calls f(term) for every term of `literals` literals that serves some output.
    template <typename F>
    void ForEachServing(int literals, F f) const {
        const int full = (1 << n_) - 1;
        for (int mask = 0; mask <= full; ++mask) {
            if (std::popcount(static_cast<unsigned>(mask)) != literals)
                continue;
            ForEachValue(mask, [&](int value) {
                const Term t{static_cast<std::uint8_t>(mask), static_cast<std::uint8_t>(value)};
                if (Serves(t) != 0)
                    f(t);
            });
        }
    }

private:
    static constexpr std::size_t kSlots = std::size_t{1} << 16;

    static std::size_t Slot(int mask, int value) {
        return static_cast<std::size_t>(mask) << 8 | static_cast<std::size_t>(value);
    }
    // Every value within `mask`, ascending.
    template <typename F>
    static void ForEachValue(int mask, F f) {
        int value = 0;
        do {
            f(value);
            value = (value - mask) & mask;
        } while (value != 0);
    }

    int n_;
    std::vector<OutputSet> serves_;
    std::vector<OutputSet> ones_;
};

// The term's sets ascending, for the order of the tables.
std::vector<int> SetsOf(Term t, int n) {
    std::vector<int> sets;
    for (int set = 0; set < (1 << n); ++set) {
        if (CoversSet(t, set))
            sets.push_back(set);
    }
    return sets;
}

// Fewer literals first, then by the sets, the first set first.
void SortForTables(std::vector<SystemImplicant>& terms, int n) {
    struct Keyed {
        int literals;
        std::vector<int> sets;
        SystemImplicant implicant;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(terms.size());
    for (const SystemImplicant& implicant : terms)
        keyed.push_back({LiteralCount(implicant.term), SetsOf(implicant.term, n), implicant});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.literals != b.literals ? a.literals < b.literals : a.sets < b.sets;
    });
    for (std::size_t i = 0; i < terms.size(); ++i)
        terms[i] = keyed[i].implicant;
}

}  // namespace

SystemGluing GlueSystem(const FunctionSystem& system) {
    assert(system.n >= 1 && system.n <= 8);
    const TermLattice lattice(system);
    SystemGluing gluing;
    for (int literals = system.n; literals >= 0; --literals) {
        std::vector<SystemImplicant> column;
        lattice.ForEachServing(literals, [&](Term t) { column.push_back({t, lattice.Serves(t)}); });
        if (column.empty())
            break;
        SortForTables(column, system.n);
        std::vector<std::uint8_t> prime;
        for (const SystemImplicant& implicant : column)
            prime.push_back(lattice.Prime(implicant.term) ? 1 : 0);
        gluing.columns.push_back(std::move(column));
        gluing.prime.push_back(std::move(prime));
    }
    return gluing;
}

std::vector<SystemImplicant> SystemPrimeImplicants(const FunctionSystem& system) {
    assert(system.n >= 1 && system.n <= 8);
    const TermLattice lattice(system);
    std::vector<SystemImplicant> primes;
    for (int literals = 0; literals <= system.n; ++literals) {
        lattice.ForEachServing(literals, [&](Term t) {
            if (lattice.Prime(t) && (lattice.Serves(t) & lattice.Ones(t)) != 0)
                primes.push_back({t, lattice.Serves(t)});
        });
    }
    SortForTables(primes, system.n);
    return primes;
}

}  // namespace bulex
