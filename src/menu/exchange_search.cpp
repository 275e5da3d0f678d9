#include "menu/exchange_search.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "menu/exact_balance.h"
#include "menu/exact_rows.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"

namespace dietorix {

namespace {

using exact::ExactMenu;
using exact::Grams;
using exact::kC;
using exact::kF;
using exact::kK;
using exact::kP;
using exact::RowTable;
using exact::Values;

constexpr int kMost = kExchangeMostMoved;
constexpr int kOffsets = 2 * kMost + 1;
// No menu holds ten kilograms of a food.
constexpr double kMostGrams = 9999;
// Whole grams tried by the row arithmetic for one food, whatever its figures: a food whose
// figures leave thousands of grams in reach of the tolerances is no exchange to offer anyway.
constexpr long long kMostChecks = 100000;
// Sums added in another order may differ in their last bits: a bound is kept by this much.
constexpr double kSlack = 1e-6;

// One of the other foods, and the grams it may take.
struct MovableRow {
  int row = 0;
  std::array<bool, kOffsets> allowed{};  // by offset + kMost
  std::array<double, kOffsets> grams{};
  std::array<Values, kOffsets> values{};
  // The least and the most of each value over the allowed offsets within each radius.
  std::array<Values, kMost + 1> least{}, most{};
  int reach = 0;  // the largest radius with an allowed offset
};

long long InHundredths(double distance) { return std::llround(distance * 100); }

struct Candidate {
  long long protein = 0, carbohydrate = 0;
  Grams grams{};
  bool operator<(const Candidate& o) const {
    return std::tie(protein, carbohydrate, grams) < std::tie(o.protein, o.carbohydrate, o.grams);
  }
};

class Search {
 public:
  // `replaced`: the row as it stood before the new food was put on it.
  Search(const Menu& menu, int row, const MenuRow& replaced, const MealAllowance& allowance,
         double ratio)
      : allowance_(allowance), ratio_(ratio), row_(row), window_(exact::ShownRatioWindow(ratio)) {
    const double e = allowance.calories;
    caloriesLow_ = e * (1 - kBalanceTolerance) - e * 1e-9;
    caloriesHigh_ = e * (1 + kBalanceTolerance) + e * 1e-9;
    m_.firstEmpty = menu.rows[0].empty();
    for (int r = 0; r < kRows; ++r) {
      const MenuRow& source = menu.rows[r];
      m_.filled[r] = !source.empty();
      m_.serving[r] = source.label.servingGrams;
      for (Nutrient n : kNutrients) {
        m_.label[r][static_cast<int>(n)] = PerServingOf(source.label, n);
        m_.held[r][static_cast<int>(n)] = ValueOf(source, n);
      }
      current_[r] = source.grams;
      table_[r] = exact::RowValuesAt(m_, r, source.grams);
      const bool movable = r != row && m_.filled[r] && m_.serving[r] > 0 &&
                           std::isfinite(source.grams) && source.grams >= 0 &&
                           source.grams <= kMostGrams;
      movableIndex_[r] = movable ? static_cast<int>(movable_.size()) : -1;
      if (movable) AddMovable(r, source.grams);
    }
    grams_ = current_;
    const double perGram = m_.label[row][kK] / m_.serving[row];
    mostGrams_ = std::clamp(std::floor((caloriesHigh_ + 0.12) / perGram) + 1, 1.0, kMostGrams);
    // A crumb of another food is no exchange, even where the food it replaces gave so little
    // that the menu meets the prescription without it: the new food must give at least half of
    // the calories the old one gave.
    const double half = std::isfinite(replaced.calories) ? replaced.calories / 2 : 0;
    double a = 1, b = mostGrams_ + 1;
    while (a < b) {
      const double mid = std::floor((a + b) / 2);
      if (CaloriesAt(mid) >= half)
        b = mid;
      else
        a = mid + 1;
    }
    leastGrams_ = a;
  }

  bool Possible() const { return window_.high > window_.low && allowance_.calories > 0; }

  // The fewest grams moved at which any grams meet the prescription, and the best grams there.
  std::optional<Candidate> Run(double& moved) {
    int reach = 0;
    for (const MovableRow& m : movable_) reach += m.reach;
    // Nothing within every move allowed: no level need be walked.
    if (!Reachable()) return std::nullopt;
    for (int level = 0; level <= reach && checks_ < kMostChecks; ++level) {
      Walk(0, level, table_);
      if (best_) {
        moved = level;
        return best_;
      }
    }
    return std::nullopt;
  }

