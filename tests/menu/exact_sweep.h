#pragma once
// A large family of generated menus for Balance Exactly, each with the grams it starts from: the
// menus a dietitian composes of the benchmark, the realistic and the slow menus of the
// balancing tests, ratios typed in hundredths, and starts at
// one serving, at 1 g of each food, at grams drawn at random and at what Recalculate Balance
// leaves. What Balance Exactly returns on them, written as exact numbers, is what a faster solver
// must still return, bit for bit.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "domain/records.h"
#include "menu/dietitian_menus.h"
#include "menu/exact_balance.h"
#include "menu/generated_menus.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"

namespace dietorix::sweep {

inline constexpr std::uint32_t kSeed = 20261226;

inline generated::LoadedMenu DietitianMenu(int index) {
  return dietitian::Cases()[static_cast<std::size_t>(index)];
}

// Menu `index` of the family drawn from `seed`: the same index always gives the same menu.
inline generated::LoadedMenu MenuOf(std::uint32_t seed, int index) {
  const std::uint32_t own = seed + static_cast<std::uint32_t>(index) * 7919u;
  generated::Draw draw(own);
  const int kind = draw.Int(0, 9);
  generated::LoadedMenu m;
  if (kind < 4) {
    dietitian::Draw composed(own);
    m = dietitian::Generate(composed);
  } else {
    generated::MenuCase c = kind < 6 ? generated::SlowMenu(draw) : generated::RealisticMenu(draw);
    if (kind == 9) c.ratio = std::round(draw.Real(1.5, 5) * 100) / 100;
    m = generated::Load(c);
  }
  const int start = draw.Int(0, 5);
  if (start == 1 || start == 2) {
    for (MenuRow& row : m.menu.rows)
      if (!row.empty()) {
        row.grams = start == 1 ? 1 : draw.Int(1, 300);
        RecalculateRow(row);
      }
    UpdateMenuTotals(m.menu);
  } else if (start == 3 && !m.menu.rows[1].empty()) {
    ScaleMenuToCalories(m.menu, m.allowance);
    BalanceMenu(m.menu, m.allowance, m.ratio);
  }
  return m;
}

// One line of a solve: the outcome and the six grams as exact hexadecimal numbers.
inline std::string LineOf(const ExactBalanceResult& r) {
  std::string line = std::to_string(static_cast<int>(r.outcome));
  char g[64];
  for (double x : r.grams) {
    std::snprintf(g, sizeof g, " %a", x);
    line += g;
  }
  return line;
}

}  // namespace dietorix::sweep
