#include "menu/exact_search.h"

#include <cmath>

#include "menu/menu_arithmetic.h"

namespace dietorix::exact {

namespace {

// A range of grams: every free row between its grams in `lo` and in `hi`, with the row values
// and the totals of both ends.
struct Range {
  Grams lo, hi;
  RowTable loRows, hiRows;
  Totals least, most;
};

class Search {
 public:
  Search(const SearchRegion& region, const Deadline& deadline) : r_(region), deadline_(deadline) {}

  std::optional<Preference> Run() {
    Range all;
    all.lo = all.hi = r_.start;
    for (int row : r_.freeRows) {
      all.lo[row] = r_.lower[row];
      all.hi[row] = r_.upper[row];
      if (all.lo[row] > all.hi[row]) return std::nullopt;
    }
    for (int row = 0; row < kRows; ++row) {
      all.loRows[row] = RowValuesAt(*r_.menu, row, all.lo[row]);
      all.hiRows[row] = RowValuesAt(*r_.menu, row, all.hi[row]);
    }
    all.least = TotalsOf(*r_.menu, all.loRows);
    all.most = TotalsOf(*r_.menu, all.hiRows);
    Visit(all);
    return best_;
  }

 private:
  // Whether some grams of the range may meet both tolerances. The calories and the ratio shown
  // each pass through every value between those of the two ends as the grams move, and the
  // tolerance takes a band of each: a range whose ends lie both on one side of a band is out.
  bool MayMeet(const Range& g) const {
    const double e = r_.allowance.calories;
    const double kLeast = g.least.sum[kK], kMost = g.most.sum[kK];
    if ((kMost < e && !Within(e, kMost)) || (kLeast > e && !Within(e, kLeast))) return false;
    // The ratio falls with the denominator and grows with the fat, while the denominator stays
    // above zero; a zero or negative one (values that vanish, a damaged row) bounds nothing.
    const double dLeast = g.least.sum[kC] + g.least.sum[kP];
    if (!(dLeast > 0)) return true;
    const double fLeast = g.least.sum[kF], fMost = g.most.sum[kF];
    const double cLeast = g.least.sum[kC], pLeast = g.least.sum[kP];
    const double cMost = g.most.sum[kC], pMost = g.most.sum[kP];
    const double highest =
        std::max(ActualRatioOf(fMost, cLeast, pLeast), ActualRatioOf(fMost, cMost, pMost));
    const double lowest =
        std::min(ActualRatioOf(fLeast, cMost, pMost), ActualRatioOf(fLeast, cLeast, pLeast));
    const double ratio = r_.ratio;
    return !((highest < ratio && !Within(ratio, highest)) ||
             (lowest > ratio && !Within(ratio, lowest)));
  }

  // No grams of the range are preferred to this: each part of the preference at its least.
  Preference BoundOf(const Range& g) const {
    const MealAllowance& a = r_.allowance;
    Preference p;
    p.shortfall = ShortfallOf(g.most.sum[kP], a);
    p.excess = ExcessOf(g.least.sum[kP], a);
    const double cLeast = Hundredths(g.least.sum[kC]), cMost = Hundredths(g.most.sum[kC]);
    p.carbDistance =
        cLeast <= a.carbohydrate && a.carbohydrate <= cMost
            ? 0
            : std::min(CarbDistanceOf(g.least.sum[kC], a), CarbDistanceOf(g.most.sum[kC], a));
    for (int row : r_.freeRows) {
      const double now = r_.current[row], units = r_.menu->unitsPerGram[row];
      const double lo = g.lo[row] / units, hi = g.hi[row] / units;
      p.moved += now < lo ? lo - now : now > hi ? now - hi : 0;
    }
    p.grams = g.lo;
    return p;
  }

  void Visit(const Range& g) {
    if ((++visited_ & 1023) == 0) deadline_.Check();
    if (!MayMeet(g)) return;
    if (best_ && !(BoundOf(g) < *best_)) return;
    int widest = -1;
    double width = 0;
    for (int row : r_.freeRows)
      if (g.hi[row] - g.lo[row] > width) {
        width = g.hi[row] - g.lo[row];
        widest = row;
      }
    if (widest < 0) {
      if (Meets(g.least, r_.allowance, r_.ratio)) {
        const Preference p =
            PreferenceOf(*r_.menu, g.least, r_.allowance, g.lo, r_.current, r_.freeRows);
        if (!best_ || p < *best_) best_ = p;
      }
      return;
    }
    const double middle = std::floor((g.lo[widest] + g.hi[widest]) / 2);
    // Only one row's values change at one end of each half.
    Range below = g;
    below.hi[widest] = middle;
    below.hiRows[widest] = RowValuesAt(*r_.menu, widest, middle);
    below.most = TotalsOf(*r_.menu, below.hiRows);
    Range above = g;
    above.lo[widest] = middle + 1;
    above.loRows[widest] = RowValuesAt(*r_.menu, widest, middle + 1);
    above.least = TotalsOf(*r_.menu, above.loRows);
    // The half that promises more first, so that the other is more often left out.
    if (BoundOf(above) < BoundOf(below)) {
      Visit(above);
      Visit(below);
    } else {
      Visit(below);
      Visit(above);
    }
  }

  const SearchRegion& r_;
  const Deadline& deadline_;
  std::optional<Preference> best_;
  unsigned visited_ = 0;
};

}  // namespace

std::optional<Preference> SearchCompletely(const SearchRegion& region, const Deadline& deadline) {
  return Search(region, deadline).Run();
}

}  // namespace dietorix::exact
