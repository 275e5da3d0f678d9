#pragma once
// The foods the kinds' tests plan with, figures per 100 g (the MCT oil per 10 g), and the menu
// they build from them.

#include <utility>
#include <vector>

#include "menu/menu_rig.h"

namespace dietorix::test {

inline const Food kMctOil{"MCT oil", 10, 0, 10, 0, 83};
inline const Food kChicken{"Chicken", 100, 20, 10, 0, 170};
inline const Food kButter{"Butter", 100, 1, 81, 0, 717};
inline const Food kStrawberries{"Strawberries", 100, 0.7, 0.3, 5.7, 32};

// The foods at their grams in rows 1, 2, ..., the totals after them.
inline Menu MenuOf(const std::vector<std::pair<Food, double>>& rows) {
  Menu m;
  int r = 1;
  for (const auto& [food, grams] : rows) SetRow(m, r++, food, grams);
  UpdateMenuTotals(m);
  return m;
}

}  // namespace dietorix::test
