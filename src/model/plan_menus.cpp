#include "model/plan_menus.h"

#include <algorithm>

#include "document/menu_record.h"
#include "menu/menu_arithmetic.h"
#include "model/week_plan.h"

namespace dietorix {

PlanRequest PlanRequestOf(const Planner& p, std::vector<PlanFood> foods, const PlanRules& rules,
                          std::vector<int> menus) {
  PlanRequest r;
  r.foods = std::move(foods);
  for (int k = 1; k <= kMenus; ++k) r.document[k - 1] = StoredMenu(p.document, k);
  if (p.menuEdited && p.menu.number >= 1 && p.menu.number <= kMenus)
    r.document[p.menu.number - 1] = p.menu;
  r.menus = menus.empty() ? EmptyMenus(r.document) : std::move(menus);
  r.mealsPerDay = std::max<int>(1, p.prescription.mealsPerDay);
  r.allowance = p.allowance;
  r.ratio = p.prescription.ratio;
  r.rules = rules;
  return r;
}

void ApplyPlan(Planner& p, const PlanResult& result, const MenuEditRunner& runEdit) {
  if (result.planned.empty()) return;
  StoreCurrentMenuBeforeSave(p);
  const int shown = std::clamp(static_cast<int>(p.menu.number), 1, static_cast<int>(kMenus));
  for (const PlannedMenu& planned : result.planned) {
    ChangeToMenu(p, planned.number);
    runEdit([&] {
      const std::string record = EncodeMenuRecord(planned.menu);
      if (p.document.MenuRecord(planned.number) == record) return;
      p.document.MenuRecord(planned.number) = record;
      p.document.SetModifiedFlag();
      // The window holds the menu as reading its record gives it.
      ChangeToMenu(p, planned.number);
    });
  }
  ChangeToMenu(p, shown);
}

std::string PlanSummary(const PlanResult& result) {
  if (result.outcome != PlanOutcome::Planned) return result.reason;
  std::vector<int> planned;
  for (const PlannedMenu& m : result.planned) planned.push_back(m.number);
  std::string text;
  if (planned.empty())
    text = "No menu could be planned.";
  else
    text = (planned.size() == 1 ? "Menu " : "Menus ") + NumberList(planned) +
           (planned.size() == 1 ? " is" : " are") + " planned and meet" +
           (planned.size() == 1 ? "s" : "") + " the prescription.";
  for (const UnfilledMenu& m : result.unfilled)
    text += "\r\nMenu " + std::to_string(m.number) + ": " + m.reason;
  return text;
}

}  // namespace dietorix
