// The dialogs behind their menu commands, in the running application: which command opens which
// dialog over the main window, and what the settings dialogs change for the document windows
// that come after them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "diet/height_weight_table.h"
#include "form/input_form.h"
#include "form/notes_dlg_ui.h"
#include "platform/command_ids.h"
#include "settings/general_settings_dlg_ui.h"
#include "settings/height_weight_dlg_ui.h"
#include "settings/profile_store.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

// Tests hang a hook made by Record on the `runDialog` of the main frame or of a document's view,
// then give the command. The dialog reaches the hook, which notes what it showed, lets the test
// type and click in it, and closes it. What the dialog changed is read afterwards from the
// profile, the forms or the document.
class DialogCommandsTest : public AppTest {
 protected:
  // What a dialog showed when it ran: its title and the window over which it stood.
  struct Seen {
    QString title;
    QWidget* owner = nullptr;
  };
  // The hook keeps `seen` by reference, so that variable must outlive it, while `then` is copied.
  // Title and parent are read before `then` runs, because a click on Save or Finished there may
  // already end the dialog.
  std::function<void(QDialog&)> Record(Seen& seen, const std::function<void(QDialog&)>& then = {}) {
    return [&seen, then](QDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      seen = {dialog.windowTitle(), dialog.parentWidget()};
      if (then) then(dialog);
      dialog.close();
    };
  }
  // Asks for a boy whatever the form's child is, so two forms can be compared even when one is set
  // to a girl.
  static double IdealWeightAt90cm(const InputForm& form) {
    double kg = 0;
    EXPECT_TRUE(LookupIdealWeight(static_cast<std::int16_t>(Sex::Boy), 90, form.plan.boysWeights,
                                  form.plan.girlsWeights, kg));
    return kg;
  }
};

TEST_F(DialogCommandsTest, EachCommandOpensItsDialogOverTheMainWindow) {
  Start("/e");
  Seen seen;
  Frame().runDialog = Record(seen);
  Trigger(cmd::kGeneralSettings);
  EXPECT_EQ(seen.title, "General Settings");
  EXPECT_EQ(seen.owner, &Frame());
  Trigger(cmd::kHeightWeightTable);
  EXPECT_EQ(seen.title, "Height/Weight Tables");

  Trigger(cmd::kFileNew);
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  // Commands of a document open their dialogs through the view's own hook, so the one set on the
  // frame does not catch these three.
  window->View()->runDialog = Record(seen);
  const std::pair<int, const char*> commands[] = {
      {cmd::kNotes, "Notes"},
      {cmd::kAppAbout, "Dietorix - The Ketogenic Diet Menu Planner"},
      {cmd::kPageSetup, "Page Header"},
  };
  for (const auto& [id, title] : commands) {
    // Cleared for each command: one that opens no dialog then fails on an empty title instead of
    // passing on the values of the one before.
    seen = {};
    Trigger(id);
    EXPECT_EQ(seen.title, title) << id;
    EXPECT_EQ(seen.owner, &Frame()) << id;
  }
  EXPECT_FALSE(window->Entry().doc.IsModified());
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(DialogCommandsTest, ANewDocumentTakesTheSavedSettingsAndAnOpenWindowKeepsItsOwn) {
  Start("");
  DocumentWindow* before = Frame().ActiveFrame();
  ASSERT_NE(before, nullptr);
  ASSERT_TRUE(before->View()->Form().plan.initialized);

  Seen seen;
  Frame().runDialog = Record(seen, [](QDialog& dialog) {
    // The cast to a reference throws if another dialog came up, which fails the test.
    auto& table = dynamic_cast<HeightWeightDialog&>(dialog);
    // Row 8 is the 90 cm row, the height that IdealWeightAt90cm looks up below.
    QLineEdit* at90cm = table.Edit(TableSex::Boys, 8);
    at90cm->selectAll();
    QTest::keyClicks(at90cm, "12.345");
    QTest::mouseClick(table.FindButton(hwctl::kSave), Qt::LeftButton);
  });
  Frame().HeightWeightTableCommand();
  Frame().runDialog = Record(seen, [](QDialog& dialog) {
    auto& settings = dynamic_cast<GeneralSettingsDialog&>(dialog);
    for (int id : {gsctl::kGirl, gsctl::kInches, gsctl::kPounds})
      QTest::mouseClick(settings.Radio(id), Qt::LeftButton);
    // Selecting first makes the typed 4 replace the old number instead of joining it.
    settings.Edit(gsctl::kMeals)->selectAll();
    QTest::keyClicks(settings.Edit(gsctl::kMeals), "4");
    QTest::mouseClick(settings.FindButton(gsctl::kSave), Qt::LeftButton);
  });
  Frame().GeneralSettingsCommand();
  // Save has written the profile before any new document asks for its settings.
  EXPECT_EQ(profile_.GetProfileString("Settings", "Start"), "2,2,2,4,4.00");

  DocumentWindow* after = Frame().FileNewCommand();
  ASSERT_NE(after, nullptr);
  QApplication::processEvents();
  const InputForm& newForm = after->View()->Form();
  const InputForm& openForm = before->View()->Form();
  ASSERT_TRUE(newForm.plan.initialized);
  // The 12.345 typed into the table comes back as 12.35, to two decimals.
  EXPECT_DOUBLE_EQ(IdealWeightAt90cm(newForm), 12.35);
  // Each form has the weights in its own plan, so the saved table does not reach the window that
  // was already open.
  EXPECT_DOUBLE_EQ(IdealWeightAt90cm(openForm), 13.0);
  EXPECT_EQ(newForm.plan.child.sex, Sex::Girl);
  EXPECT_EQ(newForm.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(newForm.plan.prescription.mealsPerDay, 4);
  EXPECT_NE(openForm.plan.child.sex, Sex::Girl);
  EXPECT_EQ(openForm.plan.prescription.mealsPerDay, 3);
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(DialogCommandsTest, NotesFinishedMarksTheDocumentForSaving) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Seen seen;
  window->View()->runDialog = Record(seen, [](QDialog& dialog) {
    auto& notes = dynamic_cast<NotesDialog&>(dialog);
    QTest::keyClicks(notes.NotesEdit(), "Allergic to nuts");
    QTest::mouseClick(notes.FindButton(notesctl::kFinished), Qt::LeftButton);
  });
  // Finished must do both: put the typed text in the document and mark it modified.
  Trigger(cmd::kNotes);
  EXPECT_EQ(window->Entry().doc.notes, "Allergic to nuts");
  EXPECT_TRUE(window->Entry().doc.IsModified());
}

}  // namespace
}  // namespace dietorix
