// Edit > Undo and Redo in the window: the items and toolbar buttons name the step they take and
// are usable only while there is one; Ctrl+Z in a field of the form, which has nothing of its own
// to undo, gives back the cleared menu byte for byte in its record; each document keeps its own
// steps.

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QToolBar>

#include "form/input_form.h"
#include "menu/menu_arithmetic.h"
#include "model/planner.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

// Menu 1 of the window holds two foods, stored, the document saved.
void StoreMenu(DocumentWindow& window) {
  Planner& plan = window.View()->Form().plan;
  plan.menu.name = "Breakfast";
  const FoodLabel foods[] = {{"Heavy cream", 100, 2.1, 36.1, 2.8, 340},
                             {"Egg", 50, 6.3, 5.0, 0.4, 72}};
  for (int r = 0; r < 2; ++r) {
    plan.menu.rows[r].label = foods[r];
    plan.menu.rows[r].grams = foods[r].servingGrams;
    RecalculateRow(plan.menu.rows[r]);
  }
  UpdateMenuTotals(plan.menu);
  StoreCurrentMenu(plan);
  plan.document.SetModifiedFlag(false);
  window.View()->Refresh();
}

TEST_F(AppTest, ClearMenuIsUndoneByCtrlZAndRedoneByCtrlShiftZ) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  StoreMenu(*window);
  ChildDocument& doc = window->View()->Form().GetDocument();
  const std::string record = doc.MenuRecord(1);
  QAction* undo = Frame().Action(cmd::kEditUndo);
  QAction* redo = Frame().Action(cmd::kEditRedo);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_EQ(Frame().MenuItems("&Edit").mid(0, 2),
            (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z"}));

  Trigger(cmd::kClearMenu);
  EXPECT_TRUE(prompter_.Records().empty());  // no question: the clear can be undone
  EXPECT_EQ(window->View()->Edit(ctl::kMenuName)->text(), QString());
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(Frame().MenuItems("&Edit").first(), "&Undo Clear Menu\tCtrl+Z");
  EXPECT_EQ(undo->toolTip(), "Undo Clear Menu");
  EXPECT_TRUE(Frame().ToolBar()->actions().contains(undo));

  // The focus stays in a field of the form, as it does after a command.
  QLineEdit* name = window->View()->Edit(ctl::kName);
  name->setFocus();
  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
  FlushDeletes();
  EXPECT_EQ(doc.MenuRecord(1), record);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(window->View()->Edit(ctl::kMenuName)->text(), "Breakfast");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(Frame().MenuItems("&Edit").at(1), "&Redo Clear Menu\tCtrl+Shift+Z");

  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  FlushDeletes();
  EXPECT_EQ(window->View()->Edit(ctl::kMenuName)->text(), QString());
  EXPECT_TRUE(doc.IsModified());

  // A new document starts with nothing to undo; back in the first, its step is there again.
  Trigger(cmd::kFileNew);
  EXPECT_FALSE(undo->isEnabled());
  Frame().WorkArea()->setActiveSubWindow(window);
  EXPECT_TRUE(undo->isEnabled());
}

// The step goes back into the window that holds the menu it changed, wherever Undo is chosen: a
// clear not yet stored is taken back in its own window, so no later save stores it.
TEST_F(AppTest, UndoInAnotherWindowOfTheDocumentPutsTheStepBackWhereItWasMade) {
  Start("");
  DocumentWindow* first = Frame().ActiveFrame();
  ASSERT_NE(first, nullptr);
  StoreMenu(*first);
  ChildDocument& doc = first->View()->Form().GetDocument();
  const std::string record = doc.MenuRecord(1);
  Trigger(cmd::kClearMenu);
  DocumentWindow* second = Frame().NewWindowCommand();
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second, first);
  Frame().WorkArea()->setActiveSubWindow(second);

  Trigger(cmd::kEditUndo);
  EXPECT_EQ(first->View()->Edit(ctl::kMenuName)->text(), "Breakfast");
  EXPECT_FALSE(first->View()->Form().plan.menuEdited);
  doc.StoreEdits();
  EXPECT_EQ(doc.MenuRecord(1), record);
  EXPECT_FALSE(doc.IsModified());
}

}  // namespace
}  // namespace dietorix
