#pragma once
// A menu with its meal allowance and prescribed ratio, and helpers to put foods on it. The rules
// are free functions on these values, so the tests call them directly.

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/records.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"

namespace dietorix::test {

struct Food {
  std::string name;
  double serving, protein, fat, carb, calories;
};

using RowValues = std::array<double, kRows>;

// Row r (1..6) holds the food at the given grams, its values computed from the label.
inline void SetRow(Menu& menu, int row, const Food& food, double grams) {
  MenuRow& r = menu.rows[row - 1];
  r.label = {food.name, food.serving, food.protein, food.fat, food.carb, food.calories};
  r.grams = grams;
  RecalculateRow(r);
}

inline void SetAllowance(MealAllowance& a, double protein, double fat, double carb,
                         double calories) {
  a = {protein, fat, carb, calories};
}

struct MenuRig {
  Menu menu;
  MealAllowance allowance;
  double ratio = 0;
  std::int16_t passes = 0;  // what the last ScaleAndBalance left of the pass budget

  void SetRow(int row, const Food& food, double grams) { test::SetRow(menu, row, food, grams); }
  void SetAllowance(double protein, double fat, double carb, double calories) {
    test::SetAllowance(allowance, protein, fat, carb, calories);
  }
  // Recalculate Balance on the model: nothing while row 2 is empty, else scale, then balance.
  void ScaleAndBalance(const BalanceSteps& steps = BalanceSteps::Standard()) {
    if (menu.rows[1].empty()) return;
    ScaleMenuToCalories(menu, allowance);
    passes = BalanceMenu(menu, allowance, ratio, steps);
  }
};

inline RowValues GramsOf(const Menu& menu) {
  RowValues v{};
  for (int r = 0; r < kRows; ++r) v[r] = menu.rows[r].grams;
  return v;
}

inline RowValues ValuesOf(const Menu& menu, Nutrient n) {
  RowValues v{};
  for (int r = 0; r < kRows; ++r) v[r] = ValueOf(menu.rows[r], n);
  return v;
}

// Every double a balancing may write, for comparing two menus and for finiteness checks.
inline std::vector<double> MenuNumbers(const Menu& m) {
  std::vector<double> v;
  for (const MenuRow& row : m.rows) {
    const FoodLabel& l = row.label;
    v.insert(v.end(), {row.grams, row.protein, row.fat, row.carbohydrate, row.calories,
                       l.servingGrams, l.protein, l.fat, l.carbohydrate, l.calories});
  }
  v.insert(v.end(),
           {m.totalProtein, m.totalFat, m.totalCarbohydrate, m.totalCalories, m.actualRatio});
  return v;
}

inline bool AllFinite(const Menu& m) {
  for (double x : MenuNumbers(m))
    if (!std::isfinite(x)) return false;
  return true;
}

// Labels and grams well outside any diet: zero values, servings below one gram, grams in the
// thousands, `fewest` to six foods, and an allowance as wild. `draw` gives Int(lo, hi) and
// Real(lo, hi).
template <class Dice>
void WildMenu(MenuRig& rig, Dice& draw, int fewest) {
  const int foods = draw.Int(fewest, 6);
  auto value = [&](double hi) { return draw.Int(0, 3) == 0 ? 0.0 : draw.Real(0, hi); };
  for (int r = 1; r <= foods; ++r) {
    Food food{"Food " + std::to_string(r),
              draw.Int(0, 4) == 0 ? 0.0 : draw.Real(0, 500),
              value(50),
              value(100),
              value(80),
              value(900)};
    rig.SetRow(r, food, draw.Int(0, 5) == 0 ? 0 : std::trunc(draw.Real(0, 3000)));
  }
  rig.ratio = draw.Int(0, 5) == 0 ? 0.0 : draw.Real(1, 5);
  rig.SetAllowance(value(40), value(120), value(40), value(900));
}

}  // namespace dietorix::test
