#include "menu/nutrient_adjustment.h"

#include <algorithm>
#include <cmath>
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
  // Beyond the range of a share the rounding cannot matter.
  constexpr double kLo = std::numeric_limits<std::int16_t>::min();
  constexpr double kHi = std::numeric_limits<std::int16_t>::max();
  if (x >= kHi) return static_cast<std::int16_t>(kHi);
  if (x <= kLo - 1) return static_cast<std::int16_t>(kLo);
  // floor(x), here where the integer part fits: the library's floor is a call on most machines.
  double whole = static_cast<double>(static_cast<int>(x));
  if (whole > x) whole -= 1.0;
  if (x - whole >= 0.5) whole += 1.0;
  return static_cast<std::int16_t>(std::clamp(whole, kLo, kHi));
}

// A cycle is a function of the row state alone (the stored total and the allowance do not change
// while the driver runs), so a cycle that leaves the state as it found it would repeat forever:
// the driver ends there. Above that, the cycle budgets keep every call finite even for absurd
// gram amounts.
//
// The cycle left the rows as it found them, as a comparison of every value before and after
// would say (a value that is not a number never equals itself; a step writes each row once).
bool Unchanged(const Menu& menu, const DriverState& s) {
  if (s.rowsChanged) return false;
  for (const MenuRow& row : menu.rows)
    for (double v : {row.grams, row.protein, row.fat, row.carbohydrate, row.calories})
      if (std::isnan(v)) return false;
  return true;
}

}  // namespace

void ShareOut(const Menu& menu, DriverState& s) {
  for (int r = 0; r < kRows; ++r)
    s.share[r] = ShareOf(ValueOf(menu.rows[r], s.nutrient), s.storedTotal);
  // Largest first; an insertion sort, since a driver sorts six shares on every cycle.
  s.shareRank = s.share;
  for (int i = 1; i < kRows; ++i) {
    const std::int16_t v = s.shareRank[i];
    int j = i;
    for (; j > 0 && s.shareRank[j - 1] < v; --j) s.shareRank[j] = s.shareRank[j - 1];
    s.shareRank[j] = v;
  }
  s.targetReached = false;
}

int DriveNutrient(Menu& menu, const MealAllowance& allowance, Nutrient nutrient,
                  CycleBudget& budget) {
  DriverState s;
  s.nutrient = nutrient;
  s.storedTotal = TotalOf(menu, nutrient);
  s.allowance = AllowanceOf(allowance, nutrient);
  int cycles = 0;
  if (std::isfinite(s.storedTotal) && std::isfinite(s.allowance)) {
    for (;;) {
      if (budget.left <= 0 || cycles == kCyclesPerDriverCall) {
        budget.spent = true;
        break;
      }
      --budget.left;
      ++cycles;
      ShareOut(menu, s);
      s.rowsChanged = false;

      double sum = RowSum(menu, nutrient);
      if (sum > s.allowance) {
        for (int rank = 1; rank <= kRows; ++rank)
          AdjustStep(menu, s, StepDirection::Decrease, rank);
        sum = RowSum(menu, nutrient);
        if (sum > s.allowance) {
          if (Unchanged(menu, s)) break;
          continue;
        }
      }
      if (sum >= s.allowance) break;
      for (int rank = 1; rank <= kRows; ++rank) AdjustStep(menu, s, StepDirection::Increase, rank);
      if (RowSum(menu, nutrient) >= s.allowance) break;
      if (Unchanged(menu, s)) break;
    }
  }
  menu.totalCalories = RowSum(menu, Nutrient::Calories);
  return cycles;
}

void AdjustStep(Menu& menu, DriverState& s, StepDirection direction, int rank) {
  // Once the target is reached no row takes part any more.
  if (rank < 1 || rank > kRows || s.targetReached) return;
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

    // The row does not change until a candidate is taken.
    const double others = s.storedTotal - ValueOf(row, s.nutrient);
    const double perServing = PerServingOf(row.label, s.nutrient);
    const double grams = row.grams;
    auto gramsOf = [&](int i) { return decrease ? std::max(grams - i, 1.0) : grams + i; };
    // With a label value of 0 or more the estimate falls from candidate to candidate of a
    // decrease and grows with those of an increase, and a decrease's grams only fall: when the
    // last candidate neither reaches the allowance nor goes below 2 g, no earlier one does, and
    // the last one is taken. Rows far from the allowance skip the candidates before it.
    int first = 1;
    if (perServing >= 0) {
      const double g = gramsOf(share);
      const double e = others + perServing * (g / serving);
      if (decrease ? e > s.allowance && g >= 2.0 : e < s.allowance) first = share;
    }
    for (int i = first; i <= share; ++i) {
      const double g = gramsOf(i);
      const double f = g / serving;
      const double e = others + perServing * f;
      const bool reached = decrease ? e <= s.allowance : e >= s.allowance;
      if (!(reached || i == share || (decrease && g < 2.0))) continue;

      const double protein = row.label.protein * f, fat = row.label.fat * f,
                   carb = row.label.carbohydrate * f, calories = row.label.calories * f;
      if (std::isfinite(g) && std::isfinite(protein) && std::isfinite(fat) && std::isfinite(carb) &&
          std::isfinite(calories)) {
        if (row.grams != g || row.protein != protein || row.fat != fat ||
            row.carbohydrate != carb || row.calories != calories)
          s.rowsChanged = true;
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
