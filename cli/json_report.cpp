#include "json_report.h"

#include <QJsonArray>
#include <QString>
#include <cstdint>

#include "engine/term.h"

namespace bulex::cli {
namespace {

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QJsonArray StringArray(const std::vector<std::string>& texts) {
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(Utf8(text));
    return array;
}

// The 1-based numbers of the entries equal to `flag`.
QJsonArray NumbersWhere(const std::vector<std::uint8_t>& flags, std::uint8_t flag) {
    QJsonArray numbers;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i] == flag)
            numbers.append(static_cast<int>(i) + 1);
    }
    return numbers;
}

}  // namespace

QJsonObject RunReport(const RunData& data, const RunTexts& texts) {
    QJsonArray implicants;
    for (const Term term : data.primeImplicants)
        implicants.append(Utf8(TermString(term, data.n)));

    QJsonArray covers;
    for (const CoverRow& cover : data.minimalCovers)
        covers.append(NumbersWhere(cover, 1));

    QJsonObject report;
    report["arguments"] = data.n;
    report["names"] = StringArray(data.names);
    report["target"] = QString(QChar(data.targetValue));
    report["gluingMode"] = static_cast<int>(data.gluingMode);
    report["primeImplicants"] = implicants;
    report["core"] = NumbersWhere(data.implicantOutsideCore, 0);
    report["freeImplicantCount"] = data.freeImplicantCount;
    report["openSetCount"] = data.openSetCount;
    report["combinationTotal"] =
        data.combinationTotal ? QJsonValue(*data.combinationTotal) : QJsonValue(QJsonValue::Null);
    report["minimalCovers"] = covers;
    // Digits, since JSON readers hold numbers as doubles and would lose those above 2^53.
    report["minimalCoverCount"] = data.minimalCoverCount
                                      ? QJsonValue(Utf8(CountText(*data.minimalCoverCount)))
                                      : QJsonValue(QJsonValue::Null);
    report["minimalCoverCountKnown"] = data.minimalCoverCount.has_value();
    report["complexity"] = data.minimalComplexity;
    report["result"] = StringArray(texts.result);
    report["log"] = StringArray(texts.log);
    return report;
}

QJsonObject GridReport(const Grid& grid) {
    QJsonArray widths;
    for (int col = 0; col < grid.Cols(); ++col) {
        const std::optional<int> width = grid.ColWidth(col);
        widths.append(width ? QJsonValue(*width) : QJsonValue(QJsonValue::Null));
    }

    QJsonArray text;
    QJsonArray struck;
    QJsonArray background;
    for (int row = 0; row < grid.Rows(); ++row) {
        QJsonArray rowText;
        for (int col = 0; col < grid.Cols(); ++col) {
            rowText.append(Utf8(grid.Text(row, col)));
            if (grid.Struck(row, col))
                struck.append(QJsonArray{row, col});
            if (const std::uint32_t colour = grid.Background(row, col); colour != kDefaultColour)
                background.append(QJsonArray{row, col, static_cast<qint64>(colour)});
        }
        text.append(rowText);
    }

    QJsonObject report;
    report["rows"] = grid.Rows();
    report["cols"] = grid.Cols();
    report["fixedRows"] = grid.FixedRows();
    report["fixedCols"] = grid.FixedCols();
    report["colWidth"] = widths;
    report["text"] = text;
    report["struck"] = struck;
    report["background"] = background;
    return report;
}

QJsonObject TablesReport(const ProcessTables& tables) {
    QJsonObject report;
    report["Grid11"] = GridReport(tables.Grid11);
    report["Grid21"] = GridReport(tables.Grid21);
    report["Grid12"] = GridReport(tables.Grid12);
    report["Grid22"] = GridReport(tables.Grid22);
    report["grid31"] = GridReport(tables.grid31);
    report["Grid32"] = GridReport(tables.Grid32);
    return report;
}

}  // namespace bulex::cli
