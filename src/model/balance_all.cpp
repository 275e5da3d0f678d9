#include "model/balance_all.h"

#include <algorithm>

#include "model/week_plan.h"

namespace dietorix {

std::string NumberList(const std::vector<int>& numbers) {
  std::string list;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) list += i + 1 == numbers.size() ? " and " : ", ";
    list += std::to_string(numbers[i]);
  }
  return list;
}

std::vector<MenuExactVerdict> BalanceAllMenusExactly(Planner& p, const MenuEditRunner& runEdit) {
  std::vector<MenuExactVerdict> verdicts;
  if (!HasMealAllowance(p)) return verdicts;
  StoreCurrentMenuBeforeSave(p);
  const int shown = std::clamp(static_cast<int>(p.menu.number), 1, static_cast<int>(kMenus));
  for (int k = 1; k <= kMenus; ++k) {
    if (!HoldsFood(StoredMenu(p.document, k))) continue;
    ChangeToMenu(p, k);
    ExactBalanceRun run;
    runEdit([&] { run = BalanceExactly(p); });
    verdicts.push_back({k, run.result.outcome, run.result.Met(), run.result.reason});
  }
  ChangeToMenu(p, shown);
  return verdicts;
}

std::string BalanceAllSummary(const std::vector<MenuExactVerdict>& verdicts) {
  if (verdicts.empty()) return "No menu holds a food: there is nothing to balance.";
  std::vector<int> met;
  for (const MenuExactVerdict& v : verdicts)
    if (v.met) met.push_back(v.number);
  std::string text;
  if (met.size() == verdicts.size())
    text = met.size() == 1
               ? "Menu " + NumberList(met) + " meets the prescription."
               : "All " + std::to_string(met.size()) +
                     " menus with food meet the prescription: menus " + NumberList(met) + ".";
  else if (met.empty())
    text = "No menu could be balanced to meet the prescription.";
  else
    text = (met.size() == 1 ? "Menu " : "Menus ") + NumberList(met) +
           (met.size() == 1 ? " meets" : " meet") + " the prescription.";
  for (const MenuExactVerdict& v : verdicts)
    if (v.outcome != ExactOutcome::Met)
      text += "\r\nMenu " + std::to_string(v.number) + ": " + v.reason;
  return text;
}

}  // namespace dietorix
