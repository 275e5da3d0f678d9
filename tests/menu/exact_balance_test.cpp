// Balance Exactly on the model: over generated menus every verdict "met" holds when the grams are
// recomputed row by row; on small menus it agrees with a search of every pair of grams; every
// verdict "not feasible" names its cause, and the cause is checked; the same menu gives the same
// grams, and a menu it balanced stays as it is.

#include <glpk.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "domain/number_text.h"
#include "menu/exact_balance.h"
#include "menu/exact_balance_model.h"
#include "menu/menu_rig.h"
#include "menu/prescription_check.h"

namespace dietorix::test {
namespace {

const Food kCream{"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340};
const Food kButter{"Butter", 10, 0.1, 8.1, 0.0, 72};
const Food kOliveOil{"Olive oil", 10, 0.0, 10.0, 0.0, 88};
const Food kCoconutOil{"Coconut oil", 10, 0.0, 10.0, 0.0, 86};
const Food kCreamCheese{"Cream cheese", 30, 1.8, 10.3, 1.2, 102};
const Food kMacadamia{"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215};
const Food kMayonnaise{"Mayonnaise", 15, 0.1, 10.0, 0.1, 94};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kChicken{"Chicken breast", 100, 31.0, 3.6, 0.0, 165};
const Food kSalmon{"Salmon raw", 100, 20.4, 13.4, 0.0, 208};
const Food kCheddar{"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121};
const Food kBacon{"Bacon cooked", 10, 3.7, 4.2, 0.1, 54};
const Food kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};
const Food kApple{"Apple with skin", 100, 0.3, 0.2, 13.8, 52};
const Food kBroccoli{"Broccoli raw", 100, 2.8, 0.4, 6.6, 34};
const Food kLettuce{"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14};
const Food kCucumber{"Cucumber", 100, 0.7, 0.1, 3.6, 15};

const Food* const kFats[] = {&kCream,       &kButter,    &kOliveOil,  &kCoconutOil,
                             &kCreamCheese, &kMacadamia, &kMayonnaise};
const Food* const kProteins[] = {&kEgg, &kChicken, &kSalmon, &kCheddar, &kBacon};
const Food* const kCarbs[] = {&kStrawberries, &kApple, &kBroccoli, &kLettuce, &kCucumber};

// Draws that do not depend on the standard library's distributions.
struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  double Real(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
  template <std::size_t N>
  const Food& From(const Food* const (&foods)[N]) {
    return *foods[Int(0, static_cast<int>(N) - 1)];
  }
};

// An allowance a diet plan could give: ratio 2 to 4.5, 250 to 600 kcal.
void Prescribe(MenuRig& rig, Draw& draw) {
  rig.ratio = draw.Int(4, 9) * 0.5;
  const double calories = draw.Real(250, 600);
  const double units = calories / (9 * rig.ratio + 4);
  const double protein = units * draw.Real(0.3, 0.9);
  rig.SetAllowance(protein, units * rig.ratio, units - protein, calories);
}

// A menu as a dietitian composes it, each food at one serving: a fat, a protein and a
// carbohydrate source, then a second fat or anything else, 2 to 6 foods.
MenuRig RealisticMenu(Draw& draw) {
  MenuRig rig;
  const int count = draw.Int(2, 6);
  std::vector<const Food*> foods{&draw.From(kFats)};
  if (count == 2) {
    foods.push_back(draw.Int(0, 1) ? &draw.From(kProteins) : &draw.From(kCarbs));
  } else {
    foods.push_back(&draw.From(kProteins));
    foods.push_back(&draw.From(kCarbs));
  }
  while (static_cast<int>(foods.size()) < count) {
    const int kind = draw.Int(0, 3);
    const Food& f = kind < 2    ? draw.From(kFats)
                    : kind == 2 ? draw.From(kProteins)
                                : draw.From(kCarbs);
    if (std::find(foods.begin(), foods.end(), &f) == foods.end()) foods.push_back(&f);
  }
  for (std::size_t i = 0; i < foods.size(); ++i)
    rig.SetRow(static_cast<int>(i) + 1, *foods[i], foods[i]->serving);
  UpdateMenuTotals(rig.menu);
  Prescribe(rig, draw);
  return rig;
}

// The menu with the given grams, every filled row recomputed from its label as a grams edit
// does, and whether it meets both tolerances.
struct Check {
  Menu menu;
  bool meets = false;
};
Check Recompute(const MenuRig& rig, const RowValues& grams) {
  Check c{rig.menu};
  for (int r = 0; r < kRows; ++r) {
    if (c.menu.rows[r].empty()) continue;
    c.menu.rows[r].grams = grams[r];
    RecalculateRow(c.menu.rows[r]);
  }
  UpdateMenuTotals(c.menu);
  const double ratioOff = std::fabs(rig.ratio - c.menu.actualRatio) / rig.ratio;
  const double caloriesOff =
      std::fabs(rig.allowance.calories - c.menu.totalCalories) / rig.allowance.calories;
  c.meets = ratioOff <= 0.02 && caloriesOff <= 0.02;
  return c;
}

RowValues GramsOfResult(const ExactBalanceResult& r) {
  RowValues v{};
  std::copy(r.grams.begin(), r.grams.end(), v.begin());
  return v;
}

TEST(ExactBalance, MetMenusMeetBothTolerancesByTheRowArithmetic) {
  Draw draw(20261224);
  int met = 0, oldWithin = 0;
  const int menus = 150;
  for (int i = 0; i < menus; ++i) {
    const MenuRig rig = RealisticMenu(draw);
    const std::string where = "menu " + std::to_string(i);
    const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
    if (result.Met()) {
      ++met;
      const Check c = Recompute(rig, GramsOfResult(result));
      EXPECT_TRUE(c.meets) << where << ": ratio " << c.menu.actualRatio << ", calories "
                           << c.menu.totalCalories;
      for (int r = 0; r < kRows; ++r) {
        if (rig.menu.rows[r].empty()) {
          EXPECT_EQ(result.grams[r], 0) << where;
          continue;
        }
        EXPECT_GE(result.grams[r], 1) << where << " row " << r + 1;
        EXPECT_EQ(result.grams[r], std::trunc(result.grams[r])) << where << " row " << r + 1;
      }
      // The command's own arithmetic gives the same menu.
      Menu applied = rig.menu;
      ApplyExactGrams(applied, result.grams);
      EXPECT_EQ(MenuNumbers(applied), MenuNumbers(c.menu)) << where;
      EXPECT_TRUE(MeetsPrescription(applied, rig.allowance, rig.ratio)) << where;
    } else {
      EXPECT_EQ(GramsOfResult(result), GramsOf(rig.menu)) << where << ": " << result.reason;
    }
    EXPECT_FALSE(result.reason.empty()) << where;

    MenuRig old = rig;
    old.ScaleAndBalance();
    oldWithin += Recompute(old, GramsOf(old.menu)).meets;
  }
  // Far above what Recalculate Balance reaches on the same menus.
  EXPECT_GE(met, 2 * oldWithin) << met << " met, Recalculate Balance " << oldWithin;
  EXPECT_GE(met, menus * 6 / 10);
}

TEST(ExactBalance, WildLabelsAndGramsGetAVerdictAndNothingElse) {
  // Zero values, servings of 0 g, grams of 0 or thousands, no ratio: labels and documents well
  // outside any diet.
  Draw draw(7);
  for (int i = 0; i < 200; ++i) {
    MenuRig rig;
    auto value = [&](double hi) { return draw.Int(0, 3) == 0 ? 0.0 : draw.Real(0, hi); };
    const int foods = draw.Int(1, 6);
    for (int r = 1; r <= foods; ++r) {
      const Food food{"Food " + std::to_string(r),
                      draw.Int(0, 4) == 0 ? 0.0 : draw.Real(0, 500),
                      value(50),
                      value(100),
                      value(80),
                      value(900)};
      rig.SetRow(r, food, draw.Int(0, 5) == 0 ? 0 : std::trunc(draw.Real(0, 3000)));
    }
    UpdateMenuTotals(rig.menu);
    rig.ratio = draw.Int(0, 5) == 0 ? 0.0 : draw.Real(1, 5);
    rig.SetAllowance(value(40), value(120), value(40), value(900));
    const std::string where = "menu " + std::to_string(i);
    const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
    EXPECT_FALSE(result.reason.empty()) << where;
    if (!result.Met()) {
      EXPECT_EQ(GramsOfResult(result), GramsOf(rig.menu)) << where;
      continue;
    }
    const Check c = Recompute(rig, GramsOfResult(result));
    EXPECT_TRUE(c.meets) << where;
    EXPECT_TRUE(AllFinite(c.menu)) << where;
  }
}

TEST(ExactBalance, SameMenuSameGramsAndABalancedMenuStays) {
  Draw draw(99);
  int stayed = 0, met = 0;
  for (int i = 0; i < 60; ++i) {
    const MenuRig rig = RealisticMenu(draw);
    const ExactBalanceResult first = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
    const ExactBalanceResult again = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
    EXPECT_EQ(again.grams, first.grams) << "menu " << i;
    EXPECT_EQ(again.reason, first.reason) << "menu " << i;
    if (!first.Met()) continue;
    ++met;
    MenuRig balanced = rig;
    ApplyExactGrams(balanced.menu, first.grams);
    stayed += SolveExactBalance(balanced.menu, rig.allowance, rig.ratio).grams == first.grams;
  }
  // Balancing again may still find a tenth of a gram closer to an allowance now and then; a
  // menu that keeps moving would show here.
  EXPECT_GE(stayed, met * 9 / 10) << stayed << " of " << met;
}

// Two foods in rows 1 and 2: every pair of grams the calories leave room for, by the row
// arithmetic (each row's values per gram computed once, then summed as the totals are).
struct Exhaustive {
  bool any = false;
  bool proteinReached = false;  // some grams meet and reach the protein allowance
};
Exhaustive SearchEveryPair(const MenuRig& rig) {
  std::array<std::vector<std::array<double, kNutrientCount>>, 2> values;
  for (int row = 0; row < 2; ++row) {
    MenuRow r = rig.menu.rows[row];
    const double perGram = r.label.calories / r.label.servingGrams;
    const int most = static_cast<int>(1.03 * rig.allowance.calories / perGram) + 2;
    values[row].resize(most + 1);
    for (int g = 1; g <= most; ++g) {
      r.grams = g;
      RecalculateRow(r);
      values[row][g] = {r.protein, r.fat, r.carbohydrate, r.calories};
    }
  }
  const double e = rig.allowance.calories;
  Exhaustive x;
  for (std::size_t a = 1; a < values[0].size(); ++a)
    for (std::size_t b = 1; b < values[1].size(); ++b) {
      std::array<double, kNutrientCount> sum;
      for (int n = 0; n < kNutrientCount; ++n) sum[n] = values[0][a][n] + values[1][b][n];
      const double ratio = ActualRatioOf(sum[1], sum[2], sum[0]);
      if (std::fabs(rig.ratio - ratio) / rig.ratio > 0.02 || std::fabs(e - sum[3]) / e > 0.02)
        continue;
      x.any = true;
      x.proteinReached =
          x.proteinReached || std::llround(sum[0] * 100) >= rig.allowance.protein * 100;
    }
  return x;
}

TEST(ExactBalance, TwoFoodsAgreeWithASearchOfEveryPairOfGrams) {
  Draw draw(5);
  for (int i = 0; i < 40; ++i) {
    MenuRig rig;
    const Food& fat = draw.From(kFats);
    const Food& other = draw.Int(0, 1) ? draw.From(kProteins) : draw.From(kCarbs);
    rig.SetRow(1, fat, fat.serving);
    rig.SetRow(2, other, other.serving);
    UpdateMenuTotals(rig.menu);
    Prescribe(rig, draw);
    const std::string where = fat.name + " + " + other.name + ", menu " + std::to_string(i);
    const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
    const Exhaustive e = SearchEveryPair(rig);
    EXPECT_EQ(result.Met(), e.any) << where << ": " << result.reason;
    if (result.Met()) {
      EXPECT_EQ(result.outcome == ExactOutcome::ProteinShort, !e.proteinReached) << where;
    }
  }
}

// Infeasible menus, each with its cause; no grams of those foods can meet the prescription.
struct Infeasible {
  const char* name;
  std::vector<Food> foods;  // rows 1.. at one serving; an empty name leaves the row empty
  double ratio, calories;
  ExactOutcome outcome;
  const char* reason;
};

void PrintTo(const Infeasible& c, std::ostream* os) { *os << c.name; }

class NotFeasible : public ::testing::TestWithParam<Infeasible> {};

TEST_P(NotFeasible, NothingChangesAndTheCauseIsNamed) {
  const Infeasible& c = GetParam();
  MenuRig rig;
  for (std::size_t i = 0; i < c.foods.size(); ++i)
    if (!c.foods[i].name.empty())
      rig.SetRow(static_cast<int>(i) + 1, c.foods[i], c.foods[i].serving);
  UpdateMenuTotals(rig.menu);
  rig.ratio = c.ratio;
  const double units = c.calories / (9 * c.ratio + 4);
  rig.SetAllowance(units * 0.5, units * c.ratio, units * 0.5, c.calories);

  const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
  EXPECT_FALSE(result.Met());
  EXPECT_EQ(result.outcome, c.outcome);
  EXPECT_EQ(result.reason, c.reason);
  EXPECT_EQ(GramsOfResult(result), GramsOf(rig.menu));
  // The cause holds: with two foods, no pair of grams meets the prescription.
  const bool twoFoodsWithCalories = c.foods.size() == 2 && !rig.menu.rows[0].empty() &&
                                    c.foods[0].calories > 0 && c.foods[1].calories > 0;
  if (twoFoodsWithCalories && c.calories > 0 && c.ratio > 0) {
    EXPECT_FALSE(SearchEveryPair(rig).any);
  }
}

const Food kEggWhite{"Egg white", 100, 10.9, 0.0, 0.7, 52};
const Food kNoCalories{"Typed without calories", 100, 3.0, 20.0, 2.0, 0};
const Food kNothing{"", 0, 0, 0, 0, 0};
// Every value of these shows from the first gram on.
const Food kFatBlend{"Fat blend", 10, 1.2, 10.8, 1.2, 107};
const Food kLeanMince{"Lean mince", 100, 20, 15, 12, 263};

INSTANTIATE_TEST_SUITE_P(
    Causes, NotFeasible,
    ::testing::Values(
        Infeasible{"NoFoods",
                   {},
                   4,
                   450,
                   ExactOutcome::NoFoods,
                   "This menu has no foods: choose them with Food Selections first."},
        Infeasible{"NoCalories",
                   {kCream, kEgg},
                   4,
                   0,
                   ExactOutcome::NoAllowance,
                   "There are no meal calories to balance towards: calculate the diet plan first."},
        Infeasible{"NoRatio",
                   {kCream, kEgg},
                   0,
                   450,
                   ExactOutcome::NoRatio,
                   "There is no prescribed ratio to balance towards: enter the ratio first."},
        Infeasible{"FirstRowEmpty",
                   {kNothing, kCream, kEgg},
                   4,
                   450,
                   ExactOutcome::FirstRowEmpty,
                   "Row 1 of this menu is empty, so the menu has no ratio: choose its foods again "
                   "with Food Selections."},
        Infeasible{"NoFat",
                   {kEggWhite, {"Sugar-free jelly", 100, 1.2, 0, 0.5, 7}},
                   4,
                   450,
                   ExactOutcome::NoFat,
                   "No food on this menu gives fat: add a fat source such as butter or cream."},
        Infeasible{"NoProteinOrCarb",
                   {kOliveOil, kCoconutOil},
                   4,
                   450,
                   ExactOutcome::NoProteinOrCarb,
                   "No food on this menu gives protein or carbohydrate, so it has no ratio: add a "
                   "food such as egg or strawberries."},
        Infeasible{"FoodsWithoutCalories",
                   {kNoCalories, {"Also none", 50, 1, 8, 1, 0}},
                   4,
                   450,
                   ExactOutcome::NoCalories,
                   "No food on this menu gives calories: check the calories on its food labels."},
        Infeasible{"TooLean",
                   {kChicken, kStrawberries},
                   4,
                   450,
                   ExactOutcome::TooLean,
                   "Even the fattiest food on this menu is too lean for a 4:1 ratio: add a fat "
                   "source such as butter or cream."},
        Infeasible{"TooFat",
                   {kButter, kOliveOil},
                   3,
                   450,
                   ExactOutcome::TooFat,
                   "Every food on this menu is fattier than a 3:1 ratio: add a food with protein "
                   "or carbohydrate such as egg or strawberries."},
        Infeasible{"OverCalories",
                   {kMacadamia, kButter, kOliveOil, kCoconutOil, kMayonnaise, kCream},
                   4,
                   20,
                   ExactOutcome::OverCalories,
                   "One gram of each food on this menu already gives more than the meal's 20 "
                   "calories: remove a food."},
        // Fat enough for 4:1 only with more calories than the meal has beside the mince.
        Infeasible{"LeanWithinCalories",
                   {kFatBlend, kLeanMince},
                   4,
                   60,
                   ExactOutcome::LeanWithinCalories,
                   "Within the meal's 60 calories these foods cannot reach a 4:1 ratio: add a fat "
                   "source such as butter or cream."},
        // The gram of oil alone needs more mince than the calories leave room for.
        Infeasible{"FatWithinCalories",
                   {kOliveOil, kLeanMince},
                   2,
                   12,
                   ExactOutcome::FatWithinCalories,
                   "Within the meal's 12 calories these foods cannot come down to a 2:1 ratio: add "
                   "a food with protein or carbohydrate such as egg or strawberries."},
        Infeasible{"BeyondReason",
                   {{"Typed wrong", 100, 1e300, 10, 1, 100}, kEgg},
                   4,
                   450,
                   ExactOutcome::BeyondReason,
                   "A food label or the meal allowance holds a figure beyond any real food or "
                   "diet: check them first."}),
    [](const ::testing::TestParamInfo<Infeasible>& info) { return std::string(info.param.name); });

TEST(ExactBalance, ProteinOutOfReachIsSaidWithTheGramsFound) {
  MenuRig rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kStrawberries, 100);
  UpdateMenuTotals(rig.menu);
  rig.ratio = 4;
  rig.SetAllowance(7.5, 40, 2.5, 400);
  const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
  ASSERT_EQ(result.outcome, ExactOutcome::ProteinShort) << result.reason;
  const Check c = Recompute(rig, GramsOfResult(result));
  EXPECT_TRUE(c.meets);
  EXPECT_LT(c.menu.totalProtein, 7.5);
  char protein[16];
  std::snprintf(protein, sizeof protein, "%.2f", c.menu.totalProtein);
  std::string shown = protein;
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  EXPECT_EQ(result.reason,
            "The protein allowance cannot be met without going over the calories: "
            "the menu gives " +
                shown +
                " g of the 7.5 g allowed; add a protein "
                "source such as egg or chicken.");
}

// Cream, egg and strawberries at a serving each.
MenuRig CreamEggAndStrawberries() {
  MenuRig rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.SetRow(3, kStrawberries, 100);
  UpdateMenuTotals(rig.menu);
  return rig;
}

TEST(ExactBalance, ProteinAtItsAllowanceFirstThenCarbohydrate) {
  // Egg and cream can carry the protein to its allowance at a 3:1 ratio; strawberries bring the
  // carbohydrate. The grams found reach the protein allowance and keep carbohydrate close.
  MenuRig rig = CreamEggAndStrawberries();
  rig.ratio = 3;
  const double units = 450.0 / (9 * 3 + 4);
  rig.SetAllowance(units * 0.6, units * 3, units * 0.4, 450);
  const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
  ASSERT_EQ(result.outcome, ExactOutcome::Met) << result.reason;
  const Check c = Recompute(rig, GramsOfResult(result));
  EXPECT_GE(c.menu.totalProtein, TruncateTo(rig.allowance.protein, 100));
  EXPECT_LT(c.menu.totalProtein, rig.allowance.protein + 0.2);
  EXPECT_NEAR(c.menu.totalCarbohydrate, rig.allowance.carbohydrate, 0.5);
  EXPECT_EQ(result.reason, "The menu meets a 3:1 ratio and the meal's 450 calories within 2 %.");
}

TEST(ExactBalance, FoodsOnlyAFewGramsOfShowNoValuesAndStillCount) {
  // Cream cheese alone is just fat enough for 3.5:1; cucumber can only stay on the menu below
  // the grams at which any of its values shows.
  MenuRig rig;
  rig.SetRow(1, kCreamCheese, 30);
  rig.SetRow(2, kCucumber, 100);
  UpdateMenuTotals(rig.menu);
  rig.ratio = 3.5;
  const double calories = 398.97306677885354;
  const double units = calories / (9 * 3.5 + 4);
  rig.SetAllowance(9.1643155566385897, units * 3.5, units - 9.1643155566385897, calories);
  const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
  ASSERT_TRUE(result.Met()) << result.reason;
  EXPECT_LE(result.grams[1], 3);
  EXPECT_TRUE(Recompute(rig, GramsOfResult(result)).meets);
}

TEST(ExactBalance, OddRowsKeepTheirPlace) {
  // A food without a serving size shows its label at any grams: it only becomes whole and at
  // least 1. Grams far beyond any serving are moved like any others.
  MenuRig rig;
  rig.SetRow(1, kCream, 1e9);
  rig.SetRow(2, {"Egg without serving", 0, 6.3, 5.0, 0.4, 72}, 0.4);
  rig.SetRow(3, kStrawberries, 100);
  UpdateMenuTotals(rig.menu);
  rig.ratio = 3;
  rig.SetAllowance(5, 33, 6, 450);
  const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
  ASSERT_TRUE(result.Met()) << result.reason;
  EXPECT_EQ(result.grams[1], 1);
  EXPECT_LT(result.grams[0], 200);
  EXPECT_TRUE(Recompute(rig, GramsOfResult(result)).meets);
}

TEST(ExactBalance, AnInternalSolverErrorEndsTheSolveNotTheProgram) {
  // GLPK ends the program on an internal error unless it is caught; an invalid call raises one.
  EXPECT_THROW(exact::Guarded([] {
                 glp_add_rows(glp_create_prob(), -1);
                 return 0;
               }),
               exact::SolverFailed);
  // The solver starts afresh: the next menu is solved as ever.
  MenuRig rig = CreamEggAndStrawberries();
  rig.ratio = 4;
  rig.SetAllowance(4.5, 45, 6.75, 450);
  const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
  EXPECT_TRUE(result.Met()) << result.reason;
  EXPECT_TRUE(Recompute(rig, GramsOfResult(result)).meets);
}

TEST(ExactBalance, ASolveOutOfTimeChangesNothingAndSaysSo) {
  MenuRig rig = CreamEggAndStrawberries();
  rig.ratio = 4;
  rig.SetAllowance(4.5, 45, 6.75, 450);
  const ExactBalanceResult result =
      SolveExactBalance(rig.menu, rig.allowance, rig.ratio, std::chrono::milliseconds(0));
  EXPECT_EQ(result.outcome, ExactOutcome::TimedOut);
  EXPECT_FALSE(result.Met());
  EXPECT_EQ(result.reason,
            "Balance Exactly could not settle this menu in time; nothing was changed.");
  EXPECT_EQ(GramsOfResult(result), GramsOf(rig.menu));
  // Out of time, the solver knows nothing of the menu: the sentence tells the gaps, neither that
  // the menu cannot meet the prescription nor that Balance Exactly can meet it.
  const std::string sentence =
      OutcomeSentence(rig.menu, rig.allowance, rig.ratio, ExactOutcome::TimedOut);
  EXPECT_EQ(sentence, OutcomeSentence(rig.menu, rig.allowance, rig.ratio, std::nullopt));
  // Given its time, the same menu is met.
  EXPECT_TRUE(SolveExactBalance(rig.menu, rig.allowance, rig.ratio).Met());
}

TEST(ExactBalance, ValuesThatShowAtNoGramCountAsTheZeroTheRowsShow) {
  // A fat of 1.78e-15 g per serving, or of a hundredth of what shows at the most grams the
  // calories allow, gives 0 in the row at every gram: the verdict and the grams are those of 0.
  struct Case {
    const char* what;
    double fat;
  } cases[] = {{"1.78e-15 g", 1.78e-15}, {"1e-300 g", 1e-300}, {"0.0001 g", 0.0001}};
  for (const Case& c : cases) {
    for (double ratio : {3.0, 242.0}) {
      MenuRig tiny, zero;
      for (MenuRig* rig : {&tiny, &zero}) {
        const Food f0{"F0", 100, 13, rig == &tiny ? c.fat : 0.0, 1, 144};
        rig->SetRow(1, f0, 242);
        rig->SetRow(2, kCream, 100);
        UpdateMenuTotals(rig->menu);
        rig->ratio = ratio;
        rig->SetAllowance(5, 40, 5, 400);
      }
      const std::string where = std::string(c.what) + " at " + std::to_string(ratio) + ":1";
      const ExactBalanceResult a = SolveExactBalance(tiny.menu, tiny.allowance, tiny.ratio);
      const ExactBalanceResult b = SolveExactBalance(zero.menu, zero.allowance, zero.ratio);
      EXPECT_NE(a.outcome, ExactOutcome::TimedOut) << where;
      EXPECT_EQ(a.outcome, b.outcome) << where;
      EXPECT_EQ(a.grams, b.grams) << where;
      EXPECT_EQ(a.reason, b.reason) << where;
    }
  }
}

}  // namespace
}  // namespace dietorix::test
