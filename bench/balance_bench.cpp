// Recalculate Balance (scaling to the calorie allowance, then the pass loop with its nutrient
// drivers) over the 1,000 generated menus the tests check, beside the plain loop that runs every
// pass (what the balancing did before it skipped repeating passes); over the worst menu for the
// drivers' cycles that a search over extreme but plausible menus finds; and over the records of
// absurd values that must end within the cycle budget.
//
//   balance_bench --benchmark_repetitions=5
//
// Counters: per_balance_median_us and per_balance_worst_us (one balance of each menu, the best
// of three runs, measured before the timed loop), max_driver_cycles (the most cycles of one
// driver call), max_balance_cycles (the most driver cycles run in one balance). The goal lines
// at the end give the median and the worst in frames of 16.7 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "goal_report.h"
#include "menu/generated_menus.h"
#include "menu/hostile_menus.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/plain_balance_loop.h"

namespace dietorix {
namespace {

using generated::HostileMenus;
using generated::LoadedMenu;
using generated::MenuCase;

constexpr double kFrameMicros = 1e6 / 60;

// Recalculate Balance on a copy of the menu.
BalanceOutcome BalanceOnce(LoadedMenu m) {
  ScaleMenuToCalories(m.menu, m.allowance);
  const BalanceOutcome out = BalanceMenuWithOutcome(m.menu, m.allowance, m.ratio);
  benchmark::DoNotOptimize(m.menu.totalCalories);
  return out;
}

void PlainOnce(LoadedMenu m) {
  ScaleMenuToCalories(m.menu, m.allowance);
  benchmark::DoNotOptimize(test::PlainBalanceLoop(m.menu, m.allowance, m.ratio));
  benchmark::DoNotOptimize(m.menu.totalCalories);
}

std::vector<LoadedMenu> Loaded(const std::vector<MenuCase>& cases) {
  std::vector<LoadedMenu> menus;
  menus.reserve(cases.size());
  for (const MenuCase& c : cases) menus.push_back(generated::Load(c));
  return menus;
}

const std::vector<LoadedMenu>& BenchMenus() {
  static const std::vector<LoadedMenu> kMenus = Loaded(generated::BenchMenus());
  return kMenus;
}

// The worst menu for the drivers' cycles: the most cycles in one balance among the generated
// set, a further 4,000 generated menus and 2,000 of the slowest family.
const LoadedMenu& WorstMenu() {
  static const LoadedMenu kWorst = [] {
    std::vector<MenuCase> candidates = generated::BenchMenus();
    generated::Draw draw(4);
    for (int i = 0; i < 4000; ++i) candidates.push_back(generated::RealisticMenu(draw));
    for (int i = 0; i < 2000; ++i) candidates.push_back(generated::SlowMenu(draw));
    LoadedMenu best;
    long bestCycles = -1;
    for (const MenuCase& c : candidates) {
      const LoadedMenu m = generated::Load(c);
      const long cycles = BalanceOnce(m).driverCycles;
      if (cycles > bestCycles) {
        bestCycles = cycles;
        best = m;
      }
    }
    return best;
  }();
  return kWorst;
}

struct Stats {
  double medianMicros = 0, worstMicros = 0;
  long maxBalanceCycles = 0;
  int maxDriverCycles = 0;
};

template <class Run>
double BestOfThree(const LoadedMenu& m, Run&& run) {
  double best = 1e300;
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run(m);
    const auto end = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count());
  }
  return best;
}

Stats Measure(const std::vector<LoadedMenu>& menus, bool plain) {
  Stats stats;
  std::vector<double> micros;
  for (const LoadedMenu& m : menus) {
    if (plain) {
      micros.push_back(BestOfThree(m, PlainOnce));
      continue;
    }
    micros.push_back(BestOfThree(m, BalanceOnce));
    const BalanceOutcome out = BalanceOnce(m);
    stats.maxBalanceCycles = std::max(stats.maxBalanceCycles, out.driverCycles);
    stats.maxDriverCycles = std::max(stats.maxDriverCycles, out.longestDriverCall);
  }
  stats.worstMicros = *std::max_element(micros.begin(), micros.end());
  std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
  stats.medianMicros = micros[micros.size() / 2];
  return stats;
}

