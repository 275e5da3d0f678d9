#pragma once
// The sentence Balance Exactly gives for each outcome: what is missing from the menu, or what
// the grams found leave short, and what the user can do about it.

#include <string>

#include "menu/exact_balance.h"

namespace dietorix {

struct ReasonFigures {
  double ratio = 0;             // prescribed
  double calories = 0;          // the meal's
  double proteinAllowance = 0;  // the meal's
  double protein = 0;           // the menu's, with the grams found
};

// A figure as a sentence shows it: cut to hundredths as the form cuts it, no trailing zeros.
std::string SentenceFigure(double x);

std::string ExactReasonText(ExactOutcome outcome, const ReasonFigures& figures);

}  // namespace dietorix
