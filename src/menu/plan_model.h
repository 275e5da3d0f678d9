#pragma once
// The integer program behind Plan Menus, one over the whole set of menus to fill. For each menu
// it chooses whether the menu is filled, which foods it holds and their grams on the straight
// lines (per gram of each label): the ratio and the calories within the targets, protein and
// carbohydrate as close to their allowances as the foods allow, at least one food of each role
// the list gives, and the rules of variety across the set. The objective fills as many menus as
// it can, then keeps protein and carbohydrate closest to their allowances, then spreads the
// foods evenly (the most menus any one food appears in, as few as can be).

#include <array>
#include <atomic>
#include <functional>
#include <set>
#include <vector>

#include "menu/exact_rows.h"
#include "menu/menu_planner.h"

namespace dietorix::plan {

struct ModelFood {
  exact::Values perGram{};
  FoodRole role = FoodRole::Any;
  double upper = 0;  // grams that keep the food's calories within the meal's
};

struct ModelMenu {
  int day = 0;
  // Food sets of the same day's kept menus (foods by index) it must differ from.
  std::vector<std::set<int>> differFrom;
  // Food sets this menu may not hold: their grams did not meet the prescription.
  std::vector<std::set<int>> excluded;
};

struct ModelTargets {
  double ratioLow = 0, ratioHigh = 0;
  double caloriesLow = 0, caloriesHigh = 0;
  double protein = 0, carbohydrate = 0;
};

struct PlanModel {
  std::vector<ModelFood> foods;
  std::vector<ModelMenu> menus;
  // How often each food may still appear: per day (by day index) and in all the menus, once
  // the kept menus are counted.
  std::vector<std::vector<int>> perDayLeft;  // [day][food]
  std::vector<int> perWeekLeft;              // [food]
  std::vector<int> keptWeekCount;            // [food]: the kept menus holding it
  int foodsPerMenu = 4;
  bool mealsDiffer = true;
  ModelTargets targets;
};

enum class ModelStatus { Solved, Cancelled, TimedOut, Failed };

struct ModelSolution {
  ModelStatus status = ModelStatus::Failed;
  // The search ran to its end: a menu left empty cannot be filled under the rules.
  bool proven = false;
  std::vector<std::vector<double>> grams;  // [menu][food]; 0: not in the menu
};

struct ModelControl {
  const std::atomic<bool>* cancel = nullptr;
  const exact::Deadline* deadline = nullptr;
  std::function<void(double)> progress;  // share of the search's node budget used
};

ModelSolution SolvePlanModel(const PlanModel& model, const ModelControl& control);

}  // namespace dietorix::plan
