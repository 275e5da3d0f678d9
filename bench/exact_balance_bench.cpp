// Balance Exactly next to Recalculate Balance over 1,000 generated menus a dietitian would
// compose: a fat source, a protein source and a carbohydrate source, sometimes a second fat,
// 2 to 6 foods in all, ratios 2 to 4.5 in half steps, 250 to 600 kcal per meal. Every menu
// starts as Food Selections leaves it, each food at one serving.
//
//   exact_balance_bench --benchmark_repetitions=3
//
// Counters of BM_ExactBalanceGeneratedMenus (each menu solved once before the timed loop):
//   solve_median_us, solve_worst_us  time of one solve
//   exact_met_pct                    menus whose grams meet ratio and calories within 2 %
//   exact_protein_short_pct          of all menus, those met with protein below its allowance
//   exact_proven_pct                 menus the model proves no grams can meet (a cause named)
//   exact_not_found_pct              menus where the model allows grams but none were found
// Counters of BM_RecalculateBalanceGeneratedMenus, on the same menus:
//   ratio_within_pct                 the ratio it shows within 2 % of the prescribed one
//   both_within_pct                  the ratio and the calories it shows within 2 %
//   both_within_reloaded_pct         the same once the rows are recomputed from their grams,
//                                    as they are when the menu is read again

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "domain/records.h"
#include "menu/exact_balance.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"

