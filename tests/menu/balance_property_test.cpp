// Balancing over many generated menus: it always returns, keeps every food at 1 g or more,
// never produces NaN or infinity, and gives the same result from the same state.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "menu/menu_rig.h"

namespace dietorix::test {
namespace {

// Draws menus from fixed seeds, runs each through ScaleAndBalance and checks what is left in the
// rig. One Draw serves a whole test, so every menu depends on all the draws before it: adding,
// removing or reordering a draw changes the menus that follow. The realistic menus take their
// foods from this table, and the wild ones come from WildMenu.
const Food kFoods[] = {
    {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340},
    {"Butter", 10, 0.1, 8.1, 0.0, 72},
    {"Cream cheese", 30, 1.8, 10.3, 1.2, 102},
    {"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121},
    {"Egg", 50, 6.3, 5.0, 0.4, 72},
    {"Bacon cooked", 10, 3.7, 4.2, 0.1, 54},
    {"Salmon raw", 100, 20.4, 13.4, 0.0, 208},
    {"Chicken breast", 100, 31.0, 3.6, 0.0, 165},
    {"Apple with skin", 100, 0.3, 0.2, 13.8, 52},
    {"Strawberries", 100, 0.7, 0.3, 7.7, 32},
    {"Avocado", 100, 2.0, 14.7, 8.5, 160},
    {"Broccoli raw", 100, 2.8, 0.4, 6.6, 34},
    {"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14},
    {"Mayonnaise", 15, 0.1, 10.0, 0.1, 94},
    {"Olive oil", 10, 0.0, 10.0, 0.0, 88},
    {"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215},
};

// Uniform draws that do not depend on the standard library's distributions.
struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  // The engine gives 0 to 4294967295, so the fraction stays below 1.
  double Real(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
  // Both ends are included: Int(2, 6) adds a remainder of 0 to 4 to 2. hi must not be below lo.
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
};

// A menu as Food Selections leaves it, with an allowance a diet plan could give.
void RealisticMenu(MenuRig& rig, Draw& draw) {
  const int foods = draw.Int(2, 6);
  for (int r = 1; r <= foods; ++r) {
    // The same food may be drawn for several rows.
    const Food& food = kFoods[draw.Int(0, std::size(kFoods) - 1)];
    rig.SetRow(r, food, food.serving);
  }
  const double ratio = draw.Int(2, 10) * 0.5;  // 1.0 .. 5.0
  const double calories = draw.Real(250, 600);
  // Fat gives 9 kcal a gram, protein and carbohydrate 4. At ratio 4 and 400 kcal, units is 400 /
  // 40 = 10: 40 g fat and 10 g protein and carbohydrate together.
  const double units = calories / (9 * ratio + 4);
  // At most nine tenths of the units, so some carbohydrate is left.
  const double protein = units * draw.Real(0.3, 0.9);
  rig.ratio = ratio;
  rig.SetAllowance(protein, units * ratio, units - protein, calories);
}

void CheckBalanced(const MenuRig& rig, const std::string& where) {
  // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
  ASSERT_TRUE(AllFinite(rig.menu)) << where;
  EXPECT_GE(rig.passes, 0) << where;
  EXPECT_LE(rig.passes, 100) << where;
}

TEST(BalanceProperty, RealisticMenusStayWholeAndFinite) {
  Draw draw(20261222);
  for (int i = 0; i < 400; ++i) {
    MenuRig rig;
    RealisticMenu(rig, draw);
    UpdateMenuTotals(rig.menu);
    rig.ScaleAndBalance();
    const std::string where = "menu " + std::to_string(i);
    CheckBalanced(rig, where);
    for (int r = 0; r < kRows; ++r) {
      const MenuRow& row = rig.menu.rows[r];
      if (row.empty()) continue;
      EXPECT_GE(row.grams, 1.0) << where << " row " << r + 1;
      EXPECT_EQ(row.grams, std::trunc(row.grams)) << where;
    }
  }
}

TEST(BalanceProperty, WildMenusAlwaysReturnFinite) {
  Draw draw(7);
  for (int i = 0; i < 200; ++i) {
    MenuRig rig;
    WildMenu(rig, draw, 1);
    UpdateMenuTotals(rig.menu);
    // Taken before balancing, which overwrites the grams.
    const RowValues startGrams = GramsOf(rig.menu);
    rig.ScaleAndBalance();
    const std::string where = "menu " + std::to_string(i);
    CheckBalanced(rig, where);
    if (rig.menu.rows[1].empty()) continue;  // never scaled
    for (int r = 0; r < kRows; ++r)
      if (!rig.menu.rows[r].empty() && startGrams[r] > 0) {
        EXPECT_GE(rig.menu.rows[r].grams, 1.0) << where << " row " << r + 1;
      }
  }
}

TEST(BalanceProperty, RecalculatingABalancedMenuIsDeterministic) {
  Draw draw(99);
  for (int i = 0; i < 100; ++i) {
    MenuRig first;
    RealisticMenu(first, draw);
    UpdateMenuTotals(first.menu);
    first.ScaleAndBalance();
    // Copied after the first balancing, so both rigs enter the second one with equal state.
    MenuRig second = first;

    first.ScaleAndBalance();
    second.ScaleAndBalance();
    EXPECT_EQ(MenuNumbers(first.menu), MenuNumbers(second.menu)) << "menu " << i;
    EXPECT_EQ(first.passes, second.passes) << "menu " << i;
  }
}

}  // namespace
}  // namespace dietorix::test
