/*
 * Splits, joins and rewrites text through ForEachLine, so CR LF and LF input both come out with
 * LF.
 */
#include "text_lines.h"

namespace bulex::cli {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

void WriteLfLines(std::ostream& out, std::string_view text) {
    constexpr std::size_t kPieceBytes = std::size_t{1} << 16;
    std::string piece;
    const auto write = [&out, &piece] {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
        piece.clear();
    };
    ForEachLine(text, [&](std::string_view line) {
        piece += line;
        piece += '\n';
        // Checked after a whole line is added, so a piece can exceed 65536 bytes by the rest of
        // that line.
        if (piece.size() >= kPieceBytes)
            write();
    });
    // Sends the remainder below the threshold.
    write();
}

}  // namespace bulex::cli
