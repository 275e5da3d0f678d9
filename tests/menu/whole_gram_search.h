#pragma once
// Whether any whole grams of a menu of two or three foods meet the prescription, found by trying
// them with the form's own row arithmetic (RecalculateRow, the totals in row order, the actual
// ratio), apart from any solver: the audit Balance Exactly's verdicts are held against. Each
// food's grams go up to where it alone gives more calories than the meal allows; the food of the
// most grams is tried only in the window of grams where the calories can come within the
// tolerance, and only when the ratio can come within it somewhere in that window.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "domain/records.h"
#include "menu/menu_arithmetic.h"

namespace dietorix::test {

struct WholeGrams {
  bool found = false;
  std::array<double, kRows> grams{};
};

inline bool WithinTwoPercent(double target, double value) {
  return std::fabs(target - value) / target <= 0.02;
}

// The menu's filled rows must all have a serving size and calories.
inline WholeGrams FindWholeGrams(const Menu& menu, const MealAllowance& allowance, double ratio) {
  using Values = std::array<double, kNutrientCount>;
  const double e = allowance.calories;
  struct Row {
    int index;
    std::vector<Values> at;  // at[g]: the row's values at g grams
  };
  std::vector<Row> rows;
  for (int r = 0; r < kRows; ++r) {
    if (menu.rows[r].empty()) continue;
    MenuRow row = menu.rows[r];
    Row table{r, {Values{}}};
    for (int g = 1;; ++g) {
      row.grams = g;
      RecalculateRow(row);
      if (row.calories > e * 1.03 + 1) break;
      table.at.push_back({row.protein, row.fat, row.carbohydrate, row.calories});
    }
    rows.push_back(std::move(table));
  }
  std::sort(rows.begin(), rows.end(),
            [](const Row& a, const Row& b) { return a.at.size() < b.at.size(); });

  std::array<int, kRows> g{};
  // Each row's values at the grams tried: the empty rows' own, the filled rows' from their
  // tables. Totals in row order, as UpdateMenuTotals adds them.
  std::array<Values, kRows> held{};
  for (int r = 0; r < kRows; ++r)
    for (Nutrient n : kNutrients) held[r][static_cast<int>(n)] = ValueOf(menu.rows[r], n);
  std::array<const Values*, kRows> value{};
  for (int r = 0; r < kRows; ++r) value[r] = &held[r];
  auto totals = [&] {
    for (const Row& row : rows) value[row.index] = &row.at[g[row.index]];
    Values sum{};
    for (int r = 0; r < kRows; ++r)
      for (int n = 0; n < kNutrientCount; ++n) sum[n] += (*value[r])[n];
    return sum;
  };

  const Row& inner = rows.back();
  const int innerEnd = static_cast<int>(inner.at.size());
  // The least grams of the innermost food at which the calories reach `bound`.
  auto firstReaching = [&](double outerCalories, double bound) {
    int lo = 1, hi = innerEnd;
    while (lo < hi) {
      const int mid = (lo + hi) / 2;
      if (outerCalories + inner.at[mid][3] < bound)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  };
  auto tryInner = [&](double outerCalories) {
    const int first = firstReaching(outerCalories, e * 0.979);
    const int last = firstReaching(outerCalories, e * 1.021) - 1;
    if (first > last) return false;
    // Fat and the denominator grow with the grams, so over the window the ratio lies between
    // these two: a window wholly on one side of the tolerance holds nothing.
    g[inner.index] = first;
    const Values least = totals();
    g[inner.index] = last;
    const Values most = totals();
    if (least[0] + least[2] > 0) {
      const double highest = ActualRatioOf(most[1], least[2], least[0]);
      const double lowest = ActualRatioOf(least[1], most[2], most[0]);
      if ((highest < ratio && !WithinTwoPercent(ratio, highest)) ||
          (lowest > ratio && !WithinTwoPercent(ratio, lowest)))
        return false;
    }
    for (int k = first; k <= last; ++k) {
      g[inner.index] = k;
      const Values sum = totals();
      if (WithinTwoPercent(ratio, ActualRatioOf(sum[1], sum[2], sum[0])) &&
          WithinTwoPercent(e, sum[3]))
        return true;
    }
    return false;
  };
  std::function<bool(std::size_t, double)> outer = [&](std::size_t i, double calories) {
    if (i + 1 == rows.size()) return tryInner(calories);
    for (int k = 1; k < static_cast<int>(rows[i].at.size()); ++k) {
      if (calories + rows[i].at[k][3] > e * 1.021) break;
      g[rows[i].index] = k;
      if (outer(i + 1, calories + rows[i].at[k][3])) return true;
    }
    return false;
  };

  WholeGrams result;
  result.found = outer(0, 0);
  if (result.found)
    for (const Row& row : rows) result.grams[row.index] = g[row.index];
  return result;
}

}  // namespace dietorix::test
