#include "menu/menu_balancing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"
#include "menu/nutrient_adjustment.h"
#include "menu/row_sums.h"

namespace dietorix {

namespace {

// Relative deviation of the actual ratio from the prescribed one. Without a prescribed ratio
// there is nothing to balance towards, so the menu counts as balanced (it is still scaled).
double DeviationOf(double prescribed, double actual) {
  if (!(prescribed > 0)) return 0;
  return std::fabs(prescribed - actual) / prescribed;
}

// Distance of a total from its allowance in whole hundredths of a gram.
double GapOf(double allowance, double total) {
  return std::fabs(std::trunc((allowance - total) * kNutrientScale));
}

enum class Step { Scale, Carb, Protein, Fat };

// One pass: the nutrient furthest from its allowance first, the other two by their gaps, a
// scaling after each. Every test that holds runs its sequence: a tie for the largest gap runs
// both.
template <class Run>
void RunPass(const Menu& menu, const MealAllowance& allowance, Run&& run) {
  const double gP = GapOf(allowance.protein, menu.totalProtein);
  const double gF = GapOf(allowance.fat, menu.totalFat);
  const double gC = GapOf(allowance.carbohydrate, menu.totalCarbohydrate);
  if (gC >= gP && gC >= gF) {
    run(Step::Carb);
    run(Step::Scale);
    if (gF < gP) {
      run(Step::Protein);
      run(Step::Scale);
      run(Step::Fat);
    } else {
      run(Step::Fat);
      run(Step::Scale);
      run(Step::Protein);
    }
    run(Step::Scale);
  }
  if (gP >= gF && gP >= gC) {
    run(Step::Protein);
    run(Step::Scale);
    if (gF <= gC) {
      run(Step::Carb);
      run(Step::Scale);
      run(Step::Fat);
    } else {
      run(Step::Fat);
      run(Step::Scale);
      run(Step::Carb);
    }
    run(Step::Scale);
  }
  if (gF >= gP && gF >= gC) {
    run(Step::Fat);
    run(Step::Scale);
    if (gP <= gC) {
      run(Step::Carb);
      run(Step::Scale);
      run(Step::Protein);
    } else {
      run(Step::Protein);
      run(Step::Scale);
      run(Step::Carb);
    }
    run(Step::Scale);
  }
}

// Everything a pass reads that a pass can change: the grams and values of the rows and the
// totals. Compared bit for bit, so that equal states are the same input to the arithmetic (0.0
// and -0.0 differ here).
struct PassState {
  static constexpr int kSize = kRows * 5 + 4;
  std::array<double, kSize> values;
  std::uint64_t hash = 0;

  bool SameAs(const PassState& other) const {
    if (hash != other.hash) return false;
    for (int i = 0; i < kSize; ++i)
      if (std::bit_cast<std::uint64_t>(values[i]) != std::bit_cast<std::uint64_t>(other.values[i]))
        return false;
    return true;
  }
};

PassState Capture(const Menu& menu) {
  PassState s;
  int k = 0;
  for (const MenuRow& row : menu.rows)
    for (double v : {row.grams, row.protein, row.fat, row.carbohydrate, row.calories})
      s.values[k++] = v;
  for (double v : {menu.totalProtein, menu.totalFat, menu.totalCarbohydrate, menu.totalCalories})
    s.values[k++] = v;
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (double v : s.values) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 0x100000001b3ULL;
    h ^= h >> 29;
  }
  s.hash = h;
  return s;
}

void Restore(const PassState& s, Menu& menu) {
  int k = 0;
  for (MenuRow& row : menu.rows)
    for (double* v : {&row.grams, &row.protein, &row.fat, &row.carbohydrate, &row.calories})
      *v = s.values[k++];
  for (double* v :
       {&menu.totalProtein, &menu.totalFat, &menu.totalCarbohydrate, &menu.totalCalories})
    *v = s.values[k++];
}

void UpdateActualRatio(Menu& menu) {
  menu.actualRatio = ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
}

}  // namespace

