/*
 * Checks the arithmetic of a menu: a row's values from grams over serving, the totals from the
 * rows, the ratio from the totals. Values are cut, not rounded, and input that would overflow or
 * divide by zero must end in a finite number. The fixture stores a label and grams without
 * computing, so a test calls Recalculate before it expects row values, and totals likewise wait
 * for UpdateMenuTotals.
 */
#include "menu/menu_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "menu/menu_rig.h"

namespace dietorix::test {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

TEST(RowNutrient, CutToHundredthsAndSmallValuesBecomeZero) {
  struct Case {
    double perServing, factor, expected;
  } cases[] = {
      {4.57, 0.5, 2.28},                                 // 2.285 cut, not rounded
      {0.2, 0.5, 0},                                     // cuts to 0.10: not above 0.1
      {0.24, 0.5, 0.12},    {0.19, 0.5, 0},              // 0.095 cuts to 0.09
      {0.22, 0.5, 0.11},    {140, 0.5, 70}, {-5, 1, 0},  // negative values are below 0.1 too
      {std::nan(""), 1, 0}, {1, kInf, 0},   {kMax, 10, 0}, {kInf, 0, 0},
  };
  // The 100 makes the cut fall at hundredths: 4.57 x 0.5 x 100 = 228.5 is cut to 228, giving 2.28.
  // Products that are NaN or infinite, as infinity x 0 and the largest double x 10 are, must come
  // out as 0.
  for (const Case& c : cases)
    EXPECT_EQ(RowNutrient(c.perServing, c.factor, 100), c.expected)
        << c.perServing << " x " << c.factor;
}

TEST(ActualRatioOf, TruncatedToHundredthsAndDefinedEverywhere) {
  EXPECT_EQ(ActualRatioOf(39.58, 2.99, 7.45), 3.79);
  EXPECT_EQ(ActualRatioOf(3.999, 1, 0), std::trunc(399.9) * 0.01);  // 3.99 by x 0.01, not / 100
  EXPECT_EQ(ActualRatioOf(40, 0, 0), 0);                            // pure fat
  EXPECT_EQ(ActualRatioOf(40, 1, -1), 0);
  EXPECT_EQ(ActualRatioOf(kMax, 1e-300, 0), 0);  // q x 100 overflows
  EXPECT_EQ(ActualRatioOf(std::nan(""), 1, 1), 0);
}

class RowArithmetic : public ::testing::Test {
 protected:
  Menu menu_;

  // Unlike the rig's SetRow, this one leaves the row values alone; they stay 0 until Recalculate
  // runs.
  void SetRow(int row, const char* food, double grams, double serving, double p, double f, double c,
              double cal) {
    MenuRow& r = menu_.rows[row - 1];
    r.label = {food, serving, p, f, c, cal};
    r.grams = grams;
  }
  void ExpectRow(int row, double p, double f, double c, double cal) {
    const MenuRow& r = menu_.rows[row - 1];
    EXPECT_EQ(r.protein, p) << "row " << row;
    EXPECT_EQ(r.fat, f) << "row " << row;
    EXPECT_EQ(r.carbohydrate, c) << "row " << row;
    EXPECT_EQ(r.calories, cal) << "row " << row;
  }
  void Recalculate(int row) { RecalculateRow(menu_.rows[row - 1]); }
};

TEST_F(RowArithmetic, RowFollowsGramsOverServing) {
  SetRow(1, "Egg", 50, 100, 12.5, 10, 1, 140);
  Recalculate(1);
  ExpectRow(1, 6.25, 5, 0.5, 70);
}

TEST_F(RowArithmetic, ServingOfZeroOrLessUsesTheLabelValues) {
  SetRow(2, "Odd", 50, 0, 12.5, 10, 1, 140);
  SetRow(3, "Odder", 50, -3, 12.5, 10, 0.05, 140);
  Recalculate(2);
  Recalculate(3);
  ExpectRow(2, 12.5, 10, 1, 140);
  // A serving of 0 or less cannot divide the grams, so the label values are taken as for one
  // serving. The threshold still applies: 0.05 becomes 0.
  ExpectRow(3, 12.5, 10, 0, 140);
}

TEST_F(RowArithmetic, HostileLabelsGiveZeroNotInfinity) {
  SetRow(1, "Tiny serving", 50, 5e-324, 1, 1, 1, 1);  // grams / serving overflows
  SetRow(2, "Huge", kMax, 1, 10, 10, 10, 10);
  Recalculate(1);
  Recalculate(2);
  ExpectRow(1, 0, 0, 0, 0);
  ExpectRow(2, 0, 0, 0, 0);
}

TEST_F(RowArithmetic, RowNumbersOutsideOneToSixChangeNothing) {
  SetRow(1, "Egg", 50, 100, 12.5, 10, 1, 140);
  const std::vector<double> before = MenuNumbers(menu_);
  EditGrams(menu_, 0, 80);
  EditGrams(menu_, 7, 80);
  EXPECT_EQ(MenuNumbers(menu_), before);
  // Row 1 was never recalculated, so its values of 0 show that neither call fell back to a valid
  // row and computed it.
  ExpectRow(1, 0, 0, 0, 0);
}

TEST_F(RowArithmetic, TotalsArePlainSumsOfAllSixRows) {
  for (MenuRow& r : menu_.rows) {
    r.label.name = "Food";
    r.protein = 0.33;
    r.fat = 1;
    r.carbohydrate = 0.5;
    r.calories = 10;
  }
  menu_.rows[5].label.name.clear();  // an empty row still adds what it holds
  UpdateMenuTotals(menu_);
  // 0.33 added six times is not exact in binary, hence the tolerance.
  EXPECT_NEAR(menu_.totalProtein, 1.98, 1e-12);
  EXPECT_EQ(menu_.totalFat, 6);
  EXPECT_EQ(menu_.totalCarbohydrate, 3);
  EXPECT_EQ(menu_.totalCalories, 60);
  EXPECT_EQ(menu_.actualRatio, 1.2);  // 6 / 4.98 = 1.2048
}

TEST_F(RowArithmetic, RatioIsZeroWhenRowOneIsEmpty) {
  menu_.rows[1].fat = 39.58;
  menu_.rows[1].carbohydrate = 2.99;
  menu_.rows[1].protein = 7.45;
  menu_.rows[1].label.name = "Cream";
  UpdateMenuTotals(menu_);
  EXPECT_EQ(menu_.totalFat, 39.58);
  EXPECT_EQ(menu_.actualRatio, 0);
  // Naming row 1 is enough to bring the ratio out: its values are 0, so the totals do not change.
  menu_.rows[0].label.name = "Egg";
  UpdateMenuTotals(menu_);
  EXPECT_EQ(menu_.actualRatio, 3.79);
}

TEST_F(RowArithmetic, HugeRowValuesKeepTotalsFinite) {
  menu_.rows[0].label.name = "Huge";
  menu_.rows[0].fat = menu_.rows[1].fat = kMax;
  menu_.rows[0].carbohydrate = 1;
  UpdateMenuTotals(menu_);
  // Two of the largest doubles add up to infinity; the total is held at kMax instead.
  EXPECT_EQ(menu_.totalFat, kMax);
  EXPECT_TRUE(std::isfinite(menu_.actualRatio));
}

}  // namespace
}  // namespace dietorix::test
