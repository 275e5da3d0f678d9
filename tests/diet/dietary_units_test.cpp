// The prescription counted in dietary units, against figures worked out apart from the program
// (the textbook formulas, evaluated by hand for each child: unit 9R + 4 kcal, units = calories
// per day / unit, the day's grams the meal allowance times the meals).

#include "diet/dietary_units.h"

#include <gtest/gtest.h>

#include "diet/diet_plan.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

struct Child {
  double weightKg;
  long long ageDays;
  double ratio;
  int meals;
  const char* line;
};

// Ratios 2 to 5, infants to teenagers, 1 to 6 meals; the first is the help page's example.
constexpr Child kChildren[] = {
    {18, 1650, 3, 3,
     "Dietary unit 31 kcal: 39.02 a day, 13 a meal; a day 117.06 g fat, 18 g protein, 21 g "
     "carbohydrate"},
    {18, 1650, 3, 4,
     "Dietary unit 31 kcal: 39.02 a day, 9.75 a meal; a day 117.04 g fat, 18 g protein, 21 g "
     "carbohydrate"},
    {10, 500, 2, 3,
     "Dietary unit 22 kcal: 34.68 a day, 11.56 a meal; a day 69.36 g fat, 9.99 g protein, 24.69 g "
     "carbohydrate"},
    {12.5, 900, 2.5, 4,
     "Dietary unit 26.5 kcal: 33.85 a day, 8.46 a meal; a day 84.6 g fat, 12.48 g protein, 21.36 "
     "g carbohydrate"},
    {20, 1826, 4, 3,
     "Dietary unit 40 kcal: 33.24 a day, 11.08 a meal; a day 132.96 g fat, 19.98 g protein, "
     "13.26 g carbohydrate"},
    {25, 2700, 3.5, 3,
     "Dietary unit 35.5 kcal: 43.52 a day, 14.5 a meal; a day 152.31 g fat, 24.99 g protein, "
     "18.51 g carbohydrate"},
    {32, 3400, 4.5, 5,
     "Dietary unit 44.5 kcal: 41.02 a day, 8.2 a meal; a day 184.6 g fat, 32 g protein, 9 g "
     "carbohydrate"},
    // 40 kcal/kg at 5:1 gives less energy than the protein needs: the carbohydrate goes below
    // zero, as the allowance itself does.
    {45, 4200, 5, 3,
     "Dietary unit 49 kcal: 36.73 a day, 12.24 a meal; a day 183.66 g fat, 45 g protein, -8.25 g "
     "carbohydrate"},
    {7.2, 300, 3, 6,
     "Dietary unit 31 kcal: 18.58 a day, 3.09 a meal; a day 55.74 g fat, 7.2 g protein, 11.34 g "
     "carbohydrate"},
    {22, 2400, 4, 4,
     "Dietary unit 40 kcal: 35.11 a day, 8.77 a meal; a day 140.44 g fat, 22 g protein, 13.08 g "
     "carbohydrate"},
};

TEST(DietaryUnits, TheLineOfEachChildsPlanMatchesTheHandWorkedFigures) {
  for (const Child& child : kChildren) {
    // The plan as the form works it out, calories per kg from the child's age.
    DietPlanInputs in;
    in.weight = child.weightKg;
    in.weightUnit = 0;
    in.ratio = child.ratio;
    in.meals = static_cast<std::int16_t>(child.meals);
    in.caloriesPerKg = TruncateTo(CaloriesPerKgForAge(child.ageDays), 100);
    in.caloriesEdited = true;
    const DietPlanResult plan = ComputeDietPlan(in, 0, {});
    const DietPrescription prescription{child.ratio, in.meals, plan.caloriesPerKg,
                                        plan.caloriesPerDay};
    const MealAllowance allowance{plan.mealProtein, plan.mealFat, plan.mealCarb, plan.mealCalories};
    EXPECT_EQ(DietaryUnitsLine(DietaryUnitsOf(prescription, allowance)), child.line)
        << child.weightKg << " kg, " << child.ageDays << " days, " << child.ratio << ":1";
  }
}

TEST(DietaryUnits, NoLineWithoutAPrescriptionToCount) {
  const MealAllowance allowance{6, 40, 5, 415};
  const DietPrescription cases[] = {
      {0, 3, 60, 1200},   // no ratio
      {4, 0, 60, 1200},   // no meals
      {4, 3, 0, 0},       // no calories yet
      {-1, 3, 60, 1200},  // a ratio no plan gives
  };
  for (const DietPrescription& prescription : cases)
    EXPECT_EQ(DietaryUnitsLine(DietaryUnitsOf(prescription, allowance)), "")
        << prescription.ratio << " " << prescription.mealsPerDay;
}

}  // namespace
}  // namespace dietorix
