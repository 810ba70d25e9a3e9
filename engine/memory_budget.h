#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "run_error.h"

namespace bulex {

// The run's one memory bound. The structures that grow (term lists, search tables, memo
// tables) charge what they take and release it when they let it go, so that no input makes
// the program grow until the system stops it.
class MemoryBudget {
public:
    explicit MemoryBudget(std::size_t limitBytes) : limit_(limitBytes) {}

    std::size_t Limit() const { return limit_; }
    std::size_t Used() const { return used_; }
    std::size_t Left() const { return limit_ - used_; }
    // The most ever charged at once.
    std::size_t Peak() const { return peak_; }

    // Charges `bytes` when they fit; false, with nothing charged, when they do not.
    bool TryCharge(std::size_t bytes) {
        if (bytes > Left())
            return false;
        used_ += bytes;
        peak_ = used_ > peak_ ? used_ : peak_;
        return true;
    }
    // Charges `bytes`, or throws the "Out of memory" RunError when they do not fit.
    void Charge(std::size_t bytes) {
        if (!TryCharge(bytes))
            throw OutOfMemoryError();
    }
    void Release(std::size_t bytes) { used_ -= bytes < used_ ? bytes : used_; }

private:
    std::size_t limit_;
    std::size_t used_ = 0;
    std::size_t peak_ = 0;
};

// The bytes a heap block of `bytes` takes: the allocator's header and its rounding.
inline std::size_t HeapBlockBytes(std::size_t bytes) {
    constexpr std::size_t kHeader = 16;
    return bytes == 0 ? 0 : (bytes + kHeader + 15) / 16 * 16;
}

// The heap block a string of `length` characters holds beyond the string object: none within
// the short-string buffer, else its characters and the allocator's header, in 16-byte steps.
inline std::size_t TextHeapBytes(std::size_t length) {
    static const std::size_t kInPlace = std::string().capacity();
    if (length <= kInPlace)
        return 0;
    return (length + 1 + sizeof(std::size_t) + 15) / 16 * 16;
}

// Appends `tail` to `text`: its grown block is charged, the block it leaves given back.
inline void AppendCharged(std::string& text, std::string_view tail, MemoryBudget& budget) {
    const std::size_t before = TextHeapBytes(text.capacity());
    budget.Charge(TextHeapBytes(text.size() + tail.size()));
    text.reserve(text.size() + tail.size());
    text += tail;
    budget.Release(before);
}

// A charge held for one scope, such as a pass's lookup index: given back when the scope ends,
// by a stop as well.
class ScopedCharge {
public:
    ScopedCharge(MemoryBudget& budget, std::size_t bytes) : budget_(budget), bytes_(bytes) {
        budget_.Charge(bytes_);
    }
    ~ScopedCharge() { budget_.Release(bytes_); }
    ScopedCharge(const ScopedCharge&) = delete;
    ScopedCharge& operator=(const ScopedCharge&) = delete;

    std::size_t Bytes() const { return bytes_; }

private:
    MemoryBudget& budget_;
    std::size_t bytes_;
};

}  // namespace bulex
