// Balance All Menus Exactly: every stored menu with a food balanced exactly for the allowance in
// force, each an undo step that gives back its record byte for byte, the window's own menu
// shown again, and a summary that names the menus meeting the prescription and why the others
// cannot. The week's count of menus missing the prescription follows an allowance change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_rig.h"
#include "model/balance_all.h"
#include "model/planner.h"
#include "model/recording_form.h"
#include "model/week_plan.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

// The foods of every menu, in row order; butter alone cannot meet a ratio.
const Food kMenuFoods[] = {{"Heavy cream", 100, 2.1, 36.1, 2.8, 340},
                           {"Egg", 50, 6.3, 5.0, 0.4, 72},
                           {"Strawberries", 100, 0.7, 0.3, 7.7, 32}};
const Food kButter{"Butter", 10, 0.1, 8.1, 0.1, 72};

struct WeekRig : RecordingForm {
  // 450 kcal at `ratio`, 40 % of the non-fat units as protein.
  void Prescribe(double ratio) {
    plan.prescription.ratio = ratio;
    const double units = 450.0 / (9 * ratio + 4);
    SetAllowance(plan.allowance, units * 0.4, units * ratio, units * 0.6, 450);
  }

  // Menus 1, 2, 3 and 5 hold cream, egg and strawberries balanced exactly at 4:1; the window
  // shows menu 2; nothing is modified.
  void FourMenus() {
    Prescribe(4.0);
    for (int k : {1, 2, 3, 5}) {
      ChangeToMenu(plan, k);
      for (int r = 0; r < 3; ++r)
        SetRow(plan.menu, r + 1, kMenuFoods[r], r == 2 ? 60 : 90 - 50 * r + k);
      UpdateMenuTotals(plan.menu);
      ASSERT_TRUE(BalanceExactly(plan).result.Met()) << k;
      StoreCurrentMenu(plan);
    }
    ChangeToMenu(plan, 2);
    doc.SetModifiedFlag(false);
  }
};