 private:
  void AddMovable(int r, double grams) {
    MovableRow m;
    m.row = r;
    for (int k = 0; k < kOffsets; ++k) {
      const int offset = k - kMost;
      const double g = grams + offset;
      m.allowed[k] = offset == 0 || (g >= 1 && g <= kMostGrams);
      m.grams[k] = g;
      if (m.allowed[k]) m.values[k] = exact::RowValuesAt(m_, r, g);
    }
    for (int radius = 0; radius <= kMost; ++radius) {
      Values least = m.values[kMost], most = m.values[kMost];
      for (int k = kMost - radius; k <= kMost + radius; ++k) {
        if (!m.allowed[k]) continue;
        if (radius > 0 && std::abs(k - kMost) == radius) m.reach = radius;
        for (int n = 0; n < kNutrientCount; ++n) {
          least[n] = std::min(least[n], m.values[k][n]);
          most[n] = std::max(most[n], m.values[k][n]);
        }
      }
      m.least[radius] = least;
      m.most[radius] = most;
    }
    movable_.push_back(m);
  }

  Values At(double grams) const { return exact::RowValuesAt(m_, row_, grams); }
  double CaloriesAt(double grams) const {
    return RowNutrient(m_.label[row_][kK], grams / m_.serving[row_], kNutrientScale);
  }

  // The whole grams of the new food at which calories between `low` and `high` from the other
  // rows can meet the meal's: empty when first > last.
  std::pair<double, double> GramsForCalories(double low, double high) const {
    // The first grams whose calories reach the band from the most the others give...
    double a = leastGrams_, b = mostGrams_ + 1;
    while (a < b) {
      const double mid = std::floor((a + b) / 2);
      if (high + CaloriesAt(mid) >= caloriesLow_ - kSlack)
        b = mid;
      else
        a = mid + 1;
    }
    const double first = a;
    // ...and the last still below its top with the least.
    a = leastGrams_ - 1;
    b = mostGrams_;
    while (a < b) {
      const double mid = std::ceil((a + b) / 2);
      if (low + CaloriesAt(mid) <= caloriesHigh_ + kSlack)
        a = mid;
      else
        b = mid - 1;
    }
    return {first, a};
  }

  // Whether grams of the new food from `ga` to `gb`, with the other rows' values between `low`
  // and `high`, may meet the ratio and the calories.
  bool MayMeet(const Values& low, const Values& high, double ga, double gb) const {
    const Values wa = At(ga), wb = At(gb);
    if (high[kK] + wb[kK] < caloriesLow_ - kSlack || low[kK] + wa[kK] > caloriesHigh_ + kSlack)
      return false;
    const double fatLeast = low[kF] + wa[kF], fatMost = high[kF] + wb[kF];
    const double restLeast = low[kP] + low[kC] + wa[kP] + wa[kC];
    const double restMost = high[kP] + high[kC] + wb[kP] + wb[kC];
    return fatMost >= window_.low * restLeast - kSlack &&
           fatLeast <= window_.high * restMost + kSlack;
  }

  // The least and the most each value of the rows other than the new food's can take, the rows
  // from `i` on moving by up to `budget` grams each and the others standing in `rows`; `reach`:
  // the most grams those rows can move between them.
  void Bounds(std::size_t i, int budget, const RowTable& rows, Values& low, Values& high,
              int& reach) const {
    reach = 0;
    low = high = Values{};
    for (int r = 0; r < kRows; ++r) {
      const bool open = movableIndex_[r] >= static_cast<int>(i);
      if (r == row_ || open) continue;
      for (int n = 0; n < kNutrientCount; ++n) {
        low[n] += rows[r][n];
        high[n] += rows[r][n];
      }
    }
    for (std::size_t j = i; j < movable_.size(); ++j) {
      const MovableRow& m = movable_[j];
      const int radius = std::min(budget, m.reach);
      reach += m.reach;
      for (int n = 0; n < kNutrientCount; ++n) {
        low[n] += m.least[radius][n];
        high[n] += m.most[radius][n];
      }
    }
  }

  bool Reachable() const {
    Values low, high;
    int reach = 0;
    Bounds(0, kMost, table_, low, high, reach);
    const auto [first, last] = GramsForCalories(low[kK], high[kK]);
    return first <= last && MayMeet(low, high, first, last);
  }

  // Rows `i` on move by `budget` grams between them; the rows before `i` stand in `rows`.
  void Walk(std::size_t i, int budget, RowTable& rows) {
    if (checks_ >= kMostChecks) return;
    Values low, high;
    int reach = 0;
    Bounds(i, budget, rows, low, high, reach);
    if (reach < budget) return;
    const auto [first, last] = GramsForCalories(low[kK], high[kK]);
    if (first > last || !MayMeet(low, high, first, last)) return;
    if (i == movable_.size()) {
      Scan(low, first, last, rows);
      return;
    }
    const MovableRow& m = movable_[i];
    const int radius = std::min(budget, m.reach);
    for (int k = kMost - radius; k <= kMost + radius; ++k) {
      if (!m.allowed[k]) continue;
      rows[m.row] = m.values[k];
      grams_[m.row] = m.grams[k];
      Walk(i + 1, budget - std::abs(k - kMost), rows);
    }
    rows[m.row] = table_[m.row];
    grams_[m.row] = current_[m.row];
  }

