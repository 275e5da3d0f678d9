#pragma once
// A menu as the row arithmetic sees it, for Balance Exactly's searches: every filled row computed
// from its label and grams as a grams edit computes it, empty rows adding what they hold; and the
// order of preference between two sets of grams that both meet the prescription.

#include <array>
#include <chrono>
#include <vector>

#include "domain/records.h"

namespace dietorix::exact {

using Values = std::array<double, kNutrientCount>;
// Grams of every row in steps of its scale: whole grams on a scale of whole grams.
using Grams = std::array<double, kRows>;

// Nutrients by index in the usual order: protein, fat, carbohydrate, calories.
inline constexpr int kP = 0, kF = 1, kC = 2, kK = 3;

struct ExactMenu {
  std::array<bool, kRows> filled{};
  std::array<double, kRows> serving{};
  std::array<Values, kRows> label{}, held{};
  bool firstEmpty = true;
  // Steps of each row's scale in one gram (1, 2 or 10).
  std::array<double, kRows> unitsPerGram{1, 1, 1, 1, 1, 1};
  // On a finer scale than whole grams: the prescribed ratio, which the ratio must stay within
  // the tolerance of when every weighed row is off by one step. 0: no such preference.
  double steadyRatio = 0;
};

struct Totals {
  Values sum{};
  double ratio = 0;
};

// Row values and totals exactly as RecalculateRow and UpdateMenuTotals give them. Every row value
// grows with its grams, and so does every total: the totals of the least and the most grams of
// a range bound those of every grams between.
Totals Evaluate(const ExactMenu& m, const Grams& grams);
// The same in two steps: each row's values, then the totals of the six.
using RowTable = std::array<Values, kRows>;
Values RowValuesAt(const ExactMenu& m, int row, double grams);
Totals TotalsOf(const ExactMenu& m, const RowTable& rows);

// `value` within the balancing's tolerance of `target`.
bool Within(double target, double value);
bool Meets(const Totals& t, const MealAllowance& a, double ratio);
// The ratio shown lies within the tolerance of `ratio` exactly when fat / (carbohydrate +
// protein) lies in [low, high); high <= low when no ratio shown in hundredths does.
struct RatioWindow {
  double low = 0, high = 0;
};
RatioWindow ShownRatioWindow(double ratio);

// The solver's order of preference between two sets of grams that both meet the tolerances:
// protein at or above its allowance, then protein closest to it, then carbohydrate closest to
// its allowance, then the fewest grams moved, then the grams themselves, so that equal figures
// still give one answer. Distances count in tenths of a gram: finer differences are below what
// the labels' typical values can tell, and a menu that meets the prescription must not move
// for them.
struct Preference {
  long long unsteady = 0;  // 1 when one step of the scale on every food can leave the tolerance
  long long shortfall = 0, excess = 0, carbDistance = 0;
  double moved = 0;
  Grams grams{};
  bool operator<(const Preference& o) const;
};

// Totals in whole hundredths, as the form shows them, so that the order of additions cannot
// decide.
double Hundredths(double x);
// Each part of the preference from the totals: the shortfall falls and the excess grows with the
// protein, the distance is least at the allowance.
long long ShortfallOf(double protein, const MealAllowance& a);
long long ExcessOf(double protein, const MealAllowance& a);
long long CarbDistanceOf(double carbohydrate, const MealAllowance& a);

// `current` in grams: the grams moved count in grams whatever the scale.
Preference PreferenceOf(const ExactMenu& m, const Totals& t, const MealAllowance& a,
                        const Grams& grams, const Grams& current, const std::vector<int>& freeRows);
// Whether one step of the scale on each free row, up or down, can take the ratio shown outside
// the tolerance of the menu's steady ratio.
bool Unsteady(const ExactMenu& m, const Grams& grams, const std::vector<int>& freeRows);

// When a solve must give up: realistic menus end in milliseconds, and a menu no solver settles
// must not hold the window or a command for longer than this.
struct OutOfTime {};
class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds budget)
      : end_(std::chrono::steady_clock::now() + budget) {}
  bool Passed() const { return std::chrono::steady_clock::now() >= end_; }
  // Whole milliseconds left, at least 1 so that a limit of 0 (none, to GLPK) is never given.
  int MillisecondsLeft() const;
  void Check() const {
    if (Passed()) throw OutOfTime{};
  }

 private:
  std::chrono::steady_clock::time_point end_;
};

}  // namespace dietorix::exact
