#include "i18n/ts_catalogue.h"

#include <gtest/gtest.h>

namespace bulex {
namespace {

const QByteArray kTs = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Б</name>
    <message>
        <source>Ошибка %1:<byte value="xd"/>
Недостаточно памяти</source>
        <translation>Error %1:<byte value="xd"/>
Out of memory</translation>
    </message>
    <message>
        <source>не готово</source>
        <translation type="unfinished">not ready</translation>
    </message>
    <message>
        <source>удалено</source>
        <translation type="vanished">removed</translation>
    </message>
</context>
<context>
    <name>А</name>
    <message>
        <source>«%1» и "\"</source>
        <translation>'%1' and "\"</translation>
    </message>
</context>
</TS>
)";

TEST(CatalogueSourceTest, CompilesTheFinishedTranslationsSortedAndEscaped) {
    QString error;
    const QByteArray source = CatalogueSource(kTs, "TestCatalogue", error);
    ASSERT_FALSE(source.isEmpty()) << error.toStdString();
    const QByteArray first = R"({"А", "«%1» и \042\134\042",)"
                             "\n     "
                             R"("'%1' and \042\134\042"},)";
    const QByteArray second = R"({"Б", "Ошибка %1:\015\012Недостаточно памяти",)"
                              "\n     "
                              R"("Error %1:\015\012Out of memory"},)";
    EXPECT_TRUE(source.contains(first)) << source.toStdString();
    EXPECT_TRUE(source.contains(second)) << source.toStdString();
    EXPECT_LT(source.indexOf(first), source.indexOf(second));  // "А" before "Б", as bytes
    EXPECT_FALSE(source.contains("not ready"));
    EXPECT_FALSE(source.contains("removed"));
    EXPECT_TRUE(source.contains("const TextCatalogue& TestCatalogue()"));
}

TEST(CatalogueSourceTest, RefusesWhatIsNotACatalogue) {
    for (const QByteArray& bad :
         {QByteArray("<html></html>"), QByteArray("<TS><context>"), QByteArray("")}) {
        QString error;
        EXPECT_TRUE(CatalogueSource(bad, "F", error).isEmpty()) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty()) << bad.toStdString();
    }
}

}  // namespace
}  // namespace bulex
