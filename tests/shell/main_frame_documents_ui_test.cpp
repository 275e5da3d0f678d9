// The documents in their windows: open, save and close through the menus, the save question,
// several windows on one document, the recent files, and values still being typed at a save.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>

#include "document/document_file.h"
#include "form/input_form.h"
#include "menu/menu_arithmetic.h"
#include "model/planner.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "settings/profile_store.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;
using testing::ReadBytes;
using testing::WriteBytes;

// One egg of 100 g as the Food Selection dialog leaves it.
const FoodLabel kEgg{"Egg", 100, 12.5, 10, 1, 140};

// Takes one document through its whole round in a single program run: typed, saved, closed,
// opened, opened again and written to the recent list at exit. Each step builds on the state the
// one before it left, so the order matters.
TEST_F(AppTest, SavedDocumentReopensWithItsContent) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  QLineEdit* name = window->View()->Edit(ctl::kName);
  ASSERT_NE(name, nullptr);
  // The keys go through the edit field, and the document holds the name straight after the last
  // one, while the field still has the focus. Grams behave differently: they stay in their field
  // until it is left.
  QTest::keyClicks(name, "Anna");
  EXPECT_EQ(window->Entry().doc.particulars.name, "Anna");
  EXPECT_TRUE(window->Entry().doc.IsModified());
  // Set directly in the document, past the form. No flag is needed here because the typed name has
  // already marked the document as modified.
  window->Entry().doc.notes = "no nuts";

  // The name is given without an extension; the title, the recent list and the file on disk must
  // all show "anna.dtx".
  fileNames_.PlanSave(Path("anna"));
  Trigger(cmd::kFileSaveAs);
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")})
      << ::testing::PrintToString(Messages());
  EXPECT_FALSE(window->Entry().doc.IsModified());
  EXPECT_EQ(MainWindow::ShownTitle(Frame()),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - [anna.dtx]"));
  EXPECT_EQ(app_->Documents().RecentFiles().Files(), std::vector<std::string>{Path("anna.dtx")});
  EXPECT_EQ(Frame().MenuItems("&File").at(17), QString::fromStdString("&1 " + Path("anna.dtx")));

  // The document was just saved, so closing its only window asks nothing and also takes the
  // document out of the open list.
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(app_->Documents().Documents().empty());
  EXPECT_TRUE(prompter_.Records().empty());

  fileNames_.PlanOpen(Path("anna.dtx"));
  Trigger(cmd::kFileOpen);
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")});
  const ChildDocument& reopened = Frame().ActiveFrame()->Entry().doc;
  EXPECT_EQ(reopened.particulars.name, "Anna");
  EXPECT_EQ(Frame().ActiveFrame()->View()->Edit(ctl::kName)->text(), QStringLiteral("Anna"));
  EXPECT_EQ(reopened.notes, "no nuts");
  EXPECT_FALSE(reopened.IsModified());

  // Opening it again shows the window it has.
  fileNames_.PlanOpen(Path("anna.dtx"));
  // A second window on the document would change the title to "anna.dtx:1" and add "anna.dtx:2",
  // so the single plain title shows that none was made.
  Trigger(cmd::kFileOpen);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")});

  Frame().close();
  FlushDeletes();
  app_->ExitInstance();
  // The file was saved once and opened twice in this run, yet it stands in the stored list only
  // once.
  EXPECT_EQ(ReadRecentFiles(profile_), std::vector<std::string>{Path("anna.dtx")});
}

TEST_F(AppTest, ClosingAModifiedDocumentAsks) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  window->Entry().doc.particulars.name = "Ben";
  // The name was assigned directly and not typed, so the flag has to be set by hand.
  window->Entry().doc.SetModifiedFlag();

  prompter_.Plan(MessageAnswer::Cancel);
  window->close();
  FlushDeletes();
  ASSERT_EQ(Messages(), std::vector<std::string>{"Save Changes to Untitled 1?"});
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1*")});

  // The document has no file yet, so Yes leads on to the file name question; both answers must be
  // planned before the close is triggered.
  prompter_.Plan(MessageAnswer::Yes);
  fileNames_.PlanSave(Path("ben.dtx"));
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty()) << ::testing::PrintToString(Messages());
  // The file begins with the length of the name and then its characters: 3, B, e, n. The literal
  // is split because B is a hex digit and would otherwise be read as part of the \x03 escape.
  EXPECT_EQ(ReadBytes(Path("ben.dtx")).substr(0, 4), std::string("\x03"
                                                                 "Ben",
                                                                 4));

  // Numbering goes on after a close: Untitled 1 is gone, yet the new document is Untitled 2, as
  // the question below shows.
  Trigger(cmd::kFileNew);
  Frame().ActiveFrame()->Entry().doc.SetModifiedFlag();
  prompter_.Plan(MessageAnswer::No);
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(prompter_.Records().back().message.text, "Save Changes to Untitled 2?");
  // The one request for a file name came from saving Ben; answering No must not add a second.
  EXPECT_EQ(fileNames_.saveAsked, 1);
  EXPECT_EQ(prompter_.Unplanned(), 0);
}

