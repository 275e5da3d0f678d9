// The verdicts of an MCT menu (40 % of 1200 kcal at 2:1, 3 meals) and of a modified Atkins menu
// (15 g a day over 3 meals, 60 % of the energy from fat), worked out by hand from the rows.

#include "model/kind_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/kind_foods.h"

namespace dietorix {
namespace {

using test::Food;
using test::kButter;
using test::kChicken;
using test::kMctOil;
using test::kStrawberries;
using test::SetRow;

// 40 % of 1200 kcal, 3 meals at 2:1 and 6.66 g of protein a meal: 160 kcal of oil a meal, 19 g
// of an oil of 8.3 kcal/g; the other foods 21.81 g fat, 4.24 g carbohydrate, 240 kcal.
const PlanFigures kMctPlan{1200, 2, 3, 6.66};
MctTargets MctAtForty() { return *ComputeMctTargets(40, kMctPlan); }

// Chicken 30 g, butter 23 g and strawberries 75 g give protein 6 + 0.23 + 0.52 = 6.75, fat
// 3 + 18.63 + 0.22 = 21.85, carbohydrate 4.27 and 51 + 164.91 + 24 = 239.91 kcal: 1.98:1, 1 %
// below 2:1, and 0.04 % below 240 kcal.
Menu MctMenu(double oilGrams, int oilRow = 1) {
  Menu m;
  SetRow(m, oilRow, kMctOil, oilGrams);
  const std::pair<Food, double> others[] = {{kChicken, 30}, {kButter, 23}, {kStrawberries, 75}};
  int row = 1;
  for (const auto& [food, grams] : others) {
    if (row == oilRow) ++row;
    SetRow(m, row++, food, grams);
  }
  UpdateMenuTotals(m);
  return m;
}

TEST(MctMenu, TheOilRowAndTheOtherFoodsAreCheckedApart) {
  const Menu met = MctMenu(19);
  const MctSplit split = SplitMctOil(met);
  EXPECT_EQ(split.oilRow, 0);
  EXPECT_DOUBLE_EQ(split.rest.totalFat, 21.85);
  EXPECT_DOUBLE_EQ(split.rest.totalCalories, 239.91);
  EXPECT_DOUBLE_EQ(split.rest.actualRatio, 1.98);

  const KindCheck c = CheckMctMenu(met, MctAtForty(), 2);
  EXPECT_TRUE(c.measured);
  EXPECT_TRUE(c.met);
  EXPECT_EQ(c.note,
            "MCT oil 19 g as prescribed; other foods within 2 %: ratio -1.0 %, "
            "calories -0.1 %");
  EXPECT_EQ(c.miss, "");
  // Wherever the oil stands, it is the oil row; the whole menu's ratio (counting the oil's fat)
  // is not what the other foods are held to.
  EXPECT_TRUE(CheckMctMenu(MctMenu(19, 3), MctAtForty(), 2).met);
}

TEST(MctMenu, SaysWhatIsWrong) {
  struct Case {
    const char* what;
    Menu menu;
    std::string miss;
  };
  Menu noOil = MctMenu(19, 5);  // row 5: no oil on the menu at all
  noOil.rows[4] = {};
  UpdateMenuTotals(noOil);
  Menu fat = MctMenu(19);
  SetRow(fat, 3, kButter, 30);  // fat 27.52, 290.1 kcal, at 2.48:1
  UpdateMenuTotals(fat);
  Menu oilOnly;
  SetRow(oilOnly, 1, kMctOil, 19);
  UpdateMenuTotals(oilOnly);
  const Case cases[] = {
      {"too little oil", MctMenu(15), "Menu 1 holds 15 g of MCT oil, 19 g prescribed."},
      {"no oil", noOil, "Menu 1 holds no MCT oil."},
      {"the others too fat", fat,
       "Menu 1 its other foods are 24.0 % above the ratio and 20.9 % above their 240 calories."},
      {"nothing but oil", oilOnly, "Menu 1 holds no food besides the MCT oil."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KindCheck check = CheckMctMenu(c.menu, MctAtForty(), 2);
    EXPECT_TRUE(check.measured);
    EXPECT_FALSE(check.met);
    EXPECT_EQ(check.miss, c.miss);
  }
}

TEST(MctMenu, AProductOfOtherFiguresIsWeighedByItsOwnLabel) {
  // An emulsion of half fat, 4.5 kcal/g: 160 kcal is 35.56 g, weighed as 36.
  const Food emulsion{"MCT emulsion", 100, 0, 50, 0, 450};
  Menu m = MctMenu(19);
  SetRow(m, 1, emulsion, 36);
  UpdateMenuTotals(m);
  EXPECT_TRUE(CheckMctMenu(m, MctAtForty(), 2).met);
  SetRow(m, 1, emulsion, 19);
  UpdateMenuTotals(m);
  EXPECT_EQ(CheckMctMenu(m, MctAtForty(), 2).miss,
            "Menu 1 holds 19 g of MCT oil, 36 g prescribed.");
}

AtkinsTargets FifteenGrams() {
  KindPrescription k;
  k.kind = PrescriptionKind::ModifiedAtkins;
  k.atkinsCarbPerDay = 15;
  return *ComputeAtkinsTargets(k, 3);  // 5 g a meal
}

Menu Of(const std::vector<std::pair<Food, double>>& rows) { return test::MenuOf(rows); }

TEST(AtkinsMenu, CarbohydrateLimitAndFatShare) {
  struct Case {
    const char* what;
    Menu menu;
    bool met;
    std::string note, miss;
  };
  const Food exact{"Three to two", 100, 3, 2, 0, 30};  // 18 of 30 kcal from fat: 60 % exactly
  const Food fiveCarb{"Five of carbohydrate", 100, 0, 10, 5, 110};
  const Case cases[] = {
      // protein 20.62, fat 26.38, carbohydrate 3.42: 237.42 of 333.58 kcal from fat, 71.17 %.
      {"within", Of({{kChicken, 100}, {kButter, 20}, {kStrawberries, 60}}), true,
       "Within the limits: net carbohydrate 3.42 g of 5 g, 71.1 % of the energy from fat "
       "(60 % least)",
       ""},
      // protein 20.9, fat 26.5, carbohydrate 5.7 (0.7 over): 238.5 of 344.9 kcal, 69.15 %.
      {"too much carbohydrate", Of({{kChicken, 100}, {kButter, 20}, {kStrawberries, 100}}), false,
       "Outside the limits: net carbohydrate 5.7 g of 5 g, 69.1 % of the energy from fat "
       "(60 % least)",
       "Menu 1 has 5.7 g of net carbohydrate, 0.7 g over the 5 g a meal allows."},
      // protein 20.42, fat 10.18, carbohydrate 3.42: 91.62 of 186.98 kcal, 48.9989 %, cut down.
      {"too lean", Of({{kChicken, 100}, {kStrawberries, 60}}), false,
       "Outside the limits: net carbohydrate 3.42 g of 5 g, 48.9 % of the energy from fat "
       "(60 % least)",
       "Menu 1 takes 48.9 % of its energy from fat, under the 60 % prescribed."},
      // protein 3, fat 12, carbohydrate 5: 108 of 140 kcal.
      {"the carbohydrate exactly at its limit", Of({{exact, 100}, {fiveCarb, 100}}), true,
       "Within the limits: net carbohydrate 5 g of 5 g, 77.1 % of the energy from fat "
       "(60 % least)",
       ""},
      {"the fat share exactly at its least", Of({{exact, 100}}), true,
       "Within the limits: net carbohydrate 0 g of 5 g, 60.0 % of the energy from fat "
       "(60 % least)",
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KindCheck check = CheckAtkinsMenu(c.menu, FifteenGrams());
    EXPECT_TRUE(check.measured);
    EXPECT_EQ(check.met, c.met);
    EXPECT_EQ(check.note, c.note);
    EXPECT_EQ(check.miss, c.miss);
  }
  EXPECT_FALSE(CheckAtkinsMenu(Menu{}, FifteenGrams()).measured) << "an empty menu";
}

TEST(AtkinsDay, TheDayIsHeldToTheDaysLimitNotEachMealsShare) {
  // 3.42 + 5.7 + 3.42 = 12.54 g: within 15 though the second meal alone is over its 5 g; fat
  // 79.26 g, 713.34 of 1012.06 kcal.
  const Menu within = Of({{kChicken, 100}, {kButter, 20}, {kStrawberries, 60}});
  const Menu over = Of({{kChicken, 100}, {kButter, 20}, {kStrawberries, 100}});
  const AtkinsDay day = CheckAtkinsDay({within, over, within}, FifteenGrams());
  EXPECT_DOUBLE_EQ(day.carbohydrate, 12.54);
  EXPECT_TRUE(day.met);
  EXPECT_EQ(day.note, "Net carbohydrate 12.54 g of 15 g a day, 70.4 % of the energy from fat");
  EXPECT_FALSE(CheckAtkinsDay({over, over, over}, FifteenGrams()).met) << "17.1 g";
}

TEST(KindTargets, TheLinesTheFormAndThePageShow) {
  KindPrescription mct;
  mct.kind = PrescriptionKind::Mct;
  mct.mctPercent = 40;
  EXPECT_EQ(KindTargetLines(mct, kMctPlan),
            (std::vector<std::string>{
                "MCT diet: 40 % of 1200 calories a day from MCT oil, 480 calories (57.8 g of oil "
                "at 8.3 kcal/g), 19 g a meal",
                "Other foods a meal at 2:1: protein 6.66 g, fat 21.81 g, carbohydrate 4.24 g, "
                "240 calories"}));
  KindPrescription atkins;
  atkins.kind = PrescriptionKind::ModifiedAtkins;
  EXPECT_EQ(KindTargetLines(atkins, kMctPlan),
            (std::vector<std::string>{
                "Modified Atkins diet: at most 15 g of net carbohydrate a day (5 g a meal), at "
                "least 60 % of the energy from fat; no calorie or ratio target"}));
  EXPECT_TRUE(KindTargetLines(KindPrescription{}, kMctPlan).empty()) << "classic shows none";
  EXPECT_FALSE(KindCheckOf(MctMenu(19), KindPrescription{}, kMctPlan)) << "classic: no check";
}

}  // namespace
}  // namespace dietorix
