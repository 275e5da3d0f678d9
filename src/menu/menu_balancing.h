#pragma once
// Scaling a menu to the calorie allowance, and the pass loop that balances it to the prescribed
// ratio by driving one nutrient after another towards its allowance.

#include <cstdint>
#include <functional>
#include <string>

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

// What a balancing did besides changing the menu.
struct BalanceOutcome {
  std::int16_t passesLeft = kPassBudget;
  // The drivers ran out of their cycle budget (a menu no real foods make, such as foods without
  // calories at absurd grams): the menu stays as the last complete pass left it.
  bool budgetSpent = false;
  int passesRun = 0;          // passes run; those after a repeated state follow without running
  long driverCycles = 0;      // cycles the drivers ran
  int longestDriverCall = 0;  // the most cycles of one driver call
};

// Runs passes until the actual ratio lies within the tolerance of `ratio` or the pass budget is
// spent; nothing runs while row 2 is empty.
//
// A pass is a function of the menu it starts from (grams, row values, totals; the labels, the
// allowance and the ratio do not change), so a pass that starts from a menu seen at the start of
// an earlier pass goes round the same passes again until the budget is spent; the loop then takes
// the menu those passes would end on without running them. The drivers share one cycle budget.
BalanceOutcome BalanceMenuWithOutcome(Menu& menu, const MealAllowance& allowance, double ratio);

// The same, returning the passes left. With steps other than the standard ones (tests that
// record the sequence of a pass) every pass runs its steps.
std::int16_t BalanceMenu(Menu& menu, const MealAllowance& allowance, double ratio,
                         const BalanceSteps& steps = BalanceSteps::Standard());

// The message for the status bar when a balancing ran out of its budget.
std::string BudgetSpentText(const Menu& menu);

}  // namespace dietorix
