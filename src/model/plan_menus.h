#pragma once
// Plan Menus on a window's document: the request built from the stored menus and the window's
// own edit, and the planned menus put into the document, each as the window's current menu is
// stored, so that the caller can make all of them one step for Undo.

#include <string>
#include <vector>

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

}  // namespace dietorix
