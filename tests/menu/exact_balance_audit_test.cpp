// Balance Exactly held against a search of every whole gram by the form's own arithmetic
// (whole_gram_search.h): over generated menus of two and three foods, many with one food close
// to the prescribed ratio on its own (where the cut to hundredths decides whether any grams
// meet), the solver meets every menu that some whole grams meet, started as Food Selections
// leaves the foods. A menu of nuts and greens that the solver once called impossible from two
// of three starting grams is met from each of them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/exact_balance.h"
#include "menu/generated_menus.h"
#include "menu/menu_rig.h"
#include "menu/whole_gram_search.h"

namespace dietorix::test {
namespace {

const Food kArugula{"Arugula", 20, 0.5, 0.1, 0.4, 5};
const Food kPineNuts{"Pine nuts", 15, 2.1, 10.3, 1.4, 101};
const Food kWalnuts{"Walnuts", 30, 4.59, 19.6, 2.1, 196};

std::vector<Food> AuditFoods() {
  std::vector<Food> foods{kArugula, kPineNuts, kWalnuts};
  for (const generated::Food& f : generated::kFoods)
    foods.push_back({f.name, f.serving, f.protein, f.fat, f.carb, f.calories});
  return foods;
}

double OwnRatio(const Food& f) { return f.fat / (f.protein + f.carb); }
double CaloriesPerGram(const Food& f) { return f.calories / f.serving; }

// Two or three foods at one serving each. Near: the prescribed ratio lies within 2.5 % of the
// first food's own, in hundredths as a prescription is typed. At most one food under 1 kcal a
// gram, so that the search of every gram stays short.
MenuRig AuditMenu(generated::Draw& draw, bool near) {
  static const std::vector<Food> kAll = AuditFoods();
  auto pick = [&] { return kAll[draw.Int(0, static_cast<int>(kAll.size()) - 1)]; };
  std::vector<Food> foods;
  if (near) {
    Food first = pick();
    while (OwnRatio(first) < 1 || OwnRatio(first) > 5) first = pick();
    foods.push_back(first);
  }
  const int count = draw.Int(2, 3);
  while (static_cast<int>(foods.size()) < count) {
    const Food f = pick();
    bool clash = false;
    for (const Food& g : foods)
      clash = clash || g.name == f.name ||
              (CaloriesPerGram(g) < 1 && CaloriesPerGram(f) < 1 && count == 3);
    if (!clash) foods.push_back(f);
  }
  MenuRig rig;
  for (std::size_t i = 0; i < foods.size(); ++i)
    rig.SetRow(static_cast<int>(i) + 1, foods[i], foods[i].serving);
  UpdateMenuTotals(rig.menu);
  rig.ratio = near ? std::round(OwnRatio(foods[0]) * (1 + draw.Real(-0.025, 0.025)) * 100) / 100
                   : draw.Int(2, 10) * 0.5;
  const double calories = draw.Real(250, 600);
  const double units = calories / (9 * rig.ratio + 4);
  const double protein = units * draw.Real(0.3, 0.9);
  rig.SetAllowance(protein, units * rig.ratio, units - protein, calories);
  return rig;
}

std::string Describe(const MenuRig& rig) {
  std::string s;
  for (const MenuRow& row : rig.menu.rows)
    if (!row.empty()) s += row.label.name + ", ";
  return s + "ratio " + std::to_string(rig.ratio) + ", " + std::to_string(rig.allowance.calories) +
         " kcal";
}

void ExpectMetByTheRowArithmetic(const MenuRig& rig, const ExactBalanceResult& result,
                                 const std::string& where) {
  Menu applied = rig.menu;
  ApplyExactGrams(applied, result.grams);
  EXPECT_TRUE(MeetsPrescription(applied, rig.allowance, rig.ratio)) << where;
}

TEST(ExactBalanceAudit, MeetsEveryMenuThatSomeWholeGramsMeet) {
  generated::Draw draw(20261225);
  const int menus = 400;
  int feasible = 0, nearFeasible = 0;
  for (int i = 0; i < menus; ++i) {
    const bool near = i % 2 == 0;
    const MenuRig rig = AuditMenu(draw, near);
    const std::string where = "menu " + std::to_string(i) + ": " + Describe(rig);
    const WholeGrams whole = FindWholeGrams(rig.menu, rig.allowance, rig.ratio);
    const ExactBalanceResult result = SolveExactBalance(rig.menu, rig.allowance, rig.ratio);
    if (whole.found) {
      ++feasible;
      nearFeasible += near;
      EXPECT_TRUE(result.Met()) << where << ": " << result.reason << " Yet " << whole.grams[0]
                                << "/" << whole.grams[1] << "/" << whole.grams[2] << " g meet.";
    } else {
      EXPECT_FALSE(result.Met()) << where;
      EXPECT_NE(result.outcome, ExactOutcome::TimedOut) << where;
    }
    if (result.Met()) ExpectMetByTheRowArithmetic(rig, result, where);
  }
  // Both kinds among the menus, and near ones among the feasible: otherwise the audit would
  // prove little.
  EXPECT_GT(feasible, menus / 4);
  EXPECT_LT(feasible, menus * 9 / 10);
  EXPECT_GT(nearFeasible, menus / 10);
}

TEST(ExactBalanceAudit, NutsAndGreensAtThreeToOneAreMetFromEveryStart) {
  MenuRig rig;
  rig.ratio = 3;
  rig.SetAllowance(6.33, 38.71, 6.57, 400.01);
  const Food foods[] = {kArugula, kPineNuts, kWalnuts};
  auto startAt = [&](auto grams) {
    MenuRig start = rig;
    for (int i = 0; i < 3; ++i) start.SetRow(i + 1, foods[i], grams(foods[i]));
    UpdateMenuTotals(start.menu);
    return start;
  };
  MenuRig chosen = startAt([](const Food& f) { return f.serving; });
  chosen.ScaleAndBalance();  // what Food Selections leaves
  const MenuRig starts[] = {startAt([](const Food&) { return 1.0; }),
                            startAt([](const Food& f) { return f.serving; }), chosen};
  ASSERT_TRUE(FindWholeGrams(starts[0].menu, rig.allowance, rig.ratio).found);
  for (const MenuRig& start : starts) {
    const std::string where = "from " + std::to_string(start.menu.rows[0].grams) + "/" +
                              std::to_string(start.menu.rows[1].grams) + "/" +
                              std::to_string(start.menu.rows[2].grams) + " g";
    const ExactBalanceResult result = SolveExactBalance(start.menu, rig.allowance, rig.ratio);
    ASSERT_TRUE(result.Met()) << where << ": " << result.reason;
    ExpectMetByTheRowArithmetic(start, result, where);
  }
}

}  // namespace
}  // namespace dietorix::test
