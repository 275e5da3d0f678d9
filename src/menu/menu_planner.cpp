/*
 * Turns a plan request into finished menus in alternating stages. PlanMenus checks the request,
 * has BuildModel restate it as per-gram figures, limits and counts, and lets the solver pick foods
 * and grams for the whole set at once. SettleMenu then makes a real menu from each answer and
 * looks for whole grams; a menu that fails feeds its food set back into the same model, and the
 * set is solved again. Sorted menu numbers, model menus, solution grams and settled menus share
 * one index throughout. One deadline and one cancel flag span all stages, and when either stops
 * the plan, menus already settled are discarded.
 */
#include "menu/menu_planner.h"

#include <glpk.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "domain/ansi_text.h"
#include "menu/exact_balance.h"
#include "menu/menu_arithmetic.h"
#include "menu/plan_model.h"

namespace dietorix {

namespace {

using plan::ModelStatus;
using plan::PlanModel;

// The model asks for the ratio and the calories within this share of the prescription, inside
// the tolerance, so that whole grams and the cut to hundredths keep the menu within it.
constexpr double kInnerBand = 0.015;
// Plans with the menus whose foods had no whole grams excluded for those foods, at most.
constexpr int kRounds = 4;
// A food that gives no calories is held to this at most.
constexpr double kMostGramsWithoutCalories = 500;

struct Job {
  const PlanRequest* request = nullptr;
  PlanModel model;
  std::vector<int> numbers;  // the menus to fill, in order
  exact::Deadline* deadline = nullptr;
};

// Menu numbers start at 1, days at 0: with 3 meals a day, menus 1 to 3 fall on day 0 and menu 4 on
// day 1. The floor of 1 keeps a meal count of zero from dividing by zero.
int DayOf(int number, int mealsPerDay) { return (number - 1) / std::max(1, mealsPerDay); }

// The plan food a kept menu's row holds, by name; -1 when it holds another.
int FoodIndex(const std::vector<PlanFood>& foods, const std::string& name) {
  // The first match wins, so if the list names a food twice, a kept menu counts against the
  // earlier entry only.
  for (std::size_t f = 0; f < foods.size(); ++f)
    if (AnsiEqualIgnoringCase(foods[f].label.name, name)) return static_cast<int>(f);
  return -1;
}

// Returns the message of the first test that fails, or nothing when planning may go on. BuildModel
// relies on these tests: it divides by every food's serving grams.
std::optional<std::string> Refusal(const PlanRequest& r) {
  const MealAllowance& a = r.allowance;
  // Written as a negated "greater than zero" so that a NaN figure is refused too.
  if (!(a.protein > 0 && a.fat > 0 && a.carbohydrate > 0 && a.calories > 0) || !(r.ratio > 0))
    return "There is no meal allowance to plan towards: calculate the diet plan first.";
  if (r.foods.empty()) return "Choose the foods the child eats first.";
  if (r.menus.empty()) return "There is no menu to fill.";
  for (const PlanFood& food : r.foods)
    if (!(food.label.servingGrams > 0))
      return food.label.name + " has no serving size: its grams cannot be planned.";
  // Counts distinct roles, not foods: three fat sources and one protein need two places in a menu.
  std::set<FoodRole> roles;
  for (const PlanFood& food : r.foods)
    if (food.role != FoodRole::Any) roles.insert(food.role);
  if (static_cast<int>(roles.size()) > r.rules.foodsPerMenu)
    return "A menu of at most " + std::to_string(r.rules.foodsPerMenu) +
           " foods cannot hold a food of each role marked.";
  return std::nullopt;
}

PlanModel BuildModel(const PlanRequest& r, const std::vector<int>& numbers) {
  PlanModel m;
  // A ratio of 3 is asked for as 2.955 to 3.045, and 500 calories as 492.5 to 507.5.
  const double high = 1 + kInnerBand, low = 1 - kInnerBand;
  m.targets = {r.ratio * low,
               r.ratio * high,
               r.allowance.calories * low,
               r.allowance.calories * high,
               r.allowance.protein,
               r.allowance.carbohydrate};
  for (const PlanFood& food : r.foods) {
    plan::ModelFood f;
    f.role = food.role;
    for (Nutrient n : kNutrients)
      f.perGram[static_cast<int>(n)] = PerServingOf(food.label, n) / food.label.servingGrams;
    // No more grams than the meal's calories, its fat, or its protein and carbohydrate (at the
    // ratio, those take what the calories leave beside the fat) can hold.
    const exact::Values& a = f.perGram;
    const double fat = m.targets.caloriesHigh / 9;
    // With L grams of protein and carbohydrate, fat is at least ratioLow x L, so calories are at
    // least (9 x ratioLow + 4) x L. For 500 calories at ratio 3 that is 507.5 / 30.595, about 16.6
    // g, while fat alone may reach 507.5 / 9, about 56.4 g.
    const double lean = m.targets.caloriesHigh / (9 * m.targets.ratioLow + 4);
    f.upper = kMostGramsWithoutCalories;
    if (a[exact::kK] > 0) f.upper = std::min(f.upper, m.targets.caloriesHigh / a[exact::kK]);
    if (a[exact::kF] > 0) f.upper = std::min(f.upper, fat / a[exact::kF]);
    if (a[exact::kP] + a[exact::kC] > 0)
      f.upper = std::min(f.upper, lean / (a[exact::kP] + a[exact::kC]));
    f.upper = std::floor(f.upper);
    m.foods.push_back(f);
  }
  const int n = static_cast<int>(r.foods.size());
  const int days = DayOf(kMenus, r.mealsPerDay) + 1;
  // The limits start at the full rule for every food, and the kept menus below use them up.
  m.perDayLeft.assign(days, std::vector<int>(n, r.rules.perDay));
  m.perWeekLeft.assign(n, r.rules.perWeek);
  m.keptWeekCount.assign(n, 0);
  m.foodsPerMenu = r.rules.foodsPerMenu;
  m.mealsDiffer = r.rules.mealsDiffer;
  const std::set<int> filling(numbers.begin(), numbers.end());
  std::map<int, std::vector<std::set<int>>> keptSets;  // by day
  for (int k = 1; k <= kMenus; ++k) {
    const Menu& kept = r.document[k - 1];
    // A menu about to be filled is skipped even if it holds foods now, since its present rows will
    // be replaced and must not use up the limits.
    if (filling.count(k) || !HoldsFood(kept)) continue;
    std::set<int> foods;
    bool onlyPlanFoods = true;
    for (const MenuRow& row : kept.rows) {
      if (row.empty()) continue;
      const int f = FoodIndex(r.foods, row.label.name);
      // The unknown food only stops the menu from serving as a set to differ from; its other foods
      // still count towards the limits.
      if (f < 0) {
        onlyPlanFoods = false;
        continue;
      }
      // A set, so a food standing in two rows of one menu counts as one appearance.
      foods.insert(f);
    }
    const int day = DayOf(k, r.mealsPerDay);
    for (int f : foods) {
      // Kept menus may already exceed the rule: with one a day allowed and two kept meals holding
      // the food, the count goes 1, 0, 0 rather than negative. keptWeekCount is not capped and
      // holds the true number.
      m.perDayLeft[day][f] = std::max(0, m.perDayLeft[day][f] - 1);
      m.perWeekLeft[f] = std::max(0, m.perWeekLeft[f] - 1);
      ++m.keptWeekCount[f];
    }
    // A kept menu with a food the list does not hold differs from every planned one already.
    if (onlyPlanFoods) keptSets[day].push_back(foods);
  }
  for (int number : numbers) {
    plan::ModelMenu menu;
    menu.day = DayOf(number, r.mealsPerDay);
    if (m.mealsDiffer) menu.differFrom = keptSets[menu.day];
    m.menus.push_back(menu);
  }
  return m;
}

// The menu the model's foods and grams make, then Balance Exactly's whole grams for it.
struct Settled {
  Menu menu;
  ExactBalanceResult exact;
};

// Chosen foods take the rows from the top without gaps, in the order of the request's list. When
// no exact grams are found, the menu keeps the rounded starting grams and the caller has to look
// at the exact result.
Settled SettleMenu(const PlanRequest& r, int number, const std::vector<double>& grams,
                   const exact::Deadline& deadline) {
  Settled s;
  s.menu.number = static_cast<std::int16_t>(number);
  s.menu.name = r.document[number - 1].name;
  std::array<double, kRows> start{};
  int row = 0;
  for (std::size_t f = 0; f < grams.size() && row < kRows; ++f) {
    if (grams[f] <= 0) continue;
    SetRowFromFood(s.menu.rows[row], r.foods[f].label);
    start[row] = std::max(1.0, std::round(grams[f]));
    ++row;
  }
  ApplyExactGrams(s.menu, start);
  // The exact search gets its own limit or what remains of the whole plan's time, whichever is
  // shorter.
  const auto left = std::chrono::milliseconds(deadline.MillisecondsLeft());
  s.exact = SolveExactBalance(s.menu, r.allowance, r.ratio, std::min(left, kExactBalanceTimeLimit));
  if (s.exact.Met()) ApplyExactGrams(s.menu, s.exact.grams);
  return s;
}

std::string EmptyReason(const PlanRequest& r, bool proven, bool aloneImpossible) {
  if (aloneImpossible)
    return "These foods cannot meet the prescription in a menu of at most " +
           std::to_string(r.rules.foodsPerMenu) + " foods.";
  if (!proven) return "The planner found no foods for this menu within its search.";
  return r.rules.mealsDiffer
             ? "How often a food may appear, and that the meals of a day differ, leave no foods "
               "for this menu."
             : "How often a food may appear leaves no foods for this menu.";
}

// Whether one menu alone, without the rules of variety, can be filled: tells the foods that
// cannot meet the prescription from rules that leave too few of them.
bool AloneImpossible(const PlanRequest& r, const plan::ModelControl& control) {
  // Clearing the document and raising both limits to the number of menus leaves only the
  // prescription, the roles and the menu size to bind.
  PlanRequest alone = r;
  alone.menus = {r.menus.front()};
  alone.document = {};
  alone.rules.perDay = alone.rules.perWeek = kMenus;
  PlanModel m = BuildModel(alone, alone.menus);
  plan::ModelControl quiet = control;
  quiet.progress = nullptr;
  const plan::ModelSolution s = plan::SolvePlanModel(m, quiet);
  // Only a proven empty answer counts as impossible; a solve that stopped early or found nothing
  // within its search gives false.
  if (s.status != ModelStatus::Solved || !s.proven) return false;
  return std::all_of(s.grams[0].begin(), s.grams[0].end(), [](double g) { return g <= 0; });
}

PlanResult Stopped(ModelStatus status) {
  PlanResult result;
  switch (status) {
    case ModelStatus::Cancelled:
      result.outcome = PlanOutcome::Cancelled;
      result.reason = "Planning was cancelled; nothing was changed.";
      break;
    case ModelStatus::TimedOut:
      result.outcome = PlanOutcome::TimedOut;
      result.reason = "The menus could not be planned in time; nothing was changed.";
      break;
    default:
      result.outcome = PlanOutcome::Refused;
      result.reason = "The solver met an internal error; nothing was changed.";
      break;
  }
  return result;
}

}  // namespace

PlanResult PlanMenus(const PlanRequest& r, const PlanControl& control) {
  if (std::optional<std::string> refused = Refusal(r))
    return {PlanOutcome::Refused, {}, {}, *refused};
  std::vector<int> numbers = r.menus;
  std::sort(numbers.begin(), numbers.end());
  // Sorting gives results in menu order, and dropping repeats keeps a menu from being planned
  // twice: 5, 2, 5 becomes 2, 5.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  exact::Deadline deadline(control.timeLimit);
  plan::ModelControl mc{control.cancel, &deadline, nullptr};
  PlanModel model = BuildModel(r, numbers);

  std::vector<std::optional<Settled>> settled(numbers.size());
  plan::ModelSolution solution;
  for (int round = 0; round < kRounds; ++round) {
    mc.progress = [&, round](double share) {
      // The rounds share all but the last fifth of the bar: halfway through the second round is
      // 1.5 / 5 = 0.3. The end of the plan reports 1.
      if (control.progress) control.progress((round + share) / (kRounds + 1));
    };
    solution = plan::SolvePlanModel(model, mc);
    if (solution.status != ModelStatus::Solved) return Stopped(solution.status);
    bool excluded = false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      // Each round solves the whole set afresh, so a menu settled in the last round may now have
      // other foods or none.
      settled[i].reset();
      const std::vector<double>& grams = solution.grams[i];
      if (std::all_of(grams.begin(), grams.end(), [](double g) { return g <= 0; })) continue;
      Settled s = SettleMenu(r, numbers[i], grams, deadline);
      // Running out of the exact search's own limit while plan time remains does not stop the
      // plan; that menu's foods are excluded like any other failure.
      if (s.exact.outcome == ExactOutcome::TimedOut && deadline.Passed())
        return Stopped(ModelStatus::TimedOut);
      if (!s.exact.Met() || !MeetsPrescription(s.menu, r.allowance, r.ratio)) {
        std::set<int> foods;
        for (std::size_t f = 0; f < grams.size(); ++f)
          if (grams[f] > 0) foods.insert(static_cast<int>(f));
        // Exclusions stay in the model and add up over the rounds, so a failed food set is not
        // offered to this menu again.
        model.menus[i].excluded.push_back(foods);
        excluded = true;
      }
      settled[i] = std::move(s);
    }
    if (control.cancel && control.cancel->load()) return Stopped(ModelStatus::Cancelled);
    if (!excluded) break;
  }

