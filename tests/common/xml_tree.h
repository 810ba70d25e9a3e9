#pragma once

// A small element tree read with QXmlStreamReader, so the tests read the exported page and its
// map as a parser does, not by searching their text. The page is well-formed XML on purpose.

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace bulex::test {

struct XmlNode {
    std::string name;  // empty for a text node
    std::map<std::string, std::string> attributes;
    std::string text;  // of a text node
    std::vector<XmlNode> children;

    bool IsElement() const { return !name.empty(); }

    std::string Attribute(const std::string& key) const {
        const auto it = attributes.find(key);
        return it == attributes.end() ? std::string() : it->second;
    }

    bool HasClass(std::string_view wanted) const {
        std::istringstream classes(Attribute("class"));
        std::string each;
        while (classes >> each) {
            if (each == wanted)
                return true;
        }
        return false;
    }

    // The elements below this one (not itself), in document order, that pass `keep`.
    std::vector<const XmlNode*> Descendants(const std::function<bool(const XmlNode&)>& keep) const {
        std::vector<const XmlNode*> found;
        for (const XmlNode& child : children) {
            if (!child.IsElement())
                continue;
            if (keep(child))
                found.push_back(&child);
            for (const XmlNode* below : child.Descendants(keep))
                found.push_back(below);
        }
        return found;
    }

    std::vector<const XmlNode*> All(const std::string& elementName) const {
        return Descendants([&](const XmlNode& n) { return n.name == elementName; });
    }

    const XmlNode* ById(const std::string& id) const {
        const auto found = Descendants([&](const XmlNode& n) { return n.Attribute("id") == id; });
        return found.empty() ? nullptr : found.front();
    }

    // The element children, in order.
    std::vector<const XmlNode*> Elements() const {
        std::vector<const XmlNode*> elements;
        for (const XmlNode& child : children) {
            if (child.IsElement())
                elements.push_back(&child);
        }
        return elements;
    }

    // The text as a reader sees it: the texts below, each <br/> a CR LF.
    std::string Text() const {
        if (!IsElement())
            return text;
        if (name == "br")
            return "\r\n";
        std::string joined;
        for (const XmlNode& child : children)
            joined += child.Text();
        return joined;
    }
};

// The first of `nodes`, or an empty node (and a test failure) when there is none, so a
// missing element fails the case instead of crashing it.
inline const XmlNode& FirstOf(const std::vector<const XmlNode*>& nodes) {
    static const XmlNode kNone;
    if (nodes.empty()) {
        ADD_FAILURE() << "no such element";
        return kNone;
    }
    return *nodes.front();
}

// The element of `id` below `root`, or an empty node and a test failure when there is none.
inline const XmlNode& ElementById(const XmlNode& root, const std::string& id) {
    if (const XmlNode* node = root.ById(id))
        return *node;
    ADD_FAILURE() << "no element #" << id;
    static const XmlNode kNone;
    return kNone;
}

// The document's root element, or nullopt with the parser's complaint in `error`.
inline std::optional<XmlNode> ParseXml(const std::string& document, std::string* error = nullptr) {
    QXmlStreamReader reader(QByteArray::fromStdString(document));
    XmlNode root;
    std::vector<XmlNode*> open{&root};
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                XmlNode element;
                element.name = reader.name().toString().toStdString();
                for (const QXmlStreamNamespaceDeclaration& declaration :
                     reader.namespaceDeclarations()) {
                    const QString prefix = declaration.prefix().toString();
                    element.attributes[(prefix.isEmpty() ? "xmlns" : "xmlns:" + prefix)
                                           .toStdString()] =
                        declaration.namespaceUri().toString().toStdString();
                }
                for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                    element.attributes[attribute.qualifiedName().toString().toStdString()] =
                        attribute.value().toString().toStdString();
                }
                open.back()->children.push_back(std::move(element));
                open.push_back(&open.back()->children.back());
                break;
            }
            case QXmlStreamReader::EndElement:
                open.pop_back();
                break;
            case QXmlStreamReader::Characters: {
                XmlNode text;
                text.text = reader.text().toString().toStdString();
                open.back()->children.push_back(std::move(text));
                break;
            }
            default:
                break;
        }
    }
    if (reader.hasError()) {
        if (error)
            *error = reader.errorString().toStdString() + " at line " +
                     std::to_string(reader.lineNumber());
        return std::nullopt;
    }
    const std::vector<const XmlNode*> elements = root.Elements();
    if (elements.size() != 1)
        return std::nullopt;
    return *elements.front();
}

}  // namespace bulex::test
