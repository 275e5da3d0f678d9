// The user guide in the help window: every link of every page leads to a page (and anchor) that
// exists, F1 opens the page of the window or dialog in use, Shift+F1 then a click shows a
// control's text, and Back, Forward and Search work.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>
#include <functional>
#include <memory>
#include <string>

#include "food/food_database.h"
#include "food/food_selection_dlg.h"
#include "food/food_selection_dlg_ui.h"
#include "form/about_dlg.h"
#include "form/about_dlg_ui.h"
#include "form/notes_dlg.h"
#include "form/notes_dlg_ui.h"
#include "help/dialogs_fixture.h"
#include "help/guide_search_ui.h"
#include "help/help_window_ui.h"
#include "platform/command_ids.h"
#include "print/font_dialog_ui.h"
#include "settings/general_settings_dlg.h"
#include "settings/general_settings_dlg_ui.h"
#include "settings/height_weight_dlg.h"
#include "settings/height_weight_dlg_ui.h"
#include "settings/page_header_dlg.h"
#include "settings/page_header_dlg_ui.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Guide, EveryLinkLeadsToAPageOfTheGuide) {
  LoadGuide();
  const QStringList english = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")});
  for (const char* needed : {"index.html", "using-help.html", "food-selection.html", "form.html",
                             "safety.html", "general-settings.html", "height-weight.html",
                             "page-header.html", "notes.html", "about.html", "printing.html"})
    EXPECT_TRUE(english.contains(QString::fromLatin1(needed))) << needed;
  static const QRegularExpression kLink(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
  // A translation's links lead to its own pages or, where it lacks one, to the English page.
  for (const QString& language : {QString(), QStringLiteral("de")}) {
    SCOPED_TRACE(language.toStdString());
    const QString folder =
        language.isEmpty() ? QStringLiteral(":/help") : QStringLiteral(":/help/") + language;
    const QStringList pages = QDir(folder).entryList({QStringLiteral("*.html")});
    EXPECT_FALSE(pages.isEmpty());
    QSet<QString> reached{QStringLiteral("index.html")};
    for (const QString& page : pages) {
      // Every translated page stands for an English one: F1 and the contents name those.
      EXPECT_TRUE(english.contains(page)) << page.toStdString();
      const QString html = Read(folder + QLatin1Char('/') + page);
      ASSERT_FALSE(html.isEmpty()) << page.toStdString();
      for (auto m = kLink.globalMatch(html); m.hasNext();) {
        const QString target = m.next().captured(1);
        const std::string where = page.toStdString() + " -> " + target.toStdString();
        if (target.startsWith(QLatin1String("http")) || target.startsWith(QLatin1String("mailto:")))
          continue;
        const QString file = target.section(QLatin1Char('#'), 0, 0);
        const QString anchor = target.section(QLatin1Char('#'), 1);
        const QString targetFile = file.isEmpty() ? page : file;
        const QString served = GuideFile(QStringLiteral(":/help"), language, targetFile);
        EXPECT_TRUE(QFile::exists(served)) << where;
        if (!anchor.isEmpty()) {
          EXPECT_TRUE(Read(served).contains(QStringLiteral("id=\"%1\"").arg(anchor))) << where;
        }
        reached.insert(targetFile);
      }
    }
    // No page is an orphan: each is reached from some page.
    for (const QString& page : pages) EXPECT_TRUE(reached.contains(page)) << page.toStdString();
  }
}

// The dialogs F1 and What's This know.
class DialogsHelpTest : public testing::DialogsTest {
 protected:
  struct Case {
    const char* dialog;
    const char* page;      // the page F1 opens
    const char* fragment;  // and the section on it, if any
    const char* control;   // a control clicked in What's This mode
    const char* text;      // how its text begins
  };

  static QWidget* KeyTarget(QDialog& dialog) {
    return QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
  }
};

