#pragma once
// The linear picture of a menu that Balance Exactly hands to the mixed-integer solver (GLPK). A
// row value is the label's value per gram times the grams, cut to hundredths, and 0 while the cut
// gives 0.1 or less. The model keeps the straight line and how far below it the cut can fall:
//
// - inner bounds ask for grams that meet the targets whatever the cut takes, given for each
//   value whether it is taken to vanish (grams below the first gram that shows it) or to show;
// - outer bounds hold for every set of grams that meets the targets, whichever way each value
//   falls: when the model has no solution under them, no grams meet the prescription.

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "domain/records.h"
#include "menu/exact_rows.h"

struct glp_prob;

namespace dietorix::exact {

// A filled row whose grams the solver chooses.
struct FreeRow {
  int row = 0;  // 0..5
  std::array<double, kNutrientCount> perGram{};
  // The first whole gram at which the value shows (above 0.1); below it the value is 0.
  std::array<double, kNutrientCount> showsFrom{};
  // Inner bounds only: the value is taken to stay below showsFrom (the grams are held there).
  std::array<bool, kNutrientCount> vanishing{};
  double lower = 1, upper = 1;  // whole grams
  double current = 0;           // the grams now, from which the fewest are moved
};

struct LinearMenu {
  std::vector<FreeRow> rows;
  // Values of the rows whose grams change nothing (empty rows, foods without a serving size).
  std::array<double, kNutrientCount> fixed{};
};

// What the menu must reach. The ratio shown lies within the tolerance exactly when
// fat / (carbohydrate + protein) lies in [ratioLow, ratioHigh).
struct Targets {
  double ratioLow = 0, ratioHigh = 0;
  double caloriesLow = 0, caloriesHigh = 0;
  double protein = 0, carbohydrate = 0;
};

enum class Bounds { Inner, Outer };

// A row of a GLPK problem from (column, coefficient) pairs; zero coefficients are left out.
using Terms = std::vector<std::pair<int, double>>;
void SetMatrixRow(glp_prob* lp, int row, const Terms& terms);

// Thrown by both solves when GLPK meets an internal error: the menu is then left to the user.
struct SolverFailed {};
// Runs GLPK calls that may meet such an error, quietly; throws SolverFailed when one does.
int Guarded(const std::function<int()>& routine);

// What the model says of a menu. NoGrams is a proof: the model's relaxation has no solution.
// Unsettled: the solver found no whole grams, or stopped (its node, iteration or time limit),
// which proves nothing.
enum class ModelVerdict { Found, NoGrams, Unsettled };
struct ModelAnswer {
  ModelVerdict verdict = ModelVerdict::Unsettled;
  std::vector<double> grams;  // when found
  bool Found() const { return verdict == ModelVerdict::Found; }
};

// The grams of the free rows, in their order, that the model finds best: protein closest to its
// allowance (a shortfall weighs a hundred times an excess), then carbohydrate closest to its
// allowance, then the fewest grams moved, each kept while the next is minimised. Throws OutOfTime
// at the deadline.
ModelAnswer SolveModel(const LinearMenu& menu, const Targets& targets, Bounds bounds,
                       const Deadline& deadline);

// The largest of fat - ratioLow (carbohydrate + protein) and the smallest of
// fat - ratioHigh (carbohydrate + protein) on the straight lines, over grams within their bounds
// and calories within the targets. Tells a ratio the calories leave no room for. Nothing when no
// grams give those calories.
struct RatioReach {
  double mostAboveLow = 0;
  double leastBelowHigh = 0;
};
std::optional<RatioReach> ReachWithinCalories(const LinearMenu& menu, const Targets& targets,
                                              const Deadline& deadline);

}  // namespace dietorix::exact
