// The search through the guide: which pages a query finds, in which order, and the help window
// that lists them, marks the words and says when nothing is found.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <string>
#include <vector>

#include "help/guide_search_ui.h"
#include "help/help_window_ui.h"
#include "platform/translations_ui.h"

namespace dietorix {
namespace {

// A small guide of three pages, each showing one thing the search must tell apart.
class SmallGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    Write("a.html", "Page A", "<p>Balance Exactly finds whole grams.</p>");
    // The words apart, and one of them twice: more places, but not the phrase.
    Write("b.html", "Page B",
          "<p>To balance a menu, press the button.</p><p>Exactly so; balance it again.</p>");
    // The phrase across a line break of the HTML, and a word inside another word.
    Write("c.html", "Page C", "<h1>Crème</h1><p>balance\n<b>exactly</b></p><p>unbalanced</p>");
  }
  void Write(const char* name, const char* title, const char* body) {
    QFile file(dir_.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<html><head><title>") + title + "</title></head><body>" + body +
               "</body></html>");
  }
  std::vector<std::string> Pages(const QString& query) {
    std::vector<std::string> pages;
    for (const GuideHit& hit : index_.Search(query)) pages.push_back(hit.page.toStdString());
    return pages;
  }

  QTemporaryDir dir_;
  GuideIndex index_{dir_.path()};
};

TEST_F(SmallGuide, FindsThePagesThatHoldEveryWordThePhraseFirst) {
  const struct {
    const char* query;
    std::vector<std::string> pages;
  } cases[] = {
      {"balance exactly", {"a.html", "c.html", "b.html"}},       // b has more places but no phrase
      {"  EXACTLY,  Balance ", {"b.html", "a.html", "c.html"}},  // no phrase: most places first
      {"whole grams", {"a.html"}},
      {"balanc", {"b.html", "a.html", "c.html"}},  // the start of a word
      {"balanced", {}},                            // "unbalanced" does not start with it
      {"creme", {"c.html"}},                       // accents aside
      {"balance pineapple", {}},                   // every word must be there
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Pages(QString::fromUtf8(c.query)), c.pages) << c.query;
}

TEST_F(SmallGuide, ReadsThePagesOnlyAtTheFirstSearchAndNamesThemByTheirTitles) {
  EXPECT_FALSE(index_.Read());
  const std::vector<GuideHit> hits = index_.Search(QStringLiteral("whole"));
  EXPECT_TRUE(index_.Read());
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].title, QStringLiteral("Page A"));
  EXPECT_EQ(hits[0].places, 1);
}

TEST(HelpWindowSearch, ListsThePagesFoundMarksTheWordsAndSaysWhenNothingIsFound) {
  HelpWindow help;
  help.ShowPage(QStringLiteral("general-settings.html"));
  help.SearchField()->setText(QStringLiteral("balance exactly"));
  QTest::keyClick(help.SearchField(), Qt::Key_Return);
  QListWidget* results = help.Results();
  ASSERT_GE(results->count(), 3);
  EXPECT_TRUE(results->isVisibleTo(&help));
  EXPECT_EQ(results->item(0)->data(Qt::UserRole).toString(), QStringLiteral("balancing.html"));
  EXPECT_EQ(help.Browser()->source().fileName(), QStringLiteral("balancing.html"));
  // Every mark on the page is one of the words, and both words are marked.
  const QList<QTextEdit::ExtraSelection> marks = help.Browser()->extraSelections();
  bool balance = false, exactly = false;
  for (const QTextEdit::ExtraSelection& mark : marks) {
    const QString word = mark.cursor.selectedText().toLower();
    EXPECT_TRUE(word == QLatin1String("balance") || word == QLatin1String("exactly"))
        << word.toStdString();
    balance = balance || word == QLatin1String("balance");
    exactly = exactly || word == QLatin1String("exactly");
  }
  EXPECT_TRUE(balance && exactly);

  // Another page of the list opens with its own words marked.
  results->setCurrentRow(1);
  EXPECT_EQ(help.Browser()->source().fileName(), results->item(1)->data(Qt::UserRole).toString());
  EXPECT_FALSE(help.Browser()->extraSelections().isEmpty());

  help.SearchField()->setText(QStringLiteral("pineapple unicorn"));
  EXPECT_EQ(help.SearchGuide(), 0);
  EXPECT_EQ(results->count(), 0);
  EXPECT_EQ(help.ResultNote()->text(),
            QStringLiteral("No page of the guide holds \"pineapple unicorn\"."));
}