void Report(benchmark::State& state, const Stats& stats) {
  state.counters["per_balance_median_us"] = stats.medianMicros;
  state.counters["per_balance_worst_us"] = stats.worstMicros;
  state.counters["max_driver_cycles"] = static_cast<double>(stats.maxDriverCycles);
  state.counters["max_balance_cycles"] = static_cast<double>(stats.maxBalanceCycles);
}

template <class Run>
void RoundRobin(benchmark::State& state, const std::vector<LoadedMenu>& menus, Run&& run) {
  std::size_t next = 0;
  for (auto _ : state) {
    run(menus[next]);
    next = (next + 1) % menus.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_BalanceGeneratedMenus(benchmark::State& state) {
  Report(state, Measure(BenchMenus(), false));
  RoundRobin(state, BenchMenus(), BalanceOnce);
}
BENCHMARK(BM_BalanceGeneratedMenus)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopGeneratedMenus(benchmark::State& state) {
  const Stats stats = Measure(BenchMenus(), true);
  state.counters["per_balance_median_us"] = stats.medianMicros;
  state.counters["per_balance_worst_us"] = stats.worstMicros;
  RoundRobin(state, BenchMenus(), PlainOnce);
}
BENCHMARK(BM_PlainLoopGeneratedMenus)->Unit(benchmark::kMicrosecond);

void BM_BalanceWorstCaseForCycles(benchmark::State& state) {
  const LoadedMenu& worst = WorstMenu();
  Report(state, Measure({worst}, false));
  std::string foods;
  for (const MenuRow& row : worst.menu.rows)
    if (!row.empty()) foods += (foods.empty() ? "" : ", ") + row.label.name;
  char detail[64];
  std::snprintf(detail, sizeof detail, "; ratio %.1f, %.0f kcal", worst.ratio,
                worst.allowance.calories);
  state.SetLabel(foods + detail);
  for (auto _ : state) BalanceOnce(worst);
}
BENCHMARK(BM_BalanceWorstCaseForCycles)->Unit(benchmark::kMicrosecond);

void BM_BalanceHostileRecord(benchmark::State& state) {
  const LoadedMenu m = HostileMenus()[static_cast<std::size_t>(state.range(0))];
  Report(state, Measure({m}, false));
  state.SetLabel(generated::kHostile[state.range(0)].what);
  for (auto _ : state) BalanceOnce(m);
}
BENCHMARK(BM_BalanceHostileRecord)
    ->DenseRange(0, static_cast<int>(std::size(generated::kHostile)) - 1)
    ->Unit(benchmark::kMicrosecond);

void Goals() {
  const Stats now = Measure(BenchMenus(), false);
  const Stats plain = Measure(BenchMenus(), true);
  char beside[96];
  std::snprintf(beside, sizeof beside, "plain loop %.4f frame", plain.medianMicros / kFrameMicros);
  bench::Goal("balance, median of 1,000 generated menus", now.medianMicros / kFrameMicros, "frame",
              0.02, beside);
  std::snprintf(beside, sizeof beside, "plain loop %.4f frame", plain.worstMicros / kFrameMicros);
  bench::Goal("balance, worst of 1,000 generated menus", now.worstMicros / kFrameMicros, "frame",
              0.3, beside);
  const Stats hostile = Measure(HostileMenus(), false);
  bench::Goal("balance, slowest absurd or fuzzed record", hostile.worstMicros / 1000, "ms", 50);
}

}  // namespace
}  // namespace dietorix

int main(int argc, char** argv) {
  return dietorix::bench::RunWithGoals(argc, argv, dietorix::Goals);
}
