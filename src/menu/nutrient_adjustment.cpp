// The per-nutrient drivers of the balancing and the one step they are made of.
//
// A driver moves whole grams of the rows that hold the largest shares of its nutrient until the
// row sum of the nutrient reaches the allowance. The step's estimate deliberately rests on the
// total as it stood when the driver was called (the last scaling); only the tests that end a
// phase look at the actual row sum.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "form/input_form.h"
#include "menu/row_sums.h"

namespace dietorix {

namespace {

struct NutrientMembers {
  InputForm::Rows& values;
  const InputForm::Rows& label;
  double storedTotal;
  double allowance;
};

NutrientMembers MembersOf(InputForm& form, Nutrient nutrient) {
  switch (nutrient) {
    case Nutrient::Protein:
      return {form.m_dProtein, form.m_dProteinPerServing, form.m_dTotalProtein,
              form.m_dMealProtein};
    case Nutrient::Fat:
      return {form.m_dFat, form.m_dFatPerServing, form.m_dTotalFat, form.m_dMealFat};
    case Nutrient::Carb:
    case Nutrient::Calories:  // calories have no driver; never asked for
      break;
  }
  return {form.m_dCarb, form.m_dCarbPerServing, form.m_dTotalCarb, form.m_dMealCarb};
}

double RowSum(const InputForm::Rows& values) { return SumOfRows(values); }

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
  InputForm::Rows grams, protein, fat, carb, calories;
  bool operator==(const RowState&) const = default;
};

RowState StateOf(const InputForm& form) {
  return {form.m_dGrams, form.m_dProtein, form.m_dFat, form.m_dCarb, form.m_dCalories};
}

// A cycle is a function of the row state alone (the stored total and the allowance do not change
// while the driver runs), so a cycle that leaves the state as it found it would repeat forever:
// the driver ends there. Above that, a bound no real menu comes near keeps every call finite even
// for absurd gram amounts.
constexpr int kCycleLimit = 1'000'000;

void Drive(InputForm& form, Nutrient nutrient) {
  const NutrientMembers n = MembersOf(form, nutrient);
  form.driverCycles = 0;
  if (std::isfinite(n.storedTotal) && std::isfinite(n.allowance)) {
    while (form.driverCycles < kCycleLimit) {
      ++form.driverCycles;
      const RowState before = StateOf(form);

      for (int r = 0; r < kRows; ++r) form.m_nShare[r] = ShareOf(n.values[r], n.storedTotal);
      form.m_nShareRank = form.m_nShare;
      std::sort(form.m_nShareRank.begin(), form.m_nShareRank.end(), std::greater<>());
      form.m_bTargetReached = false;

      if (RowSum(n.values) > n.allowance) {
        for (int rank = 1; rank <= kRows; ++rank)
          form.AdjustStep(nutrient, StepDirection::Decrease, rank);
        if (RowSum(n.values) > n.allowance) {
          if (StateOf(form) == before) break;
          continue;
        }
      }
      if (RowSum(n.values) >= n.allowance) break;
      for (int rank = 1; rank <= kRows; ++rank)
        form.AdjustStep(nutrient, StepDirection::Increase, rank);
      if (RowSum(n.values) >= n.allowance) break;
      if (StateOf(form) == before) break;
    }
  }
  form.m_dTotalCalories = RowSum(form.m_dCalories);
}

}  // namespace

void InputForm::BalanceCarb() { Drive(*this, Nutrient::Carb); }
void InputForm::BalanceProtein() { Drive(*this, Nutrient::Protein); }
void InputForm::BalanceFat() { Drive(*this, Nutrient::Fat); }

void InputForm::AdjustStep(Nutrient nutrient, StepDirection direction, int rank) {
  if (rank < 1 || rank > kRows) return;
  const NutrientMembers n = MembersOf(*this, nutrient);
  const bool decrease = direction == StepDirection::Decrease;
  const std::int16_t rankShare = m_nShareRank[rank - 1];

  for (int r = 0; r < kRows; ++r) {
    const std::int16_t share = m_nShare[r];
    if (share != rankShare || share == 0 || m_bTargetReached) continue;
    m_nShare[r] = 0;  // handled: no later rank or direction of this cycle takes it again
    // Without a positive serving there is no factor to move the row by; a negative share (a
    // negative label value) has no candidate at all.
    const double serving = m_dServingGrams[r];
    if (!(serving > 0) || share < 0) continue;

    for (int i = 1; i <= share; ++i) {
      const double g = decrease ? std::max(m_dGrams[r] - i, 1.0) : m_dGrams[r] + i;
      const double f = g / serving;
      const double e = n.storedTotal - n.values[r] + n.label[r] * f;
      const bool reached = decrease ? e <= n.allowance : e >= n.allowance;
      if (!(reached || i == share || (decrease && g < 2.0))) continue;

      const double protein = m_dProteinPerServing[r] * f, fat = m_dFatPerServing[r] * f,
                   carb = m_dCarbPerServing[r] * f, calories = m_dCaloriesPerServing[r] * f;
      if (std::isfinite(g) && std::isfinite(protein) && std::isfinite(fat) &&
          std::isfinite(carb) && std::isfinite(calories)) {
        m_dGrams[r] = g;
        m_dProtein[r] = protein;
        m_dFat[r] = fat;
        m_dCarb[r] = carb;
        m_dCalories[r] = calories;
        if (reached) m_bTargetReached = true;
      }
      break;
    }
  }
}

}  // namespace dietorix
