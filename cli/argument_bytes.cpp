/*
 * Carries argument bytes through a QString and back without loss. ArgumentText takes one
 * well-formed UTF-8 sequence at a time and escapes a byte that starts none; ArgumentBytes finds
 * those escapes and encodes the text between them as UTF-8.
 */
#include "argument_bytes.h"

#include <cstdint>

#include "common/text_encoding.h"

namespace bulex::cli {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence `bytes` starts with, or 0.
std::size_t Utf8SequenceLength(std::string_view bytes) {
    const auto lead = static_cast<std::uint8_t>(bytes.front());
    const std::size_t length = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    // A sequence cut off by the end gives 0, so the bytes E2 82 alone become two escapes, U+DCE2
    // and U+DC82.
    if (length == 0 || length > bytes.size() || !IsValidUtf8(bytes.substr(0, length)))
        return 0;
    return length;
}

// Only a byte escaped by ArgumentText: a low surrogate with no high one before it.
bool IsEscapedByte(const QString& text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    // ASCII is never escaped, hence the lower bound 0x80. The look back matters for pairs: U+1F480
    // is D83D DC80, and its second half must not be taken for the byte 80.
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

}  // namespace

QString ArgumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        if (const std::size_t length = Utf8SequenceLength(bytes)) {
            text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
            bytes.remove_prefix(length);
        } else {
            // The cast to unsigned comes first: where char is signed, FF would count as -1 and
            // give U+DBFF.
            text += QChar(
                static_cast<char16_t>(kEscapeBase + static_cast<std::uint8_t>(bytes.front())));
            bytes.remove_prefix(1);
        }
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsEscapedByte(text, i))
            continue;
        // Text between escapes is converted in one piece, which keeps surrogate pairs together.
        bytes += text.sliced(runStart, i - runStart).toStdString();
        bytes += static_cast<char>(text[i].unicode() - kEscapeBase);
        runStart = i + 1;
    }
    bytes += text.sliced(runStart).toStdString();
    return bytes;
}

QStringList ArgumentTexts(int argc, const char* const argv[]) {
    QStringList texts;
    for (int i = 0; i < argc; ++i)
        texts << ArgumentText(argv[i]);
    return texts;
}

}  // namespace bulex::cli
