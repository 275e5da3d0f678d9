/*
 * Restates a prescription in dietary units: DietaryUnitsOf computes the figures, or none if the
 * prescription cannot be divided, and DietaryUnitsLine turns them into one line of text.
 */
#include "diet/dietary_units.h"

#include <cmath>
#include <cstdio>

#include "domain/number_text.h"

namespace dietorix {

namespace {

// Hundredths at most, without trailing zeros: a product of a cut allowance and the meals carries
// binary dust the line should not show.
std::string Hundredths(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  // Zeros go first and then a bare point: "31.00" becomes "31", "13.10" becomes "13.1".
  std::string shown(text);
  while (shown.back() == '0') shown.pop_back();
  if (shown.back() == '.') shown.pop_back();
  // A tiny negative such as -0.001 prints as "-0.00" and would end up as "-0".
  return shown == "-0" ? "0" : shown;
}

}  // namespace

std::optional<DietaryUnits> DietaryUnitsOf(const DietPrescription& prescription,
                                           const MealAllowance& allowance) {
  const double ratio = prescription.ratio;
  const int meals = prescription.mealsPerDay;
  // The negated comparisons refuse NaN as well.
  if (!(ratio > 0) || meals < 1 || !(prescription.caloriesPerDay > 0) || !std::isfinite(ratio) ||
      !std::isfinite(prescription.caloriesPerDay))
    return std::nullopt;
  DietaryUnits units;
  units.unitCalories = 9 * ratio + 4;
  // Kept uncut for the meal figure: 1210 kcal at ratio 3 is 39.032 units, shown as 39.03, and
  // 13.01 for each of 3 meals.
  const double perDay = prescription.caloriesPerDay / units.unitCalories;
  units.perDay = TruncateTo(perDay, 100);
  units.perMeal = TruncateTo(perDay / meals, 100);
  units.fatPerDay = allowance.fat * meals;
  units.proteinPerDay = allowance.protein * meals;
  units.carbohydratePerDay = allowance.carbohydrate * meals;
  return units;
}

std::string DietaryUnitsLine(const std::optional<DietaryUnits>& units) {
  if (!units) return {};
  return "Dietary unit " + Hundredths(units->unitCalories) + " kcal: " + Hundredths(units->perDay) +
         " a day, " + Hundredths(units->perMeal) + " a meal; a day " +
         Hundredths(units->fatPerDay) + " g fat, " + Hundredths(units->proteinPerDay) +
         " g protein, " + Hundredths(units->carbohydratePerDay) + " g carbohydrate";
}

}  // namespace dietorix