  // Every whole gram of the new food from `ga` to `gb` that may meet, halving the range, each
  // checked by the row arithmetic.
  void Scan(const Values& others, double ga, double gb, RowTable& rows) {
    if (ga > gb || checks_ >= kMostChecks || !MayMeet(others, others, ga, gb)) return;
    if (best_) {
      // Protein between its values at the two ends: no closer to the allowance than this.
      const double pa = others[kP] + At(ga)[kP], pb = others[kP] + At(gb)[kP];
      const double p = allowance_.protein;
      const double nearest = p < pa ? pa - p : (p > pb ? p - pb : 0);
      if (InHundredths(nearest) > best_->protein + 1) return;
    }
    if (ga < gb) {
      const double mid = std::floor((ga + gb) / 2);
      Scan(others, ga, mid, rows);
      Scan(others, mid + 1, gb, rows);
      return;
    }
    ++checks_;
    rows[row_] = At(ga);
    const exact::Totals t = exact::TotalsOf(m_, rows);
    if (!exact::Meets(t, allowance_, ratio_)) return;
    Candidate c;
    c.protein = InHundredths(std::fabs(exact::Hundredths(t.sum[kP]) - allowance_.protein));
    c.carbohydrate =
        InHundredths(std::fabs(exact::Hundredths(t.sum[kC]) - allowance_.carbohydrate));
    c.grams = grams_;
    c.grams[row_] = ga;
    if (!best_ || c < *best_) best_ = c;
  }

  ExactMenu m_;
  Grams current_{}, grams_{};
  std::array<int, kRows> movableIndex_{};
  MealAllowance allowance_;
  double ratio_ = 0;
  int row_ = 0;
  exact::RatioWindow window_;
  double caloriesLow_ = 0, caloriesHigh_ = 0, leastGrams_ = 1, mostGrams_ = 1;
  RowTable table_{};
  std::vector<MovableRow> movable_;
  std::optional<Candidate> best_;
  long long checks_ = 0;
};

bool Usable(const FoodLabel& food) {
  if (!(food.servingGrams > 0) || !std::isfinite(food.servingGrams)) return false;
  for (Nutrient n : kNutrients) {
    const double v = PerServingOf(food, n);
    if (!std::isfinite(v) || v < 0) return false;
  }
  return food.calories > 0 && !food.name.empty();
}

}  // namespace

bool BetterExchange(const Exchange& a, const Exchange& b) {
  return std::tie(a.moved, a.proteinDistance, a.carbohydrateDistance, a.food.name, a.grams) <
         std::tie(b.moved, b.proteinDistance, b.carbohydrateDistance, b.food.name, b.grams);
}

Menu WithExchange(const Menu& menu, int row, const Exchange& exchange) {
  Menu m = menu;
  SetRowFromFood(m.rows[row], exchange.food);
  ApplyExactGrams(m, exchange.grams);
  return m;
}

std::optional<Exchange> FindExchange(const Menu& menu, int row, const FoodLabel& food,
                                     const MealAllowance& allowance, double ratio) {
  if (row < 0 || row >= kRows || menu.rows[row].empty() || !Usable(food)) return std::nullopt;
  if (!(ratio > 0) || !std::isfinite(ratio) || !std::isfinite(allowance.calories))
    return std::nullopt;
  Menu placed = menu;
  SetRowFromFood(placed.rows[row], food);
  // The cut to the form's precisions may leave a label with no serving or no calories.
  if (!(placed.rows[row].label.servingGrams > 0) || !(placed.rows[row].label.calories > 0))
    return std::nullopt;
  Search search(placed, row, menu.rows[row], allowance, ratio);
  if (!search.Possible()) return std::nullopt;
  Exchange exchange;
  const std::optional<Candidate> found = search.Run(exchange.moved);
  if (!found) return std::nullopt;
  exchange.food = food;
  exchange.grams = found->grams;
  const Menu result = WithExchange(menu, row, exchange);
  // The menu's own arithmetic has the last word.
  if (!MeetsPrescription(result, allowance, ratio)) return std::nullopt;
  exchange.protein = result.totalProtein;
  exchange.proteinDistance = static_cast<double>(found->protein) / 100;
  exchange.carbohydrateDistance = static_cast<double>(found->carbohydrate) / 100;
  return exchange;
}

}  // namespace dietorix
