// The Plan Menus dialog: foods picked from the food database's categories with their roles, Plan
// run off the window's thread to a plan that ends the dialog, and Cancel pressed while the
// planner works, which ends it with nothing planned and the document untouched.

#include "shell/plan_menus_dlg_ui.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "document/dietorix_doc.h"
#include "menu/week_foods.h"
#include "model/plan_menus.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

// Fat and any role not named here fall to Misc. The names returned must match the section list in
// LikedFoodsDatabase, or a food matches no section and is left out of the text.
const char* SectionOf(FoodRole role) {
  switch (role) {
    case FoodRole::Protein: return "Meat";
    case FoodRole::Produce: return "Vegetables";
    default: return "Misc";
  }
}

// The twelve liked foods in sr.dat: proteins under Meat, fruit and vegetables under
// Vegetables, the fat sources under Misc.
std::string LikedFoodsDatabase() {
  std::string text;
  for (const char* section : {"Meat", "Vegetables", "Misc"}) {
    // The lines are gathered apart from the text because the section's 0= entry, its count, stands
    // ahead of them and is known only when the loop ends.
    std::string lines;
    int n = 0;
    for (const week::LikedFood& f : week::kLiked) {
      if (std::string(SectionOf(f.role)) != section) continue;
      // Keys run from 1 in each section, as 0 holds the count. QString::number writes a point for
      // decimals whatever the locale, so the commas stay field separators.
      lines += std::to_string(++n) + "=" + f.name + "," + QString::number(f.serving).toStdString() +
               "," + QString::number(f.protein).toStdString() + "," +
               QString::number(f.fat).toStdString() + "," + QString::number(f.carb).toStdString() +
               "," + QString::number(f.calories).toStdString() + "\n";
    }
    text += "[" + std::string(section) + "]\n0=" + std::to_string(n) + "\n" + lines;
  }
  return text;
}

class PlanMenusDialogTest : public ::testing::Test {
 protected:
  // The comma operator writes sr.dat before its path goes to db_, so the file is there when the
  // database is constructed.
  PlanMenusDialogTest()
      : db_((WriteBytes(dir_ / "sr.dat", LikedFoodsDatabase()), dir_ / "sr.dat")) {
    plan_.prescription.ratio = week::kRatio;
    plan_.prescription.mealsPerDay = 3;
    plan_.allowance = week::kAllowance;
  }

  std::unique_ptr<PlanMenusDialog> OpenWithEveryFood() {
    // The callback captures the fixture and reads plan_ when it is called; the fixture outlives
    // the dialog, which is local to each test.
    auto dialog = std::make_unique<PlanMenusDialog>(
        db_, PlanRequestOf(plan_, {}, {}).menus,
        [this](std::vector<PlanFood> foods, const PlanRules& rules, const std::vector<int>& m) {
          return PlanRequestOf(plan_, std::move(foods), rules, m);
        });
    dialog->show();
    for (int c = 0; c < dialog->Category()->count(); ++c) {
      dialog->Category()->setCurrentIndex(c);
      // The count is read after the category is set, so the loop runs over that category's own
      // foods.
      for (int i = 0; i < dialog->Choices()->count(); ++i) {
        dialog->Choices()->setCurrentRow(i);
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
      }
    }
    // The fat sources came as "any" from Misc: each is marked as what it is.
    QTableWidget* chosen = dialog->Chosen();
    for (int row = 0; row < chosen->rowCount(); ++row)
      for (const week::LikedFood& f : week::kLiked)
        if (chosen->item(row, 0)->text() == f.name && f.role == FoodRole::Fat)
          qobject_cast<QComboBox*>(chosen->cellWidget(row, 1))->setCurrentIndex(1);
    return dialog;
  }

  // Order matters: dir_ must exist before db_ is built from a file in it, and doc_ before plan_,
  // which is constructed from it.
  ScratchFolder dir_;
  FoodDatabase db_;
  ChildDocument doc_;
  Planner plan_{doc_};
};

TEST_F(PlanMenusDialogTest, PlanEndsTheDialogWithAWeekThatKeepsTheRules) {
  std::unique_ptr<PlanMenusDialog> dialog = OpenWithEveryFood();
  // Three meals a day over seven days make 21 menus.
  EXPECT_EQ(dialog->MenusField()->text(), "1-21");
  ASSERT_EQ(dialog->Foods().size(), 12u);
  // Each pair passes if the names differ, so only a food's own entry tests its role.
  for (const PlanFood& food : dialog->Foods())
    for (const week::LikedFood& f : week::kLiked)
      EXPECT_TRUE(food.label.name != f.name || food.role == f.role) << f.name;

  QTest::mouseClick(dialog->PlanButton(), Qt::LeftButton);
  EXPECT_TRUE(dialog->Planning());
  EXPECT_FALSE(dialog->PlanButton()->isEnabled());
  // qWaitFor processes events while it polls, so the window's thread can still react; the wait
  // gives up after 20 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isHidden(); }, 20000));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_TRUE(dialog->Result());
  EXPECT_EQ(dialog->Result()->planned.size(), 21u);
  EXPECT_EQ(dialog->Progress()->value(), dialog->Progress()->maximum());
}

TEST_F(PlanMenusDialogTest, CancelWhilePlanningLeavesTheDocumentUnchanged) {
  // A copy, not a reference, which would compare the menus with themselves at the end.
  const std::array<std::string, kMenus> before = doc_.menus;
  std::unique_ptr<PlanMenusDialog> dialog = OpenWithEveryFood();
  ASSERT_EQ(dialog->Foods().size(), 12u);
  QTest::mouseClick(dialog->PlanButton(), Qt::LeftButton);
  // Fatal if planning is not under way, since Cancel would then be tested on an idle dialog.
  ASSERT_TRUE(dialog->Planning());
  QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->isHidden(); }, 20000));
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog->Result());
  EXPECT_EQ(doc_.menus, before);
  EXPECT_FALSE(doc_.IsModified());
}

}  // namespace
}  // namespace dietorix
