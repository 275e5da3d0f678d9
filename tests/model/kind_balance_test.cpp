// The commands on an MCT document (40 % of 1200 kcal at 2:1, 3 meals) and a modified Atkins
// document (15 g a day): what the balancing moves, what the form's verdict, the print question
// and the printed page say.

#include "model/kind_balance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "menu/prescription_check.h"
#include "model/kind_check.h"
#include "model/kind_foods.h"
#include "model/menu_verdict.h"
#include "model/planner.h"
#include "platform/memory_profile.h"
#include "print/menu_page.h"

namespace dietorix {
namespace {

using test::Food;
using test::SetRow;

using test::kButter;
using test::kChicken;
using test::kMctOil;
using test::kStrawberries;

// A document with a planner on top, set up by hand as if a prescription had been entered. doc must
// stay declared before plan, which is built from it, because members are initialized in order of
// declaration.
struct Rig {
  ChildDocument doc;
  Planner plan{doc};

  // 20 kg at 60 kcal/kg, 2:1, 3 meals: the classic plan gives 6.66 g protein, 36.36 g fat,
  // 11.52 g carbohydrate and 400 kcal a meal.
  explicit Rig(PrescriptionKind kind) {
    plan.prescription = {2, 3, 60, 1200, false};
    // Consistent with 2:1: 36.36 / (6.66 + 11.52) = 2, and 36.36 * 9 + 18.18 * 4 = 399.96 kcal.
    plan.allowance = {6.66, 36.36, 11.52, 400};
    // The MCT and Atkins figures below are filled in whatever the kind, so the kind alone decides
    // which of them count.
    plan.kind.kind = kind;
    plan.kind.mctPercent = 40;
    plan.kind.atkinsCarbPerDay = 15;
    plan.initialized = true;
  }
  void Menu(const std::vector<std::pair<Food, double>>& rows) {
    // SetRow numbers rows from 1, while the tests read menu.rows from 0: the second food given is
    // rows[1].
    for (std::size_t i = 0; i < rows.size(); ++i)
      SetRow(plan.menu, static_cast<int>(i) + 1, rows[i].first, rows[i].second);
    // Has to follow the last row, as the verdicts are worked out from the totals.
    UpdateMenuTotals(plan.menu);
  }
};

TEST(MctCommands, BalanceExactlyWeighsTheOilAndBalancesTheOthersForWhatItLeaves) {
  Rig rig(PrescriptionKind::Mct);
  rig.Menu({{kChicken, 50}, {kMctOil, 5}, {kButter, 10}, {kStrawberries, 50}});
  EXPECT_FALSE(CurrentMenuVerdict(rig.plan).within);
  // The others: protein 10 + 0.35 (butter's 0.1 shows as 0), fat 13.25, carbohydrate 2.85,
  // 172.7 kcal: 1.00:1.
  EXPECT_EQ(PrintQuestionText(rig.plan),
            "Menu 1 holds 5 g of MCT oil, 19 g prescribed, and its other foods are 50.0 % below "
            "the ratio and 28.1 % below their 240 calories. Print it anyway?");

  // 40 % of 1200 kcal over 3 meals is 160 kcal of oil, which leaves the other foods 400 - 160 =
  // 240.
  const ExactBalanceRun run = BalanceExactly(rig.plan);
  ASSERT_TRUE(run.result.Met()) << run.result.reason;
  const Menu& m = rig.plan.menu;
  // 160 / 8.3 = 19.28, weighed as 19.
  EXPECT_EQ(m.rows[1].grams, 19) << "160 kcal of oil at 8.3 kcal/g";
  // The others meet 2:1 and 240 kcal within 2 %, by themselves.
  const MctSplit split = SplitMctOil(m);
  // What the oil leaves of the allowance: protein stays at 6.66 g, and (6.66 + 4.24) * 2 gives
  // about 21.81 g of fat.
  EXPECT_TRUE(DeviationFromPrescription(split.rest, {6.66, 21.81, 4.24, 240}, 2).Within());
  EXPECT_TRUE(CurrentMenuVerdict(rig.plan).within);
  EXPECT_EQ(PrintQuestionText(rig.plan), "");
  EXPECT_EQ(BalanceOutcomeText(rig.plan), "Menu 1 meets its MCT prescription.");
  EXPECT_EQ(rig.doc.MenuRecord(1).empty(), false) << "the grams found are stored";
}

TEST(MctCommands, RecalculateBalanceKeepsTheOilAtItsShare) {
  Rig rig(PrescriptionKind::Mct);
  rig.Menu({{kMctOil, 40}, {kChicken, 50}, {kButter, 10}, {kStrawberries, 50}});
  // The oil stands first this time, so the command has to find it by food and not by row.
  ASSERT_TRUE(RecalculateBalance(rig.plan));
  EXPECT_EQ(rig.plan.menu.rows[0].grams, 19);
  // The others are scaled to the 240 kcal the oil leaves, not the meal's 400.
  const MctSplit split = SplitMctOil(rig.plan.menu);
  // Allows 228 to 252 kcal, wider than the 2 % asked of the exact balance, yet far from the 400 a
  // scaling to the whole meal would give.
  EXPECT_NEAR(split.rest.totalCalories, 240, 240 * 0.05);
}

TEST(MctCommands, WithoutTheOilNothingMovesAndTheUserIsToldWhy) {
  Rig rig(PrescriptionKind::Mct);
  rig.Menu({{kChicken, 50}, {kButter, 10}, {kStrawberries, 50}});
  const ExactBalanceRun run = BalanceExactly(rig.plan);
  EXPECT_FALSE(run.result.Met());
  ASSERT_TRUE(run.message);
  EXPECT_EQ(run.message->text, kMctOilMissing);
  // A failed run leaves the grams as entered, so the user can add the oil and try again.
  EXPECT_EQ(rig.plan.menu.rows[0].grams, 50);
}

TEST(AtkinsCommands, NothingIsBalancedAndTheVerdictIsTheLimits) {
  Rig rig(PrescriptionKind::ModifiedAtkins);
  rig.Menu({{kChicken, 100}, {kButter, 20}, {kStrawberries, 100}});
  const ExactBalanceRun run = BalanceExactly(rig.plan);
  ASSERT_TRUE(run.message);
  EXPECT_EQ(run.message->text, kAtkinsNotBalanced);
  // Success here means there was nothing to do, not that grams were changed.
  ASSERT_TRUE(RecalculateBalance(rig.plan));
  EXPECT_EQ(rig.plan.menu.rows[2].grams, 100) << "the user's grams stand";
  const MenuVerdict v = CurrentMenuVerdict(rig.plan);
  // The limit is 15 / 3 = 5 g a meal. The 100 g of strawberries bring 5.7 g, while the fat share
  // clears its 60 %, so carbohydrate alone fails the menu and is the one thing the warning names.
  EXPECT_FALSE(v.within);
  EXPECT_EQ(v.note,
            "Outside the limits: net carbohydrate 5.7 g of 5 g, 69.1 % of the energy from fat "
            "(60 % least)");
  EXPECT_EQ(PrintWarningText(rig.plan),
            "Menu 1 has 5.7 g of net carbohydrate, 0.7 g over the 5 g a meal allows.");
}

TEST(KindPage, ThePageCarriesTheTargetsAndTheVerdict) {
  MemoryProfile profile;
  Rig atkins(PrescriptionKind::ModifiedAtkins);
  atkins.Menu({{kChicken, 100}, {kButter, 20}, {kStrawberries, 60}});
  // With 60 g of strawberries in place of 100, carbohydrate falls to 3.42 g and the verdict turns
  // to within.
  EXPECT_EQ(PageContentOf(atkins.plan, profile, 0).kindLines,
            (std::vector<std::string>{
                "Modified Atkins diet: at most 15 g of net carbohydrate a day (5 g a meal), at "
                "least 60 % of the energy from fat; no calorie or ratio target",
                "This menu: Within the limits: net carbohydrate 3.42 g of 5 g, 71.1 % of the "
                "energy from fat (60 % least)"}));
  Rig classic(PrescriptionKind::Classic);
  classic.Menu({{kChicken, 100}, {kButter, 20}});
  // The rig still holds an MCT share and an Atkins limit; a classic page must not print them.
  EXPECT_TRUE(PageContentOf(classic.plan, profile, 0).kindLines.empty());
}

}  // namespace
}  // namespace dietorix
