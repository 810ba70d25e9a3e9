// "Руководство": the menu item opens the manual in the language in force; each language's page
// has every section, links that all lead somewhere, no word of the other language, and quotes
// every caption of the windows as the windows of its language show it.
#include "ui/manual_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/qt_translation.h"
#include "i18n/language_choice.h"
#include "tests/support/language_check.h"
#include "tests/support/test_services.h"
#include "ui/system_window.h"
#include "window_fixture.h"
#include "window_openers.h"

namespace bulex::ui::test {
namespace {

// The sections every language's manual has, each reached from the contents.
const char* const kSections[] = {
    "contents", "purpose",      "main-window", "table",      "count",       "naming",
    "commands", "minimisation", "gluing",      "absorption", "cover-table", "core",
    "covers",   "complexity",   "process",     "options",    "files",       "stop",
    "karnaugh", "formula",      "cnf",         "check",      "pla",         "export",
    "circuit",  "system",       "cli",         "help",       "keys"};

const Language kLanguages[] = {Language::Russian, Language::English};

// The anchors and the links of a page.
struct PageLinks {
    std::set<std::string> anchors;
    std::vector<std::string> links;
};

QString PageText(Language language) {
    QFile page(ManualSource(language).replace("qrc:", ":"));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << page.fileName().toStdString();
    return QString::fromUtf8(page.readAll());
}

PageLinks LinksOf(const QTextDocument& document) {
    PageLinks found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                found.anchors.insert(name.toStdString());
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                found.links.push_back(format.anchorHref().toStdString());
        }
    }
    return found;
}

// Words a Russian text may hold in Latin letters: the names of keys, formats and commands.
std::vector<std::string> EnglishWordsOfManual(const std::string& text) {
    static const std::set<std::string> kManualNames = {"OK", "Enter", "Escape",
                                                       "US", "PAGE",  "man"};
    std::vector<std::string> words;
    for (const std::string& word : bulex::test::EnglishWords(text)) {
        if (!kManualNames.contains(word))
            words.push_back(word);
    }
    return words;
}

class ManualPageTest : public testing::TestWithParam<Language> {};

TEST_P(ManualPageTest, HasEverySectionLinkedFromItsContents) {
    QTextDocument document;
    document.setHtml(PageText(GetParam()));
    const PageLinks page = LinksOf(document);
    for (const char* section : kSections) {
        EXPECT_TRUE(page.anchors.contains(section)) << section;
        if (std::string(section) != "contents") {
            EXPECT_NE(std::find(page.links.begin(), page.links.end(), std::string("#") + section),
                      page.links.end())
                << "the contents lead to " << section;
        }
    }
}

TEST_P(ManualPageTest, EveryLinkLeadsToAnAnchorOfThePage) {
    QTextDocument document;
    document.setHtml(PageText(GetParam()));
    const PageLinks page = LinksOf(document);
    ASSERT_FALSE(page.links.empty());
    for (const std::string& link : page.links) {
        ASSERT_TRUE(link.starts_with('#')) << link;
        EXPECT_TRUE(page.anchors.contains(link.substr(1))) << link;
    }
}

