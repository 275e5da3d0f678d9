/*
 * Turns grams into row values, adds those into totals and a ratio, then tests the totals against
 * the tolerance and ranks them. Evaluate runs the first part whole, while RowValuesAt and TotalsOf
 * are its two steps, so a caller that changes one row can recompute that row alone before adding
 * again. PreferenceOf grades the totals it is given without testing them, so Meets has to be asked
 * separately.
 */
#include "menu/exact_rows.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/row_sums.h"

namespace dietorix::exact {

namespace {

long long Tenths(double distance) {
  // The small addition keeps a difference just under a whole tenth from losing it: 50.3 - 50 comes
  // out slightly below 0.3, and would otherwise count as 2.
  return static_cast<long long>(std::floor(distance * 10 + 1e-9));
}

}  // namespace

Values RowValuesAt(const ExactMenu& m, int r, double grams) {
  if (!m.filled[r]) return m.held[r];
  // `grams` counts steps of the scale: 25 steps at 10 per gram weigh 2.5 g.
  const double weighed = grams / m.unitsPerGram[r];
  const double factor = m.serving[r] > 0 ? weighed / m.serving[r] : 1;
  Values v;
  for (int n = 0; n < kNutrientCount; ++n)
    v[n] = RowNutrient(m.label[r][n], factor, kNutrientScale);
  return v;
}

Totals TotalsOf(const ExactMenu& m, const RowTable& rows) {
  Totals t;
  for (int n = 0; n < kNutrientCount; ++n) {
    double sum = 0;
    for (int r = 0; r < kRows; ++r) sum = AddFinite(sum, rows[r][n]);
    t.sum[n] = sum;
  }
  t.ratio = m.firstEmpty ? 0.0 : ActualRatioOf(t.sum[kF], t.sum[kC], t.sum[kP]);
  return t;
}

Totals Evaluate(const ExactMenu& m, const Grams& grams) {
  RowTable rows;
  for (int r = 0; r < kRows; ++r) rows[r] = RowValuesAt(m, r, grams[r]);
  return TotalsOf(m, rows);
}

bool Within(double target, double value) {
  return target > 0 && std::fabs(target - value) / target <= kBalanceTolerance;
}

RatioWindow ShownRatioWindow(double ratio) {
  // The ratio is shown in hundredths: find the lowest and highest that the tolerance accepts.
  const long long centre = std::llround(ratio * 100);
  // Two hundredths more than the tolerance needs, since `centre` is itself rounded; Within decides
  // each one.
  const long long reach = static_cast<long long>(std::ceil(ratio * 100 * kBalanceTolerance)) + 2;
  long long low = 0, high = -1;
  for (long long k = std::max(1LL, centre - reach); k <= centre + reach; ++k) {
    if (!Within(ratio, static_cast<double>(k) * 0.01)) continue;
    // True only until the first accepted hundredth, which fixes `low`.
    if (high < low) low = k;
    high = k;
  }
  // The end is exclusive: accepted hundredths 2.95 to 3.05 give [2.95, 3.06). With none accepted,
  // both ends are 0.
  return {static_cast<double>(low) / 100, static_cast<double>(high + 1) / 100};
}

bool Meets(const Totals& t, const MealAllowance& a, double ratio) {
  return Within(ratio, t.ratio) && Within(a.calories, t.sum[kK]);
}

bool Preference::operator<(const Preference& o) const {
  // Steadiness comes first, so it outweighs even a protein shortfall.
  return std::tie(unsteady, shortfall, excess, carbDistance, moved, grams) <
         std::tie(o.unsteady, o.shortfall, o.excess, o.carbDistance, o.moved, o.grams);
}

double Hundredths(double x) { return static_cast<double>(std::llround(x * 100)) / 100; }

long long ShortfallOf(double protein, const MealAllowance& a) {
  const double shown = Hundredths(protein);
  // Any shortfall at all is worse than none.
  return shown < a.protein ? 1 + Tenths(a.protein - shown) : 0;
}

long long ExcessOf(double protein, const MealAllowance& a) {
  return Tenths(std::max(0.0, Hundredths(protein) - a.protein));
}

long long CarbDistanceOf(double carbohydrate, const MealAllowance& a) {
  return Tenths(std::fabs(Hundredths(carbohydrate) - a.carbohydrate));
}

bool Unsteady(const ExactMenu& m, const Grams& grams, const std::vector<int>& freeRows) {
  RowTable rows;
  for (int r = 0; r < kRows; ++r) rows[r] = RowValuesAt(m, r, grams[r]);
  const unsigned count = static_cast<unsigned>(freeRows.size());
  std::array<std::array<Values, 2>, kRows> off{};
  for (int r : freeRows)
    for (int side = 0; side < 2; ++side)
      off[r][side] = RowValuesAt(m, r, std::max(0.0, grams[r] + (side == 0 ? -1 : 1)));
  // Bit i of `sides` picks down or up for free row i, so three rows make 8 cases. Each case
  // overwrites every free row, so nothing needs restoring between them.
  for (unsigned sides = 0; sides < (1u << count); ++sides) {
    for (unsigned i = 0; i < count; ++i) rows[freeRows[i]] = off[freeRows[i]][(sides >> i) & 1];
    if (!Within(m.steadyRatio, TotalsOf(m, rows).ratio)) return true;
  }
  return false;
}

Preference PreferenceOf(const ExactMenu& m, const Totals& t, const MealAllowance& a,
                        const Grams& grams, const Grams& current,
                        const std::vector<int>& freeRows) {
  Preference p;
  if (m.steadyRatio > 0) p.unsteady = Unsteady(m, grams, freeRows) ? 1 : 0;
  p.shortfall = ShortfallOf(t.sum[kP], a);
  p.excess = ExcessOf(t.sum[kP], a);
  p.carbDistance = CarbDistanceOf(t.sum[kC], a);
  // Steps become grams before the comparison: 25 steps at 10 per gram against 3 g count 0.5.
  for (int r : freeRows) p.moved += std::fabs(grams[r] / m.unitsPerGram[r] - current[r]);
  p.grams = grams;
  return p;
}

int Deadline::MillisecondsLeft() const {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      end_ - std::chrono::steady_clock::now());
  // The upper limit keeps the count within an int.
  return static_cast<int>(std::clamp<long long>(left.count(), 1, 1 << 30));
}

}  // namespace dietorix::exact
