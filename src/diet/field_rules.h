#pragma once
// What leaving a field of the particulars or the prescription does to the figure typed there,
// free of the form so that each rule can be tested on its own.

#include <cstdint>

namespace dietorix {

// The cut of a figure the user typed, to 1/scale. A figure typed with no more decimals than the
// precision keeps its value: its double lies a rounding step off the decimal, and value × scale
// can land a hair below the whole number (4.1 × 100 gives 409.99999999999994), which a plain cut
// would take a hundredth lower. Only products within a few rounding steps of a whole number are
// affected; everything else is cut toward zero as always.
double CutTyped(double value, double scale);

// A figure in inches or pounds in hundredths of the metric unit: the integer part of value ×
// factor (254 for inches, 45.359 for pounds), as hundredths. Nothing that large is a child's
// measurement; a product beyond the double range leaves the figure as typed.
inline constexpr double kInchesToCentimetres = 254;
inline constexpr double kPoundsToKilograms = 45.359;
double ToMetric(double value, double factor);

// The prescribed ratio left in its field: never below 1, cut to hundredths.
double PrescribedRatio(double typed);
// Meals per day left in their field: never below 1.
std::int16_t MealsPerDay(std::int16_t typed);
// Calories per kilogram from the calories per day the user typed, cut to hundredths; the figure
// in force when there is no weight to divide by.
double CaloriesPerKgFromDay(double caloriesPerDay, double weight, double inForce);

}  // namespace dietorix