TEST_P(ManualPageTest, IsWrittenInItsLanguageAlone) {
    QTextDocument document;
    document.setHtml(PageText(GetParam()));
    const std::string text = document.toPlainText().toStdString();
    ASSERT_GT(text.size(), 10000u) << "the whole manual, not a stub";
    if (GetParam() == Language::English) {
        EXPECT_FALSE(bulex::test::HasCyrillic(text));
    } else {
        EXPECT_EQ(EnglishWordsOfManual(text), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualPageTest, testing::ValuesIn(kLanguages),
                         [](const auto& test) {
                             return test.param == Language::English ? "English" : "Russian";
                         });

TEST(ManualPagesTest, BothLanguagesHaveTheSameSections) {
    QTextDocument russian;
    russian.setHtml(PageText(Language::Russian));
    QTextDocument english;
    english.setHtml(PageText(Language::English));
    EXPECT_EQ(LinksOf(russian).anchors, LinksOf(english).anchors);
    EXPECT_EQ(LinksOf(russian).links, LinksOf(english).links);
}

// A caption as the manual quotes it: without the access key's "&", on one line.
QString Quoted(QString caption) {
    return caption.remove('&').replace('\n', ' ').simplified();
}

using Captions = std::set<QString>;

void AddCaption(Captions& captions, const QString& caption) {
    if (!caption.trimmed().isEmpty())
        captions.insert(Quoted(caption));
}

void AddItemCaptions(Captions& captions, const QList<QAction*>& items) {
    for (const QAction* item : items) {
        AddCaption(captions, item->text());
        if (const QMenu* menu = item->menu())
            AddItemCaptions(captions, menu->actions());
    }
}

void AddControlCaptions(Captions& captions, const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        AddCaption(captions, button->text());
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        AddCaption(captions, frame->title());
    if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
        AddCaption(captions, label->text());
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            AddCaption(captions, tabs->tabText(tab));
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        for (int item = 0; item < list->count(); ++item)
            AddCaption(captions, list->itemText(item));
    }
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget))
        AddItemCaptions(captions, bar->actions());
}

// Every caption of `window` its user finds a control by: the title, the menus and their items,
// the buttons, check boxes and options, the frames, the tabs, the items of the lists to choose
// from, and the labels that name a box.
Captions CaptionsOf(const QWidget* window) {
    Captions captions;
    AddCaption(captions, window->windowTitle());
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window))
            AddControlCaptions(captions, widget);
    }
    return captions;
}

// Each window the main window opens, shown as its command shows it.
struct CaptionedWindow {
    const char* name;
    std::function<QWidget*(MainWindow&)> open;
};

const CaptionedWindow kCaptionedWindows[] = {
    {"main", [](MainWindow& w) -> QWidget* { return &w; }},
    {"names", OpenNames},
    {"process", OpenProcess},
    {"options", OpenOptions},
    {"karnaugh", OpenKarnaugh},
    {"formula", OpenFormula},
    {"check", OpenCheck},
    {"circuit", OpenCircuit},
    {"system",
     [](MainWindow& w) -> QWidget* {
         w.ShowSystem();
         return w.SystemOfFunctions();
     }},
    {"system circuit",
     [](MainWindow& w) -> QWidget* {
         w.ShowSystem();
         w.SystemOfFunctions()->CmdCircuit()->click();
         return w.SystemOfFunctions()->CircuitDiagram();
     }},
    {"help", OpenHelp},
    {"manual", OpenManual},
    {"about", OpenAbout},
};

class ManualQuotesTest : public testing::TestWithParam<Language> {
protected:
    void SetUp() override { ASSERT_TRUE(UseWindowLanguage(*qApp, GetParam())); }
    void TearDown() override { UseWindowLanguage(*qApp, Language::Russian); }
};

