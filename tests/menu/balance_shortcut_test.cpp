// The pass loop skips the passes that repeat an earlier state and holds the drivers to a cycle
// budget. Neither may change a result: on generated menus every gram, value, total, the ratio
// and the passes left equal those of the plain loop that runs every pass. Menus of absurd values
// end within the budget, as the last complete pass left them.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "document/menu_record.h"
#include "menu/generated_menus.h"
#include "menu/hostile_menus.h"
#include "menu/menu_rig.h"
#include "menu/plain_balance_loop.h"

namespace dietorix::test {
namespace {

// Every double the balancing writes, as bits: 0.0 and -0.0 differ here.
std::vector<std::uint64_t> Bits(const Menu& m) {
  std::vector<std::uint64_t> bits;
  for (double v : MenuNumbers(m)) bits.push_back(std::bit_cast<std::uint64_t>(v));
  return bits;
}

struct Compared {
  BalanceOutcome outcome;
  bool repeated = false;  // the loop ended on a state it had seen (fewer passes run than used)
};

// Balances the menu (scaled first, as Recalculate Balance does) and the same menu with the plain
// loop; a balancing that spent its budget is compared with the plain loop stopped after the
// passes that were complete.
Compared CompareWithPlainLoop(const Menu& start, const MealAllowance& a, double ratio,
                              const std::string& where) {
  Menu fast = start, plain = start;
  ScaleMenuToCalories(fast, a);
  ScaleMenuToCalories(plain, a);
  Compared c;
  c.outcome = BalanceMenuWithOutcome(fast, a, ratio);
  const int passes = c.outcome.budgetSpent ? c.outcome.passesRun : kPassBudget;
  const std::int16_t plainLeft = PlainBalanceLoop(plain, a, ratio, passes);
  EXPECT_EQ(c.outcome.passesLeft, plainLeft) << where;
  EXPECT_EQ(Bits(fast), Bits(plain)) << where;
  EXPECT_LE(c.outcome.driverCycles, kCyclesPerBalance) << where;
  EXPECT_LE(c.outcome.longestDriverCall, kCyclesPerDriverCall) << where;
  c.repeated = c.outcome.passesRun < kPassBudget - c.outcome.passesLeft;
  return c;
}

TEST(BalanceShortcut, EqualsThePlainLoopOnTheBenchmarkMenus) {
  int repeated = 0;
  const auto& menus = generated::BenchMenus();
  for (std::size_t i = 0; i < menus.size(); ++i) {
    const generated::LoadedMenu m = generated::Load(menus[i]);
    const Compared c =
        CompareWithPlainLoop(m.menu, m.allowance, m.ratio, "menu " + std::to_string(i));
    EXPECT_FALSE(c.outcome.budgetSpent) << "menu " << i;
    repeated += c.repeated;
  }
  // Most of these menus never come within the tolerance and go round the same states.
  EXPECT_GT(repeated, 500);
}

TEST(BalanceShortcut, EqualsThePlainLoopOnTheSlowestFamily) {
  generated::Draw draw(4);
  for (int i = 0; i < 60; ++i) {
    const generated::LoadedMenu m = generated::Load(generated::SlowMenu(draw));
    const Compared c =
        CompareWithPlainLoop(m.menu, m.allowance, m.ratio, "menu " + std::to_string(i));
    EXPECT_FALSE(c.outcome.budgetSpent) << "menu " << i;
  }
}

// Labels and grams well outside any diet: zero values, servings below one gram, grams in the
// thousands; some of these spend the budget.
TEST(BalanceShortcut, EqualsThePlainLoopOnWildMenus) {
  generated::Draw draw(7);
  int spent = 0;
  for (int i = 0; i < 150; ++i) {
    MenuRig rig;
    WildMenu(rig, draw, 2);
    UpdateMenuTotals(rig.menu);
    const Compared c =
        CompareWithPlainLoop(rig.menu, rig.allowance, rig.ratio, "menu " + std::to_string(i));
    spent += c.outcome.budgetSpent;
    EXPECT_TRUE(AllFinite(rig.menu)) << "menu " << i;
  }
  EXPECT_GT(spent, 0);
}

class HostileMenu : public ::testing::TestWithParam<generated::Hostile> {};

TEST_P(HostileMenu, EndsWithinTheBudgetAsTheLastCompletePassLeftIt) {
  const generated::Hostile& h = GetParam();
  Menu menu;
  RecordGrams grams{};
  DecodeMenuRecord(h.record, menu, grams);
  ASSERT_FALSE(menu.rows[1].empty());
  const Compared c = CompareWithPlainLoop(menu, h.allowance, h.ratio, h.what);
  EXPECT_EQ(c.outcome.budgetSpent, h.spent);
  if (h.spent) {
    EXPECT_EQ(c.outcome.passesRun, h.passesRun);
    EXPECT_EQ(c.outcome.passesLeft, kPassBudget - h.passesRun);
  }
}

INSTANTIATE_TEST_SUITE_P(Records, HostileMenu, ::testing::ValuesIn(generated::kHostile),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(BalanceShortcut, BudgetSpentTextNamesAFoodWithoutCalories) {
  MenuRig rig;
  rig.SetRow(1, {"Lard", 1, 0.5, 3, 0.2, 0}, 5);
  rig.SetRow(2, {"Egg", 50, 6.3, 5, 0.4, 72}, 50);
  EXPECT_EQ(BudgetSpentText(rig.menu), "The menu could not be balanced: a food has no calories.");
  rig.SetRow(1, {"Lard", 1, 0.5, 3, 0.2, 9}, 5);
  EXPECT_EQ(BudgetSpentText(rig.menu),
            "The menu could not be balanced: check the grams and the label values of its foods.");
}

}  // namespace
}  // namespace dietorix::test
