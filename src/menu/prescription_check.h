#pragma once
// How far a menu is from its prescription: the deviation of its actual ratio and of its calories
// in percent, whether both lie within the balancing's tolerance, and the sentences that say so on
// the form, in the status bar and before a page is printed.

#include <optional>
#include <string>

#include "domain/records.h"
#include "menu/exact_balance.h"

namespace dietorix {

struct MenuDeviation {
  // Row 1 holds a food and there is a ratio and meal calories to compare with; otherwise the
  // menu has nothing it could meet and nothing below applies.
  bool measured = false;
  double ratioPercent = 0, caloriesPercent = 0;  // of the prescription, negative when below
  bool ratioWithin = false, caloriesWithin = false;
  bool Within() const { return measured && ratioWithin && caloriesWithin; }
};

MenuDeviation DeviationFromPrescription(const Menu& menu, const MealAllowance& allowance,
                                        double ratio);

// The size of a deviation as the user reads it: one decimal, never smaller than it is (5.51 %
// reads 5.6 %), so a figure outside the tolerance never reads as within it.
std::string PercentText(double percent);

// The form's note beside the actual ratio; empty when nothing is measured.
std::string DeviationNote(const MenuDeviation& deviation);

// The status bar's sentence on menu `menu.number` after a balancing. `exact`: what Balance
// Exactly finds for the menu as it stands (needed only when the menu is outside the tolerance).
std::string OutcomeSentence(const Menu& menu, const MealAllowance& allowance, double ratio,
                            std::optional<ExactOutcome> exact);

// What a printed page of a menu outside the tolerance should carry as a warning ("Menu 2 is 5.5 %
// below the prescribed ratio."); empty when the menu meets the prescription or is not measured.
std::string MissStatement(const Menu& menu, const MealAllowance& allowance, double ratio);
// The question before a menu outside the tolerance is printed; empty when there is none to ask.
std::string PrintQuestion(const Menu& menu, const MealAllowance& allowance, double ratio);

}  // namespace dietorix
