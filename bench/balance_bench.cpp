// Recalculate Balance (scaling to the calorie allowance, then the pass loop with its nutrient
// drivers) over a fixed set of generated menus, and over the worst menu for the drivers' cycle
// count that a search over extreme but plausible menus finds.
//
//   balance_bench --benchmark_repetitions=5
//
// Counters: per_balance_median_us (the median over the menus of one balance each, measured
// once before the timed loop), max_driver_cycles (largest cycle count of one driver call),
// max_balance_cycles (largest sum of driver cycles over one balance).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "domain/records.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/nutrient_adjustment.h"

namespace dietorix {
namespace {

struct Food {
  const char* name;
  double serving, protein, fat, carb, calories;
};

// Typical label values per serving.
const Food kFoods[] = {
    {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340}, {"Butter", 10, 0.1, 8.1, 0.0, 72},
    {"Cream cheese", 30, 1.8, 10.3, 1.2, 102},     {"Cheddar cheese", 30, 7.5, 10.0, 0.4, 121},
    {"Sour cream", 30, 0.7, 5.8, 1.4, 59},         {"Whole milk", 100, 3.3, 3.3, 4.8, 61},
    {"Egg", 50, 6.3, 5.0, 0.4, 72},                {"Bacon cooked", 10, 3.7, 4.2, 0.1, 54},
    {"Pork sausage", 100, 19.4, 27.3, 1.4, 325},   {"Ground beef 80/20", 100, 25.9, 17.4, 0.0, 270},
    {"Chicken breast", 100, 31.0, 3.6, 0.0, 165},  {"Salmon raw", 100, 20.4, 13.4, 0.0, 208},
    {"Tuna in oil", 100, 29.1, 8.2, 0.0, 198},     {"Apple with skin", 100, 0.3, 0.2, 13.8, 52},
    {"Strawberries", 100, 0.7, 0.3, 7.7, 32},      {"Blueberries", 100, 0.7, 0.3, 14.5, 57},
    {"Avocado", 100, 2.0, 14.7, 8.5, 160},         {"Broccoli raw", 100, 2.8, 0.4, 6.6, 34},
    {"Lettuce iceberg", 100, 0.9, 0.1, 3.0, 14},   {"Cucumber", 100, 0.7, 0.1, 3.6, 15},
    {"Green beans", 100, 1.8, 0.2, 7.0, 31},       {"Cauliflower", 100, 1.9, 0.3, 5.0, 25},
    {"Spinach", 100, 2.9, 0.4, 3.6, 23},           {"Tomato", 100, 0.9, 0.2, 3.9, 18},
    {"Mayonnaise", 15, 0.1, 10.0, 0.1, 94},        {"Olive oil", 10, 0.0, 10.0, 0.0, 88},
    {"Coconut oil", 10, 0.0, 10.0, 0.0, 86},       {"Macadamia nuts", 30, 2.2, 22.8, 4.1, 215},
    {"Peanut butter", 15, 3.8, 7.5, 3.0, 88},
};
constexpr int kFoodCount = static_cast<int>(std::size(kFoods));

struct MenuCase {
  std::vector<int> foods;  // indexes into kFoods, rows 1..
  double ratio, calories, proteinShare;
};

// Draws that do not depend on the standard library's distributions.
struct Draw {
  std::mt19937 engine;
  explicit Draw(std::uint32_t seed) : engine(seed) {}
  double Real(double lo, double hi) { return lo + (hi - lo) * (engine() / 4294967296.0); }
  int Int(int lo, int hi) { return lo + static_cast<int>(engine() % (hi - lo + 1)); }
};

// A diet plan's meal: ratio 1 to 5 in half steps, 250 to 600 kcal per meal.
MenuCase RealisticMenu(Draw& draw) {
  MenuCase m;
  const int count = draw.Int(2, 6);
  while (static_cast<int>(m.foods.size()) < count) {
    const int food = draw.Int(0, kFoodCount - 1);
    if (std::find(m.foods.begin(), m.foods.end(), food) == m.foods.end()) m.foods.push_back(food);
  }
  m.ratio = draw.Int(2, 10) * 0.5;
  m.calories = draw.Real(250, 600);
  m.proteinShare = draw.Real(0.3, 0.9);
  return m;
}

// A menu with its allowance and ratio, balanced as Recalculate Balance does: scaled to the
// calorie allowance, then the pass loop, with the drivers wrapped to count their cycles.
struct Rig {
  Rig() = default;
  Rig(const Rig&) = delete;  // the counting steps point at this rig
  Rig& operator=(const Rig&) = delete;

  Menu menu;
  MealAllowance allowance;
  double ratio = 0;
  long balanceCycles = 0;
  int maxDriverCycles = 0;
  BalanceSteps steps = CountingSteps();

  // The menu as Food Selections leaves it: every food at one serving.
  void Load(const MenuCase& m) {
    menu = Menu{};
    for (std::size_t i = 0; i < m.foods.size(); ++i) {
      const Food& f = kFoods[m.foods[i]];
      MenuRow& row = menu.rows[i];
      row.label = {f.name, f.serving, f.protein, f.fat, f.carb, f.calories};
      row.grams = f.serving;
      row.protein = f.protein;
      row.fat = f.fat;
      row.carbohydrate = f.carb;
      row.calories = f.calories;
    }
    UpdateMenuTotals(menu);
    const double units = m.calories / (9 * m.ratio + 4);
    ratio = m.ratio;
    allowance.fat = units * m.ratio;
    allowance.protein = units * m.proteinShare;
    allowance.carbohydrate = units - allowance.protein;
    allowance.calories = m.calories;
    balanceCycles = 0;
    maxDriverCycles = 0;
  }

