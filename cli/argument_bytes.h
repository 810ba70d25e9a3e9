#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

namespace bulex::cli {

// Command-line arguments are bytes, and file names need not be UTF-8; the option parser takes
// QStrings. An argument travels in a QString without loss: its UTF-8 as the text it is, every
// other byte as the lone surrogate U+DC00 + byte, which no UTF-8 decodes to. Option names,
// being ASCII, read as usual.
QString ArgumentText(std::string_view bytes);

// The bytes that ArgumentText turned into `text`; UTF-8 for any other text.
std::string ArgumentBytes(const QString& text);

// The arguments of main(), the program name first, each by ArgumentText.
QStringList ArgumentTexts(int argc, const char* const argv[]);

}  // namespace bulex::cli
