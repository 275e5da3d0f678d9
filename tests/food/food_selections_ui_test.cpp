// Food Selections end to end in a document window: the command opens the modal dialog over the
// window's selections, the user picks foods with the mouse and the keyboard, and Done puts them
// on the menu balanced exactly as the working copy's own command (the one dietorix-cli compose
// runs) balances them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "document/dietorix_doc.h"
#include "food/food_selection_dlg.h"
#include "food/food_selection_dlg_ui.h"
#include "form/input_view_ui.h"
#include "model/planner.h"
#include "platform/memory_profile.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

const std::string kFoods =
    "[Dairy]\n0=3\n1=Heavy cream,100,2.1,36.0,2.9,340\n2=Butter,10,0.1,8.1,0.1,72\n"
    "3=Egg,50,6.3,5.0,0.4,72\n"
    "[Fruit]\n0=2\n1=Apple,100,0.3,0.2,13.8,52\n2=Blueberries,100,0.7,0.3,14.5,57\n";

class FoodSelectionsTest : public ::testing::Test {
 protected:
  FoodSelectionsTest() {
    WriteBytes(dir_ / "sr.dat", kFoods);
    doc_.allowance = {"6.08", "39.23", "3.72", "392.31"};
    doc_.prescription.ratio = "4.";
    view_ = std::make_unique<MenuFormWidget>(doc_, profile_, prompter_);
    view_->Form().Services().foodDatabasePath = dir_ / "sr.dat";
    view_->show();
    QApplication::processEvents();
    doc_.SetModifiedFlag(false);
  }

  // Runs the command; `user` acts in the dialog once it is open and modal.
  void RunFoodSelections(std::function<void(FoodSelectionDialog&)> user) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<FoodSelectionDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      acted = true;
      QApplication::setActiveWindow(dialog);  // no window manager gives it the keyboard here
      QApplication::processEvents();
      user(*dialog);
      if (dialog->isVisible()) dialog->reject();  // a failed step must not leave it open
    });
    view_->FoodSelectionsCommand();
    EXPECT_TRUE(acted);
  }

  static void ClickItem(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found[0]).center());
  }

  ScratchFolder dir_;
  ChildDocument doc_;
  MemoryProfile profile_;
  ScriptedPrompter prompter_;
  std::unique_ptr<MenuFormWidget> view_;
};

TEST_F(FoodSelectionsTest, FoodsChosenAcrossCategoriesAreBalancedOnTheMenuAsTheCommandDoes) {
  RunFoodSelections([](FoodSelectionDialog& d) {
    QTest::mouseClick(d.FindButton(201), Qt::LeftButton);  // Fresh Fruit
    ClickItem(d.ChoicesList(), "Apple");
    QTest::mouseClick(d.FindButton(195), Qt::LeftButton);  // >>
    QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);       // &Dairy, pressed a moment later
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.Core().Category() == "Dairy"; }, 5000));
    ClickItem(d.ChoicesList(), "Butter");
    QTest::mouseClick(d.FindButton(195), Qt::LeftButton);
    ClickItem(d.ChoicesList(), "Egg");
    QTest::keyClick(d.FindButton(195), Qt::Key_Space);  // >> from the keyboard
    QTest::keyClick(&d, Qt::Key_O, Qt::AltModifier);    // D&one
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 5000));
  });

  // The same foods through the working copy's command, as dietorix-cli compose runs it.
  ChildDocument expectedDoc;
  expectedDoc.allowance = doc_.allowance;
  expectedDoc.prescription.ratio = doc_.prescription.ratio;
  Planner expected(expectedDoc);
  InitializeFromDocument(expected, profile_);
  const FoodSelections foods{LabelOf({"Apple", "100", "0.3", "0.2", "13.8", "52"}),
                             LabelOf({"Butter", "10", "0.1", "8.1", "0.1", "72"}),
                             LabelOf({"Egg", "50", "6.3", "5.0", "0.4", "72"})};
  ASSERT_TRUE(ApplyFoodSelections(expected, foods));

  const Menu& menu = view_->Form().plan.menu;
  for (int r = 0; r < kRows; ++r) {
    EXPECT_EQ(menu.rows[r].label.name, expected.menu.rows[r].label.name) << r;
    EXPECT_EQ(menu.rows[r].grams, expected.menu.rows[r].grams) << r;
  }
  EXPECT_EQ(menu.rows[0].label.name, "Apple");
  EXPECT_EQ(menu.rows[2].label.name, "Egg");
  EXPECT_EQ(menu.actualRatio, expected.menu.actualRatio);
  EXPECT_EQ(doc_.MenuRecord(1), expectedDoc.MenuRecord(1));  // balanced and stored
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(view_->Edit(208)->text(), QStringLiteral("Apple"));  // and shown
}

TEST_F(FoodSelectionsTest, DoneWithoutAChangeAndEscapeLeaveTheMenuAndTheDocumentAlone) {
  for (bool escape : {false, true}) {
    RunFoodSelections([escape](FoodSelectionDialog& d) {
      QTest::mouseClick(d.FindButton(201), Qt::LeftButton);
      if (escape)
        QTest::keyClick(&d, Qt::Key_Escape);
      else
        QTest::mouseClick(d.FindButton(1), Qt::LeftButton);
    });
    EXPECT_TRUE(view_->Form().plan.menu.rows[0].empty());
    EXPECT_EQ(doc_.MenuRecord(1), "");
    EXPECT_FALSE(doc_.IsModified());
  }
}

TEST_F(FoodSelectionsTest, WithoutAMealAllowanceTheDialogDoesNotOpen) {
  doc_.allowance.carbohydrate = "0";
  view_ = std::make_unique<MenuFormWidget>(doc_, profile_, prompter_);
  view_->show();
  QApplication::processEvents();
  view_->FoodSelectionsCommand();
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.caption, "No Meal Allowance!");
  EXPECT_EQ(prompter_.Records()[0].message.text,
            "Please enter the child's information, ratio, and meals...");
  EXPECT_EQ(prompter_.Records()[0].message.icon, MessageIcon::Stop);
}

}  // namespace
}  // namespace dietorix
