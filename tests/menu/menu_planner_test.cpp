/*
 * Runs the planner on requests drawn from a list of liked foods and checks plans, refusals and
 * interrupted searches. ExpectRulesHold is the shared judge of a plan: it rebuilds every planned
 * menu from its grams and labels, tests it against the prescription, then counts foods by day and
 * over all menus against the request's rules. The outcome tells how the run ended as a whole; a
 * single menu that could not be filled is listed in unfilled with its own reason, while the
 * outcome stays Planned.
 */
#include "menu/menu_planner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <string>

#include "menu/exact_balance.h"
#include "menu/menu_arithmetic.h"
#include "menu/week_foods.h"

namespace dietorix {
namespace {

using week::kAllowance;
using week::kRatio;
using week::LikedFoods;
using week::WeekRequest;

std::set<std::string> FoodsOf(const Menu& menu) {
  std::set<std::string> foods;
  for (const MenuRow& row : menu.rows)
    if (!row.empty()) foods.insert(row.label.name);
  return foods;
}

// The menu as reading it back gives it: every row from its grams and label, then the totals.
Menu Recomputed(Menu menu) {
  // Rows come before totals, since the totals add up the row values. The menu is a copy, so the
  // planned one is left as the planner gave it.
  for (MenuRow& row : menu.rows)
    if (!row.empty()) RecalculateRow(row);
  UpdateMenuTotals(menu);
  return menu;
}

// Every promise of a plan, checked on the menus as they would be read back.
void ExpectRulesHold(const PlanRequest& r, const PlanResult& result) {
  // The counts cover the menus in result.planned; menus kept in the document are not added, so a
  // test with kept menus has to check those itself.
  std::map<std::string, int> week;
  std::map<std::pair<int, std::string>, int> perDay;
  std::map<int, std::vector<std::set<std::string>>> days;
  for (const PlannedMenu& planned : result.planned) {
    SCOPED_TRACE("menu " + std::to_string(planned.number));
    const Menu menu = Recomputed(planned.menu);
    EXPECT_EQ(menu.number, planned.number);
    EXPECT_TRUE(MeetsPrescription(menu, r.allowance, r.ratio))
        << "ratio " << menu.actualRatio << ", " << menu.totalCalories << " kcal";
    const std::set<std::string> foods = FoodsOf(menu);
    EXPECT_GE(static_cast<int>(foods.size()), 1);
    EXPECT_LE(static_cast<int>(foods.size()), r.rules.foodsPerMenu);
    // A role is required once a food in the request carries it, and Any asks for nothing. held may
    // contain Any too, which does no harm because the loop below looks up marked roles.
    std::set<FoodRole> marked, held;
    for (const PlanFood& f : r.foods) {
      if (f.role != FoodRole::Any) marked.insert(f.role);
      if (foods.count(f.label.name)) held.insert(f.role);
    }
    for (FoodRole role : marked) {
      EXPECT_TRUE(held.count(role)) << RoleWord(role);
    }
    for (const MenuRow& row : menu.rows) EXPECT_TRUE(row.empty() || row.grams >= 1);
    // Menu numbers start at 1, hence the - 1: with three meals a day, menus 1 to 3 fall on day 0
    // and menu 4 on day 1.
    const int day = (planned.number - 1) / r.mealsPerDay;
    for (const std::string& food : foods) {
      ++week[food];
      ++perDay[{day, food}];
    }
    days[day].push_back(foods);
  }
  for (const auto& [food, count] : week) EXPECT_LE(count, r.rules.perWeek) << food;
  for (const auto& [key, count] : perDay) EXPECT_LE(count, r.rules.perDay) << key.second;
  if (!r.rules.mealsDiffer) return;
  // Sets of names are compared, so two meals with the same foods count as repeats even when grams
  // or row order differ.
  for (const auto& [day, meals] : days)
    for (std::size_t i = 0; i < meals.size(); ++i)
      for (std::size_t j = i + 1; j < meals.size(); ++j)
        EXPECT_NE(meals[i], meals[j]) << "day " << day + 1;
}

TEST(MenuPlanner, PlansAWholeWeekFromTwelveLikedFoodsWithEveryRuleKept) {
  const PlanRequest r = WeekRequest(LikedFoods());
  const PlanResult result = PlanMenus(r);
  ASSERT_EQ(result.outcome, PlanOutcome::Planned) << result.reason;
  // front() is evaluated only when the check fails, and then the list has an element.
  EXPECT_TRUE(result.unfilled.empty()) << result.unfilled.front().reason;
  ASSERT_EQ(result.planned.size(), 21u);
  ExpectRulesHold(r, result);

  // The same request plans the same menus.
  const PlanResult again = PlanMenus(r);
  ASSERT_EQ(again.planned.size(), result.planned.size());
  for (std::size_t i = 0; i < result.planned.size(); ++i)
    for (int row = 0; row < kRows; ++row) {
      EXPECT_EQ(again.planned[i].menu.rows[row].label.name,
                result.planned[i].menu.rows[row].label.name);
      EXPECT_EQ(again.planned[i].menu.rows[row].grams, result.planned[i].menu.rows[row].grams);
    }
}

TEST(MenuPlanner, LooserAndTighterRulesAreKept) {
  struct Case {
    const char* what;
    PlanRules rules;
    int menus;
  };
  // The rules read perDay, perWeek, foodsPerMenu, mealsDiffer: the first case allows a food twice
  // a day and ten times a week, at most three foods a menu, and equal meals on one day.
  const Case cases[] = {
      {"twice a day, meals may repeat", {2, 10, 3, false}, 9},
      {"three foods a menu", {1, 7, 3, true}, 6},
      {"six foods a menu", {3, 21, 6, true}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlanRequest r = WeekRequest(LikedFoods(), c.menus);
    r.rules = c.rules;
    const PlanResult result = PlanMenus(r);
    ASSERT_EQ(result.outcome, PlanOutcome::Planned) << result.reason;
    EXPECT_EQ(static_cast<int>(result.planned.size()), c.menus);
    ExpectRulesHold(r, result);
  }
}

TEST(MenuPlanner, TheKeptMenusOfADayCountTowardsItsRules) {
  PlanRequest r = WeekRequest(LikedFoods());
  // Menu 1 is kept: cream, egg and strawberries, as the family cooks it.
  Menu& kept = r.document[0];
  SetRowFromFood(kept.rows[0], r.foods[0].label);
  SetRowFromFood(kept.rows[1], r.foods[4].label);
  SetRowFromFood(kept.rows[2], r.foods[9].label);
  UpdateMenuTotals(kept);
  // Menu 1 is left out of the menus to fill, so the planner can learn of it from the document
  // alone.
  r.menus = {2, 3};
  const PlanResult result = PlanMenus(r);
  ASSERT_EQ(result.planned.size(), 2u) << result.reason;
  for (const PlannedMenu& planned : result.planned)
    for (const char* food : {"Heavy cream 36%", "Egg", "Strawberries"})
      EXPECT_FALSE(FoodsOf(planned.menu).count(food)) << planned.number << " " << food;
}

TEST(MenuPlanner, MenusThatCannotBeFilledAreListedWithTheReason) {
  // Lean foods alone never reach 4:1.
  PlanRequest lean =
      WeekRequest({week::ToPlanFood(week::kLiked[5]), week::ToPlanFood(week::kLiked[10])}, 3);
  PlanResult result = PlanMenus(lean);
  // Planned here means the search ran to its end; that no menu could be filled shows in unfilled.
  ASSERT_EQ(result.outcome, PlanOutcome::Planned);
  EXPECT_TRUE(result.planned.empty());
  ASSERT_EQ(result.unfilled.size(), 3u);
  EXPECT_EQ(result.unfilled[1].number, 2);
  EXPECT_EQ(result.unfilled[1].reason,
            "These foods cannot meet the prescription in a menu of at most 4 foods.");

  // Three foods, each at most twice a week: three menus at most.
  PlanRequest few =
      WeekRequest({week::ToPlanFood(week::kLiked[0]), week::ToPlanFood(week::kLiked[4]),
                   week::ToPlanFood(week::kLiked[11])},
                  6);
  // A menu with all three foods uses up each one's single place that day, and two such menus its
  // two places a week, so two of the six are filled. mealsDiffer is off to keep that rule from
  // being the cause.
  few.rules = {.perDay = 1, .perWeek = 2, .foodsPerMenu = 4, .mealsDiffer = false};
  result = PlanMenus(few);
  ASSERT_EQ(result.outcome, PlanOutcome::Planned);
  EXPECT_EQ(result.planned.size(), 2u);
  ASSERT_EQ(result.unfilled.size(), 4u);
  EXPECT_EQ(result.unfilled[0].reason,
            "How often a food may appear leaves no foods for this menu.");
  ExpectRulesHold(few, result);
}

TEST(MenuPlanner, RefusesWhatCannotBePlannedAtAll) {
  struct Case {
    const char* what;
    void (*change)(PlanRequest&);
    const char* reason;
  };
  const Case cases[] = {
      {"no allowance", [](PlanRequest& r) { r.allowance = {}; },
       "There is no meal allowance to plan towards: calculate the diet plan first."},
      {"no foods", [](PlanRequest& r) { r.foods.clear(); },
       "Choose the foods the child eats first."},
      {"no menus", [](PlanRequest& r) { r.menus.clear(); }, "There is no menu to fill."},
      {"roles beyond the foods a menu holds", [](PlanRequest& r) { r.rules.foodsPerMenu = 2; },
       "A menu of at most 2 foods cannot hold a food of each role marked."},
      {"a food without a serving", [](PlanRequest& r) { r.foods[3].label.servingGrams = 0; },
       "Mayonnaise has no serving size: its grams cannot be planned."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from a fresh request, so its one change is the sole ground for the refusal
    // and no earlier change carries over.
    PlanRequest r = WeekRequest(LikedFoods(), 3);
    c.change(r);
    const PlanResult result = PlanMenus(r);
    EXPECT_EQ(result.outcome, PlanOutcome::Refused);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_TRUE(result.planned.empty());
  }
}

TEST(MenuPlanner, ACancelOrTheTimeLimitPlansNothing) {
  const PlanRequest r = WeekRequest(LikedFoods());
  std::atomic<bool> cancel{false};
  PlanControl control;
  control.cancel = &cancel;
  control.progress = [&](double share) {
    if (share > 0) cancel = true;  // the user presses Cancel once the search is under way
  };
  PlanResult result = PlanMenus(r, control);
  EXPECT_EQ(result.outcome, PlanOutcome::Cancelled);
  // Menus found before the cancel are not handed out: a caller gets the result of a finished
  // search or no menus.
  EXPECT_TRUE(result.planned.empty());

  PlanControl noTime;
  noTime.timeLimit = std::chrono::milliseconds(0);
  result = PlanMenus(r, noTime);
  EXPECT_EQ(result.outcome, PlanOutcome::TimedOut);
  EXPECT_TRUE(result.planned.empty());
}

}  // namespace
}  // namespace dietorix
