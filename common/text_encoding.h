#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bulex {

// True when `bytes` is well-formed UTF-8: no overlong forms, surrogates or code points past
// U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// True when `text` is well-formed UTF-8 holding no control character but tab (none of C0, DEL
// or C1): a line break would split a name, and no text a person typed holds the others.
bool IsPlainText(std::string_view text);

// `bytes` read as Windows-1251 and written as UTF-8; nullopt for a byte the code page leaves
// undefined.
std::optional<std::string> DecodeWindows1251(std::string_view bytes);

// Text of unknown origin as UTF-8: kept when it already is UTF-8, else read as Windows-1251,
// the code page function files were written in.
std::optional<std::string> DecodeUtf8OrWindows1251(std::string_view bytes);

// UTF-8 `text` written as Windows-1251; nullopt when the text holds a character the code page
// cannot hold, or is not UTF-8.
std::optional<std::string> EncodeWindows1251(std::string_view text);

}  // namespace bulex
