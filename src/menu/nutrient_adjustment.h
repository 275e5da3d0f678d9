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
  bool rowsChanged = false;  // a step of this cycle gave a row other grams or values
};

// The start of a cycle: each row's share of the stored total and the shares sorted by size.
void ShareOut(const Menu& menu, DriverState& state);

// The one step behind the 36 named steps: rank 1..6 of the shares, in one direction.
void AdjustStep(Menu& menu, DriverState& state, StepDirection direction, int rank);

// The drivers' cycle budgets. A cycle moves a row by at most ten grams, so a menu of absurd
// grams whose scaling is skipped (foods without calories) would take a driver hundreds of
// millions of cycles to walk down; a cycle takes about 0.1 microseconds. Real menus stay far
// below both budgets: the most seen over 300,000 generated menus of real foods is 1,643 cycles
// in one driver call and 38,826 in one balancing (repeating passes skipped; 260,142 if every
// pass ran). The budgets hold any balancing to about 20 ms, and a menu of absurd grams to about 1 ms.
inline constexpr int kCyclesPerDriverCall = 10'000;
inline constexpr long kCyclesPerBalance = 200'000;

// The cycles left to the drivers of one balancing, shared by every driver call in it.
struct CycleBudget {
  long left = kCyclesPerBalance;
  bool spent = false;  // a driver needed a cycle beyond a budget and stopped there
};

// Drives one nutrient (protein, fat or carbohydrate) towards its allowance; the calorie total is
// the rows' sum afterwards. Returns the cycles it ran. A driver that needs more than
// kCyclesPerDriverCall or than the budget has left returns with the rows as its last cycle left
// them and marks the budget spent.
int DriveNutrient(Menu& menu, const MealAllowance& allowance, Nutrient nutrient,
                  CycleBudget& budget);
// One call with a budget of its own.
inline int DriveNutrient(Menu& menu, const MealAllowance& allowance, Nutrient nutrient) {
  CycleBudget budget;
  return DriveNutrient(menu, allowance, nutrient, budget);
}
inline int BalanceCarb(Menu& m, const MealAllowance& a) {
  return DriveNutrient(m, a, Nutrient::Carb);
}
inline int BalanceProtein(Menu& m, const MealAllowance& a) {
  return DriveNutrient(m, a, Nutrient::Protein);
}
inline int BalanceFat(Menu& m, const MealAllowance& a) {
  return DriveNutrient(m, a, Nutrient::Fat);
}

}  // namespace dietorix