namespace dietorix {
namespace {

struct Food {
  const char* name;
  double serving, protein, fat, carb, calories;
};

// Typical label values per serving.
const Food kFats[] = {
    {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340}, {"Butter", 10, 0.1, 8.1, 0.0, 72},
    {"Cream cheese", 30, 1.8, 10.3, 1.2, 102},     {"Mayonnaise", 15, 0.1, 10.0, 0.1, 94},
    {"Olive oil", 10, 0.0, 10.0, 0.0, 88},         {"Coconut oil", 10, 0.0, 10.0, 0.0, 86},
    {"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215},   {"Sour cream", 30, 0.7, 5.8, 1.4, 59},
    {"Avocado", 100, 2.0, 14.7, 8.5, 160},
};
const Food kProteins[] = {
    {"Egg", 50, 6.3, 5.0, 0.4, 72},
    {"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121},
    {"Bacon cooked", 10, 3.7, 4.2, 0.1, 54},
    {"Pork sausage", 100, 19.4, 27.3, 1.4, 325},
    {"Ground beef 80/20", 100, 25.9, 17.4, 0.0, 270},
    {"Chicken breast", 100, 31.0, 3.6, 0.0, 165},
    {"Salmon raw", 100, 20.4, 13.4, 0.0, 208},
    {"Tuna in oil", 100, 29.1, 8.2, 0.0, 198},
    {"Peanut butter", 15, 3.8, 7.5, 3.0, 88},
};
const Food kCarbs[] = {
    {"Apple with skin", 100, 0.3, 0.2, 13.8, 52}, {"Strawberries", 100, 0.7, 0.3, 7.7, 32},
    {"Blueberries", 100, 0.7, 0.3, 14.5, 57},     {"Broccoli raw", 100, 2.8, 0.4, 6.6, 34},
    {"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14},  {"Cucumber", 100, 0.7, 0.1, 3.6, 15},
    {"Green beans", 100, 1.8, 0.2, 7.0, 31},      {"Cauliflower", 100, 1.9, 0.3, 5.0, 25},
    {"Spinach", 100, 2.9, 0.4, 3.6, 23},          {"Tomato", 100, 0.9, 0.2, 3.9, 18},
    {"Whole milk", 100, 3.3, 3.3, 4.8, 61},
};

// Draws that do not depend on the standard library's distributions.
struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  double Real(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
  template <std::size_t N>
  const Food& From(const Food (&foods)[N]) {
    return foods[Int(0, static_cast<int>(N) - 1)];
  }
};

struct Case {
  Menu menu;
  MealAllowance allowance;
  double ratio = 0;
};

void Put(Menu& menu, int row, const Food& f) {
  MenuRow& r = menu.rows[row];
  r.label = {f.name, f.serving, f.protein, f.fat, f.carb, f.calories};
  r.grams = f.serving;
  r.protein = f.protein;
  r.fat = f.fat;
  r.carbohydrate = f.carb;
  r.calories = f.calories;
}

Case Generate(Draw& draw) {
  Case c;
  const int count = draw.Int(2, 6);
  std::vector<const Food*> foods{&draw.From(kFats)};
  if (count == 2)
    foods.push_back(draw.Int(0, 1) ? &draw.From(kProteins) : &draw.From(kCarbs));
  else
    foods.insert(foods.end(), {&draw.From(kProteins), &draw.From(kCarbs)});
  while (static_cast<int>(foods.size()) < count) {
    const int kind = draw.Int(0, 3);  // half of the extra foods are a second fat
    const Food& f = kind < 2    ? draw.From(kFats)
                    : kind == 2 ? draw.From(kProteins)
                                : draw.From(kCarbs);
    if (std::none_of(foods.begin(), foods.end(), [&](const Food* g) { return g == &f; }))
      foods.push_back(&f);
  }
  for (std::size_t i = 0; i < foods.size(); ++i) Put(c.menu, static_cast<int>(i), *foods[i]);
  UpdateMenuTotals(c.menu);
  c.ratio = draw.Int(4, 9) * 0.5;
  const double calories = draw.Real(250, 600);
  const double units = calories / (9 * c.ratio + 4);
  const double protein = units * draw.Real(0.3, 0.9);
  c.allowance = {protein, units * c.ratio, units - protein, calories};
  return c;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> kCases = [] {
    Draw draw(20261224);
    std::vector<Case> v;
    v.reserve(1000);
    for (int i = 0; i < 1000; ++i) v.push_back(Generate(draw));
    return v;
  }();
  return kCases;
}

bool Within(double target, double value) {
  return std::fabs(target - value) / target <= kBalanceTolerance;
}

double Percent(int count) { return 100.0 * count / static_cast<double>(Cases().size()); }

void BM_ExactBalanceGeneratedMenus(benchmark::State& state) {
  std::vector<double> micros;
  int met = 0, proteinShort = 0, notFound = 0;
  for (const Case& c : Cases()) {
    double best = 1e300;
    ExactBalanceResult result;
    for (int run = 0; run < 3; ++run) {
      const auto start = std::chrono::steady_clock::now();
      result = SolveExactBalance(c.menu, c.allowance, c.ratio);
      const auto end = std::chrono::steady_clock::now();
      best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count());
    }
    micros.push_back(best);
    met += result.Met();
    proteinShort += result.outcome == ExactOutcome::ProteinShort;
    notFound += result.outcome == ExactOutcome::NoWholeGrams;
  }
  std::sort(micros.begin(), micros.end());
  state.counters["solve_median_us"] = micros[micros.size() / 2];
  state.counters["solve_worst_us"] = micros.back();
  state.counters["exact_met_pct"] = Percent(met);
  state.counters["exact_protein_short_pct"] = Percent(proteinShort);
  state.counters["exact_proven_pct"] = Percent(static_cast<int>(Cases().size()) - met - notFound);
  state.counters["exact_not_found_pct"] = Percent(notFound);

  std::size_t next = 0;
  for (auto _ : state) {
    const Case& c = Cases()[next];
    next = (next + 1) % Cases().size();
    benchmark::DoNotOptimize(SolveExactBalance(c.menu, c.allowance, c.ratio));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExactBalanceGeneratedMenus)->Unit(benchmark::kMicrosecond);

void BM_RecalculateBalanceGeneratedMenus(benchmark::State& state) {
  int ratioWithin = 0, bothWithin = 0, bothReloaded = 0;
  for (const Case& c : Cases()) {
    Menu m = c.menu;
    ScaleMenuToCalories(m, c.allowance);
    BalanceMenu(m, c.allowance, c.ratio);
    const bool ratio = Within(c.ratio, m.actualRatio);
    ratioWithin += ratio;
    bothWithin += ratio && Within(c.allowance.calories, m.totalCalories);
    for (MenuRow& row : m.rows)
      if (!row.empty()) RecalculateRow(row);
    UpdateMenuTotals(m);
    bothReloaded += MeetsPrescription(m, c.allowance, c.ratio);
  }
  state.counters["ratio_within_pct"] = Percent(ratioWithin);
  state.counters["both_within_pct"] = Percent(bothWithin);
  state.counters["both_within_reloaded_pct"] = Percent(bothReloaded);

  std::size_t next = 0;
  for (auto _ : state) {
    Menu m = Cases()[next].menu;
    const Case& c = Cases()[next];
    next = (next + 1) % Cases().size();
    ScaleMenuToCalories(m, c.allowance);
    benchmark::DoNotOptimize(BalanceMenu(m, c.allowance, c.ratio));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecalculateBalanceGeneratedMenus)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dietorix
