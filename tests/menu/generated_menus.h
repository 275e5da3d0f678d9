#pragma once
// Menus of real foods with allowances a diet plan could give, drawn from fixed seeds, as the
// balancing tests and the balance benchmark both use them: the tests check on them what the
// benchmark times.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <vector>

#include "domain/records.h"
#include "menu/menu_arithmetic.h"

namespace dietorix::generated {

struct Food {
  const char* name;
  double serving, protein, fat, carb, calories;
};

// Typical label values per serving.
inline constexpr Food kFoods[] = {
    {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340},
    {"Butter", 10, 0.1, 8.1, 0.0, 72},
    {"Cream cheese", 30, 1.8, 10.3, 1.2, 102},
    {"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121},
    {"Sour cream", 30, 0.7, 5.8, 1.4, 59},
    {"Whole milk", 100, 3.3, 3.3, 4.8, 61},
    {"Egg", 50, 6.3, 5.0, 0.4, 72},
    {"Bacon cooked", 10, 3.7, 4.2, 0.1, 54},
    {"Pork sausage", 100, 19.4, 27.3, 1.4, 325},
    {"Ground beef 80/20", 100, 25.9, 17.4, 0.0, 270},
    {"Chicken breast", 100, 31.0, 3.6, 0.0, 165},
    {"Salmon raw", 100, 20.4, 13.4, 0.0, 208},
    {"Tuna in oil", 100, 29.1, 8.2, 0.0, 198},
    {"Apple with skin", 100, 0.3, 0.2, 13.8, 52},
    {"Strawberries", 100, 0.7, 0.3, 7.7, 32},
    {"Blueberries", 100, 0.7, 0.3, 14.5, 57},
    {"Avocado", 100, 2.0, 14.7, 8.5, 160},
    {"Broccoli raw", 100, 2.8, 0.4, 6.6, 34},
    {"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14},
    {"Cucumber", 100, 0.7, 0.1, 3.6, 15},
    {"Green beans", 100, 1.8, 0.2, 7.0, 31},
    {"Cauliflower", 100, 1.9, 0.3, 5.0, 25},
    {"Spinach", 100, 2.9, 0.4, 3.6, 23},
    {"Tomato", 100, 0.9, 0.2, 3.9, 18},
    {"Mayonnaise", 15, 0.1, 10.0, 0.1, 94},
    {"Olive oil", 10, 0.0, 10.0, 0.0, 88},
    {"Coconut oil", 10, 0.0, 10.0, 0.0, 86},
    {"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215},
    {"Peanut butter", 15, 3.8, 7.5, 3.0, 88},
};
inline constexpr int kFoodCount = static_cast<int>(std::size(kFoods));

// The foods of a menu (indexes into kFoods, rows 1..) and what its allowance is made from.
struct MenuCase {
  std::vector<int> foods;
  double ratio, calories, proteinShare;
};

// Draws that do not depend on the standard library's distributions.
struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  double Real(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
};

// A diet plan's meal: two to six different foods, ratio 1 to 5 in half steps, 250 to 600 kcal.
inline MenuCase RealisticMenu(Draw& draw) {
  MenuCase m;
  const int count = draw.Int(2, 6);
  while (static_cast<int>(m.foods.size()) < count) {
    const int food = draw.Int(0, kFoodCount - 1);
    if (std::find(m.foods.begin(), m.foods.end(), food) == m.foods.end()) m.foods.push_back(food);
  }
  m.ratio = draw.Int(2, 10) * 0.5;
  m.calories = draw.Real(250, 600);
  m.proteinShare = draw.Real(0.3, 0.9);
  return m;
}

// The slowest family known for the drivers: low-calorie vegetables carrying the carbohydrate next
// to pure fats, whose scaling to the calories keeps giving the vegetables hundreds of grams for
// the drivers to walk down.
inline MenuCase SlowMenu(Draw& draw) {
  static constexpr int kVegetables[] = {18, 19, 22, 23};  // lettuce, cucumber, spinach, tomato
  static constexpr int kFats[] = {25, 26, 1, 0};          // olive oil, coconut oil, butter, cream
  MenuCase m;
  const int greens = draw.Int(1, 4);
  for (int g = 0; g < greens; ++g) m.foods.push_back(kVegetables[g]);
  const int fats = std::min(draw.Int(1, 6 - greens), 4);
  for (int f = 0; f < fats; ++f) m.foods.push_back(kFats[f]);
  m.ratio = draw.Int(2, 10) * 0.5;
  m.calories = draw.Real(250, 600);
  m.proteinShare = draw.Real(0.3, 0.95);
  return m;
}

// `count` draws of `make` from one seed, in order.
template <class Make>
auto DrawMany(std::uint32_t seed, int count, Make make) {
  Draw draw(seed);
  std::vector<decltype(make(draw))> v;
  v.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) v.push_back(make(draw));
  return v;
}

// The benchmark's set: 1,000 realistic menus.
inline const std::vector<MenuCase>& BenchMenus() {
  static const std::vector<MenuCase> kMenus = DrawMany(20261222, 1000, RealisticMenu);
  return kMenus;
}

struct LoadedMenu {
  Menu menu;
  MealAllowance allowance;
  double ratio = 0;
};

// Row `row` (0..5) holds one serving of the food, as Food Selections puts it there.
inline void Put(Menu& menu, int row, const Food& f) {
  MenuRow& r = menu.rows[row];
  r.label = {f.name, f.serving, f.protein, f.fat, f.carb, f.calories};
  r.grams = f.serving;
  r.protein = f.protein;
  r.fat = f.fat;
  r.carbohydrate = f.carb;
  r.calories = f.calories;
}

// The menu as Food Selections leaves it (every food at one serving, the totals), and the
// allowance of its diet plan.
inline LoadedMenu Load(const MenuCase& m) {
  LoadedMenu out;
  for (std::size_t i = 0; i < m.foods.size(); ++i)
    Put(out.menu, static_cast<int>(i), kFoods[m.foods[i]]);
  UpdateMenuTotals(out.menu);
  const double units = m.calories / (9 * m.ratio + 4);
  out.ratio = m.ratio;
  out.allowance.fat = units * m.ratio;
  out.allowance.protein = units * m.proteinShare;
  out.allowance.carbohydrate = units - out.allowance.protein;
  out.allowance.calories = m.calories;
  return out;
}

}  // namespace dietorix::generated
