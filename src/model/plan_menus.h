#pragma once
// Plan Menus on a window's document: the request built from the stored menus and the window's
// own edit, and the planned menus put into the document, each as the window's current menu is
// stored, so that the caller can make all of them one step for Undo.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "food/food_database.h"
#include "menu/menu_planner.h"
#include "model/balance_all.h"
#include "model/planner.h"

namespace dietorix {

// The request for the window's document as it stands (the window's edited menu as it shows
// it, without storing it: a plan that is cancelled leaves the document untouched). `menus`:
// the menus to fill; empty: every menu that holds no food.
PlanRequest PlanRequestOf(const Planner& p, std::vector<PlanFood> foods, const PlanRules& rules,
                          std::vector<int> menus = {});

// Puts each planned menu into its record through `runEdit`, in menu order, marking the
// document modified; then the window's menu is current again. Stores the window's edit first,
// as moving to another menu does.
void ApplyPlan(Planner& p, const PlanResult& result, const MenuEditRunner& runEdit);

// What the user is told after a plan: the menus planned, then each that could not be filled
// with its reason; or why nothing was planned.
std::string PlanSummary(const PlanResult& result);

// "1-7, 9": menus 1 to 7 and 9, in the order written; blanks around the numbers are allowed.
// Nothing when the text is not such a list of menus 1 to 21 (an empty part, a range that runs
// backwards, a number out of range or not a number).
std::optional<std::vector<int>> ParseMenuList(std::string_view text);
// The shortest such text for `menus`, each run of menus in a row as a range: "1-3,5,7-8".
std::string MenuListText(const std::vector<int>& menus);

// What a food of a category most likely is in a meal; the user changes it where it is not.
FoodRole LikelyRole(FoodCategory category);

}  // namespace dietorix