TEST_F(AppTest, FailedSaveOnCloseKeepsTheWindow) {
  Start("");
  Frame().ActiveFrame()->Entry().doc.SetModifiedFlag();
  prompter_.Plan(MessageAnswer::Yes);
  // The folder does not exist, so the write fails after the user has already answered Yes.
  fileNames_.PlanSave(Path("no-such-folder/x.dtx"));
  Trigger(cmd::kFileClose);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1*")});
  EXPECT_TRUE(Frame().ActiveFrame()->Entry().doc.IsModified());
  // Record 0 is the save question and record 1 the report of the failed write.
  ASSERT_EQ(prompter_.Records().size(), 2u);
  EXPECT_EQ(prompter_.Records()[1].message.icon, MessageIcon::Exclamation);
}

TEST_F(AppTest, UntouchedDocumentClosesWithoutQuestion) {
  Start("");
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(AppTest, SecondWindowOnTheSameDocument) {
  Start("");
  // Kept as a pointer so that the checks below compare identity: both windows must share one
  // entry, not hold equal copies.
  DocumentEntry* entry = &Frame().ActiveFrame()->Entry();
  Trigger(cmd::kWindowNew);
  EXPECT_EQ(Titles(), (QStringList{"Untitled 1:1", "Untitled 1:2"}));
  EXPECT_EQ(&Frame().ActiveFrame()->Entry(), entry);
  EXPECT_EQ(&Frame().Frames()[1]->View()->Document(), &entry->doc);

  // Closing one of two windows asks nothing, even with changes: the document stays open.
  entry->doc.SetModifiedFlag();
  Frame().Frames()[0]->close();
  FlushDeletes();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1*")});
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(app_->Documents().Documents().size(), 1u);

  prompter_.Plan(MessageAnswer::No);
  // Index 0 is now the window that was second. It is the last one on the document, so this time
  // the question comes.
  Frame().Frames()[0]->close();
  FlushDeletes();
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(app_->Documents().Documents().empty());
  EXPECT_EQ(prompter_.Records().size(), 1u);
}

// The first window is restored when the second opens maximized; the field that had the focus
// in it is the one left, no other field of the form is left on the way.
TEST_F(AppTest, ASecondWindowLeavesNoFieldOfTheFirstThatTheUserWasNotIn) {
  // A length byte of 4, the four letters and 36 zeros make 41 bytes. A blank document is 37 zeros,
  // and its first zero, the length of an empty name, is what the five name bytes replace.
  WriteBytes(Path("anna.dtx"), std::string("\x04"
                                           "Anna",
                                           5) +
                                   std::string(36, '\0'));
  Start(Path("anna.dtx"));
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")});
  ChildDocument& doc = Frame().ActiveFrame()->Entry().doc;
  MenuFormWidget* first = Frame().ActiveFrame()->View();
  first->Edit(ctl::kName)->setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(doc.IsModified());

  Trigger(cmd::kWindowNew);
  QApplication::processEvents();
  EXPECT_EQ(Titles(), (QStringList{"anna.dtx:1", "anna.dtx:2"}));
  // Leaving a field can rewrite its value, as a height typed as "111" becomes "111.", so a field
  // left by mistake could show up here as a change nobody made.
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompter_.Records().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(AppTest, ClosingTheProgramAsksForEachModifiedDocument) {
  Start("");
  Trigger(cmd::kFileNew);
  // Only the second document is changed, so exactly one question is expected, and it must name
  // Untitled 2.
  Frame().Frames()[1]->Entry().doc.SetModifiedFlag();

  prompter_.Plan(MessageAnswer::Cancel);
  EXPECT_FALSE(Frame().close());
  EXPECT_EQ(Titles().size(), 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save Changes to Untitled 2?"});
  // The placement is stored even though the closing was stopped.
  WindowPlacement placement;
  EXPECT_TRUE(ReadWindowPos(profile_, placement));
  EXPECT_EQ(placement.flags, 2u);

  // The cancelled attempt left both windows and the flag as they were, so closing again asks
  // again; No then lets everything go.
  prompter_.Plan(MessageAnswer::No);
  EXPECT_TRUE(Frame().close());
  FlushDeletes();
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(app_->Documents().Documents().empty());
}

TEST_F(AppTest, SaveStoresTheMenuOfEveryWindowFirst) {
  Start("");
  Trigger(cmd::kWindowNew);
  ASSERT_EQ(Frame().Frames().size(), 2);
  // Each window's form holds its own copy of the menu being edited. The two get different numbers
  // so that they end up in separate records and neither replaces the other.
  InputForm& first = Frame().Frames()[0]->View()->Form();
  InputForm& second = Frame().Frames()[1]->View()->Form();
  ASSERT_TRUE(first.plan.initialized);
  ASSERT_TRUE(second.plan.initialized);
  first.plan.menu.number = 1;
  first.plan.menu.name = "Breakfast";
  second.plan.menu.number = 2;
  second.plan.menu.name = "Supper";
  ChildDocument& doc = Frame().Frames()[0]->Entry().doc;
  // The plans were changed directly, so each has to be marked as edited for the save to pick it
  // up.
  MarkMenuEdited(first.plan);
  MarkMenuEdited(second.plan);

  fileNames_.PlanSave(Path("menus.dtx"));
  Trigger(cmd::kFileSave);
  EXPECT_NE(doc.MenuRecord(1).find("Breakfast"), std::string::npos);
  EXPECT_NE(doc.MenuRecord(2).find("Supper"), std::string::npos);
  ChildDocument saved;
  ASSERT_TRUE(LoadDocument(Path("menus.dtx"), saved));
  EXPECT_EQ(StringsOf(saved), StringsOf(doc));
}

// Two windows edited the same menu: the one in front is the one saved, whichever came first.
TEST_F(AppTest, TheWindowInFrontIsSavedWhenTwoEditedTheSameMenu) {
  Start("");
  Trigger(cmd::kWindowNew);
  ASSERT_EQ(Frame().Frames().size(), 2);
  ChildDocument& doc = Frame().Frames()[0]->Entry().doc;
  // Going back to window 0 after window 1 rules out a fixed winner, be it the first window, the
  // last one or the one that won before.
  for (int front : {0, 1, 0}) {
    // Record 1 is empty only before the first save. Later passes already have a file, so no name
    // may be planned for them.
    const bool first = doc.MenuRecord(1).empty();
    for (int k : {0, 1}) {
      InputForm& form = Frame().Frames()[k]->View()->Form();
      ASSERT_TRUE(form.plan.initialized);
      form.plan.menu.name = k == 0 ? "Breakfast" : "Supper";
      // Both windows are edited anew in every pass, so the save has two rival versions of menu 1
      // to choose from each time.
      MarkMenuEdited(form.plan);
    }
    DocumentWindow* inFront = Frame().Frames()[front];
    inFront->mdiArea()->setActiveSubWindow(inFront);
    QApplication::processEvents();
    ASSERT_EQ(Frame().ActiveFrame(), inFront);

    if (first) fileNames_.PlanSave(Path("menus.dtx"));
    Trigger(cmd::kFileSave);
    const char* saved = front == 0 ? "Breakfast" : "Supper";
    EXPECT_NE(doc.MenuRecord(1).find(saved), std::string::npos)
        << front << ": " << doc.MenuRecord(1);
  }
}

// A window closed while another still shows the document leaves its menu in the document.
TEST_F(AppTest, ClosingOneOfTwoWindowsKeepsTheMenuItHeld) {
  Start("");
  Trigger(cmd::kWindowNew);
  ASSERT_EQ(Frame().Frames().size(), 2);
  // This reference belongs to the window closed below and must not be used after that.
  InputForm& first = Frame().Frames()[0]->View()->Form();
  ASSERT_TRUE(first.plan.initialized);
  first.plan.menu.number = 2;
  first.plan.menu.name = "Supper";
  MarkMenuEdited(first.plan);

  Frame().Frames()[0]->close();
  FlushDeletes();
  ASSERT_EQ(Frame().Frames().size(), 1);
  EXPECT_TRUE(prompter_.Records().empty());
  fileNames_.PlanSave(Path("menus.dtx"));
  Trigger(cmd::kFileSave);
  // Reading the file back shows that the menu went from the closed window into the document and
  // from there to disk.
  ChildDocument saved;
  ASSERT_TRUE(LoadDocument(Path("menus.dtx"), saved));
  EXPECT_NE(saved.MenuRecord(2).find("Supper"), std::string::npos);
}

TEST_F(AppTest, RecentFileThatCannotBeOpenedLeavesTheList) {
  // The list has to be in the profile before the start, as the program fills its menu from it.
  ASSERT_TRUE(WriteRecentFiles(profile_, {Path("gone.dtx")}));
  Start("/e");
  ASSERT_EQ(Frame().MenuItems("&File").at(5), QString::fromStdString("&1 " + Path("gone.dtx")));
  Frame().OpenRecentFileCommand(0);
  EXPECT_TRUE(Frame().Frames().isEmpty());
  EXPECT_EQ(prompter_.Records().size(), 1u);
  // With its only entry removed, the list shows its placeholder again.
  EXPECT_EQ(Frame().MenuItems("&File").at(5), QStringLiteral("Recent File"));
  EXPECT_FALSE(Frame().menuBar()->actions().isEmpty());
}

TEST_F(AppTest, GramsStillBeingTypedAreSaved) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  InputForm& form = window->View()->Form();
  // One food on the menu, stored as the menu record holds it.
  SetRowFromFood(form.plan.menu.rows[0], kEgg);
  UpdateMenuTotals(form.plan.menu);
  form.StoreCurrentMenu();
  window->View()->Refresh();

  QLineEdit* grams = window->View()->Edit(ctl::kGrams[0]);
  ASSERT_NE(grams, nullptr);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  grams->setFocus();
  ASSERT_TRUE(grams->hasFocus());
  // With the old text selected, typing replaces it; otherwise the digits would be added to the
  // 100.
  grams->selectAll();
  QTest::keyClicks(grams, "50");
  // The typed 50 is still only in the edit field. The save itself must fetch it, as nothing here
  // moves the focus away.
  ASSERT_EQ(form.plan.menu.rows[0].grams, 100);

  fileNames_.PlanSave(Path("egg.dtx"));
  Trigger(cmd::kFileSave);
  EXPECT_EQ(form.plan.menu.rows[0].grams, 50);
  ChildDocument saved;
  ASSERT_TRUE(LoadDocument(Path("egg.dtx"), saved));
  EXPECT_EQ(saved.MenuRecord(1), window->Entry().doc.MenuRecord(1));
  // Finding "50" at position 0 means that the record starts with the new grams.
  EXPECT_EQ(saved.MenuRecord(1).rfind("50", 0), 0u) << saved.MenuRecord(1);
}

TEST_F(AppTest, ClosingWhileGramsAreBeingTypedAsks) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  InputForm& form = window->View()->Form();
  SetRowFromFood(form.plan.menu.rows[0], kEgg);
  UpdateMenuTotals(form.plan.menu);
  window->View()->Refresh();
  // Clears whatever the setup may have marked, so the question below can come only from the grams
  // being typed.
  window->Entry().doc.SetModifiedFlag(false);

  QLineEdit* grams = window->View()->Edit(ctl::kGrams[0]);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  grams->setFocus();
  grams->selectAll();
  QTest::keyClicks(grams, "50");

  prompter_.Plan(MessageAnswer::Cancel);
  EXPECT_FALSE(Frame().close());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save Changes to Untitled 1?"});
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1*")});
}

TEST_F(AppTest, RecentFilesTooLongForTheProfileAreNotKept) {
  Start("/e");
  // 305 characters in all: the slash, 300 letters and the extension.
  const std::string longPath = "/" + std::string(300, 'a') + ".dtx";
  app_->Documents().RecentFiles().Add(Path("short.dtx"));
  app_->Documents().RecentFiles().Add(longPath);
  Frame().close();
  FlushDeletes();
  app_->ExitInstance();
  // The overlong path is dropped by itself; the short one added before it survives.
  EXPECT_EQ(ReadRecentFiles(profile_), std::vector<std::string>{Path("short.dtx")});
}

TEST_F(AppTest, UntouchedNewDocumentSavesAsThirtySevenZeroBytes) {
  Start("");
  fileNames_.PlanSave(Path("empty"));
  Trigger(cmd::kFileSave);
  // The comparison covers the length as well, since a std::string may hold zero bytes: one byte
  // more or less fails.
  EXPECT_EQ(ReadBytes(Path("empty.dtx")), std::string(37, '\0'));
  EXPECT_TRUE(prompter_.Records().empty());
}

// Going over to another document window leaves the field being typed in: its value reaches its
// own document at once.
TEST_F(AppTest, ChangingToAnotherDocumentWindowLeavesTheFieldBeingTyped) {
  Start("");
  DocumentWindow* first = Frame().ActiveFrame();
  Trigger(cmd::kFileNew);
  DocumentWindow* second = Frame().ActiveFrame();
  ASSERT_NE(first, second);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  // The new window came up in front, so the first has to be activated again before its field can
  // take the focus.
  Frame().WorkArea()->setActiveSubWindow(first);
  QApplication::processEvents();

  QLineEdit* height = first->View()->Edit(ctl::kHeight);
  height->setFocus();
  ASSERT_TRUE(height->hasFocus());
  height->selectAll();
  QTest::keyClicks(height, "111");
  Frame().WorkArea()->setActiveSubWindow(second);
  QApplication::processEvents();
  // Only "111" was typed. The added point shows that the value went through the step that runs
  // when a field is left, and was not just copied from the keys.
  EXPECT_EQ(first->Entry().doc.particulars.height, "111.");
}

}  // namespace
}  // namespace dietorix
