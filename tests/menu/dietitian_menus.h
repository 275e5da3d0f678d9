#pragma once
// 1,000 generated menus a dietitian would compose: a fat source, a protein source and a
// carbohydrate source, sometimes a second fat, 2 to 6 foods in all, ratios 2 to 4.5 in half
// steps, 250 to 600 kcal per meal. Every menu starts as Food Selections leaves it, each food at
// one serving. Balance Exactly's benchmark times them; the sameness test holds its grams on them.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "domain/records.h"
#include "menu/generated_menus.h"
#include "menu/menu_arithmetic.h"

namespace dietorix::dietitian {

using generated::Draw;
using generated::Food;
using generated::Put;
using Case = generated::LoadedMenu;

// The foods of the balancing tests (generated::kFoods) by what a dietitian takes them for.
inline const int kFats[] = {0, 1, 2, 24, 25, 26, 27, 4, 16};
inline const int kProteins[] = {6, 3, 7, 8, 9, 10, 11, 12, 28};
inline const int kCarbs[] = {13, 14, 15, 17, 18, 19, 20, 21, 22, 23, 5};

template <std::size_t N>
const Food& From(Draw& draw, const int (&foods)[N]) {
  return generated::kFoods[foods[draw.Int(0, static_cast<int>(N) - 1)]];
}

inline Case Generate(Draw& draw) {
  Case c;
  const int count = draw.Int(2, 6);
  std::vector<const Food*> foods{&From(draw, kFats)};
  if (count == 2)
    foods.push_back(draw.Int(0, 1) ? &From(draw, kProteins) : &From(draw, kCarbs));
  else
    foods.insert(foods.end(), {&From(draw, kProteins), &From(draw, kCarbs)});
  while (static_cast<int>(foods.size()) < count) {
    const int kind = draw.Int(0, 3);  // half of the extra foods are a second fat
    const Food& f = kind < 2    ? From(draw, kFats)
                    : kind == 2 ? From(draw, kProteins)
                                : From(draw, kCarbs);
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
  static const std::vector<Case> kCases = generated::DrawMany(20261224, 1000, Generate);
  return kCases;
}

}  // namespace dietorix::dietitian
