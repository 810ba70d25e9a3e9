#include "ts_catalogue.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <map>
#include <utility>

namespace bulex {
namespace {

using Key = std::pair<QByteArray, QByteArray>;  // context, source in UTF-8

// A C++ string literal of `text`: the UTF-8 bytes as they are, but for quotes, backslashes
// and control characters, which become octal escapes (never ambiguous with what follows).
QByteArray Literal(const QByteArray& text) {
    QByteArray literal = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\' || byte < 0x20 || byte == 0x7F) {
            literal += '\\';
            literal += static_cast<char>('0' + ((byte >> 6) & 7));
            literal += static_cast<char>('0' + ((byte >> 3) & 7));
            literal += static_cast<char>('0' + (byte & 7));
        } else {
            literal += c;
        }
    }
    return literal + '"';
}

// The text of the element the reader is on, its control characters written as
// <byte value="xd"/> as lupdate writes them.
QByteArray TextWithBytes(QXmlStreamReader& xml) {
    QByteArray text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml.text().toUtf8();
                break;
            case QXmlStreamReader::StartElement: {
                QStringView value = xml.attributes().value("value");
                const bool hex = value.startsWith(u'x');
                bool ok = false;
                const uint byte = (hex ? value.mid(1) : value).toUInt(&ok, hex ? 16 : 10);
                if (xml.name() != QLatin1String("byte") || !ok || byte > 0x7F)
                    xml.raiseError(QStringLiteral("unexpected element in a text"));
                text += static_cast<char>(byte);
                xml.skipCurrentElement();
                break;
            }
            case QXmlStreamReader::EndElement:
                return text;
            default:
                break;
        }
    }
    return text;
}

bool Finished(const QXmlStreamAttributes& translation) {
    const QStringView type = translation.value("type");
    return type.isEmpty();
}

// Reads one <message> of `context`, the reader on its start.
void ReadMessage(QXmlStreamReader& xml, const QByteArray& context,
                 std::map<Key, QByteArray>& entries) {
    QByteArray source;
    QByteArray translation;
    bool finished = false;
    const bool plural = xml.attributes().value("numerus") == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            source = TextWithBytes(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            finished = Finished(xml.attributes());
            translation = TextWithBytes(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    if (finished && !plural && !translation.isEmpty())
        entries[{context, source}] = translation;
}

void ReadContext(QXmlStreamReader& xml, std::map<Key, QByteArray>& entries) {
    QByteArray name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name"))
            name = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("message"))
            ReadMessage(xml, name, entries);
        else
            xml.skipCurrentElement();
    }
}

}  // namespace

QByteArray CatalogueSource(const QByteArray& tsFile, const QString& function, QString& error) {
    QXmlStreamReader xml(tsFile);
    std::map<Key, QByteArray> entries;  // sorted bytewise, as Find compares
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("context"))
                ReadContext(xml, entries);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        xml.raiseError(QStringLiteral("not a Qt Linguist file"));
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return {};
    }
    QByteArray out =
        "// Compiled from the catalogue by bulex_catalogue_source; edit the catalogue instead.\n"
        "#include \"i18n/text_catalogue.h\"\n\n"
        "namespace bulex {\nnamespace {\n\nconstexpr CatalogueEntry kEntries[] = {\n";
    for (const auto& [key, translation] : entries)
        out += "    {" + Literal(key.first) + ", " + Literal(key.second) + ",\n     " +
               Literal(translation) + "},\n";
    if (entries.empty())
        out += "    {\"\", \"\", \"\"},\n";
    out +=
        "};\n\nconstexpr TextCatalogue kCatalogue{kEntries};\n\n}  // namespace\n\n"
        "const TextCatalogue& " +
        function.toUtf8() + "() {\n    return kCatalogue;\n}\n\n}  // namespace bulex\n";
    return out;
}

}  // namespace bulex
