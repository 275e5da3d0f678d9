// Exchanges on the model: over generated menus every exchange offered meets the ratio and the
// calories when the menu is recomputed row by row, moves no other food by more than the few
// grams allowed, and, on small menus, moves no more grams than a search of every gram needs;
// a food that cannot be weighed or the menu cannot take is not offered.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "menu/exact_balance.h"
#include "menu/exchange_search.h"
#include "menu/generated_menus.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"

namespace dietorix {
namespace {

using generated::kFoodCount;
using generated::kFoods;

FoodLabel LabelOf(const generated::Food& f) {
  return {f.name, f.serving, f.protein, f.fat, f.carb, f.calories};
}

// The menu built anew from the exchange: the food on its row at one serving as the dialog puts
// it there, then every grams typed in as the user would, row by row.
Menu Recomputed(const Menu& menu, int row, const Exchange& exchange) {
  Menu m = menu;
  SetRowFromFood(m.rows[row], exchange.food);
  for (int r = 0; r < kRows; ++r) {
    if (m.rows[r].empty()) continue;
    m.rows[r].grams = exchange.grams[r];
    RecalculateRow(m.rows[r]);
  }
  UpdateMenuTotals(m);
  return m;
}

bool WithinTolerance(double target, double value) {
  return std::fabs(value - target) <= kBalanceTolerance * target;
}

// Generated menus balanced exactly, as a dietitian would hand them to a family.
std::vector<generated::LoadedMenu> BalancedMenus(unsigned seed, int count) {
  generated::Draw draw(seed);
  std::vector<generated::LoadedMenu> menus;
  while (static_cast<int>(menus.size()) < count) {
    generated::LoadedMenu m = generated::Load(generated::RealisticMenu(draw));
    const ExactBalanceResult exact = SolveExactBalance(m.menu, m.allowance, m.ratio);
    if (!exact.Met()) continue;
    ApplyExactGrams(m.menu, exact.grams);
    menus.push_back(m);
  }
  return menus;
}

bool Holds(const Menu& menu, const char* name) {
  for (const MenuRow& r : menu.rows)
    if (r.label.name == name) return true;
  return false;
}

TEST(ExchangeSearch, EveryExchangeOfferedMeetsThePrescriptionRowByRow) {
  int offered = 0, lookedAt = 0;
  for (const generated::LoadedMenu& m : BalancedMenus(20261226, 25)) {
    for (int row = 0; row < kRows; ++row) {
      if (m.menu.rows[row].empty()) continue;
      for (int f = 0; f < kFoodCount; ++f) {
        if (Holds(m.menu, kFoods[f].name)) continue;
        ++lookedAt;
        const std::optional<Exchange> ex =
            FindExchange(m.menu, row, LabelOf(kFoods[f]), m.allowance, m.ratio);
        if (!ex) continue;
        ++offered;
        SCOPED_TRACE(testing::Message() << kFoods[f].name << " on row " << row + 1);
        const Menu after = Recomputed(m.menu, row, *ex);
        EXPECT_EQ(after.rows[row].label.name, kFoods[f].name);
        EXPECT_TRUE(WithinTolerance(m.ratio, after.actualRatio)) << after.actualRatio;
        EXPECT_TRUE(WithinTolerance(m.allowance.calories, after.totalCalories))
            << after.totalCalories;
        EXPECT_EQ(ex->protein, after.totalProtein);
        EXPECT_GE(after.rows[row].calories, m.menu.rows[row].calories / 2);
        double moved = 0;
        for (int r = 0; r < kRows; ++r) {
          const double g = ex->grams[r];
          EXPECT_EQ(g, std::trunc(g));
          if (r == row || m.menu.rows[r].empty()) continue;
          const double d = std::fabs(g - m.menu.rows[r].grams);
          EXPECT_LE(d, kExchangeMostMoved);
          EXPECT_GE(g, 1);
          moved += d;
        }
        EXPECT_GE(ex->grams[row], 1);
        EXPECT_EQ(ex->moved, moved);
      }
    }
  }
  // The property must not hold by offering nothing.
  EXPECT_GT(offered, lookedAt / 4) << offered << " of " << lookedAt;
}

// Every whole gram of the new food and every move of the two other foods, by the row arithmetic:
// the fewest grams moved at which the menu meets the prescription.
std::optional<double> FewestMovedBySearch(const Menu& menu, int row, const FoodLabel& food,
                                          const MealAllowance& a, double ratio) {
  std::vector<int> others;
  for (int r = 0; r < kRows; ++r)
    if (r != row && !menu.rows[r].empty()) others.push_back(r);
  std::optional<double> fewest;
  const int k = kExchangeMostMoved;
  for (int d0 = -k; d0 <= k; ++d0)
    for (int d1 = -k; d1 <= k; ++d1) {
      const double moved = std::abs(d0) + std::abs(d1);
      if (fewest && moved >= *fewest) continue;
      Exchange ex;
      ex.food = food;
      ex.grams[others[0]] = menu.rows[others[0]].grams + d0;
      ex.grams[others[1]] = menu.rows[others[1]].grams + d1;
      if (ex.grams[others[0]] < 1 || ex.grams[others[1]] < 1) continue;
      const double most = std::floor(a.calories * 1.03 / (food.calories / food.servingGrams)) + 2;
      for (double g = 1; g <= most; ++g) {
        ex.grams[row] = g;
        const Menu m = WithExchange(menu, row, ex);
        if (m.rows[row].calories < menu.rows[row].calories / 2) continue;
        if (WithinTolerance(ratio, m.actualRatio) && WithinTolerance(a.calories, m.totalCalories)) {
          fewest = moved;
          break;
        }
      }
    }
  return fewest;
}

TEST(ExchangeSearch, MovesNoMoreGramsThanASearchOfEveryGramNeeds) {
  generated::Draw draw(31);
  int menus = 0, agreed = 0;
  while (menus < 8) {
    generated::MenuCase c = generated::RealisticMenu(draw);
    if (c.foods.size() != 3) continue;
    generated::LoadedMenu m = generated::Load(c);
    const ExactBalanceResult exact = SolveExactBalance(m.menu, m.allowance, m.ratio);
    if (!exact.Met()) continue;
    ApplyExactGrams(m.menu, exact.grams);
    ++menus;
    const int row = draw.Int(0, 2);
    for (int f = 0; f < kFoodCount; f += 3) {
      if (Holds(m.menu, kFoods[f].name)) continue;
      const FoodLabel food = LabelOf(kFoods[f]);
      SCOPED_TRACE(testing::Message() << kFoods[f].name << " on row " << row + 1);
      const std::optional<Exchange> ex = FindExchange(m.menu, row, food, m.allowance, m.ratio);
      const std::optional<double> fewest =
          FewestMovedBySearch(m.menu, row, food, m.allowance, m.ratio);
      ASSERT_EQ(ex.has_value(), fewest.has_value());
      if (ex) {
        EXPECT_EQ(ex->moved, *fewest);
      }
      agreed += ex.has_value();
    }
  }
  EXPECT_GT(agreed, 0);
}

TEST(ExchangeSearch, OffersNothingItCannotWeighOrTheMenuCannotTake) {
  generated::LoadedMenu m = BalancedMenus(5, 1).front();
  const FoodLabel broccoli = LabelOf(kFoods[17]);
  struct Case {
    const char* what;
    int row;
    FoodLabel food;
    double ratio;
  };
  const Case cases[] = {
      {"an empty row", 5, broccoli, m.ratio},
      {"a row beyond the menu", 6, broccoli, m.ratio},
      {"no serving size", 0, {"Loose", 0, 1, 1, 1, 10}, m.ratio},
      {"no calories", 0, {"Water", 100, 0, 0, 0, 0}, m.ratio},
      {"a negative figure", 0, {"Odd", 100, -1, 5, 1, 40}, m.ratio},
      {"no ratio", 0, broccoli, 0},
  };
  for (const Case& c : cases) {
    Menu menu = m.menu;
    if (c.row == 5) menu.rows[5] = MenuRow{};
    EXPECT_FALSE(FindExchange(menu, c.row, c.food, m.allowance, c.ratio)) << c.what;
  }
  // Pure protein cannot stand in for the menu's main fat with a few grams' moves.
  int fattest = 0;
  for (int r = 0; r < kRows; ++r)
    if (m.menu.rows[r].fat > m.menu.rows[fattest].fat) fattest = r;
  const FoodLabel eggWhite{"Egg white", 100, 11, 0, 0.7, 52};
  EXPECT_FALSE(FindExchange(m.menu, fattest, eggWhite, m.allowance, m.ratio));
}

TEST(ExchangeSearch, BestComesFirstAndTheSameMenuGivesTheSameGrams) {
  Exchange still, moved, closer;
  still.food.name = "B";
  still.proteinDistance = 3;
  moved = still;
  moved.moved = 1;
  moved.proteinDistance = 0;
  closer = still;
  closer.proteinDistance = 1;
  closer.food.name = "C";
  EXPECT_TRUE(BetterExchange(still, moved));   // fewer grams moved beats closer protein
  EXPECT_TRUE(BetterExchange(closer, still));  // then closer protein beats the name
  EXPECT_FALSE(BetterExchange(still, still));

  const generated::LoadedMenu m = BalancedMenus(9, 1).front();
  for (int f = 0; f < kFoodCount; ++f) {
    const auto a = FindExchange(m.menu, 0, LabelOf(kFoods[f]), m.allowance, m.ratio);
    const auto b = FindExchange(m.menu, 0, LabelOf(kFoods[f]), m.allowance, m.ratio);
    ASSERT_EQ(a.has_value(), b.has_value());
    if (a) {
      EXPECT_EQ(a->grams, b->grams);
    }
  }
}

}  // namespace
}  // namespace dietorix