  void Balance() {
    ScaleMenuToCalories(menu, allowance);
    benchmark::DoNotOptimize(BalanceMenu(menu, allowance, ratio, steps));
  }

 private:
  BalanceSteps CountingSteps() {
    BalanceSteps s = BalanceSteps::Standard();
    auto counted = [this](int (*driver)(Menu&, const MealAllowance&)) -> BalanceSteps::Step {
      return [this, driver](Menu& m, const MealAllowance& a) {
        const int cycles = driver(m, a);
        balanceCycles += cycles;
        maxDriverCycles = std::max(maxDriverCycles, cycles);
      };
    };
    s.carb = counted(BalanceCarb);
    s.protein = counted(BalanceProtein);
    s.fat = counted(BalanceFat);
    return s;
  }
};

const std::vector<MenuCase>& Menus() {
  static const std::vector<MenuCase> menus = [] {
    Draw draw(20261222);
    std::vector<MenuCase> v;
    for (int i = 0; i < 1000; ++i) v.push_back(RealisticMenu(draw));
    return v;
  }();
  return menus;
}

// The worst menu for the drivers' cycle count: the menu with the most driver cycles in one
// balance among the generated set, a further 4,000 generated menus, and a family built to be
// slow (low-calorie vegetables carrying the carbohydrate next to pure fats, whose scaling to the
// calorie allowance keeps giving the vegetables hundreds of grams for the drivers to walk down).
const MenuCase& WorstMenu() {
  static const MenuCase worst = [] {
    std::vector<MenuCase> candidates = Menus();
    Draw draw(4);
    for (int i = 0; i < 4000; ++i) candidates.push_back(RealisticMenu(draw));
    const int vegetables[] = {18, 19, 22, 23};  // lettuce, cucumber, spinach, tomato
    const int fats[] = {25, 26, 1, 0};          // olive oil, coconut oil, butter, cream
    for (int i = 0; i < 2000; ++i) {
      MenuCase m;
      const int greens = draw.Int(1, 4);
      for (int g = 0; g < greens; ++g) m.foods.push_back(vegetables[g]);
      const int fatCount = std::min(draw.Int(1, 6 - greens), 4);
      for (int f = 0; f < fatCount; ++f) m.foods.push_back(fats[f]);
      m.ratio = draw.Int(2, 10) * 0.5;
      m.calories = draw.Real(250, 600);
      m.proteinShare = draw.Real(0.3, 0.95);
      candidates.push_back(m);
    }
    Rig rig;
    const MenuCase* best = &candidates.front();
    long bestCycles = -1;
    for (const MenuCase& m : candidates) {
      rig.Load(m);
      rig.Balance();
      if (rig.balanceCycles > bestCycles) {
        bestCycles = rig.balanceCycles;
        best = &m;
      }
    }
    return *best;
  }();
  return worst;
}

struct CycleStats {
  long maxBalance = 0;
  int maxDriver = 0;
  double medianMicros = 0;
};

CycleStats Measure(const std::vector<MenuCase>& menus) {
  CycleStats stats;
  Rig rig;
  std::vector<double> micros;
  for (const MenuCase& m : menus) {
    double best = 1e300;
    for (int run = 0; run < 3; ++run) {
      rig.Load(m);
      const auto start = std::chrono::steady_clock::now();
      rig.Balance();
      const auto end = std::chrono::steady_clock::now();
      best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count());
    }
    micros.push_back(best);
    stats.maxBalance = std::max(stats.maxBalance, rig.balanceCycles);
    stats.maxDriver = std::max(stats.maxDriver, rig.maxDriverCycles);
  }
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  stats.medianMicros = micros[micros.size() / 2];
  return stats;
}

void Report(benchmark::State& state, const CycleStats& stats) {
  state.counters["per_balance_median_us"] = stats.medianMicros;
  state.counters["max_driver_cycles"] = static_cast<double>(stats.maxDriver);
  state.counters["max_balance_cycles"] = static_cast<double>(stats.maxBalance);
}

void BM_BalanceGeneratedMenus(benchmark::State& state) {
  const std::vector<MenuCase>& menus = Menus();
  Report(state, Measure(menus));
  Rig rig;
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rig.Load(menus[next]);
    next = (next + 1) % menus.size();
    state.ResumeTiming();
    rig.Balance();
    benchmark::DoNotOptimize(rig.menu.totalCalories);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BalanceGeneratedMenus)->Unit(benchmark::kMicrosecond);

void BM_BalanceWorstCaseForCycles(benchmark::State& state) {
  const MenuCase& worst = WorstMenu();
  Report(state, Measure({worst}));
  std::string foods;
  for (int f : worst.foods) foods += std::string(foods.empty() ? "" : ", ") + kFoods[f].name;
  char detail[64];
  std::snprintf(detail, sizeof detail, "; ratio %.1f, %.0f kcal, protein share %.2f", worst.ratio,
                worst.calories, worst.proteinShare);
  state.SetLabel(foods + detail);
  Rig rig;
  for (auto _ : state) {
    state.PauseTiming();
    rig.Load(worst);
    state.ResumeTiming();
    rig.Balance();
    benchmark::DoNotOptimize(rig.menu.totalCalories);
  }
}
BENCHMARK(BM_BalanceWorstCaseForCycles)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dietorix
