#pragma once
// Scaling a menu to the calorie allowance, and the pass loop that balances it to the prescribed
// ratio by driving one nutrient after another towards its allowance.

#include <cstdint>
#include <functional>

#include "domain/records.h"

namespace dietorix {

inline constexpr std::int16_t kPassBudget = 100;
inline constexpr double kBalanceTolerance = 0.02;  // of the prescribed ratio

// Every filled row's grams times allowance calories / menu calories, cut to whole grams and at
// least 1; the row values follow from the values they had, then the totals.
void ScaleMenuToCalories(Menu& menu, const MealAllowance& allowance);

// The operations a pass runs, in the order of the largest gaps. Tests replace them to read the
// sequence of a pass.
struct BalanceSteps {
  using Step = std::function<void(Menu&, const MealAllowance&)>;
  Step scale, carb, protein, fat;
  static const BalanceSteps& Standard();
};

// Runs passes until the actual ratio lies within the tolerance of `ratio` or the budget is
// spent; nothing runs while row 2 is empty. Returns the passes left.
std::int16_t BalanceMenu(Menu& menu, const MealAllowance& allowance, double ratio,
                         const BalanceSteps& steps = BalanceSteps::Standard());

}  // namespace dietorix
