// The user guide in the help window: every link of every page leads to a page (and anchor) that
// exists, F1 opens the page of the window in use, Shift+F1 then a click shows a control's text,
// and Back, Forward and Search work.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>
#include <gtest/gtest.h>

#include "food/food_database.h"
#include "food/food_selection_dlg.h"
#include "food/food_selection_dlg_ui.h"
#include "help/help_window_ui.h"
#include "shell/app_fixture.h"
#include "shell/command_ids_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Guide, EveryLinkLeadsToAPageOfTheGuide) {
  LoadGuide();
  const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  ASSERT_GE(pages.size(), 8);
  for (const char* needed : {"index.html", "using-help.html", "food-selection.html", "form.html",
                             "safety.html"})
    EXPECT_TRUE(pages.contains(QString::fromLatin1(needed))) << needed;
  static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
  QSet<QString> reached{QStringLiteral("index.html")};
  for (const QString& page : pages) {
    const QString html = Read(QStringLiteral(":/help/") + page);
    ASSERT_FALSE(html.isEmpty()) << page.toStdString();
    for (auto m = link.globalMatch(html); m.hasNext();) {
      const QString target = m.next().captured(1);
      const std::string where = page.toStdString() + " -> " + target.toStdString();
      if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
        continue;
      const QString file = target.section(QLatin1Char('#'), 0, 0);
      const QString anchor = target.section(QLatin1Char('#'), 1);
      const QString targetFile = file.isEmpty() ? page : file;
      EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + targetFile)) << where;
      if (!anchor.isEmpty())
        EXPECT_TRUE(Read(QStringLiteral(":/help/") + targetFile).contains(
            QStringLiteral("id=\"%1\"").arg(anchor))) << where;
      reached.insert(targetFile);
    }
  }
  // No page is an orphan: each is reached from some page.
  for (const QString& page : pages) EXPECT_TRUE(reached.contains(page)) << page.toStdString();
}

TEST_F(AppTest, F1InTheFoodSelectionDialogOpensTheFoodSelectionPage) {
  Start("");
  FoodDatabase db(Path("sr.dat"));
  CFoodSelectionDlg core{db, prompter};
  CFoodSelectionDlgUi dialog(core, &frame());
  dialog.setModal(true);
  dialog.show();
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
  QTest::keyClick(target, Qt::Key_F1);
  CHelpWindow* help = CurrentHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), &dialog) << "a window outside the modal dialog could not be used";
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->browser()->source().toString(), QStringLiteral("qrc:/help/food-selection.html"));
  EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("Food Selection dialog")));
}

TEST_F(AppTest, F1IndexAndUsingHelpOpenTheirPages) {
  Start("");
  QWidget* field = frame().activeFrame()->findChild<QWidget*>(QStringLiteral("control128"));
  ASSERT_NE(field, nullptr);
  struct Case { int command; const char* page; } cases[] = {
      {cmd::kHelpIndex, "index.html"}, {cmd::kHelpUsing, "using-help.html"}, {cmd::kHelp, "form.html"}};
  for (const Case& c : cases) {
    frame().activateWindow();
    field->setFocus();
    Trigger(c.command);
    ASSERT_NE(CurrentHelpWindow(), nullptr) << c.page;
    EXPECT_EQ(CurrentHelpWindow()->browser()->source().fileName(), QString::fromLatin1(c.page));
  }
}

TEST_F(AppTest, WhatsThisModeShowsTheBalanceButtonsText) {
  Start("");
  QToolButton* balance = nullptr;
  for (QToolButton* b : frame().toolBar()->findChildren<QToolButton*>())
    if (b->defaultAction() && b->defaultAction()->data().toInt() == cmd::kRecalculateBalance) balance = b;
  ASSERT_NE(balance, nullptr);
  Trigger(cmd::kContextHelp);
  EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
  QTest::mouseClick(balance, Qt::LeftButton);
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  EXPECT_TRUE(balance->whatsThis().startsWith(QStringLiteral("Recalculate Balance:")))
      << balance->whatsThis().toStdString();
  QWhatsThis::hideText();
  // Every toolbar button and every form field has its text.
  for (QToolButton* b : frame().toolBar()->findChildren<QToolButton*>())
    if (b->defaultAction() && !b->defaultAction()->isSeparator())
      EXPECT_FALSE(WhatsThisFor(b).isEmpty()) << b->defaultAction()->text().toStdString();
  for (QWidget* w : frame().activeFrame()->findChildren<QWidget*>(
           QRegularExpression(QStringLiteral("^control\\d+$"))))
    EXPECT_FALSE(WhatsThisFor(w).isEmpty()) << w->objectName().toStdString();
}

TEST(HelpWindow, BackForwardAndSearch) {
  CHelpWindow help;
  help.ShowPage(QStringLiteral("index.html"));
  help.ShowPage(QStringLiteral("balancing.html"));
  help.browser()->backward();
  EXPECT_EQ(help.browser()->source().fileName(), QStringLiteral("index.html"));
  help.browser()->forward();
  EXPECT_EQ(help.browser()->source().fileName(), QStringLiteral("balancing.html"));
  help.searchField()->setText(QStringLiteral("ratio"));
  EXPECT_TRUE(help.FindNext());
  EXPECT_EQ(help.browser()->textCursor().selectedText().toLower(), QStringLiteral("ratio"));
  help.searchField()->setText(QStringLiteral("no such words here"));
  EXPECT_FALSE(help.FindNext());
}

}  // namespace
}  // namespace dietorix
