#include "model/balance_all.h"

#include <algorithm>
#include <chrono>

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

std::vector<MenuExactVerdict> BalanceAllMenusExactly(Planner& p, const MenuEditRunner& runEdit,
                                                     std::chrono::milliseconds budget) {
  std::vector<MenuExactVerdict> verdicts;
  if (!HasMealAllowance(p)) return verdicts;
  StoreCurrentMenuBeforeSave(p);
  const int shown = std::clamp(static_cast<int>(p.menu.number), 1, static_cast<int>(kMenus));
  // The whole command ends within its second: each menu may take what the menus before it left
  // of it, up to one solve's own limit; a menu reached with nothing left is not solved and says
  // so, as a solve that ran out of time does.
  const auto end = std::chrono::steady_clock::now() + budget;
  for (int k = 1; k <= kMenus; ++k) {
    if (!HoldsFood(StoredMenu(p.document, k))) continue;
    ChangeToMenu(p, k);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    ExactBalanceRun run;
    runEdit([&] {
      run =
          BalanceExactly(p, std::clamp(left, std::chrono::milliseconds(0), kExactBalanceTimeLimit));
    });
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
