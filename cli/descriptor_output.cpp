/*
 * Collects a stream's characters in a 64 KiB buffer and writes them to the descriptor when room
 * runs out, on a flush or on closing. These paths meet in WriteOut, where the first error or halt
 * makes every later write fail.
 */
#include "descriptor_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/file_replace.h"

namespace bulex::cli {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} << 10;

}  // namespace

DescriptorOutput::DescriptorOutput(int fd, std::function<bool()> halted)
    : fd_(fd), shouldHalt_(std::move(halted)), buffer_(kBufferBytes) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::WriteOut(const char* bytes, std::size_t count) {
    if (error_ != 0 || halted_)
        return false;
    if (shouldHalt_ && shouldHalt_()) {
        halted_ = true;
        return false;
    }
    error_ = WriteAll(fd_, {bytes, count});
    return error_ == 0;
}

bool DescriptorOutput::Drain() {
    const auto used = static_cast<std::size_t>(pptr() - pbase());
    // Emptied before the write, so after a failure these bytes are dropped, not tried again.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return WriteOut(buffer_.data(), used);
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* bytes, std::streamsize count) {
    const auto size = static_cast<std::size_t>(count);
    // Buffered bytes go out first, which keeps the order when a long block bypasses the buffer.
    if (size > static_cast<std::size_t>(epptr() - pptr()) && !Drain())
        return 0;
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), bytes, size);
        pbump(static_cast<int>(size));
        return count;
    }
    // Longer than the whole buffer: written as it is.
    return WriteOut(bytes, size) ? count : 0;
}

int DescriptorOutput::sync() {
    return Drain() ? 0 : -1;
}

bool DescriptorOutput::Close() {
    const bool drained = Drain();
    // An error of close is kept only if nothing failed earlier, so Error() still tells the first
    // cause. After a halt it stays 0.
    if (::close(std::exchange(fd_, -1)) != 0 && error_ == 0 && drained)
        error_ = errno;
    return drained && error_ == 0;
}

}  // namespace bulex::cli
