#include "menu/nutrient_adjustment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "menu/menu_rig.h"

namespace dietorix::test {
namespace {

// Foods with a 100 g serving that hold only carbohydrate (4 kcal per gram).
Food Carbs(const char* name, double carbPer100) {
  return {name, 100, 0, 0, carbPer100, carbPer100 * 4};
}

TEST(BalanceCarb, WorkedExampleEndsAfterEighteenCycles) {
  MenuRig rig;
  rig.SetRow(1, Carbs("A", 6.0), 100);
  rig.SetRow(2, Carbs("B", 4.0), 50);
  rig.SetRow(3, Carbs("C", 10.0), 20);
  Menu& m = rig.menu;
  UpdateMenuTotals(m);
  ASSERT_DOUBLE_EQ(m.totalCarbohydrate, 10.0);
  rig.allowance.carbohydrate = 4.0;

  EXPECT_EQ(BalanceCarb(m, rig.allowance), 18);

  EXPECT_EQ(m.rows[0].grams, 42);
  EXPECT_EQ(m.rows[1].grams, 28);
  EXPECT_EQ(m.rows[2].grams, 4);
  const double sum = m.rows[0].carbohydrate + m.rows[1].carbohydrate + m.rows[2].carbohydrate;
  EXPECT_NEAR(sum, 4.04, 1e-12);
  EXPECT_GE(sum, 4.0);
  // The stored carbohydrate total stays; the calorie total follows the rows.
  EXPECT_EQ(m.totalCarbohydrate, 10.0);
  EXPECT_DOUBLE_EQ(m.totalCalories, m.rows[0].calories + m.rows[1].calories + m.rows[2].calories);
}

// The shares of a driver cycle are tenths of the stored total, rounded half up, and the cycle
// steps them from the largest down. Both are read back from what one cycle does, every row at
// 100 g of a food of 1 g carbohydrate per gram (its value set by hand), the row sum below the
// allowance:
// - an allowance no step's estimate reaches makes each row grow by exactly its share; the row sum
//   then lies at the allowance and the driver ends after that cycle;
// - an allowance the first gram of any row reaches moves only the row stepped first.
struct ShareCase {
  std::vector<double> carbs;  // row values, rows 1..
  double storedTotal;
  std::array<std::int16_t, 6> shares, ranks;
};

class DriverShares : public ::testing::TestWithParam<ShareCase> {};

MenuRig ShareMenu(const ShareCase& c, double grams) {
  MenuRig rig;
  for (std::size_t i = 0; i < c.carbs.size(); ++i) {
    rig.SetRow(static_cast<int>(i) + 1, Carbs("F", 100), grams);
    rig.menu.rows[i].carbohydrate = c.carbs[i];
  }
  rig.menu.totalCarbohydrate = c.storedTotal;
  return rig;
}

TEST_P(DriverShares, AreTenthsOfTheStoredTotalRoundedHalfUpAndStepLargestFirst) {
  const ShareCase& c = GetParam();
  const int rows = static_cast<int>(c.carbs.size());
  {
    // With the row sum already at the allowance one cycle runs and nothing moves.
    MenuRig rig = ShareMenu(c, 1);
    double sum = 0;
    for (double v : c.carbs) sum += v;
    rig.allowance.carbohydrate = sum;
    const RowValues grams = GramsOf(rig.menu);
    EXPECT_EQ(BalanceCarb(rig.menu, rig.allowance), 1);
    EXPECT_EQ(GramsOf(rig.menu), grams);
  }
  {
    MenuRig rig = ShareMenu(c, 100);
    double after = 0;
    RowValues expected{};
    for (int r = 0; r < rows; ++r) {
      expected[r] = 100 + c.shares[r];
      after += c.shares[r] > 0 ? expected[r] : c.carbs[r];
    }
    // An estimate replaces one row in the stored total: with two rows moved the sum lies a gram
    // or more above each estimate, with one it equals the last.
    rig.allowance.carbohydrate = c.ranks[0] == 0 ? 1000 : after - 0.5;
    EXPECT_EQ(BalanceCarb(rig.menu, rig.allowance), 1);
    EXPECT_EQ(GramsOf(rig.menu), expected);
  }
  {
    // The shares and their order as the cycle starts.
    MenuRig rig = ShareMenu(c, 1);
    DriverState state;
    state.nutrient = Nutrient::Carb;
    state.storedTotal = c.storedTotal;
    ShareOut(rig.menu, state);
    EXPECT_EQ(state.share, c.shares);
    EXPECT_EQ(state.shareRank, c.ranks);
    EXPECT_FALSE(state.targetReached);
  }
  if (c.ranks[0] > 0) {
    const int first = static_cast<int>(std::find(c.shares.begin(), c.shares.end(), c.ranks[0]) -
                                       c.shares.begin());
    MenuRig rig = ShareMenu(c, 100);
    // The first gram of the first row stepped gives storedTotal - value + 101.
    rig.allowance.carbohydrate = c.storedTotal - c.carbs[first] + 100.5;
    EXPECT_EQ(BalanceCarb(rig.menu, rig.allowance), 1);
    RowValues expected{};
    for (int r = 0; r < rows; ++r) expected[r] = r == first ? 101 : 100;
    EXPECT_EQ(GramsOf(rig.menu), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverShares,
    ::testing::Values(ShareCase{{6.0, 3.0, 1.0}, 10.0, {6, 3, 1, 0, 0, 0}, {6, 3, 1, 0, 0, 0}},
                      ShareCase{{1.0, 6.0, 3.0}, 10.0, {1, 6, 3, 0, 0, 0}, {6, 3, 1, 0, 0, 0}},
                      ShareCase{{0.45, 9.55}, 10.0, {0, 10, 0, 0, 0, 0}, {10, 0, 0, 0, 0, 0}},
                      ShareCase{{0.25, 0.75}, 1.0, {3, 8, 0, 0, 0, 0}, {8, 3, 0, 0, 0, 0}},
                      ShareCase{{0.24999, 0.75001}, 1.0, {2, 8, 0, 0, 0, 0}, {8, 2, 0, 0, 0, 0}},
                      // No food holds the nutrient by the stored total: no shares at all.
                      ShareCase{{0.0, 0.0}, 0.0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}));

// The step itself, on shares and ranks set by hand.
struct StepRig : MenuRig {
  DriverState state;
  StepRig(std::vector<double> grams, double storedTotal, double allowance,
          std::array<std::int16_t, 6> shares) {
    for (std::size_t i = 0; i < grams.size(); ++i)
      SetRow(static_cast<int>(i) + 1, Carbs("F", 100), grams[i]);
    state.nutrient = Nutrient::Carb;
    state.storedTotal = storedTotal;
    state.allowance = allowance;
    state.share = shares;
    state.shareRank = shares;
    std::sort(state.shareRank.begin(), state.shareRank.end(), std::greater<>());
    state.targetReached = false;
  }
  void Step(StepDirection direction, int rank) { AdjustStep(menu, state, direction, rank); }
};

TEST(AdjustStep, DecreaseSkipsTwoGramsAndStopsAtOneGram) {
  // Row at 3 g with share 5, estimate always above the allowance: 2 g is not taken (2.0 is not
  // below 2.0), 1 g is.
  StepRig rig({3}, 100.0, 0.5, {5, 0, 0, 0, 0, 0});
  rig.Step(StepDirection::Decrease, 1);
  EXPECT_EQ(rig.menu.rows[0].grams, 1);
  EXPECT_DOUBLE_EQ(rig.menu.rows[0].carbohydrate, 1.0);
  EXPECT_DOUBLE_EQ(rig.menu.rows[0].calories, 4.0);
  EXPECT_EQ(rig.state.share[0], 0);
  EXPECT_FALSE(rig.state.targetReached);
}

TEST(AdjustStep, IncreaseThatNeverReachesAddsTheShare) {
  StepRig rig({10}, 10.0, 1000.0, {3, 0, 0, 0, 0, 0});
  rig.Step(StepDirection::Increase, 1);
  EXPECT_EQ(rig.menu.rows[0].grams, 13);
  EXPECT_DOUBLE_EQ(rig.menu.rows[0].carbohydrate, 13.0);
  EXPECT_FALSE(rig.state.targetReached);
}

TEST(AdjustStep, ReachedTargetStopsEveryLaterRow) {
  // Both rows have share 5; the first estimate (10 - 5 + 4 = 9 <= 9.5) reaches the allowance.
  StepRig rig({5, 5}, 10.0, 9.5, {5, 5, 0, 0, 0, 0});
  rig.Step(StepDirection::Decrease, 1);
  EXPECT_EQ(rig.menu.rows[0].grams, 4);
  EXPECT_TRUE(rig.state.targetReached);
  EXPECT_EQ(rig.menu.rows[1].grams, 5);
  EXPECT_EQ(rig.state.share[1], 5);  // not handled: its share stays
}

TEST(AdjustStep, EstimateExactlyAtTheAllowanceIsTakenAndReachesIt) {
  // Row value = grams here; the estimate of candidate i is 10 -+ i against the stored total 10.
  struct Case {
    StepDirection direction;
    double allowance, grams;
  };
  for (Case c : {Case{StepDirection::Decrease, 9.0, 9}, Case{StepDirection::Increase, 11.0, 11}}) {
    StepRig rig({10}, 10.0, c.allowance, {3, 0, 0, 0, 0, 0});
    rig.Step(c.direction, 1);
    EXPECT_EQ(rig.menu.rows[0].grams, c.grams) << c.allowance;
    EXPECT_TRUE(rig.state.targetReached) << c.allowance;
  }
}

TEST(AdjustStep, EqualSharesAreHandledByTheFirstRankInRowOrder) {
  StepRig rig({20, 20, 20}, 100.0, 0.0, {2, 6, 2, 0, 0, 0});
  rig.Step(StepDirection::Decrease, 1);  // share 6
  EXPECT_EQ(GramsOf(rig.menu), (RowValues{20, 14, 20, 0, 0, 0}));
  rig.Step(StepDirection::Decrease, 2);  // share 2: rows 1 and 3
  EXPECT_EQ(GramsOf(rig.menu), (RowValues{18, 14, 18, 0, 0, 0}));
  rig.Step(StepDirection::Decrease, 3);  // share 2 again: none left
  EXPECT_EQ(GramsOf(rig.menu), (RowValues{18, 14, 18, 0, 0, 0}));
}

TEST(AdjustStep, RowWithoutPositiveServingIsNotMoved) {
  for (double serving : {0.0, -100.0}) {
    StepRig rig({50}, 10.0, 0.0, {5, 0, 0, 0, 0, 0});
    rig.menu.rows[0].label.servingGrams = serving;
    rig.Step(StepDirection::Decrease, 1);
    EXPECT_EQ(rig.menu.rows[0].grams, 50) << serving;
    EXPECT_EQ(rig.state.share[0], 0) << serving;
    EXPECT_TRUE(AllFinite(rig.menu)) << serving;
  }
}

// Drivers whose cycles would otherwise repeat without end: each returns, rows as they are.
TEST(Drivers, CycleThatMovesNothingEnds) {
  struct Case {
    const char* what;
    std::vector<double> grams;
    double storedTotal, allowance;
  };
  for (const Case& c : {
           Case{"every row with a share already at 1 g", {1, 1}, 2.0, 0.5},
           Case{"parts too small against the stored total", {2, 2}, 100.0, 1.0},
           Case{"below the allowance with no share", {2, 2}, 100.0, 50.0},
           Case{"nothing holds the nutrient", {0, 0}, 0.0, 5.0},
       }) {
    MenuRig rig;
    for (std::size_t i = 0; i < c.grams.size(); ++i)
      rig.SetRow(static_cast<int>(i) + 1, Carbs("F", 100), c.grams[i]);
    rig.menu.totalCarbohydrate = c.storedTotal;
    rig.allowance.carbohydrate = c.allowance;
    EXPECT_LE(BalanceCarb(rig.menu, rig.allowance), 2) << c.what;
    EXPECT_EQ(rig.menu.rows[0].grams, c.grams[0]) << c.what;
    EXPECT_TRUE(AllFinite(rig.menu)) << c.what;
  }
}

TEST(Drivers, FoodWithoutFatIsNotMovedByBalanceFat) {
  MenuRig rig;
  rig.SetRow(1, {"Cream", 100, 2, 36, 3, 340}, 50);
  rig.SetRow(2, {"Apple", 100, 0.3, 0, 13.8, 52}, 80);
  UpdateMenuTotals(rig.menu);
  rig.allowance.fat = 30;  // above the 18 g of the cream: the cream grows
  BalanceFat(rig.menu, rig.allowance);
  EXPECT_GT(rig.menu.rows[0].grams, 50);
  EXPECT_EQ(rig.menu.rows[1].grams, 80);

  UpdateMenuTotals(rig.menu);
  rig.allowance.carbohydrate = 5;  // carbohydrate moves the apple all the same
  BalanceCarb(rig.menu, rig.allowance);
  EXPECT_LT(rig.menu.rows[1].grams, 80);
}

TEST(Drivers, RowSumAtTheAllowanceChangesNothingButTheCalorieTotal) {
  MenuRig rig;
  rig.SetRow(1, {"Cream", 100, 2, 36, 3, 340}, 50);
  rig.SetRow(2, {"Egg", 50, 6.3, 5, 0.4, 72}, 50);
  UpdateMenuTotals(rig.menu);
  rig.allowance.protein = rig.menu.totalProtein;
  rig.menu.totalCalories = 1.0;
  const RowValues grams = GramsOf(rig.menu);
  BalanceProtein(rig.menu, rig.allowance);
  EXPECT_EQ(GramsOf(rig.menu), grams);
  EXPECT_DOUBLE_EQ(rig.menu.totalCalories, rig.menu.rows[0].calories + rig.menu.rows[1].calories);
}

}  // namespace
}  // namespace dietorix::test
