#pragma once

#include <string>
#include <string_view>

namespace bulex::cli {

// `bytes` as UTF-8 with every byte that does not begin a well-formed sequence replaced by
// U+FFFD, and a byte order mark at the start dropped: the bytes QString::fromUtf8(...).toUtf8()
// gives, one replacement per bad byte (a sequence cut short is one for its lead byte and one
// for each continuation byte after it).
std::string RepairedUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 sequence `bytes` starts with (not empty), or 0.
std::size_t WellFormedSequenceLength(std::string_view bytes);

}  // namespace bulex::cli
