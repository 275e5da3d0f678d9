#pragma once
// The per-nutrient drivers of the balancing and the one step they are made of.
//
// A driver moves whole grams of the rows that hold the largest shares of its nutrient until the
// row sum of the nutrient reaches the allowance. The step's estimate deliberately rests on the
// total as it stood when the driver was called (the last scaling); only the tests that end a
// phase look at the actual row sum.

#include <array>
#include <cstdint>

#include "domain/records.h"

namespace dietorix {

enum class StepDirection { Decrease, Increase };

// What one driver call works with: the total and allowance as they stood at its start, and each
// cycle's shares (tenths of the stored total, rounded) with the same shares sorted by size.
struct DriverState {
  Nutrient nutrient = Nutrient::Carb;
  double storedTotal = 0;
  double allowance = 0;
  std::array<std::int16_t, kRows> share{}, shareRank{};
  bool targetReached = false;
};

// The start of a cycle: each row's share of the stored total and the shares sorted by size.
void ShareOut(const Menu& menu, DriverState& state);

// The one step behind the 36 named steps: rank 1..6 of the shares, in one direction.
void AdjustStep(Menu& menu, DriverState& state, StepDirection direction, int rank);

// Drives one nutrient (protein, fat or carbohydrate) towards its allowance; the calorie total is
// the rows' sum afterwards. Returns the cycles it ran.
int DriveNutrient(Menu& menu, const MealAllowance& allowance, Nutrient nutrient);
inline int BalanceCarb(Menu& m, const MealAllowance& a) { return DriveNutrient(m, a, Nutrient::Carb); }
inline int BalanceProtein(Menu& m, const MealAllowance& a) {
  return DriveNutrient(m, a, Nutrient::Protein);
}
inline int BalanceFat(Menu& m, const MealAllowance& a) { return DriveNutrient(m, a, Nutrient::Fat); }

}  // namespace dietorix
