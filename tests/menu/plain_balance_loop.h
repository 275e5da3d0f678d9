#pragma once
// The pass loop written the plain way: every pass runs, each driver call with a cycle budget of
// its own. The balancing must give what this loop gives, bit for bit, on every menu whose
// balancing stays within its cycle budget.

#include <cmath>
#include <cstdint>

#include "domain/records.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/nutrient_adjustment.h"

namespace dietorix::test {

// Runs at most `maxPasses` passes (the whole pass budget by default) and returns the passes left
// of the budget of 100.
inline std::int16_t PlainBalanceLoop(Menu& menu, const MealAllowance& a, double ratio,
                                     int maxPasses = kPassBudget) {
  auto deviation = [ratio](const Menu& m) {
    if (!(ratio > 0)) return 0.0;
    return std::fabs(ratio - m.actualRatio) / ratio;
  };
  auto gap = [](double allowance, double total) {
    return std::fabs(std::trunc((allowance - total) * 100.0));
  };
  auto s = [&] { ScaleMenuToCalories(menu, a); };
  auto c = [&] { BalanceCarb(menu, a); };
  auto p = [&] { BalanceProtein(menu, a); };
  auto f = [&] { BalanceFat(menu, a); };

  std::int16_t passes = kPassBudget;
  menu.actualRatio = ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
  double d = deviation(menu);
  if (menu.rows[1].empty() || d <= kBalanceTolerance) return passes;
  int run = 0;
  do {
    if (run++ == maxPasses) break;
    const double gP = gap(a.protein, menu.totalProtein);
    const double gF = gap(a.fat, menu.totalFat);
    const double gC = gap(a.carbohydrate, menu.totalCarbohydrate);
    if (gC >= gP && gC >= gF) {
      c(), s();
      if (gF < gP)
        p(), s(), f();
      else
        f(), s(), p();
      s();
    }
    if (gP >= gF && gP >= gC) {
      p(), s();
      if (gF <= gC)
        c(), s(), f();
      else
        f(), s(), c();
      s();
    }
    if (gF >= gP && gF >= gC) {
      f(), s();
      if (gP <= gC)
        c(), s(), p();
      else
        p(), s(), c();
      s();
    }
    --passes;
    menu.actualRatio = ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
    d = deviation(menu);
  } while (!(d <= kBalanceTolerance) && passes != 0);
  return passes;
}

}  // namespace dietorix::test
