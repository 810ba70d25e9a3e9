#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace bulex {

// An exported page's text, written to its stream in pieces of some tens of kilobytes as it
// grows: the log of a full gluing output, the forms of a long listing and the tables of a large
// system may take gigabytes. What is left is written when the writer goes.
class PageWriter {
public:
    explicit PageWriter(std::ostream& stream) : stream_(stream) { text_.reserve(2 * kPieceBytes); }
    ~PageWriter() { Flush(); }
    PageWriter(const PageWriter&) = delete;
    PageWriter& operator=(const PageWriter&) = delete;

    // The text not yet written, to append to.
    std::string& Text() { return text_; }
    // The stream itself, for a writer of its own, after the text gathered so far.
    std::ostream& Stream() {
        Flush();
        return stream_;
    }
    // Writes the text out once a piece has gathered.
    void Spill() {
        if (text_.size() >= kPieceBytes)
            Flush();
    }
    void Flush() {
        stream_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

private:
    static constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
    std::ostream& stream_;
    std::string text_;
};

// A CR LF text as preformatted lines, <pre class="scroll" id="`id`">, escaped, its line ends LF.
void WritePreformatted(PageWriter& page, std::string_view id, std::string_view crLfText);

}  // namespace bulex
