#include "diet/prescription_limits.h"

#include <cmath>

namespace dietorix {
namespace {

bool NoneNegative(const DietPlanResult& r) {
  return r.mealProtein >= 0 && r.mealFat >= 0 && r.mealCarb >= 0 && r.mealCalories >= 0 &&
         r.caloriesPerDay >= 0;
}

// The least whole number of hundredths in [low, high] for which `passes` holds, `passes` being
// false below some point and true from there on; nullopt when it fails at `high`.
template <class Passes>
std::optional<long> LeastPassing(long low, long high, Passes passes) {
  if (!passes(high)) return std::nullopt;
  while (low < high) {
    const long mid = low + (high - low) / 2;
    if (passes(mid))
      high = mid;
    else
      low = mid + 1;
  }
  return high;
}

}  // namespace

bool AllowanceCanBeEaten(const DietPlanInputs& in, std::time_t now) {
  if (!DietPlanInputsComplete(in)) return true;
  // The check asks nothing: the height message is the plan's to show, and the ideal weight is
  // tried both ways.
  for (const bool ideal : {false, true}) {
    DietPlanPrompts prompts;
    prompts.useIdealWeight = [ideal](const DietPlanInputs&, double, double) { return ideal; };
    if (!NoneNegative(ComputeDietPlan(in, now, prompts))) return false;
  }
  return true;
}

std::optional<double> LargestRatio(const DietPlanInputs& in, std::time_t now) {
  constexpr long kLeast = 100;
  const long largest = std::lround(kLargestRatio * 100);
  // A higher ratio leaves less for carbohydrate: the ratios that pass run from 1 up to the
  // largest, so the least failing one above it is searched for from the top down.
  auto fails = [&in, now](long hundredths) {
    DietPlanInputs at = in;
    at.ratio = static_cast<double>(hundredths) / 100;
    return !AllowanceCanBeEaten(at, now);
  };
  if (!fails(largest)) return kLargestRatio;
  const std::optional<long> firstFailing = LeastPassing(kLeast, largest, fails);
  if (!firstFailing || *firstFailing == kLeast) return std::nullopt;
  return static_cast<double>(*firstFailing - 1) / 100;
}

double LeastCaloriesPerKg(const DietPlanInputs& in, std::time_t now) {
  // Each unit takes 9R + 4 calories and holds one gram of protein plus carbohydrate, with one
  // gram of protein per kilogram: 9R + 4 calories per kilogram at the least, and a few hundredths
  // more for the cuts along the way.
  const long high = std::lround(std::ceil((9 * in.ratio + 4) * 100)) + 100;
  auto passes = [&in, now](long hundredths) {
    DietPlanInputs at = in;
    at.caloriesEdited = true;
    at.caloriesPerKg = static_cast<double>(hundredths) / 100;
    return AllowanceCanBeEaten(at, now);
  };
  return static_cast<double>(LeastPassing(0, high, passes).value_or(high)) / 100;
}

}  // namespace dietorix
