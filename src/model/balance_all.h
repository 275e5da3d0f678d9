#pragma once
// Balance Exactly on every stored menu that holds a food, for the allowance in force: what a
// changed prescription needs instead of a visit to each menu. The window's own menu is shown
// again afterwards.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "model/planner.h"

namespace dietorix {

// Menu numbers as a sentence names them: "2", "2 and 5", "2, 5 and 9".
std::string NumberList(const std::vector<int>& numbers);

struct MenuExactVerdict {
  int number = 0;
  ExactOutcome outcome = ExactOutcome::NoFoods;
  bool met = false;    // the grams now meet the prescription (protein perhaps short)
  std::string reason;  // Balance Exactly's sentence: why they cannot, or what they leave short
};

// Balance All Menus Exactly ends within this, whatever the menus hold.
inline constexpr std::chrono::milliseconds kBalanceAllTimeLimit{1000};

// An edit of the current menu, run by the caller (the form: as one undo step each).
using MenuEditRunner = std::function<void(const std::function<void()>& edit)>;

// Stores the window's edit of its menu first, as moving to another menu does, then balances
// each menu holding a food exactly, in menu order, each through `runEdit`; then the window's
// menu is current again. Nothing happens without a meal allowance (an empty list: the caller
// tells NoMealAllowanceMessage).
// `budget`: what the whole command may take.
std::vector<MenuExactVerdict> BalanceAllMenusExactly(
    Planner& p, const MenuEditRunner& runEdit = [](const std::function<void()>& edit) { edit(); },
    std::chrono::milliseconds budget = kBalanceAllTimeLimit);

// The summary told after the command: the menus that now meet the prescription, then each that
// cannot, with its reason.
std::string BalanceAllSummary(const std::vector<MenuExactVerdict>& verdicts);

}  // namespace dietorix
