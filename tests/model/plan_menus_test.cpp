// Plan Menus on a window's document: the planned menus land in their records as undo steps that
// give every record back, the menus read back meet the prescription, only the empty menus are
// filled unless others are named, and a plan that is cancelled changes nothing.

#include "model/plan_menus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/exact_balance.h"
#include "menu/menu_rig.h"
#include "menu/week_foods.h"
#include "model/recording_form.h"
#include "model/week_plan.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

const PlanRules kWeekRules{.perDay = 1, .perWeek = 7, .foodsPerMenu = 4, .mealsDiffer = true};

struct PlanRig : RecordingForm {
  PlanRig() {
    plan.prescription.ratio = week::kRatio;
    plan.prescription.mealsPerDay = 3;
    plan.allowance = week::kAllowance;
  }

  // Menu 2 holds cream and egg, stored; the window shows menu 2; nothing is modified.
  void KeptMenuTwo() {
    ChangeToMenu(plan, 2);
    SetRow(plan.menu, 1, {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340}, 100);
    SetRow(plan.menu, 2, {"Egg", 50, 6.3, 5.0, 0.4, 72}, 50);
    UpdateMenuTotals(plan.menu);
    StoreCurrentMenu(plan);
    doc.SetModifiedFlag(false);
  }
};

TEST(PlanMenus, TheWeekLandsInTheRecordsMeetingThePrescriptionAndUndoGivesItBack) {
  PlanRig rig;
  ChangeToMenu(rig.plan, 4);
  const std::array<std::string, kMenus> before = rig.doc.menus;
  const PlanRequest request = PlanRequestOf(rig.plan, week::LikedFoods(), kWeekRules);
  ASSERT_EQ(request.menus.size(), 21u);
  const PlanResult result = PlanMenus(request);
  ASSERT_EQ(result.planned.size(), 21u) << result.reason;

  rig.form.ApplyPlannedMenus(result);
  EXPECT_EQ(rig.plan.menu.number, 4);  // the window's menu, shown again
  EXPECT_TRUE(rig.doc.IsModified());
  for (int k = 1; k <= kMenus; ++k) {
    const Menu stored = StoredMenu(rig.doc, k);
    EXPECT_TRUE(MeetsPrescription(stored, week::kAllowance, week::kRatio)) << k;
    EXPECT_EQ(stored.totalCalories, result.planned[k - 1].menu.totalCalories) << k;
  }
  EXPECT_EQ(rig.plan.menu.totalCalories, StoredMenu(rig.doc, 4).totalCalories);
  ASSERT_EQ(rig.steps.size(), 21u);
  for (const MenuStep& step : rig.steps) EXPECT_EQ(step.kind, MenuStepKind::PlanMenus);
  ASSERT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.prompter.Records()[0].message.text,
            "Menus 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 and 21 "
            "are planned and meet the prescription.");

  for (auto s = rig.steps.rbegin(); s != rig.steps.rend(); ++s) rig.form.UndoMenuStep(*s);
  EXPECT_EQ(rig.doc.menus, before);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(PlanMenus, OnlyEmptyMenusAreFilledUnlessOthersAreNamed) {
  PlanRig rig;
  rig.KeptMenuTwo();
  const std::string kept = rig.doc.MenuRecord(2);
  // An edit the window has not stored counts as the menu it shows, and stays unstored.
  ChangeToMenu(rig.plan, 5);
  SetRow(rig.plan.menu, 1, {"Butter", 10, 0.1, 8.1, 0.0, 72}, 10);
  UpdateMenuTotals(rig.plan.menu);
  MarkMenuEdited(rig.plan);
  rig.doc.SetModifiedFlag(false);
  const std::array<std::string, kMenus> before = rig.doc.menus;

  PlanRequest request = PlanRequestOf(rig.plan, week::LikedFoods(), kWeekRules);
  EXPECT_EQ(rig.doc.menus, before);
  EXPECT_FALSE(rig.doc.IsModified());
  std::vector<int> expected;
  for (int k = 1; k <= kMenus; ++k)
    if (k != 2 && k != 5) expected.push_back(k);
  EXPECT_EQ(request.menus, expected);

  request = PlanRequestOf(rig.plan, week::LikedFoods(), kWeekRules, {2, 3});
  EXPECT_EQ(request.menus, (std::vector<int>{2, 3}));
  const PlanResult result = PlanMenus(request);
  ASSERT_EQ(result.planned.size(), 2u) << result.reason;
  rig.form.ApplyPlannedMenus(result);
  EXPECT_NE(rig.doc.MenuRecord(2), kept);
  EXPECT_EQ(rig.plan.menu.number, 5);
}

TEST(PlanMenus, ACancelledPlanLeavesTheDocumentUnchanged) {
  PlanRig rig;
  rig.KeptMenuTwo();
  const std::array<std::string, kMenus> before = rig.doc.menus;
  std::atomic<bool> cancel{true};
  PlanControl control;
  control.cancel = &cancel;
  const PlanResult result =
      PlanMenus(PlanRequestOf(rig.plan, week::LikedFoods(), kWeekRules), control);
  EXPECT_EQ(result.outcome, PlanOutcome::Cancelled);
  rig.form.ApplyPlannedMenus(result);
  EXPECT_EQ(rig.doc.menus, before);
  EXPECT_FALSE(rig.doc.IsModified());
  EXPECT_TRUE(rig.steps.empty());
  ASSERT_EQ(rig.prompter.Records().size(), 1u);
  EXPECT_EQ(rig.prompter.Records()[0].message.text, "Planning was cancelled; nothing was changed.");
}

// The menu list as the dialog and the cli's --menus read it: blanks around numbers allowed,
// anything that is not a list of menus 1 to 21 refused, written back in its shortest form.
TEST(PlanMenusList, MenuListsReadAndWriteAsTheUserTypesThem) {
  EXPECT_EQ(ParseMenuList("1-3, 5,7-8"), (std::vector<int>{1, 2, 3, 5, 7, 8}));
  EXPECT_EQ(ParseMenuList(" 9 - 10 ,\t21"), (std::vector<int>{9, 10, 21}));
  for (const char* refused : {"", " ", "0-3", "20-22", "3-1", "1,,2", "1,", ",1", "a", "1-", "-2",
                              "1-2-3", "+3", "1.5", "4 5"})
    EXPECT_FALSE(ParseMenuList(refused)) << refused;
  EXPECT_EQ(MenuListText({1, 2, 3, 5, 7, 8}), "1-3,5,7-8");
  EXPECT_EQ(MenuListText({4}), "4");
}

// A food of a category starts with the role it most likely has in a meal.
TEST(PlanMenusList, FoodsStartWithTheirCategorysLikelyRole) {
  EXPECT_EQ(LikelyRole(FoodCategory::Meat), FoodRole::Protein);
  EXPECT_EQ(LikelyRole(FoodCategory::Fish), FoodRole::Protein);
  EXPECT_EQ(LikelyRole(FoodCategory::Vegetables), FoodRole::Produce);
  EXPECT_EQ(LikelyRole(FoodCategory::Fruit), FoodRole::Produce);
  EXPECT_EQ(LikelyRole(FoodCategory::Dairy), FoodRole::Any);
}

}  // namespace
}  // namespace dietorix::test
