#pragma once
// 1,000 generated menus a dietitian would compose: a fat source, a protein source and a
// carbohydrate source, sometimes a second fat, 2 to 6 foods in all, ratios 2 to 4.5 in half
// steps, 250 to 600 kcal per meal. Every menu starts as Food Selections leaves it, each food at
// one serving. Balance Exactly's benchmark times them; the sameness test holds its grams on them.

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "domain/records.h"
#include "menu/menu_arithmetic.h"

namespace dietorix::dietitian {

struct Food {
  const char* name;
  double serving, protein, fat, carb, calories;
};

// Typical label values per serving.
inline const Food kFats[] = {
    {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340}, {"Butter", 10, 0.1, 8.1, 0.0, 72},
    {"Cream cheese", 30, 1.8, 10.3, 1.2, 102},     {"Mayonnaise", 15, 0.1, 10.0, 0.1, 94},
    {"Olive oil", 10, 0.0, 10.0, 0.0, 88},         {"Coconut oil", 10, 0.0, 10.0, 0.0, 86},
    {"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215},   {"Sour cream", 30, 0.7, 5.8, 1.4, 59},
    {"Avocado", 100, 2.0, 14.7, 8.5, 160},
};
inline const Food kProteins[] = {
    {"Egg", 50, 6.3, 5.0, 0.4, 72},
    {"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121},
    {"Bacon cooked", 10, 3.7, 4.2, 0.1, 54},
    {"Pork sausage", 100, 19.4, 27.3, 1.4, 325},
    {"Ground beef 80/20", 100, 25.9, 17.4, 0.0, 270},
    {"Chicken breast", 100, 31.0, 3.6, 0.0, 165},
    {"Salmon raw", 100, 20.4, 13.4, 0.0, 208},
    {"Tuna in oil", 100, 29.1, 8.2, 0.0, 198},
    {"Peanut butter", 15, 3.8, 7.5, 3.0, 88},
};
inline const Food kCarbs[] = {
    {"Apple with skin", 100, 0.3, 0.2, 13.8, 52}, {"Strawberries", 100, 0.7, 0.3, 7.7, 32},
    {"Blueberries", 100, 0.7, 0.3, 14.5, 57},     {"Broccoli raw", 100, 2.8, 0.4, 6.6, 34},
    {"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14},  {"Cucumber", 100, 0.7, 0.1, 3.6, 15},
    {"Green beans", 100, 1.8, 0.2, 7.0, 31},      {"Cauliflower", 100, 1.9, 0.3, 5.0, 25},
    {"Spinach", 100, 2.9, 0.4, 3.6, 23},          {"Tomato", 100, 0.9, 0.2, 3.9, 18},
    {"Whole milk", 100, 3.3, 3.3, 4.8, 61},
};

// Draws that do not depend on the standard library's distributions.
struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  double Real(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
  template <std::size_t N>
  const Food& From(const Food (&foods)[N]) {
    return foods[Int(0, static_cast<int>(N) - 1)];
  }
};

struct Case {
  Menu menu;
  MealAllowance allowance;
  double ratio = 0;
};

inline void Put(Menu& menu, int row, const Food& f) {
  MenuRow& r = menu.rows[row];
  r.label = {f.name, f.serving, f.protein, f.fat, f.carb, f.calories};
  r.grams = f.serving;
  r.protein = f.protein;
  r.fat = f.fat;
  r.carbohydrate = f.carb;
  r.calories = f.calories;
}

inline Case Generate(Draw& draw) {
  Case c;
  const int count = draw.Int(2, 6);
  std::vector<const Food*> foods{&draw.From(kFats)};
  if (count == 2)
    foods.push_back(draw.Int(0, 1) ? &draw.From(kProteins) : &draw.From(kCarbs));
  else
    foods.insert(foods.end(), {&draw.From(kProteins), &draw.From(kCarbs)});
  while (static_cast<int>(foods.size()) < count) {
    const int kind = draw.Int(0, 3);  // half of the extra foods are a second fat
    const Food& f = kind < 2    ? draw.From(kFats)
                    : kind == 2 ? draw.From(kProteins)
                                : draw.From(kCarbs);
    if (std::none_of(foods.begin(), foods.end(), [&](const Food* g) { return g == &f; }))
      foods.push_back(&f);
  }
  for (std::size_t i = 0; i < foods.size(); ++i) Put(c.menu, static_cast<int>(i), *foods[i]);
  UpdateMenuTotals(c.menu);
  c.ratio = draw.Int(4, 9) * 0.5;
  const double calories = draw.Real(250, 600);
  const double units = calories / (9 * c.ratio + 4);
  const double protein = units * draw.Real(0.3, 0.9);
  c.allowance = {protein, units * c.ratio, units - protein, calories};
  return c;
}

inline const std::vector<Case>& Cases() {
  static const std::vector<Case> kCases = [] {
    Draw draw(20261224);
    std::vector<Case> v;
    v.reserve(1000);
    for (int i = 0; i < 1000; ++i) v.push_back(Generate(draw));
    return v;
  }();
  return kCases;
}

}  // namespace dietorix::dietitian
