/*
 * Weighs a menu under an MCT prescription by taking the oil row out, handing the other foods to
 * the ordinary balancers with the allowance the oil leaves, and putting their grams back in the
 * rows they came from. One entry point changes the menu itself, the other only returns grams; a
 * modified Atkins menu keeps its grams in both. The oil's weight comes from its own label, not
 * from a balancer.
 */
#include "model/kind_balance.h"

#include <array>

#include "menu/menu_arithmetic.h"
#include "model/kind_check.h"

namespace dietorix {
namespace {

// The other foods' rows in the menu, in the order SplitMctOil keeps them.
std::array<int, kRows> RestRows(const Menu& menu, int oilRow) {
  // The skip conditions have to match those of SplitMctOil, or grams land on the wrong food. With
  // the oil in row 1 and foods in rows 0, 2 and 4 this gives 0, 2, 4 and then -1, which ends the
  // callers' loops.
  std::array<int, kRows> rows{};
  rows.fill(-1);
  int kept = 0;
  for (int i = 0; i < kRows; ++i)
    if (i != oilRow && !menu.rows[i].empty()) rows[kept++] = i;
  return rows;
}

// A label without a serving weight gives 0 calories per gram instead of a division by zero; both
// callers take a result of 0 or less as no usable weight.
double OilGramsOf(const MenuRow& oil, const MctTargets& t) {
  const double perGram =
      oil.label.servingGrams > 0 ? oil.label.calories / oil.label.servingGrams : 0;
  return OilGramsFor(t.oilCaloriesPerMeal, perGram);
}

}  // namespace

std::optional<BalanceOutcome> BalanceForKind(Menu& menu, const KindPrescription& kind,
                                             const PlanFigures& plan) {
  if (kind.kind == PrescriptionKind::Classic) return std::nullopt;
  BalanceOutcome outcome;
  if (kind.kind == PrescriptionKind::ModifiedAtkins) return outcome;
  const std::optional<MctTargets> t = ComputeMctTargets(kind.mctPercent, plan);
  MctSplit split = SplitMctOil(menu);
  if (!t || split.oilRow < 0) return outcome;
  if (!split.rest.rows[1].empty()) {
    ScaleMenuToCalories(split.rest, t->rest);
    outcome = BalanceMenuWithOutcome(split.rest, t->rest, plan.ratio);
  }
  const std::array<int, kRows> rows = RestRows(menu, split.oilRow);
  for (int i = 0; i < kRows && rows[i] >= 0; ++i) menu.rows[rows[i]] = split.rest.rows[i];
  MenuRow& oil = menu.rows[split.oilRow];
  if (const double grams = OilGramsOf(oil, *t); grams > 0) {
    oil.grams = grams;
    // Row first, totals last: the oil's figures must match its new grams before the menu is
    // summed.
    RecalculateRow(oil);
  }
  UpdateMenuTotals(menu);
  return outcome;
}

std::optional<ExactBalanceResult> SolveExactForKind(const Menu& menu, const KindPrescription& kind,
                                                    const PlanFigures& plan,
                                                    std::chrono::milliseconds timeLimit,
                                                    const std::array<int, kRows>& unitsPerGram) {
  if (kind.kind == PrescriptionKind::Classic) return std::nullopt;
  ExactBalanceResult result;
  // The early returns below, and a solve that misses, hand back the menu's present grams.
  for (int r = 0; r < kRows; ++r) result.grams[r] = menu.rows[r].grams;
  const std::optional<MctTargets> t =
      kind.kind == PrescriptionKind::Mct ? ComputeMctTargets(kind.mctPercent, plan) : std::nullopt;
  if (!t) {
    result.outcome = ExactOutcome::NoRatio;
    result.reason = kAtkinsNotBalanced;
    if (kind.kind == PrescriptionKind::Mct) {
      result.outcome = ExactOutcome::NoAllowance;
      result.reason = "Calculate the diet plan first: the MCT oil's share divides its calories.";
    }
    return result;
  }
  const MctSplit split = SplitMctOil(menu);
  if (split.oilRow < 0) {
    result.outcome = ExactOutcome::NoFoods;
    result.reason = kMctOilMissing;
    return result;
  }
  const double oilGrams = OilGramsOf(menu.rows[split.oilRow], *t);
  if (oilGrams <= 0) {
    result.outcome = ExactOutcome::NoCalories;
    result.reason = "The MCT oil's label gives no calories; check its food label.";
    return result;
  }
  const std::array<int, kRows> rows = RestRows(menu, split.oilRow);
  std::array<int, kRows> restUnits = kWholeGrams;
  // The steps arrive by whole-menu row but the solver sees the closed-up rows, so each step moves
  // along with its food.
  for (int i = 0; i < kRows && rows[i] >= 0; ++i) restUnits[i] = unitsPerGram[rows[i]];
  const ExactBalanceResult rest =
      restUnits == kWholeGrams
          ? SolveExactBalance(split.rest, t->rest, plan.ratio, timeLimit)
          : SolveExactBalance(split.rest, t->rest, plan.ratio, restUnits, timeLimit);
  result.outcome = rest.outcome;
  result.reason = rest.reason;
  if (!rest.Met()) return result;
  for (int i = 0; i < kRows && rows[i] >= 0; ++i) result.grams[rows[i]] = rest.grams[i];
  result.grams[split.oilRow] = oilGrams;
  return result;
}

}  // namespace dietorix
