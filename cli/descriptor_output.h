#pragma once

#include <functional>
#include <streambuf>
#include <vector>

namespace bulex::cli {

// A stream buffer over a file descriptor that keeps its first failure: a short write is written
// on and EINTR retried, and any other error (EPIPE, ENOSPC, EFBIG) ends the writing, so the
// stream goes bad and the caller can say why. Before each write it asks `halted`: once the
// program is asked to end, nothing more is written. Nothing is written on destruction: what a
// failed run left in the buffer is dropped.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd, std::function<bool()> halted = {});

    // The errno of the first failure, 0 while there was none.
    int Error() const { return error_; }
    // Writes out the buffer and closes the descriptor; false on a failure of either.
    bool Close();

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    bool WriteOut(const char* bytes, std::size_t count);
    bool Drain();

    int fd_;
    std::function<bool()> shouldHalt_;
    std::vector<char> buffer_;
    int error_ = 0;
    bool halted_ = false;
};

}  // namespace bulex::cli
