#pragma once
// Whether the current menu meets the prescription, in the words the form, the status bar and
// printing use (the rule itself: menu/prescription_check.h).

#include <optional>
#include <string>

#include "menu/exact_balance.h"
#include "model/planner.h"

namespace dietorix {

// The form's note beside the actual ratio, and whether the menu lies within both tolerances.
struct MenuVerdict {
  std::string note;
  bool within = false;
};
MenuVerdict CurrentMenuVerdict(const Planner& p);

// The status bar's sentence after a balancing. `known`: the verdict of a Balance Exactly that
// just ran; without it, a menu outside the tolerance is solved to tell whether it could be met.
std::string BalanceOutcomeText(const Planner& p, std::optional<ExactOutcome> known = {});

// The question before the current menu is printed; empty when it meets the prescription.
std::string PrintQuestionText(const Planner& p);
// The same as a warning, for a printout nobody is asked about.
std::string PrintWarningText(const Planner& p);

}  // namespace dietorix
