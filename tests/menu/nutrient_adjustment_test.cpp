#include <gtest/gtest.h>

#include "menu/menu_form_rig.h"

namespace dietorix::test {
namespace {

// Foods with a 100 g serving that hold only carbohydrate (4 kcal per gram).
Food Carbs(const char* name, double carbPer100) {
  return {name, 100, 0, 0, carbPer100, carbPer100 * 4};
}

TEST(BalanceCarb, WorkedExampleEndsAfterEighteenCycles) {
  FormRig<> rig;
  rig.SetRow(1, Carbs("A", 6.0), 100);
  rig.SetRow(2, Carbs("B", 4.0), 50);
  rig.SetRow(3, Carbs("C", 10.0), 20);
  rig.form.UpdateMenuTotals();
  ASSERT_DOUBLE_EQ(rig.form.m_dTotalCarb, 10.0);
  rig.form.m_dMealCarb = 4.0;

  rig.form.BalanceCarb();

  EXPECT_EQ(rig.form.driverCycles, 18);
  EXPECT_EQ(rig.form.m_dGrams[0], 42);
  EXPECT_EQ(rig.form.m_dGrams[1], 28);
  EXPECT_EQ(rig.form.m_dGrams[2], 4);
  const double sum = rig.form.m_dCarb[0] + rig.form.m_dCarb[1] + rig.form.m_dCarb[2];
  EXPECT_NEAR(sum, 4.04, 1e-12);
  EXPECT_GE(sum, 4.0);
  // The stored carbohydrate total stays; the calorie total follows the rows.
  EXPECT_EQ(rig.form.m_dTotalCarb, 10.0);
  EXPECT_DOUBLE_EQ(rig.form.m_dTotalCalories,
                   rig.form.m_dCalories[0] + rig.form.m_dCalories[1] + rig.form.m_dCalories[2]);
}

// With the row sum already at the allowance the driver computes the shares of one cycle and
// stops, so the shares and ranks it computed can be read back unchanged.
struct ShareCase {
  std::vector<double> carbs;  // row values, rows 1..
  double storedTotal;
  std::array<std::int16_t, 6> shares, ranks;
};

class DriverShares : public ::testing::TestWithParam<ShareCase> {};

TEST_P(DriverShares, AreTenthsOfTheStoredTotalRoundedHalfUp) {
  const ShareCase& c = GetParam();
  FormRig<> rig;
  double sum = 0;
  for (std::size_t i = 0; i < c.carbs.size(); ++i) {
    rig.SetRow(static_cast<int>(i) + 1, Carbs("F", 100), 1);
    rig.form.m_dCarb[i] = c.carbs[i];
    sum += c.carbs[i];
  }
  rig.form.m_dTotalCarb = c.storedTotal;
  rig.form.m_dMealCarb = sum;
  const auto grams = rig.form.m_dGrams;

  rig.form.BalanceCarb();

  EXPECT_EQ(rig.form.driverCycles, 1);
  EXPECT_EQ(rig.form.m_nShare, c.shares);
  EXPECT_EQ(rig.form.m_nShareRank, c.ranks);
  EXPECT_EQ(rig.form.m_dGrams, grams);  // nothing moved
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
struct StepRig : FormRig<> {
  StepRig(std::vector<double> grams, double storedTotal, double allowance,
          std::array<std::int16_t, 6> shares) {
    for (std::size_t i = 0; i < grams.size(); ++i)
      SetRow(static_cast<int>(i) + 1, Carbs("F", 100), grams[i]);
    form.m_dTotalCarb = storedTotal;
    form.m_dMealCarb = allowance;
    form.m_nShare = shares;
    form.m_nShareRank = shares;
    std::sort(form.m_nShareRank.begin(), form.m_nShareRank.end(), std::greater<>());
    form.m_bTargetReached = false;
  }
};

TEST(AdjustStep, DecreaseSkipsTwoGramsAndStopsAtOneGram) {
  // Row at 3 g with share 5, estimate always above the allowance: 2 g is not taken (2.0 is not
  // below 2.0), 1 g is.
  StepRig rig({3}, 100.0, 0.5, {5, 0, 0, 0, 0, 0});
  rig.form.AdjustStep(Nutrient::Carb, StepDirection::Decrease, 1);
  EXPECT_EQ(rig.form.m_dGrams[0], 1);
  EXPECT_DOUBLE_EQ(rig.form.m_dCarb[0], 1.0);
  EXPECT_DOUBLE_EQ(rig.form.m_dCalories[0], 4.0);
  EXPECT_EQ(rig.form.m_nShare[0], 0);
  EXPECT_FALSE(rig.form.m_bTargetReached);
}

TEST(AdjustStep, IncreaseThatNeverReachesAddsTheShare) {
  StepRig rig({10}, 10.0, 1000.0, {3, 0, 0, 0, 0, 0});
  rig.form.AdjustStep(Nutrient::Carb, StepDirection::Increase, 1);
  EXPECT_EQ(rig.form.m_dGrams[0], 13);
  EXPECT_DOUBLE_EQ(rig.form.m_dCarb[0], 13.0);
  EXPECT_FALSE(rig.form.m_bTargetReached);
}

TEST(AdjustStep, ReachedTargetStopsEveryLaterRow) {
  // Both rows have share 5; the first estimate (10 - 5 + 4 = 9 <= 9.5) reaches the allowance.
  StepRig rig({5, 5}, 10.0, 9.5, {5, 5, 0, 0, 0, 0});
  rig.form.AdjustStep(Nutrient::Carb, StepDirection::Decrease, 1);
  EXPECT_EQ(rig.form.m_dGrams[0], 4);
  EXPECT_TRUE(rig.form.m_bTargetReached);
  EXPECT_EQ(rig.form.m_dGrams[1], 5);
  EXPECT_EQ(rig.form.m_nShare[1], 5);  // not handled: its share stays
}

TEST(AdjustStep, EstimateExactlyAtTheAllowanceIsTakenAndReachesIt) {
  // Row value = grams here; the estimate of candidate i is 10 -+ i against the stored total 10.
  struct Case {
    StepDirection direction;
    double allowance, grams;
  };
  for (Case c : {Case{StepDirection::Decrease, 9.0, 9}, Case{StepDirection::Increase, 11.0, 11}}) {
    StepRig rig({10}, 10.0, c.allowance, {3, 0, 0, 0, 0, 0});
    rig.form.AdjustStep(Nutrient::Carb, c.direction, 1);
    EXPECT_EQ(rig.form.m_dGrams[0], c.grams) << c.allowance;
    EXPECT_TRUE(rig.form.m_bTargetReached) << c.allowance;
  }
}

TEST(AdjustStep, EqualSharesAreHandledByTheFirstRankInRowOrder) {
  StepRig rig({20, 20, 20}, 100.0, 0.0, {2, 6, 2, 0, 0, 0});
  rig.form.AdjustStep(Nutrient::Carb, StepDirection::Decrease, 1);  // share 6
  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{20, 14, 20, 0, 0, 0}));
  rig.form.AdjustStep(Nutrient::Carb, StepDirection::Decrease, 2);  // share 2: rows 1 and 3
  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{18, 14, 18, 0, 0, 0}));
  rig.form.AdjustStep(Nutrient::Carb, StepDirection::Decrease, 3);  // share 2 again: none left
  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{18, 14, 18, 0, 0, 0}));
}