// Control ids repeat between the dialogs (button 1 is Done, Save, Save Settings, OK or
// Finished), so each case's text is checked to be that dialog's own.
TEST_F(DialogsHelpTest, F1OpensEachDialogsPageAndShiftF1ShowsItsControlsTexts) {
  Start("");
  const Case cases[] = {
      {"Food Selection", "food-selection.html", "", "button195", "Add:"},
      {"General Settings", "general-settings.html", "", "control188",
       "The ketogenic ratio a new child"},
      {"Height-Weight Table", "height-weight.html", "", "button1", "Save Settings:"},
      {"Page Header", "page-header.html", "", "edit253", "Line 2 of the page header"},
      {"Notes", "notes.html", "", "button1", "Finished:"},
      {"About", "about.html", "", "static268", "The number of foods"},
      {"Font", "printing.html", "printer-font", "fontSize", "The size, in points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    WithDialog(c.dialog, [&](QDialog& dialog) {
      QWidget* control = dialog.findChild<QWidget*>(QString::fromLatin1(c.control));
      ASSERT_NE(control, nullptr);
      QTest::keyClick(KeyTarget(dialog), Qt::Key_F1, Qt::ShiftModifier);
      EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
      QTest::mouseClick(control, Qt::LeftButton);
      EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
      EXPECT_TRUE(control->whatsThis().startsWith(QString::fromLatin1(c.text)))
          << control->whatsThis().toStdString();
      QWhatsThis::hideText();

      // Every named control, every caption of a field and the dialog itself have a text.
      EXPECT_FALSE(WhatsThisFor(&dialog).isEmpty());
      static const QRegularExpression kNamed(
          QStringLiteral("^(control|button|list|edit|static|font)"));
      int controls = 0;
      for (QWidget* w : dialog.findChildren<QWidget*>(kNamed)) {
        ++controls;
        EXPECT_FALSE(WhatsThisFor(w).isEmpty()) << w->objectName().toStdString();
      }
      EXPECT_GE(controls, 2);
      for (QLabel* caption : dialog.findChildren<QLabel*>())
        if (caption->buddy()) {
          EXPECT_EQ(WhatsThisFor(caption), WhatsThisFor(caption->buddy()))
              << caption->text().toStdString();
        }

      QTest::keyClick(KeyTarget(dialog), Qt::Key_F1);
      HelpWindow* help = CurrentHelpWindow();
      ASSERT_NE(help, nullptr);
      EXPECT_EQ(help->parentWidget(), &dialog)
          << "a window outside the modal dialog could not be used";
      EXPECT_TRUE(help->isVisible());
      EXPECT_EQ(help->Browser()->source().fileName(), QString::fromLatin1(c.page));
      EXPECT_EQ(help->Browser()->source().fragment(), QString::fromLatin1(c.fragment));
      help->close();
    });
  }
}

TEST_F(AppTest, F1IndexAndUsingHelpOpenTheirPages) {
  Start("");
  QWidget* field = Frame().ActiveFrame()->findChild<QWidget*>(QStringLiteral("control128"));
  ASSERT_NE(field, nullptr);
  struct Case {
    int command;
    const char* page;
  } cases[] = {{cmd::kHelpIndex, "index.html"},
               {cmd::kHelpUsing, "using-help.html"},
               {cmd::kHelp, "form.html"}};
  for (const Case& c : cases) {
    Frame().activateWindow();
    field->setFocus();
    Trigger(c.command);
    ASSERT_NE(CurrentHelpWindow(), nullptr) << c.page;
    EXPECT_EQ(CurrentHelpWindow()->Browser()->source().fileName(), QString::fromLatin1(c.page));
  }
}

TEST_F(AppTest, WhatsThisModeShowsTheBalanceButtonsText) {
  Start("");
  QToolButton* balance = nullptr;
  for (QToolButton* b : Frame().ToolBar()->findChildren<QToolButton*>())
    if (b->defaultAction() && b->defaultAction()->data().toInt() == cmd::kRecalculateBalance)
      balance = b;
  ASSERT_NE(balance, nullptr);
  Trigger(cmd::kContextHelp);
  EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
  QTest::mouseClick(balance, Qt::LeftButton);
  EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
  EXPECT_TRUE(balance->whatsThis().startsWith(QStringLiteral("Recalculate Balance:")))
      << balance->whatsThis().toStdString();
  QWhatsThis::hideText();
  // Every toolbar button and every form field has its text.
  for (QToolButton* b : Frame().ToolBar()->findChildren<QToolButton*>())
    if (b->defaultAction() && !b->defaultAction()->isSeparator()) {
      EXPECT_FALSE(WhatsThisFor(b).isEmpty()) << b->defaultAction()->text().toStdString();
    }
  for (QWidget* w : Frame().ActiveFrame()->findChildren<QWidget*>(
           QRegularExpression(QStringLiteral("^control\\d+$"))))
    EXPECT_FALSE(WhatsThisFor(w).isEmpty()) << w->objectName().toStdString();
}

TEST(HelpWindow, BackForwardAndSearch) {
  HelpWindow help;
  help.ShowPage(QStringLiteral("index.html"));
  help.ShowPage(QStringLiteral("balancing.html"));
  help.Browser()->backward();
  EXPECT_EQ(help.Browser()->source().fileName(), QStringLiteral("index.html"));
  help.Browser()->forward();
  EXPECT_EQ(help.Browser()->source().fileName(), QStringLiteral("balancing.html"));
  help.SearchField()->setText(QStringLiteral("ratio"));
  EXPECT_TRUE(help.FindNext());
  EXPECT_EQ(help.Browser()->textCursor().selectedText().toLower(), QStringLiteral("ratio"));
  help.SearchField()->setText(QStringLiteral("no such words here"));
  EXPECT_FALSE(help.FindNext());
}

}  // namespace
}  // namespace dietorix