// The program in German for the length of a test.
class InGerman : public ::testing::Test {
 protected:
  // The guide speaks the language of the program's translation, as the program loads it.
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(InstallTranslationFile(*QCoreApplication::instance(),
                                       QStringLiteral(":/i18n/dietorix_de.qm")));
  }
  void TearDown() override {
    RemoveTranslations(*QCoreApplication::instance());
    QLocale::setDefault(QLocale::c());
  }
};

// A guide with a German folder that lacks a page: that page is read, found and served in English.
TEST(GuideLanguages, APageMissingInALanguageComesFromTheEnglishGuide) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid() && QDir(dir.path()).mkdir(QStringLiteral("de")));
  auto write = [&dir](const QString& name, const QByteArray& title, const QByteArray& body) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>" + title + "</title></head><body>" + body + "</body></html>");
  };
  write(QStringLiteral("a.html"), "Balancing", "<p>The ratio of a menu.</p>");
  write(QStringLiteral("b.html"), "Notes", "<p>Free notes about the child.</p>");
  write(QStringLiteral("de/a.html"), "Ausgleich",
        "<p>Das Verh\xc3\xa4ltnis eines Men\xc3\xbcs.</p>");

  EXPECT_EQ(GuideFile(dir.path(), QStringLiteral("de"), QStringLiteral("a.html")),
            dir.filePath(QStringLiteral("de/a.html")));
  EXPECT_EQ(GuideFile(dir.path(), QStringLiteral("de"), QStringLiteral("b.html")),
            dir.filePath(QStringLiteral("b.html")));
  EXPECT_EQ(GuideFile(dir.path(), QString(), QStringLiteral("a.html")),
            dir.filePath(QStringLiteral("a.html")));

  GuideIndex german(dir.path(), QStringLiteral("de"));
  const std::vector<GuideHit> ratio = german.Search(QStringLiteral("verhaltnis"));
  ASSERT_EQ(ratio.size(), 1u);
  EXPECT_EQ(ratio[0].page, QStringLiteral("a.html"));
  EXPECT_EQ(ratio[0].title, QStringLiteral("Ausgleich"));
  // The English text of a translated page is not searched; the untranslated page is.
  EXPECT_TRUE(german.Search(QStringLiteral("ratio")).empty());
  ASSERT_EQ(german.Search(QStringLiteral("notes")).size(), 1u);
  EXPECT_EQ(german.Search(QStringLiteral("notes"))[0].page, QStringLiteral("b.html"));
}

TEST_F(InGerman, TheHelpWindowShowsAndSearchesTheGermanGuide) {
  HelpWindow help;
  help.ShowPage(QStringLiteral("index.html"));
  EXPECT_EQ(help.Browser()->documentTitle(), QStringLiteral("Dietorix Benutzerhandbuch"));
  EXPECT_EQ(help.Browser()->source().path(), QStringLiteral("/help/de/index.html"));
  // A link of a German page leads to the German page.
  help.ShowPage(QStringLiteral("getting-started.html"));
  EXPECT_TRUE(help.Browser()->toPlainText().contains(QStringLiteral("Nahrungsmittelauswahl")));
  // The picture the German pages share with the English guide comes from it.
  EXPECT_FALSE(help.Browser()
                   ->loadResource(QTextDocument::ImageResource,
                                  QUrl(QStringLiteral("qrc:/help/de/images/form.png")))
                   .isNull());

  help.SearchField()->setText(QStringLiteral("exakt ausgleichen"));
  ASSERT_GE(help.SearchGuide(), 2);
  EXPECT_EQ(help.Results()->item(0)->data(Qt::UserRole).toString(),
            QStringLiteral("balancing.html"));
  EXPECT_EQ(help.Browser()->source().path(), QStringLiteral("/help/de/balancing.html"));
  EXPECT_EQ(help.Results()->item(0)->text(),
            QStringLiteral("Wie der Ausgleich arbeitet und was er nicht kann"));
  // English words find nothing in the German guide.
  help.SearchField()->setText(QStringLiteral("recalculate balance"));
  EXPECT_EQ(help.SearchGuide(), 0);
}

TEST(HelpWindowSearch, EscapeClosesTheHelpWindow) {
  HelpWindow help;
  help.ShowPage(QStringLiteral("index.html"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  help.activateWindow();
  QTest::keyClick(help.SearchField(), Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace dietorix
