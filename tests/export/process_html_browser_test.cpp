// The exported page opened by a real browser: headless Chromium reads it from disk, as a user's
// browser would. Without Chromium (scripts/install-deps.sh installs it) the cases skip.

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <set>

#include "common/file_replace.h"
#include "engine/karnaugh_map.h"
#include "export/html_text.h"
#include "export/process_html.h"
#include "tests/support/recording_host.h"

namespace bulex {
namespace {

constexpr const char* kChromium = "/usr/bin/chromium";
constexpr int kBrowserTimeoutMs = 120000;

struct BrowserOutcome {
    int status = -1;  // -1 when it crashed or hung
    std::string out;
    std::string err;
};

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The page's second drawing, the circuit's: from its "<svg" to its end.
std::string SecondSvg(const std::string& page) {
    const std::size_t first = page.find("<svg");
    const std::size_t second = first == std::string::npos ? first : page.find("<svg", first + 1);
    if (second == std::string::npos)
        return {};
    return page.substr(second, page.find("</svg>", second) - second);
}

class ProcessHtmlBrowserTest : public testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(kChromium).isExecutable())
            GTEST_SKIP() << kChromium << " is missing; scripts/install-deps.sh installs it";
        ASSERT_TRUE(dir_.isValid());
    }

    // The worked example's page, written to disk.
    QString ExportWorkedExample(const std::vector<std::string>& names) {
        run_ = test::Minimise("11100111", {}, names);
        html_ =
            ProcessHtml({run_->data, run_->tables, run_->data.gluingLog, run_->data.resultText, 0});
        const QString path = dir_.filePath("process.html");
        EXPECT_EQ(ReplaceFileContents(path.toStdString(), html_), std::nullopt);
        return path;
    }

    // Chromium with a fresh profile and home of its own, so no earlier run or user setting
    // plays a part.
    BrowserOutcome Browse(const QString& page, const QStringList& options) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", dir_.path());
        environment.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        environment.insert("XDG_CACHE_HOME", dir_.filePath("cache"));
        QProcess browser;
        browser.setProcessEnvironment(environment);
        browser.start(kChromium, QStringList{"--headless", "--no-sandbox", "--disable-gpu",
                                             "--user-data-dir=" + dir_.filePath("profile"),
                                             "--enable-logging=stderr", "--v=0"} +
                                     options + QStringList{QUrl::fromLocalFile(page).toString()});
        BrowserOutcome outcome;
        if (!browser.waitForStarted())
            return outcome;
        if (!browser.waitForFinished(kBrowserTimeoutMs)) {
            browser.kill();
            browser.waitForFinished();
        }
        if (browser.exitStatus() == QProcess::NormalExit)
            outcome.status = browser.exitCode();
        outcome.out = browser.readAllStandardOutput().toStdString();
        outcome.err = browser.readAllStandardError().toStdString();
        return outcome;
    }

    QTemporaryDir dir_;
    std::unique_ptr<test::RecordedRun> run_;
    std::string html_;
};

// Lines of the browser's log that report the page's console: script errors, failed loads.
std::vector<std::string> ConsoleLines(const std::string& log) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        if (line.find(":CONSOLE") != std::string::npos)
            lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

