#pragma once
// The classic prescription in dietary units, as ketogenic teams count it: one unit is R grams of
// fat with 1 gram of protein and carbohydrate together, 9R + 4 kcal. The figures are the meal
// allowance's, only shown another way: nothing here feeds back into the allowance.

#include <optional>
#include <string>

#include "domain/records.h"

namespace dietorix {

struct DietaryUnits {
  double unitCalories = 0;  // 9R + 4
  double perDay = 0;        // calories per day / unit, cut to hundredths
  double perMeal = 0;       // per day / meals, cut to hundredths
  // The meal allowance times the meals: what the day's menus are balanced to.
  double fatPerDay = 0, proteinPerDay = 0, carbohydratePerDay = 0;
};

// nullopt until there is a prescription to count in units: a ratio, meals and calories per day.
std::optional<DietaryUnits> DietaryUnitsOf(const DietPrescription& prescription,
                                           const MealAllowance& allowance);

// The form's read-only line, e.g. "Dietary unit 31 kcal: 39.03 a day, 13.01 a meal; a day
// 117.09 g fat, 18 g protein, 21.03 g carbohydrate"; empty without units.
std::string DietaryUnitsLine(const std::optional<DietaryUnits>& units);

}  // namespace dietorix
