#pragma once
// How far a prescription may go for a child before the meal allowance turns negative. At a ratio
// R one dietary unit is R grams of fat with one gram of protein plus carbohydrate; protein is fixed
// by the weight, so a ratio too high, or calories too low, leave less than the protein for protein
// and carbohydrate together, and the carbohydrate allowance goes below zero. Such a prescription
// cannot be eaten: the fields refuse it and name how far the child's figures allow it to go.

#include <ctime>
#include <optional>

#include "diet/diet_plan.h"

namespace dietorix {

// The highest ratio any field takes: clinics prescribe from 1:1 to 5:1. General Settings' start
// ratio and the form's ratio share it, so a start value is always one the form accepts.
inline constexpr double kLargestRatio = 5.0;

// No figure of the allowance the plan gives for `in` is negative, whichever answer the question
// about the ideal weight would get. Inputs the plan cannot run on yet give no allowance, so
// nothing in them is negative.
bool AllowanceCanBeEaten(const DietPlanInputs& in, std::time_t now);

// The largest ratio in hundredths, at most kLargestRatio, that leaves the allowance of `in` (its
// own ratio set aside) not negative; nullopt when even 1:1 does not.
std::optional<double> LargestRatio(const DietPlanInputs& in, std::time_t now);

// The least calories per kilogram, in hundredths, that leave the typed-calories allowance of
// `in` not negative at its ratio.
double LeastCaloriesPerKg(const DietPlanInputs& in, std::time_t now);

}  // namespace dietorix