TEST_F(ProcessHtmlBrowserTest, TheBrowserBuildsThePageAsWritten) {
    const QString page = ExportWorkedExample({"<b>", "a&b", "\"q\""});
    const BrowserOutcome outcome = Browse(page, {"--dump-dom"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(ConsoleLines(outcome.err), std::vector<std::string>{});
    const std::string& dom = outcome.out;

    std::size_t last = 0;
    for (const char* heading :
         {"Таблица истинности", "Склеивание", "Квайна", "Квайна-Мак-Класки",
          "Неопределённых коэффициентов", "Результат", "Карта Карно", "Схема"}) {
        const std::size_t at = dom.find(std::string("<h2>") + heading + "</h2>", last);
        EXPECT_NE(at, std::string::npos) << heading << " after the previous heading";
        last = at == std::string::npos ? last : at;
    }
    // The parser kept every table and cell where they were written: nothing was moved out of
    // a table or dropped.
    for (const char* tag : {"<table", "<tr", "<td", "<th>", "<th ", "<pre", "<section"})
        EXPECT_EQ(Count(dom, tag), Count(html_, tag)) << tag;
    EXPECT_NE(dom.find("<th class=\"c\">-&lt;b&gt;•-a&amp;b•-\"q\"<br>#0</th>"), std::string::npos)
        << "a two-line column header of the Quine cover table";
    EXPECT_NE(dom.find("<td class=\"c s\">-&lt;b&gt;•-a&amp;b•-\"q\"</td>"), std::string::npos)
        << "a struck term of the gluing table";
    EXPECT_EQ(dom.find("<b>"), std::string::npos) << "a typed name became markup";

    const std::size_t svg = dom.find("<svg");
    ASSERT_NE(svg, std::string::npos);
    EXPECT_LT(dom.rfind("<div class=\"map\">", svg), svg);
    EXPECT_EQ(Count(SecondSvg(dom), "data-set=\""), 0u) << "the map's sets in the map only";
    EXPECT_EQ(Count(dom.substr(svg), "data-set=\""), 8u);

    // The circuit of the first cover in И, ИЛИ, НЕ after the map, under the typed names.
    const std::string circuit = SecondSvg(dom);
    EXPECT_LT(dom.rfind("<div class=\"circuit\">", dom.find(circuit)), dom.find(circuit));
    EXPECT_EQ(Count(circuit, "data-gate=\""), 7u) << "three inverters, three AND gates, one OR";
    EXPECT_EQ(Count(circuit, "<line"), Count(SecondSvg(html_), "<line"))
        << "every wire segment kept";
    for (const char* text :
         {"&lt;b&gt;", "a&amp;b", "Базис: И, ИЛИ, НЕ", "Элементов: 7, из них инверторов: 3"})
        EXPECT_NE(circuit.find(text), std::string::npos) << text;
}

// The exact colours of the page, as the browser paints them.
std::size_t PixelsOf(const QImage& image, QRgb colour) {
    std::size_t count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
    return count;
}

QRgb Painted(Rgb colour) {
    return qRgb(colour.r, colour.g, colour.b);
}

TEST_F(ProcessHtmlBrowserTest, HighlightedRowsShowYellowAndTheMapItsCoverColours) {
    const QString page = ExportWorkedExample({});
    const QString shot = dir_.filePath("page.png");
    const BrowserOutcome outcome =
        Browse(page, {"--hide-scrollbars", "--window-size=1280,4000", "--screenshot=" + shot});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << "no screenshot";

    // Three rows of three cover tables, each some hundreds of pixels wide.
    EXPECT_GT(PixelsOf(image, qRgb(0xFF, 0xFF, 0x00)), 9u * 4000u) << "the yellow rows";
    // Each implicant of the first cover fills two cells of the map.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_GT(PixelsOf(image, Painted(FillColour(ImplicantColour(i)))), 2u * 1500u)
            << "implicant " << i + 1;
    }
    EXPECT_EQ(PixelsOf(image, Painted(FillColour(ImplicantColour(3)))), 0u)
        << "a colour the cover does not use";
}

class StrikeLineTest : public ProcessHtmlBrowserTest,
                       public testing::WithParamInterface<const char*> {};

// A struck term keeps its minus: with the page's own style in each font of its list, the strike
// line of a struck "-" lies clear above the rows of the minus of a plain "-" beside it, by a
// sixth of the font's size at least, and the struck minus still shows.
TEST_P(StrikeLineTest, TheStrikeLineLeavesTheMinusSignsInSight) {
    ExportWorkedExample({});
    const std::size_t styleStart = html_.find("<style>");
    const std::size_t styleEnd = html_.find("</style>");
    ASSERT_NE(styleStart, std::string::npos);
    ASSERT_NE(styleEnd, std::string::npos);
    const std::string cells =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\">" +
        html_.substr(styleStart, styleEnd + 8 - styleStart) +
        // Three times the size, as on a screen of three device pixels to a pixel: the minus is
        // rows thick, the page's measures all scaled alike.
        "<style>body{zoom:3}.grid{font-family:\"" + std::string(GetParam()) +
        "\"}</style></head><body><table class=\"grid\"><tr><td class=\"c s\">-</td><td "
        "class=\"c\">-</td>"
        "</tr></table></body></html>";
    const QString page = dir_.filePath("cells.html");
    ASSERT_EQ(ReplaceFileContents(page.toStdString(), cells), std::nullopt);
    const QString shot = dir_.filePath("cells.png");
    const BrowserOutcome outcome =
        Browse(page, {"--hide-scrollbars", "--force-device-scale-factor=1", "--window-size=400,200",
                      "--screenshot=" + shot});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const QImage image = QImage(shot).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull()) << "no screenshot";

    // The line in the struck cell, its columns and rows; then the ink beside it and within it.
    const auto isLine = [](QColor c) { return c.red() > 120 && c.green() < 60 && c.blue() < 60; };
    std::set<int> lineRows;
    int lineRight = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isLine(image.pixelColor(x, y))) {
                lineRows.insert(y);
                lineRight = std::max(lineRight, x);
            }
        }
    }
    ASSERT_FALSE(lineRows.empty()) << "no strike line";
    std::set<int> plainMinus;
    std::set<int> struckMinus;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The cells' borders are grey #999; text is darker.
            if (isLine(c) || c.lightness() >= 0x90)
                continue;
            (x <= lineRight ? struckMinus : plainMinus).insert(y);
        }
    }
    ASSERT_FALSE(plainMinus.empty());
    ASSERT_FALSE(struckMinus.empty()) << "the struck minus is gone";
    // 13 px at three times the size.
    constexpr int kClearance = 3 * 13 / 6;
    EXPECT_GE(*plainMinus.begin() - *lineRows.rbegin(), kClearance)
        << "the line at row " << *lineRows.rbegin() << ", the minus from row "
        << *plainMinus.begin();
}

INSTANTIATE_TEST_SUITE_P(Fonts, StrikeLineTest,
                         testing::Values("Liberation Mono", "DejaVu Sans Mono"),
                         [](const auto& test) {
                             std::string name = test.param;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace bulex

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QProcess wants one
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
