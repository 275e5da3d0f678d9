#pragma once
// Plan Menus: fills a set of menus from the foods a child eats so that every one meets the
// prescription as Balance Exactly checks it, and rules of variety hold across the set: how often
// a food may appear in one day and in all the menus, how many foods a menu holds, and whether the
// meals of one day must differ.
//
// One mixed-integer program over the whole set (GLPK) chooses each menu's foods and their grams
// on the straight lines, within a band a little inside the tolerance; Balance Exactly then finds
// the whole grams of each menu, and only menus whose recomputed rows meet the prescription are
// returned. A menu whose foods have no such grams is excluded for those foods and the set is
// planned again. The search is bounded by a count of nodes, never by the clock, so the same
// request gives the same menus on every machine; the clock only ends a plan that takes too long,
// and then nothing is planned.

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "domain/records.h"

namespace dietorix {

// What a food is in the child's meals: a menu holds at least one food of each role the list
// gives (fat source, protein, fruit or vegetable); "any" asks nothing.
enum class FoodRole { Any, Fat, Protein, Produce };

struct PlanFood {
  FoodLabel label;
  FoodRole role = FoodRole::Any;
};

inline constexpr int kLeastFoodsPerMenu = 2, kMostFoodsPerMenu = kRows;

struct PlanRules {
  int perDay = 1;   // meals of one day that may hold the same food
  int perWeek = 7;  // menus of the document that may hold the same food
  int foodsPerMenu = 4;
  bool mealsDiffer = true;  // no two meals of one day hold the same foods
};

struct PlanRequest {
  std::vector<PlanFood> foods;  // in the order the menus' rows take them
  std::vector<int> menus;       // the menus to fill, 1..21
  // Every menu of the document as it stands; those not filled count towards the rules.
  std::array<Menu, kMenus> document{};
  int mealsPerDay = 1;
  MealAllowance allowance;
  double ratio = 0;
  PlanRules rules;
};

// The least grams of a food a planned menu holds: less is no part of a meal.
inline constexpr double kLeastPlannedGrams = 5;

struct PlannedMenu {
  int number = 0;
  Menu menu;  // its rows, grams, totals and ratio as a grams edit leaves them
};

struct UnfilledMenu {
  int number = 0;
  std::string reason;
};

enum class PlanOutcome {
  Planned,    // every menu asked for, or some of them (the rest in `unfilled`)
  Refused,    // the request cannot be planned at all (`reason`)
  Cancelled,  // stopped by the user
  TimedOut,   // the time limit passed before the plan was settled
};

struct PlanResult {
  PlanOutcome outcome = PlanOutcome::Refused;
  std::vector<PlannedMenu> planned;    // in menu order
  std::vector<UnfilledMenu> unfilled;  // in menu order
  std::string reason;                  // when nothing is planned
};

// How long a plan may take before it stops and plans nothing.
inline constexpr std::chrono::milliseconds kPlanTimeLimit{10000};

struct PlanControl {
  // From 0 to 1 as the plan goes on, called on the thread that plans.
  std::function<void(double)> progress;
  // Set by another thread to stop the plan: nothing is planned.
  const std::atomic<bool>* cancel = nullptr;
  std::chrono::milliseconds timeLimit = kPlanTimeLimit;
};

PlanResult PlanMenus(const PlanRequest& request, const PlanControl& control = {});

// The menus that hold no food, in order: what Plan Menus fills unless told otherwise.
std::vector<int> EmptyMenus(const std::array<Menu, kMenus>& menus);

// A thread that planned gives back the solver's memory before it ends.
void ReleasePlannerThread();

// "fat", "protein", "produce", "any" and back; the role words of a food list.
const char* RoleWord(FoodRole role);
bool RoleFromWord(std::string_view word, FoodRole& role);

}  // namespace dietorix
