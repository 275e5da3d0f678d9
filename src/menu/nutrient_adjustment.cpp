#include "menu/nutrient_adjustment.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "menu/row_sums.h"

namespace dietorix {

namespace {

double RowSum(const Menu& menu, Nutrient n) {
  double sum = 0;
  for (const MenuRow& row : menu.rows) sum = AddFinite(sum, ValueOf(row, n));
  return sum;
}

// Rounded to the nearest whole number, halves upward. Taking floor(x + 0.5) would round
// 0.49999999999999994 up, since the addition itself rounds; comparing the fraction does not.
std::int16_t ShareOf(double value, double storedTotal) {
  if (storedTotal == 0) return 0;  // no food holds the nutrient: nothing to share out
  const double x = value / storedTotal * 10.0;
  if (!std::isfinite(x)) return 0;
  double whole = std::floor(x);
  if (x - whole >= 0.5) whole += 1.0;
  constexpr double lo = std::numeric_limits<std::int16_t>::min();
  constexpr double hi = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(whole, lo, hi));
}

// What one cycle may change: the grams and the four values of every row.
struct RowState {
  std::array<std::array<double, 5>, kRows> rows;
  bool operator==(const RowState&) const = default;
};

RowState StateOf(const Menu& menu) {
  RowState s;
  for (int r = 0; r < kRows; ++r) {
    const MenuRow& row = menu.rows[r];
    s.rows[r] = {row.grams, row.protein, row.fat, row.carbohydrate, row.calories};
  }
  return s;
}

// A cycle is a function of the row state alone (the stored total and the allowance do not change
// while the driver runs), so a cycle that leaves the state as it found it would repeat forever:
// the driver ends there. Above that, a bound no real menu comes near keeps every call finite even
// for absurd gram amounts.
constexpr int kCycleLimit = 1'000'000;

}  // namespace

void ShareOut(const Menu& menu, DriverState& s) {
  for (int r = 0; r < kRows; ++r)
    s.share[r] = ShareOf(ValueOf(menu.rows[r], s.nutrient), s.storedTotal);
  s.shareRank = s.share;
  std::sort(s.shareRank.begin(), s.shareRank.end(), std::greater<>());
  s.targetReached = false;
}

int DriveNutrient(Menu& menu, const MealAllowance& allowance, Nutrient nutrient) {
  DriverState s;
  s.nutrient = nutrient;
  s.storedTotal = TotalOf(menu, nutrient);
  s.allowance = AllowanceOf(allowance, nutrient);
  int cycles = 0;
  if (std::isfinite(s.storedTotal) && std::isfinite(s.allowance)) {
    while (cycles < kCycleLimit) {
      ++cycles;
      const RowState before = StateOf(menu);

      ShareOut(menu, s);

      if (RowSum(menu, nutrient) > s.allowance) {
        for (int rank = 1; rank <= kRows; ++rank) AdjustStep(menu, s, StepDirection::Decrease, rank);
        if (RowSum(menu, nutrient) > s.allowance) {
          if (StateOf(menu) == before) break;
          continue;
        }
      }
      if (RowSum(menu, nutrient) >= s.allowance) break;
      for (int rank = 1; rank <= kRows; ++rank) AdjustStep(menu, s, StepDirection::Increase, rank);
      if (RowSum(menu, nutrient) >= s.allowance) break;
      if (StateOf(menu) == before) break;
    }
  }
  menu.totalCalories = RowSum(menu, Nutrient::Calories);
  return cycles;
}

void AdjustStep(Menu& menu, DriverState& s, StepDirection direction, int rank) {
  if (rank < 1 || rank > kRows) return;
  const bool decrease = direction == StepDirection::Decrease;
  const std::int16_t rankShare = s.shareRank[rank - 1];

  for (int r = 0; r < kRows; ++r) {
    const std::int16_t share = s.share[r];
    if (share != rankShare || share == 0 || s.targetReached) continue;
    s.share[r] = 0;  // handled: no later rank or direction of this cycle takes it again
    MenuRow& row = menu.rows[r];
    // Without a positive serving there is no factor to move the row by; a negative share (a
    // negative label value) has no candidate at all.
    const double serving = row.label.servingGrams;
    if (!(serving > 0) || share < 0) continue;

    for (int i = 1; i <= share; ++i) {
      const double g = decrease ? std::max(row.grams - i, 1.0) : row.grams + i;
      const double f = g / serving;
      const double e = s.storedTotal - ValueOf(row, s.nutrient) + PerServingOf(row.label, s.nutrient) * f;
      const bool reached = decrease ? e <= s.allowance : e >= s.allowance;
      if (!(reached || i == share || (decrease && g < 2.0))) continue;

      const double protein = row.label.protein * f, fat = row.label.fat * f,
                   carb = row.label.carbohydrate * f, calories = row.label.calories * f;
      if (std::isfinite(g) && std::isfinite(protein) && std::isfinite(fat) &&
          std::isfinite(carb) && std::isfinite(calories)) {
        row.grams = g;
        row.protein = protein;
        row.fat = fat;
        row.carbohydrate = carb;
        row.calories = calories;
        if (reached) s.targetReached = true;
      }
      break;
    }
  }
}

}  // namespace dietorix