TEST_P(ManualQuotesTest, EveryCaptionOfTheWindowsIsQuotedAsTheWindowsShowIt) {
    QTextDocument document;
    document.setHtml(PageText(GetParam()));
    const QString page = document.toPlainText().simplified();
    const bool english = GetParam() == Language::English;
    for (const CaptionedWindow& shown : kCaptionedWindows) {
        SCOPED_TRACE(shown.name);
        // The windows take their texts when made: after the language.
        const QTemporaryDir directory;
        TestServices services(directory.path());
        MainWindow window(services.Services());
        window.show();
        QWidget* opened = shown.open(window);
        ASSERT_NE(opened, nullptr);
        const Captions captions = CaptionsOf(opened);
        EXPECT_FALSE(captions.empty());
        for (const QString& caption : captions) {
            const QString quote = english ? '"' + caption + '"' : "«" + caption + "»";
            EXPECT_TRUE(page.contains(quote)) << quote.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ManualQuotesTest, testing::ValuesIn(kLanguages),
                         [](const auto& test) {
                             return test.param == Language::English ? "English" : "Russian";
                         });

class ManualMenuTest : public WindowTest {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }
};

TEST_F(ManualMenuTest, ItemStandsInTheHelpMenuWithAKeyOfItsOwn) {
    QAction* item = window.Action("mnuManual");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Руководство...");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F12));
    const auto* menu = window.findChild<QMenu*>("mnuQuestion");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    const qsizetype place = items.indexOf(item);
    ASSERT_GT(place, 0);
    EXPECT_EQ(items[place - 1], window.Action("mnuHelp")) << "after the short help";
    EXPECT_EQ(window.Action("mnuHelp")->shortcut(), QKeySequence(Qt::Key_F1));
    for (const QAction* other : window.findChildren<QAction*>()) {
        if (other != item) {
            EXPECT_NE(other->shortcut(), item->shortcut()) << other->objectName().toStdString();
        }
    }
}

TEST_F(ManualMenuTest, ItemOpensTheManualInTheLanguageInForce) {
    window.show();
    for (const Language language : kLanguages) {
        SCOPED_TRACE(language == Language::English ? "English" : "Russian");
        UseLanguage(language);
        window.Action("mnuManual")->trigger();
        ManualWindow* manual = window.Manual();
        EXPECT_TRUE(manual->isVisible());
        EXPECT_EQ(manual->ShownLanguage(), language);
        EXPECT_EQ(manual->Browser()->source().toString(), ManualSource(language));
        EXPECT_GT(manual->Browser()->document()->characterCount(), 10000);
        manual->hide();
    }
}

TEST_F(ManualMenuTest, EscapeHidesTheManualAndLeavesTheMainWindowUsable) {
    window.show();
    window.ShowManual();
    ManualWindow* manual = window.Manual();
    manual->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manual));
    QWidget* focus = manual->focusWidget() ? manual->focusWidget() : manual;
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_TRUE(manual->isHidden());
    EXPECT_TRUE(window.isEnabled());
}

TEST(ManualWindowTest, BackAndForwardWalkTheLinksFollowed) {
    ManualWindow manual(Language::Russian);
    QTextBrowser* browser = manual.Browser();
    EXPECT_FALSE(manual.CmdBack()->isEnabled());
    browser->setSource(QUrl("#karnaugh"));
    EXPECT_EQ(browser->source().fragment(), "karnaugh");
    ASSERT_TRUE(manual.CmdBack()->isEnabled());
    manual.CmdBack()->click();
    EXPECT_EQ(browser->source().toString(), ManualSource(Language::Russian));
    ASSERT_TRUE(manual.CmdForward()->isEnabled());
    manual.CmdForward()->click();
    EXPECT_EQ(browser->source().fragment(), "karnaugh");
    // Another language starts afresh, with nothing to go back to.
    manual.SetLanguage(Language::English);
    EXPECT_EQ(browser->source().toString(), ManualSource(Language::English));
    EXPECT_FALSE(manual.CmdBack()->isEnabled());
    EXPECT_FALSE(manual.CmdForward()->isEnabled());
}

TEST(ManualWindowTest, FindGoesOnFromTheTopAndSaysWhenNothingIsThere) {
    ManualWindow manual(Language::Russian);
    QTextBrowser* browser = manual.Browser();
    manual.TxtFind()->setText("Карно");
    std::vector<int> places;
    for (int i = 0; i < 40; ++i) {
        manual.FindNext();
        ASSERT_TRUE(manual.LblNotFound()->isHidden());
        ASSERT_EQ(browser->textCursor().selectedText(), "Карно");
        places.push_back(browser->textCursor().selectionStart());
        if (places.size() > 1 && places.back() <= places[places.size() - 2])
            break;  // past the end, from the top again
    }
    ASSERT_GT(places.size(), 2u);
    EXPECT_EQ(places.back(), places.front()) << "the first place again after the last";
    manual.TxtFind()->setText("квазиимпликанта");
    manual.FindNext();
    EXPECT_FALSE(manual.LblNotFound()->isHidden());
}

}  // namespace
}  // namespace bulex::ui::test