  PlanResult result;
  result.outcome = PlanOutcome::Planned;
  std::optional<bool> aloneImpossible;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Tested again because the last round can end with menus that failed and have no further round
    // to replace them.
    if (settled[i] && settled[i]->exact.Met() &&
        MeetsPrescription(settled[i]->menu, r.allowance, r.ratio)) {
      result.planned.push_back({numbers[i], settled[i]->menu});
      continue;
    }
    if (settled[i]) {
      result.unfilled.push_back(
          {numbers[i],
           "No whole grams of the foods found meet the prescription: " + settled[i]->exact.reason});
      continue;
    }
    // Worked out at most once, and only when a menu came back without foods, since it costs
    // another solve.
    if (!aloneImpossible) aloneImpossible = AloneImpossible(r, mc);
    result.unfilled.push_back({numbers[i], EmptyReason(r, solution.proven, *aloneImpossible)});
  }
  // The extra solve above may have been cut short, which would make its reason wrong, so both
  // stops are checked before anything is returned.
  if (control.cancel && control.cancel->load()) return Stopped(ModelStatus::Cancelled);
  if (deadline.Passed()) return Stopped(ModelStatus::TimedOut);
  if (control.progress) control.progress(1);
  return result;
}

std::vector<int> EmptyMenus(const std::array<Menu, kMenus>& menus) {
  std::vector<int> empty;
  for (int k = 1; k <= kMenus; ++k)
    if (!HoldsFood(menus[k - 1])) empty.push_back(k);
  return empty;
}

// Frees GLPK's whole environment, so it belongs after the last solve, on the thread that planned.
void ReleasePlannerThread() { glp_free_env(); }

const char* RoleWord(FoodRole role) {
  switch (role) {
    case FoodRole::Fat: return "fat";
    case FoodRole::Protein: return "protein";
    case FoodRole::Produce: return "produce";
    case FoodRole::Any: break;
  }
  return "any";
}

// Compares against RoleWord, so the two directions cannot drift apart. An unknown word returns
// false and leaves the role as it was.
bool RoleFromWord(std::string_view word, FoodRole& role) {
  for (FoodRole r : {FoodRole::Any, FoodRole::Fat, FoodRole::Protein, FoodRole::Produce})
    if (AnsiEqualIgnoringCase(word, RoleWord(r))) {
      role = r;
      return true;
    }
  return false;
}

}  // namespace dietorix
