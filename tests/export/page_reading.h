#pragma once

// What the tests of the exported pages read beside their elements: the page parsed, the colours
// its style gives the cell classes, and a CR LF text as a <pre> of the page holds it.

#include <map>
#include <optional>
#include <regex>
#include <string>

#include "tests/common/xml_tree.h"
#include "tests/support/recording_host.h"

namespace bulex::test {

// The page's root element; an empty node and a test failure where it is not well-formed.
inline XmlNode ParsedPage(const std::string& html) {
    std::string error;
    std::optional<XmlNode> root = ParseXml(html, &error);
    EXPECT_TRUE(root) << "not well-formed: " << error;
    return root ? std::move(*root) : XmlNode{};
}

// "bgFFFF00" -> "#FFFF00": each colour class of the page's style and its colour.
inline std::map<std::string, std::string> ClassColours(const XmlNode& page) {
    std::map<std::string, std::string> colours;
    const auto styles = page.All("style");
    if (styles.empty())
        return colours;
    const std::string style = styles.front()->Text();
    static const std::regex kRule(R"(\.grid \.(bg[0-9A-F]{6})\{background:(#[0-9A-F]{6})\})");
    for (auto it = std::sregex_iterator(style.begin(), style.end(), kRule);
         it != std::sregex_iterator(); ++it)
        colours[(*it)[1]] = (*it)[2];
    return colours;
}

// `crLfText` with LF line ends, as the page's preformatted lines read.
inline std::string LfText(const std::string& crLfText) {
    std::string lines;
    for (const std::string& line : CrLfLines(crLfText))
        lines += line + "\n";
    return lines;
}

}  // namespace bulex::test