TEST(AdjustStep, RowWithoutPositiveServingIsNotMoved) {
  for (double serving : {0.0, -100.0}) {
    StepRig rig({50}, 10.0, 0.0, {5, 0, 0, 0, 0, 0});
    rig.form.m_dServingGrams[0] = serving;
    rig.form.AdjustStep(Nutrient::Carb, StepDirection::Decrease, 1);
    EXPECT_EQ(rig.form.m_dGrams[0], 50) << serving;
    EXPECT_EQ(rig.form.m_nShare[0], 0) << serving;
    EXPECT_TRUE(AllFinite(rig.form)) << serving;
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
    FormRig<> rig;
    for (std::size_t i = 0; i < c.grams.size(); ++i)
      rig.SetRow(static_cast<int>(i) + 1, Carbs("F", 100), c.grams[i]);
    rig.form.m_dTotalCarb = c.storedTotal;
    rig.form.m_dMealCarb = c.allowance;
    rig.form.BalanceCarb();
    EXPECT_LE(rig.form.driverCycles, 2) << c.what;
    EXPECT_EQ(rig.form.m_dGrams[0], c.grams[0]) << c.what;
    EXPECT_TRUE(AllFinite(rig.form)) << c.what;
  }
}

TEST(Drivers, FoodWithoutFatIsNotMovedByBalanceFat) {
  FormRig<> rig;
  rig.SetRow(1, {"Cream", 100, 2, 36, 3, 340}, 50);
  rig.SetRow(2, {"Apple", 100, 0.3, 0, 13.8, 52}, 80);
  rig.form.UpdateMenuTotals();
  rig.form.m_dMealFat = 30;  // above the 18 g of the cream: the cream grows
  rig.form.BalanceFat();
  EXPECT_GT(rig.form.m_dGrams[0], 50);
  EXPECT_EQ(rig.form.m_dGrams[1], 80);

  rig.form.UpdateMenuTotals();
  rig.form.m_dMealCarb = 5;  // carbohydrate moves the apple all the same
  rig.form.BalanceCarb();
  EXPECT_LT(rig.form.m_dGrams[1], 80);
}

TEST(Drivers, RowSumAtTheAllowanceChangesNothingButTheCalorieTotal) {
  FormRig<> rig;
  rig.SetRow(1, {"Cream", 100, 2, 36, 3, 340}, 50);
  rig.SetRow(2, {"Egg", 50, 6.3, 5, 0.4, 72}, 50);
  rig.form.UpdateMenuTotals();
  rig.form.m_dMealProtein = rig.form.m_dTotalProtein;
  rig.form.m_dTotalCalories = 1.0;
  const auto grams = rig.form.m_dGrams;
  rig.form.BalanceProtein();
  EXPECT_EQ(rig.form.m_dGrams, grams);
  EXPECT_DOUBLE_EQ(rig.form.m_dTotalCalories, rig.form.m_dCalories[0] + rig.form.m_dCalories[1]);
}

}  // namespace
}  // namespace dietorix::test