void ScaleMenuToCalories(Menu& menu, const MealAllowance& allowance) {
  // A menu without calories gives no factor; its grams stay as they are.
  double k = allowance.calories / menu.totalCalories;
  if (!std::isfinite(k)) k = 1.0;

  double protein = 0, fat = 0, carb = 0, calories = 0;
  for (MenuRow& row : menu.rows) {
    if (row.empty()) continue;
    const double old = row.grams;
    // A food below one gram per serving sits at 0 grams; no factor can be formed from it, so it
    // stays as the user sees it until its grams are edited.
    if (old > 0) {
      double grams = TruncateTo(old * k, kGramsScale);
      if (grams < 1.0) grams = 1.0;
      const double f = grams / old;
      const double p = RowNutrient(row.protein, f, kNutrientScale);
      const double ft = RowNutrient(row.fat, f, kNutrientScale);
      const double c = RowNutrient(row.carbohydrate, f, kNutrientScale);
      const double cal = RowNutrient(row.calories, f, kNutrientScale);
      if (std::isfinite(grams) && std::isfinite(p) && std::isfinite(ft) && std::isfinite(c) &&
          std::isfinite(cal)) {
        row.grams = grams;
        row.protein = p;
        row.fat = ft;
        row.carbohydrate = c;
        row.calories = cal;
      }
    }
    protein = AddFinite(protein, row.protein);
    fat = AddFinite(fat, row.fat);
    carb = AddFinite(carb, row.carbohydrate);
    calories = AddFinite(calories, row.calories);
  }
  menu.totalProtein = protein;
  menu.totalFat = fat;
  menu.totalCarbohydrate = carb;
  menu.totalCalories = calories;
}

const BalanceSteps& BalanceSteps::Standard() {
  static const BalanceSteps kSteps{
      ScaleMenuToCalories,
      [](Menu& m, const MealAllowance& a) { BalanceCarb(m, a); },
      [](Menu& m, const MealAllowance& a) { BalanceProtein(m, a); },
      [](Menu& m, const MealAllowance& a) { BalanceFat(m, a); },
  };
  return kSteps;
}

BalanceOutcome BalanceMenuWithOutcome(Menu& menu, const MealAllowance& allowance, double ratio) {
  BalanceOutcome out;
  std::int16_t passes = kPassBudget;
  UpdateActualRatio(menu);
  double d = DeviationOf(ratio, menu.actualRatio);
  if (menu.rows[1].empty() || d <= kBalanceTolerance) return out;

  CycleBudget budget;
  const auto drive = [&](Nutrient nutrient) {
    const int cycles = DriveNutrient(menu, allowance, nutrient, budget);
    out.driverCycles += cycles;
    out.longestDriverCall = std::max(out.longestDriverCall, cycles);
  };
  const auto run = [&](Step step) {
    if (budget.spent) return;  // the pass is abandoned
    switch (step) {
      case Step::Scale: ScaleMenuToCalories(menu, allowance); break;
      case Step::Carb: drive(Nutrient::Carb); break;
      case Step::Protein: drive(Nutrient::Protein); break;
      case Step::Fat: drive(Nutrient::Fat); break;
    }
  };

  std::vector<PassState> seen;  // the menu at the start of each pass run
  seen.reserve(kPassBudget);
  do {
    const PassState start = Capture(menu);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (!start.SameAs(seen[i])) continue;
      // Every pass from here repeats the passes from pass i on, whose menus all lay outside the
      // tolerance, so the loop runs until the pass budget is spent and ends on the menu that
      // many passes further round the period.
      const std::size_t period = seen.size() - i;
      Restore(seen[i + static_cast<std::size_t>(passes) % period], menu);
      UpdateActualRatio(menu);
      out.passesLeft = 0;
      return out;
    }
    seen.push_back(start);

    RunPass(menu, allowance, run);
    if (budget.spent) {
      Restore(start, menu);
      UpdateActualRatio(menu);
      out.budgetSpent = true;
      break;
    }
    --passes;
    ++out.passesRun;
    UpdateActualRatio(menu);
    d = DeviationOf(ratio, menu.actualRatio);
  } while (!(d <= kBalanceTolerance) && passes != 0);
  out.passesLeft = passes;
  return out;
}

std::int16_t BalanceMenu(Menu& menu, const MealAllowance& allowance, double ratio,
                         const BalanceSteps& steps) {
  if (&steps == &BalanceSteps::Standard())
    return BalanceMenuWithOutcome(menu, allowance, ratio).passesLeft;

  std::int16_t passes = kPassBudget;
  UpdateActualRatio(menu);
  double d = DeviationOf(ratio, menu.actualRatio);
  if (menu.rows[1].empty() || d <= kBalanceTolerance) return passes;
  const auto run = [&](Step step) {
    switch (step) {
      case Step::Scale: steps.scale(menu, allowance); break;
      case Step::Carb: steps.carb(menu, allowance); break;
      case Step::Protein: steps.protein(menu, allowance); break;
      case Step::Fat: steps.fat(menu, allowance); break;
    }
  };
  do {
    RunPass(menu, allowance, run);
    --passes;
    UpdateActualRatio(menu);
    d = DeviationOf(ratio, menu.actualRatio);
  } while (!(d <= kBalanceTolerance) && passes != 0);
  return passes;
}

std::string BudgetSpentText(const Menu& menu) {
  for (const MenuRow& row : menu.rows)
    if (!row.empty() && !(row.label.calories > 0))
      return "The menu could not be balanced: a food has no calories.";
  return "The menu could not be balanced: check the grams and the label values of its foods.";
}

}  // namespace dietorix
