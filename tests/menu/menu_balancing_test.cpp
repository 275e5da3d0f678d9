/*
 * Checks the calorie scaling on its own, then the balancing loop that calls it between nutrient
 * steps. MenuRig holds menu, allowance and ratio; a test fills rows, then has the totals summed or
 * writes them by hand, because BalanceMenu takes the actual ratio from the stored totals. Recorder
 * wraps the standard steps and logs their order; with the steps switched off, the totals stay put
 * and the loop repeats the same pass. BalanceMenu returns what is left of 100 passes, so 100 means
 * none was made and 0 that the budget ran out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_balancing.h"
#include "menu/menu_rig.h"

namespace dietorix::test {
namespace {

// Records what the pass loop calls. With `act` false the drivers and the scaling do nothing, so
// the pass sequence can be read without the menu changing under it.
struct Recorder {
  std::vector<std::string> calls;
  bool act = true;

  // Wraps the standard steps so that a call first logs its letter (S scaling, C carbohydrate, P
  // protein, F fat) and then runs the real step if act is set. The wrappers keep a copy of the
  // step but a pointer to this Recorder, so the Recorder must outlive the BalanceSteps it hands
  // out.
  BalanceSteps Steps() {
    const BalanceSteps& real = BalanceSteps::Standard();
    auto step = [this](const char* name, const BalanceSteps::Step& run) -> BalanceSteps::Step {
      return [this, name, run](Menu& m, const MealAllowance& a) {
        calls.emplace_back(name);
        if (act) run(m, a);
      };
    };
    return {step("S", real.scale), step("C", real.carb), step("P", real.protein),
            step("F", real.fat)};
  }
};

std::string Joined(const std::vector<std::string>& calls, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count && i < calls.size(); ++i) s += calls[i];
  return s;
}

const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kApple{"Apple", 100, 0.3, 0.2, 13.8, 52};

// --- scaling ---------------------------------------------------------------------------------

TEST(ScaleMenuToCalories, HalvesTheMenuByTruncation) {
  MenuRig rig;
  Menu& m = rig.menu;
  // The label values are zero and the row values are set by hand, so the results show that scaling
  // works on what the row holds: protein 3.0 becomes 1.5 although the label says 0.
  rig.SetRow(1, {"A", 100, 0, 0, 0, 0}, 80);
  m.rows[0].protein = 3.0;
  m.rows[0].fat = 10.25;
  m.rows[0].carbohydrate = 0.15;
  m.rows[0].calories = 400;
  rig.SetRow(2, {"B", 100, 0, 0, 0, 0}, 75);
  m.rows[1].protein = 0.20;
  m.rows[1].fat = 0.24;
  m.rows[1].calories = 300;
  rig.SetRow(3, {"C", 100, 0, 0, 0, 0}, 1);
  m.rows[2].calories = 1;
  m.totalCalories = 800;  // the stored total gives k, not the rows' sum of 701
  rig.allowance.calories = 400;
  m.actualRatio = 2.5;

  ScaleMenuToCalories(m, rig.allowance);

  // k is 400 / 800 = 0.5, so 80 g becomes 40 g. The rows' own sum would give 400 / 701 and leave
  // 45 g.
  EXPECT_EQ(m.rows[0].grams, 40);
  EXPECT_DOUBLE_EQ(m.rows[0].protein, 1.5);
  EXPECT_DOUBLE_EQ(m.rows[0].fat, 5.12);  // 5.125 cut
  EXPECT_EQ(m.rows[0].carbohydrate, 0);   // 0.07
  EXPECT_DOUBLE_EQ(m.rows[0].calories, 200);
  EXPECT_EQ(m.rows[1].grams, 37);   // 37.5 cut; the factor is then 37 / 75
  EXPECT_EQ(m.rows[1].protein, 0);  // 0.098...
  EXPECT_DOUBLE_EQ(m.rows[1].fat, 0.11);
  EXPECT_EQ(m.rows[2].grams, 1);  // the 1-gram floor: stays 1 g at factor 1
  EXPECT_DOUBLE_EQ(m.rows[2].calories, 1);
  EXPECT_DOUBLE_EQ(m.totalCalories, m.rows[0].calories + m.rows[1].calories + m.rows[2].calories);
  EXPECT_DOUBLE_EQ(m.totalFat, 5.12 + 0.11);
  EXPECT_EQ(m.actualRatio, 2.5);  // not the scaling's business
}

TEST(ScaleMenuToCalories, NutrientThresholdAfterScaling) {
  struct Case {
    double value, scaled;
  };
  for (Case c : {Case{0.15, 0}, Case{0.20, 0}, Case{0.24, 0.12}, Case{0.22, 0.11}}) {
    MenuRig rig;
    rig.SetRow(1, {"A", 100, 0, 0, 0, 0}, 80);
    rig.menu.rows[0].protein = c.value;
    rig.menu.rows[0].calories = 800;
    rig.menu.totalCalories = 800;
    rig.allowance.calories = 400;
    ScaleMenuToCalories(rig.menu, rig.allowance);
    EXPECT_DOUBLE_EQ(rig.menu.rows[0].protein, c.scaled) << c.value;
  }
}

TEST(ScaleMenuToCalories, ZeroAllowanceSetsEveryFoodToOneGram) {
  MenuRig rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.SetRow(3, kApple, 120);
  UpdateMenuTotals(rig.menu);
  rig.allowance.calories = 0;
  ScaleMenuToCalories(rig.menu, rig.allowance);
  EXPECT_EQ(GramsOf(rig.menu), (RowValues{1, 1, 1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(rig.menu.rows[0].fat, 0.36);
  EXPECT_TRUE(AllFinite(rig.menu));
}

// The total is 0 here, so 400 / 0 gives no usable k; the grams must come through unchanged and no
// infinity or NaN may reach the menu.
TEST(ScaleMenuToCalories, MenuWithoutCaloriesKeepsItsGrams) {
  MenuRig rig;
  rig.SetRow(1, {"Water", 100, 0, 0, 0, 0}, 250);
  rig.SetRow(2, {"Salt", 1, 0, 0, 0, 0}, 2);
  UpdateMenuTotals(rig.menu);
  rig.allowance.calories = 400;
  ScaleMenuToCalories(rig.menu, rig.allowance);
  EXPECT_EQ(GramsOf(rig.menu), (RowValues{250, 2, 0, 0, 0, 0}));
  EXPECT_EQ(rig.menu.totalCalories, 0);
  EXPECT_TRUE(AllFinite(rig.menu));
}

TEST(ScaleMenuToCalories, FoodAtZeroGramsAndEmptyRowsStayAsTheyAre) {
  MenuRig rig;
  Menu& m = rig.menu;
  rig.SetRow(1, kCream, 100);
  // A serving below one gram came in as 0 g with the label's values.
  rig.SetRow(2, {"Sweetener", 0, 0, 0, 0.5, 2}, 0);
  m.rows[1].carbohydrate = 0.5;
  m.rows[1].calories = 2;
  // An emptied row that still has a label.
  m.rows[2].label.calories = 500;
  UpdateMenuTotals(m);
  rig.allowance.calories = 171;  // k = 171 / 342 = 0.5
  // Whatever an empty row holds is neither scaled nor counted in the totals.
  m.rows[2].carbohydrate = 3;

  ScaleMenuToCalories(m, rig.allowance);

  EXPECT_EQ(m.rows[0].grams, 50);
  EXPECT_EQ(m.rows[1].grams, 0);
  EXPECT_EQ(m.rows[1].carbohydrate, 0.5);
  EXPECT_EQ(m.rows[2].grams, 0);
  EXPECT_EQ(m.rows[2].carbohydrate, 3);
  EXPECT_DOUBLE_EQ(m.totalCalories, 170 + 2);
  // Cream gives 2.8 x 0.5 = 1.4 and the sweetener its untouched 0.5. The 3 on the empty row stays
  // out of this sum, whereas UpdateMenuTotals adds what empty rows hold, so the two are not
  // interchangeable.
  EXPECT_DOUBLE_EQ(m.totalCarbohydrate, 1.4 + 0.5);
  EXPECT_TRUE(AllFinite(m));
}

// --- the pass loop ---------------------------------------------------------------------------

// A menu whose stored totals give the wanted actual ratio (fat / (protein + carbohydrate)).
void SetTotalsForRatio(Menu& m, double fat, double protein, double carb) {
  // Call this after the rows are set, with nothing recomputing the totals before BalanceMenu reads
  // them. Fat comes first in the arguments.
  m.totalFat = fat;
  m.totalProtein = protein;
  m.totalCarbohydrate = carb;
}

// Cream and egg on rows 1 and 2, the totals left as the test sets them.
MenuRig CreamAndEgg(double ratio) {
  // Both rows need food, as the loop makes no pass while row 2 is empty. SetRow computes the row
  // values alone, so the totals are still 0 on return.
  MenuRig rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.ratio = ratio;
  return rig;
}

TEST(BalanceMenu, WithinToleranceMakesNoPass) {
  MenuRig rig = CreamAndEgg(4.0);
  Recorder rec;
  SetTotalsForRatio(rig.menu, 39.5, 5.0, 5.0);  // 3.95: deviation 0.0125
  EXPECT_EQ(BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps()), 100);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_DOUBLE_EQ(rig.menu.actualRatio, 3.95);
}

TEST(BalanceMenu, MenuBroughtWithinToleranceByTheScalingMakesNoPass) {
  MenuRig rig = CreamAndEgg(0);
  UpdateMenuTotals(rig.menu);
  rig.allowance.calories = 206;  // half the menu's 412 kcal
  // After halving: fat about 20.55 against protein + carbohydrate 5.8, a ratio of about 3.54.
  rig.ratio = 3.54;
  Recorder rec;
  // The rig calls the scaling directly before BalanceMenu, not through these steps, so calls stays
  // empty even though the grams are halved.
  rig.ScaleAndBalance(rec.Steps());
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_EQ(GramsOf(rig.menu), (RowValues{50, 25, 0, 0, 0, 0}));
  EXPECT_EQ(rig.passes, 100);
}

TEST(BalanceMenu, ActualRatioComesFromTheStoredTotals) {
  MenuRig rig = CreamAndEgg(3.8);
  Recorder rec;
  // The rows themselves would give 41.1 / 11.6 = 3.54, far enough from 3.8 to start a pass; the
  // stored totals give 3.79, and no call is logged.
  SetTotalsForRatio(rig.menu, 39.58, 7.45, 2.99);  // 3.7911...
  BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps());
  EXPECT_DOUBLE_EQ(rig.menu.actualRatio, 3.79);
  EXPECT_TRUE(rec.calls.empty());
}

TEST(BalanceMenu, OutsideToleranceMakesAPass) {
  MenuRig rig = CreamAndEgg(4.0);
  Recorder rec;
  rec.act = false;
  SetTotalsForRatio(rig.menu, 39.0, 5.0, 5.0);  // 3.90: deviation 0.025
  EXPECT_LT(BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps()), 100);
  EXPECT_FALSE(rec.calls.empty());
}

TEST(BalanceMenu, StopsAfterExactlyOneHundredPassesWithoutComingWithinTolerance) {
  MenuRig rig = CreamAndEgg(4.0);
  Recorder rec;
  rec.act = false;
  SetTotalsForRatio(rig.menu, 10.0, 5.0, 5.0);
  rig.SetAllowance(5, 40, 5, 400);  // gaps P 0, F 3000, C 0: the fat sequence alone
  EXPECT_EQ(BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps()), 0);
  // A pass is three nutrient steps with a scaling after each, six calls. Nothing acts on the menu,
  // so the ratio stays at 10 / 10 = 1 and all 100 passes run. Carbohydrate and protein tie at gap
  // 0, and carbohydrate goes first.
  ASSERT_EQ(rec.calls.size(), 100u * 6);
  EXPECT_EQ(Joined(rec.calls, 6), "FSCSPS");
}

TEST(BalanceMenu, RowTwoEmptyMakesNoPass) {
  MenuRig rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(3, kEgg, 50);
  rig.ratio = 4.0;
  Recorder rec;
  SetTotalsForRatio(rig.menu, 10.0, 5.0, 5.0);
  EXPECT_EQ(BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps()), 100);
  EXPECT_TRUE(rec.calls.empty());
}

TEST(BalanceMenu, RealMenuThatCannotComeWithinToleranceEndsWithItsBudget) {
  // Only fats: protein + carbohydrate stays 0, the actual ratio shows 0 against 4.
  MenuRig rig;
  rig.SetRow(1, {"Olive oil", 10, 0, 10, 0, 88}, 10);
  rig.SetRow(2, {"Coconut oil", 10, 0, 10, 0, 86}, 10);
  UpdateMenuTotals(rig.menu);
  rig.ratio = 4.0;
  rig.SetAllowance(4.0, 36.0, 5.0, 360);
  rig.ScaleAndBalance();
  // With no protein or carbohydrate in either label, no change of grams can move the ratio off 0,
  // so the deviation stays |0 - 4| / 4 = 1 and the loop spends all 100 passes.
  EXPECT_EQ(rig.passes, 0);
  EXPECT_EQ(rig.menu.actualRatio, 0);
  EXPECT_GE(rig.menu.rows[0].grams, 1);
  EXPECT_TRUE(AllFinite(rig.menu));
}

struct SequenceCase {
  const char* what;
  double protein, fat, carb;  // stored totals against an allowance of 10 g each
  // Letters as Recorder logs them. When several nutrients share the largest gap, the whole
  // sequence of each one runs in the same pass, so a two-way tie has 12 letters and a three-way
  // tie 18.
  const char* firstPass;
};

class PassSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PassSequence, FollowsTheGapsAndRunsEveryTestThatHolds) {
  const SequenceCase& c = GetParam();
  MenuRig rig = CreamAndEgg(4.0);
  Recorder rec;
  rec.act = false;
  rig.SetAllowance(10, 10, 10, 400);
  SetTotalsForRatio(rig.menu, c.fat, c.protein, c.carb);
  BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps());
  // The steps do nothing, so the 100 passes are alike and a hundredth of the calls is one pass.
  // Totals of 3, 5 and 1 against 10 leave gaps of protein 700, fat 500 and carbohydrate 900, hence
  // C, P, F.
  const std::size_t perPass = rec.calls.size() / 100;
  EXPECT_EQ(Joined(rec.calls, perPass), c.firstPass);
}

// Gaps are |allowance - total| in hundredths; a smaller total is a larger gap here.
INSTANTIATE_TEST_SUITE_P(
    Gaps, PassSequence,
    ::testing::Values(SequenceCase{"carb first, protein before fat", 3, 5, 1, "CSPSFS"},
                      SequenceCase{"carb first, fat and protein tied", 4, 4, 1, "CSFSPS"},
                      SequenceCase{"protein first, carb before fat", 1, 5, 3, "PSCSFS"},
                      SequenceCase{"protein first, fat and carb tied", 1, 4, 4, "PSCSFS"},
                      SequenceCase{"protein first, fat before carb", 1, 3, 5, "PSFSCS"},
                      SequenceCase{"fat first, carb before protein", 5, 1, 3, "FSCSPS"},
                      SequenceCase{"fat first, protein before carb", 3, 1.5, 5, "FSPSCS"},
                      SequenceCase{"carb and protein tied first", 2, 5, 2, "CSPSFSPSCSFS"},
                      SequenceCase{"carb and fat tied first", 5, 2, 2, "CSFSPSFSCSPS"},
                      SequenceCase{"all tied", 2, 2, 2, "CSFSPSPSCSFSFSCSPS"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The deviation is measured relative to the prescribed ratio, so a ratio of 0 has to be caught
// before it is divided by.
TEST(BalanceMenu, WithoutPrescribedRatioMakesNoPass) {
  MenuRig rig = CreamAndEgg(0);
  UpdateMenuTotals(rig.menu);
  Recorder rec;
  EXPECT_EQ(BalanceMenu(rig.menu, rig.allowance, rig.ratio, rec.Steps()), 100);
  EXPECT_TRUE(rec.calls.empty());
  EXPECT_TRUE(AllFinite(rig.menu));
}

TEST(BalanceMenu, BalancesARealMenuToItsRatio) {
  MenuRig rig;
  rig.SetRow(1, kApple, 100);
  rig.SetRow(2, kCream, 100);
  rig.SetRow(3, kEgg, 50);
  UpdateMenuTotals(rig.menu);
  rig.ratio = 3.0;
  // 400 kcal at 3:1 — 400 / (9 * 3 + 4) dietary units.
  const double units = 400.0 / 31.0;
  // One unit is 3 g of fat plus 1 g of protein and carbohydrate together, split 0.6 to 0.4. About
  // 12.9 units make 38.7 g, 7.7 g and 5.2 g.
  rig.SetAllowance(units * 0.6, units * 3, units * 0.4, 400);
  rig.ScaleAndBalance();
  EXPECT_LE(std::fabs(rig.menu.actualRatio - 3.0) / 3.0, 0.02);
  EXPECT_GT(rig.passes, 0);
  EXPECT_LE(rig.menu.totalCalories, 400);
  EXPECT_GT(rig.menu.totalCalories, 380);
  for (int r = 0; r < 3; ++r) EXPECT_GE(rig.menu.rows[r].grams, 1) << r;
}

}  // namespace
}  // namespace dietorix::test