TEST(BalanceAllMenus, EveryMenuWithFoodMeetsTheNewRatioAndUndoGivesEachRecordBack) {
  WeekRig rig;
  rig.FourMenus();
  const std::array<std::string, kMenus> before = rig.doc.menus;
  rig.Prescribe(3.5);
  EXPECT_EQ(MenusMissingPrescription(rig.doc, rig.plan.allowance, 3.5),
            (std::vector<int>{1, 2, 3, 5}));

  rig.form.BalanceAllMenusExactlyCommand();
  EXPECT_TRUE(MenusMissingPrescription(rig.doc, rig.plan.allowance, 3.5).empty());
  EXPECT_EQ(rig.plan.menu.number, 2);  // the window's menu, shown again
  EXPECT_EQ(rig.plan.menu.totalCalories, StoredMenu(rig.doc, 2).totalCalories);
  EXPECT_TRUE(rig.doc.IsModified());
  for (int k = 1; k <= kMenus; ++k)
    EXPECT_EQ(rig.doc.MenuRecord(k).empty(), before[k - 1].empty()) << k;
  ASSERT_EQ(rig.steps.size(), 4u);
  for (const MenuStep& step : rig.steps) EXPECT_EQ(step.kind, MenuStepKind::BalanceExactly);
  ASSERT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.prompter.Records()[0].message.text,
            "All 4 menus with food meet the prescription: menus 1, 2, 3 and 5.");

  for (auto step = rig.steps.rbegin(); step != rig.steps.rend(); ++step)
    rig.form.UndoMenuStep(*step);
  EXPECT_EQ(rig.doc.menus, before);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(BalanceAllMenus, AMenuReachedWhenTheCommandsSecondIsSpentIsLeftAsItWas) {
  WeekRig rig;
  rig.FourMenus();
  const std::array<std::string, kMenus> before = rig.doc.menus;
  rig.Prescribe(3.5);
  const std::vector<MenuExactVerdict> verdicts = BalanceAllMenusExactly(
      rig.plan, [](const std::function<void()>& edit) { edit(); }, std::chrono::milliseconds(0));
  ASSERT_EQ(verdicts.size(), 4u);
  for (const MenuExactVerdict& v : verdicts) {
    EXPECT_EQ(v.outcome, ExactOutcome::TimedOut) << v.number;
    EXPECT_EQ(v.reason, "Balance Exactly could not settle this menu in time; nothing was changed.");
  }
  EXPECT_EQ(rig.doc.menus, before);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(BalanceAllMenus, AMenuThatCannotMeetItIsNamedWithItsReasonAndKept) {
  WeekRig rig;
  rig.FourMenus();
  // Menu 4: butter alone gives no protein or carbohydrate worth a ratio of 3.5.
  ChangeToMenu(rig.plan, 4);
  SetRow(rig.plan.menu, 1, kButter, 20);
  UpdateMenuTotals(rig.plan.menu);
  StoreCurrentMenu(rig.plan);
  ChangeToMenu(rig.plan, 1);
  const std::string butter = rig.doc.MenuRecord(4);
  rig.Prescribe(3.5);

  const std::vector<MenuExactVerdict> verdicts = BalanceAllMenusExactly(rig.plan);
  ASSERT_EQ(verdicts.size(), 5u);
  EXPECT_EQ(verdicts[3].number, 4);
  EXPECT_FALSE(verdicts[3].met);
  EXPECT_FALSE(verdicts[3].reason.empty());
  EXPECT_EQ(rig.doc.MenuRecord(4), butter);
  const std::string summary = BalanceAllSummary(verdicts);
  EXPECT_EQ(summary.substr(0, summary.find('\r')), "Menus 1, 2, 3 and 5 meet the prescription.");
  EXPECT_NE(summary.find("\r\nMenu 4: " + verdicts[3].reason), std::string::npos);
}

TEST(BalanceAllMenus, WithoutAllowanceNothingChangesAndTheUserIsTold) {
  WeekRig rig;
  rig.FourMenus();
  const std::array<std::string, kMenus> before = rig.doc.menus;
  rig.plan.allowance = {};
  EXPECT_TRUE(BalanceAllMenusExactly(rig.plan).empty());
  rig.form.BalanceAllMenusExactlyCommand();
  EXPECT_EQ(rig.doc.menus, before);
  EXPECT_TRUE(rig.steps.empty());
  ASSERT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.prompter.Records()[0].message.text, NoMealAllowanceMessage().text);
}

TEST(BalanceAllMenus, AnEditOfTheWindowsMenuIsStoredFirstAndBalancedToo) {
  WeekRig rig;
  rig.FourMenus();
  // Grams typed into menu 2 that no store has taken yet.
  SetRow(rig.plan.menu, 1, kMenuFoods[0], 150);
  UpdateMenuTotals(rig.plan.menu);
  MarkMenuEdited(rig.plan);
  BalanceAllMenusExactly(rig.plan);
  EXPECT_FALSE(rig.plan.menuEdited);
  EXPECT_TRUE(DeviationFromPrescription(StoredMenu(rig.doc, 2), rig.plan.allowance, 4.0).Within());
  EXPECT_EQ(rig.plan.menu.rows[0].grams, StoredMenu(rig.doc, 2).rows[0].grams);
}

TEST(BalanceAllMenus, TheStatusBarCountsTheMenusAChangedAllowanceLeavesOut) {
  WeekRig rig;
  rig.FourMenus();
  rig.plan.initialized = true;
  rig.form.ShowAllowanceMarks();  // the allowance the menus were balanced for
  EXPECT_TRUE(rig.status.empty());
  rig.Prescribe(3.5);
  rig.form.ShowAllowanceMarks();
  ASSERT_FALSE(rig.status.empty());
  EXPECT_EQ(rig.status.back(),
            "4 stored menus no longer meet the prescription: Edit > Balance All Menus Exactly "
            "balances them for the allowance in force.");
  rig.status.clear();
  rig.form.ShowAllowanceMarks();  // said once, not after every edit
  EXPECT_TRUE(rig.status.empty());
}

}  // namespace
}  // namespace dietorix::test
