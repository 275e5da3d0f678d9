#pragma once
// Recalculate Balance and Balance Exactly on a menu of an MCT or modified Atkins document.
//
// MCT: the other foods are balanced as a classic menu is, against the allowance the oil leaves,
// and the oil row is weighed to the meal's oil energy by its own label. Modified Atkins has no
// ratio or calories to balance towards: its grams are the user's, checked against the limits.

#include <chrono>
#include <optional>

#include "diet/prescription_kind.h"
#include "menu/exact_balance.h"
#include "menu/menu_balancing.h"

namespace dietorix {

// Recalculate Balance under the kind: nullopt for a classic document, which the caller balances
// as always. A modified Atkins menu is left as it is.
std::optional<BalanceOutcome> BalanceForKind(Menu& menu, const KindPrescription& kind,
                                             const PlanFigures& plan);

// Balance Exactly under the kind: nullopt for a classic document. The grams are those of the
// whole menu, rows 1..6, as SolveExactBalance gives them; the foods beside the MCT oil on the
// steps of `unitsPerGram` (row by row of the whole menu).
std::optional<ExactBalanceResult> SolveExactForKind(
    const Menu& menu, const KindPrescription& kind, const PlanFigures& plan,
    std::chrono::milliseconds timeLimit, const std::array<int, kRows>& unitsPerGram = kWholeGrams);

// What Balance Exactly says on a modified Atkins menu, and on an MCT menu without its oil.
inline constexpr char kAtkinsNotBalanced[] =
    "A modified Atkins menu has no ratio or calories to balance towards: set its grams so that "
    "its net carbohydrate stays within the limit and enough of its energy comes from fat.";
inline constexpr char kMctOilMissing[] =
    "This menu holds no MCT oil: add it with Food Selections, and Balance Exactly weighs it for "
    "the prescribed share.";

}  // namespace dietorix
