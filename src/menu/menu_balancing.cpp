#include "menu/menu_balancing.h"

#include <cmath>

#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"
#include "menu/nutrient_adjustment.h"
#include "menu/row_sums.h"

namespace dietorix {

namespace {

// Relative deviation of the actual ratio from the prescribed one. Without a prescribed ratio
// there is nothing to balance towards, so the menu counts as balanced (it is still scaled).
double DeviationOf(double prescribed, double actual) {
  if (!(prescribed > 0)) return 0;
  return std::fabs(prescribed - actual) / prescribed;
}

// Distance of a total from its allowance in whole hundredths of a gram.
double GapOf(double allowance, double total) {
  return std::fabs(std::trunc((allowance - total) * kNutrientScale));
}

}  // namespace

void ScaleMenuToCalories(Menu& menu, const MealAllowance& allowance) {
  // A menu without calories gives no factor; its grams stay as they are.
  double k = allowance.calories / menu.totalCalories;
  if (!std::isfinite(k)) k = 1.0;

  double protein = 0, fat = 0, carb = 0, calories = 0;
  for (MenuRow& row : menu.rows) {
    if (row.empty()) continue;
    const double old = row.grams;
    // A food below one gram per serving sits at 0 grams; no factor can be formed from it, so it
    // stays as the user sees it until its grams are edited.
    if (old > 0) {
      double grams = TruncateTo(old * k, kGramsScale);
      if (grams < 1.0) grams = 1.0;
      const double f = grams / old;
      const double p = RowNutrient(row.protein, f, kNutrientScale);
      const double ft = RowNutrient(row.fat, f, kNutrientScale);
      const double c = RowNutrient(row.carbohydrate, f, kNutrientScale);
      const double cal = RowNutrient(row.calories, f, kNutrientScale);
      if (std::isfinite(grams) && std::isfinite(p) && std::isfinite(ft) && std::isfinite(c) &&
          std::isfinite(cal)) {
        row.grams = grams;
        row.protein = p;
        row.fat = ft;
        row.carbohydrate = c;
        row.calories = cal;
      }
    }
    protein = AddFinite(protein, row.protein);
    fat = AddFinite(fat, row.fat);
    carb = AddFinite(carb, row.carbohydrate);
    calories = AddFinite(calories, row.calories);
  }
  menu.totalProtein = protein;
  menu.totalFat = fat;
  menu.totalCarbohydrate = carb;
  menu.totalCalories = calories;
}

const BalanceSteps& BalanceSteps::Standard() {
  static const BalanceSteps steps{
      ScaleMenuToCalories,
      [](Menu& m, const MealAllowance& a) { BalanceCarb(m, a); },
      [](Menu& m, const MealAllowance& a) { BalanceProtein(m, a); },
      [](Menu& m, const MealAllowance& a) { BalanceFat(m, a); },
  };
  return steps;
}

std::int16_t BalanceMenu(Menu& menu, const MealAllowance& allowance, double ratio,
                         const BalanceSteps& steps) {
  std::int16_t passes = kPassBudget;
  menu.actualRatio = ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
  double d = DeviationOf(ratio, menu.actualRatio);
  const auto scale = [&] { steps.scale(menu, allowance); };
  const auto carb = [&] { steps.carb(menu, allowance); };
  const auto protein = [&] { steps.protein(menu, allowance); };
  const auto fat = [&] { steps.fat(menu, allowance); };

  if (!menu.rows[1].empty() && !(d <= kBalanceTolerance)) {
    do {
      const double gP = GapOf(allowance.protein, menu.totalProtein);
      const double gF = GapOf(allowance.fat, menu.totalFat);
      const double gC = GapOf(allowance.carbohydrate, menu.totalCarbohydrate);

      // Every test that holds runs its sequence: a tie for the largest gap runs both.
      if (gC >= gP && gC >= gF) {
        carb();
        scale();
        if (gF < gP) {
          protein();
          scale();
          fat();
        } else {
          fat();
          scale();
          protein();
        }
        scale();
      }
      if (gP >= gF && gP >= gC) {
        protein();
        scale();
        if (gF <= gC) {
          carb();
          scale();
          fat();
        } else {
          fat();
          scale();
          carb();
        }
        scale();
      }
      if (gF >= gP && gF >= gC) {
        fat();
        scale();
        if (gP <= gC) {
          carb();
          scale();
          protein();
        } else {
          protein();
          scale();
          carb();
        }
        scale();
      }

      --passes;
      menu.actualRatio = ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
      d = DeviationOf(ratio, menu.actualRatio);
    } while (!(d <= kBalanceTolerance) && passes != 0);
  }
  return passes;
}

}  // namespace dietorix
