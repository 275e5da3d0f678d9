#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "menu/cream_and_beef.h"
#include "menu/menu_rig.h"

namespace dietorix::test {
namespace {

struct FoodCase {
  FoodLabel label;
  double grams, protein, fat, carb, calories;
};

class SetRowFromFoodCases : public ::testing::TestWithParam<FoodCase> {};

TEST_P(SetRowFromFoodCases, StartsAtOneServingCutToThePrecisions) {
  const FoodCase& c = GetParam();
  Menu menu;
  menu.rows[2].grams = 77;  // whatever the row held before is replaced
  SetRowFromFood(menu.rows[2], c.label);
  const MenuRow& r = menu.rows[2];
  EXPECT_EQ(r.label.name, c.label.name);
  EXPECT_EQ(r.grams, c.grams);
  EXPECT_EQ(r.label.servingGrams, c.grams);
  EXPECT_DOUBLE_EQ(r.protein, c.protein);
  EXPECT_DOUBLE_EQ(r.fat, c.fat);
  EXPECT_DOUBLE_EQ(r.carbohydrate, c.carb);
  EXPECT_DOUBLE_EQ(r.calories, c.calories);
  EXPECT_EQ(r.label.protein, r.protein);
  EXPECT_EQ(r.label.fat, r.fat);
  EXPECT_EQ(r.label.carbohydrate, r.carbohydrate);
  EXPECT_EQ(r.label.calories, r.calories);
  EXPECT_EQ(menu.rows[1].grams, 0);  // no other row touched
}

INSTANTIATE_TEST_SUITE_P(
    Labels, SetRowFromFoodCases,
    ::testing::Values(
        FoodCase{{"Heavy cream", 100, 2.1, 36.1, 2.8, 340}, 100, 2.1, 36.1, 2.8, 340},
        // Serving 28.5 g puts 28 g on the row; 0.29 is 0.28 as a double cut to hundredths.
        FoodCase{{"Cheese", 28.5, 0.29, 10.005, 0.4, 121}, 28, 0.28, 10, 0.4, 121},
        // No 1-gram floor and no 0.1 threshold on this path.
        FoodCase{{"Sweetener", 0.5, 0.05, 0, 0.1, 2}, 0, 0.05, 0, 0.1, 2},
        // A free slot gives an empty row of zeros.
        FoodCase{{}, 0, 0, 0, 0, 0}));

TEST(EditGrams, CutsToWholeGramsWithAOneGramFloor) {
  for (const GramsCase& c : kGramsCases) {
    Menu menu;
    CreamAndBeef(menu);
    EditGrams(menu, 2, c.value);
    EXPECT_EQ(menu.rows[1].grams, c.grams) << c.typed;
    EXPECT_EQ(menu.rows[0].grams, 100) << c.typed;  // the other row keeps its grams
  }
}

TEST(EditGrams, RecomputesTheRowTotalsAndRatio) {
  Menu menu;
  CreamAndBeef(menu);
  EditGrams(menu, 2, 50);
  const MenuRow& r = menu.rows[1];
  EXPECT_DOUBLE_EQ(r.protein, 2.28);  // 2.285 cut
  EXPECT_DOUBLE_EQ(r.fat, 8.69);      // 17.4 * 0.5 * 100 is 869.999...
  EXPECT_EQ(r.carbohydrate, 0);       // 0.1 or less shows 0
  EXPECT_DOUBLE_EQ(r.calories, 135);
  EXPECT_DOUBLE_EQ(menu.totalProtein, 2.1 + 2.28);
  EXPECT_DOUBLE_EQ(menu.totalFat, 36.1 + 8.69);
  EXPECT_DOUBLE_EQ(menu.totalCalories, 340 + 135);
  EXPECT_DOUBLE_EQ(menu.actualRatio, std::trunc((36.1 + 8.69) / (2.1 + 2.28 + 2.8) * 100) * 0.01);
}

}  // namespace
}  // namespace dietorix::test
