/*
 * Links the menu planner to a window's document. PlanRequestOf copies the stored menus and the
 * window's unsaved edit into a request, ApplyPlan writes the planned menus into their records, and
 * PlanSummary words the result. The list functions turn menu numbers into text and back.
 */
#include "model/plan_menus.h"

#include <algorithm>
#include <charconv>

#include "document/menu_record.h"
#include "menu/menu_arithmetic.h"
#include "model/week_plan.h"

namespace dietorix {

PlanRequest PlanRequestOf(const Planner& p, std::vector<PlanFood> foods, const PlanRules& rules,
                          std::vector<int> menus) {
  PlanRequest r;
  r.foods = std::move(foods);
  for (int k = 1; k <= kMenus; ++k) r.document[k - 1] = StoredMenu(p.document, k);
  // The unsaved edit is not in the record yet, so it replaces the stored copy in the request. The
  // range test guards the index.
  if (p.menuEdited && p.menu.number >= 1 && p.menu.number <= kMenus)
    r.document[p.menu.number - 1] = p.menu;
  // Needs `r.document` complete, the edit included, or a menu just filled in the window could
  // count as empty.
  r.menus = menus.empty() ? EmptyMenus(r.document) : std::move(menus);
  r.mealsPerDay = std::max<int>(1, p.prescription.mealsPerDay);
  r.allowance = p.allowance;
  r.ratio = p.prescription.ratio;
  r.rules = rules;
  return r;
}

void ApplyPlan(Planner& p, const PlanResult& result, const MenuEditRunner& runEdit) {
  if (result.planned.empty()) return;
  // ChangeToMenu below discards the window's menu and clears its edited flag, so an unsaved edit
  // has to be stored first.
  StoreCurrentMenuBeforeSave(p);
  const int shown = std::clamp(static_cast<int>(p.menu.number), 1, static_cast<int>(kMenus));
  for (const PlannedMenu& planned : result.planned) {
    // Moving before the edit runs gives snapshots taken around it the same menu number;
    // MakeMenuStep returns no step when the numbers differ.
    ChangeToMenu(p, planned.number);
    runEdit([&] {
      const std::string record = EncodeMenuRecord(planned.menu);
      // An identical record leaves the modified flag alone.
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

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<int> MenuNumber(std::string_view text) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that is no digit, so the end test refuses "7x", and
  // also the "3-5" left over from "1-3-5".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 1 || value > static_cast<int>(kMenus)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<int>> ParseMenuList(std::string_view text) {
  std::vector<int> menus;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // Without a further comma the count is huge and substr cuts it at the end of the text. Repeats
    // are kept: "1-3,2" gives 1, 2, 3, 2.
    const std::string_view part = text.substr(start, comma - start);
    const std::size_t dash = part.find('-');
    const std::optional<int> first = MenuNumber(part.substr(0, dash));
    const std::optional<int> last =
        dash == std::string_view::npos ? first : MenuNumber(part.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    for (int k = *first; k <= *last; ++k) menus.push_back(k);
    if (comma == std::string_view::npos) return menus;
    start = comma + 1;
  }
}

std::string MenuListText(const std::vector<int>& menus) {
  std::string text;
  // `j` runs to the end of the run starting at `i`: 1, 2, 3, 5 gives "1-3", then "5". The input is
  // not sorted, and a repeated number starts a new run.
  for (std::size_t i = 0; i < menus.size();) {
    std::size_t j = i;
    while (j + 1 < menus.size() && menus[j + 1] == menus[j] + 1) ++j;
    if (!text.empty()) text += ',';
    text += std::to_string(menus[i]);
    if (j > i) text += '-' + std::to_string(menus[j]);
    i = j + 1;
  }
  return text;
}

FoodRole LikelyRole(FoodCategory category) {
  switch (category) {
    case FoodCategory::Fish:
    case FoodCategory::Meat: return FoodRole::Protein;
    case FoodCategory::Fruit:
    case FoodCategory::Vegetables: return FoodRole::Produce;
    default: return FoodRole::Any;
  }
}

}  // namespace dietorix
