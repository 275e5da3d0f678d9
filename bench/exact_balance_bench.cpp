// Balance Exactly next to Recalculate Balance over the 1,000 generated menus a dietitian would
// compose of dietitian_menus.h.
//
//   exact_balance_bench --benchmark_repetitions=3
//
// Counters of BM_ExactBalanceGeneratedMenus (each menu solved three times before the timed loop,
// the fastest of the three kept):
//   solve_median_us, solve_worst_us  time of one solve
//   exact_met_pct                    menus whose grams meet ratio and calories within 2 %
//   exact_protein_short_pct          of all menus, those met with protein below its allowance
//   exact_proven_pct                 menus no grams can meet (a cause named)
//   exact_missed_pct                 menus some grams meet that the solver did not meet
// Counters of BM_RecalculateBalanceGeneratedMenus, on the same menus:
//   ratio_within_pct                 the ratio it shows within 2 % of the prescribed one
//   both_within_pct                  the ratio and the calories it shows within 2 %
//   both_within_reloaded_pct         the same once the rows are recomputed from their grams,
//                                    as they are when the menu is read again
//
// Goal lines: feasible menus not met (none), the median and the worst solve in frames of
// 16.7 ms, and the slowest of the absurd menus (damaged or fuzzed documents) against the time
// limit of a solve. A menu counts as feasible when the solver meets it or, for two or three foods,
// when trying every whole gram finds grams that meet it; for four to six foods an unmet menu
// rests on the solver's own search of every gram.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <random>
#include <vector>

#include "domain/records.h"
#include "goal_report.h"
#include "menu/dietitian_menus.h"
#include "menu/exact_balance.h"
#include "menu/hostile_menus.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_balancing.h"
#include "menu/weighing.h"
#include "menu/whole_gram_search.h"

namespace dietorix {
namespace {

using dietitian::Case;
using dietitian::Cases;
using dietitian::Put;

bool Within(double target, double value) {
  return std::fabs(target - value) / target <= kBalanceTolerance;
}

double Percent(int count) { return 100.0 * count / static_cast<double>(Cases().size()); }

constexpr double kFrameMicros = 1e6 / 60;

double Micros(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

// The processor time of this thread: what a solve costs whatever else the machine runs.
double CpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double MedianOf(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Every menu solved three times, the fastest kept; the verdicts checked.
struct Sweep {
  double medianMicros = 0, worstMicros = 0;
  double medianCpuMicros = 0, worstCpuMicros = 0;
  int met = 0, proteinShort = 0, proven = 0, missed = 0, timedOut = 0;
  int checkedByEveryGram = 0;  // unmet menus of two or three foods tried gram by gram
};

const Sweep& Measured() {
  static const Sweep kSweep = [] {
    Sweep s;
    std::vector<double> micros, cpu;
    for (const Case& c : Cases()) {
      double best = 1e300, bestCpu = 1e300;
      ExactBalanceResult result;
      for (int run = 0; run < 3; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuMicros();
        result = SolveExactBalance(c.menu, c.allowance, c.ratio);
        best = std::min(best, Micros(start));
        bestCpu = std::min(bestCpu, CpuMicros() - cpuStart);
      }
      micros.push_back(best);
      cpu.push_back(bestCpu);
      s.met += result.Met();
      s.proteinShort += result.outcome == ExactOutcome::ProteinShort;
      if (result.Met()) continue;
      const bool unsettled =
          result.outcome == ExactOutcome::TimedOut || result.outcome == ExactOutcome::SolverFailed;
      s.timedOut += result.outcome == ExactOutcome::TimedOut;
      int foods = 0;
      for (const MenuRow& row : c.menu.rows) foods += !row.empty();
      bool feasible = unsettled;
      if (!unsettled && foods <= 3) {
        ++s.checkedByEveryGram;
        feasible = test::FindWholeGrams(c.menu, c.allowance, c.ratio).found;
      }
      (feasible ? s.missed : s.proven) += 1;
    }
    s.medianMicros = MedianOf(micros);
    s.worstMicros = micros.back();
    s.medianCpuMicros = MedianOf(cpu);
    s.worstCpuMicros = cpu.back();
    return s;
  }();
  return kSweep;
}

// Menu records of absurd values and the menus the fuzzer found slow, with the slowest solve.
double SlowestAbsurdMillis() {
  std::vector<Case> menus;
  for (const generated::LoadedMenu& h : generated::HostileMenus())
    menus.push_back({h.menu, h.allowance, h.ratio});
  // A fat of 1.78e-15 g on a menu of 242 everywhere; a food without calories of 91 g fat.
  Case tiny;
  Put(tiny.menu, 0, {"F0", 100, 13, 1.78e-15, 1, 144});
  Put(tiny.menu, 1, {"F1", 242, 242, 242, 242, 242});
  tiny.allowance = {242, 242, 242, 242};
  tiny.ratio = 242;
  menus.push_back(tiny);
  Case lard;
  Put(lard.menu, 0, {"Lard", 100, 0, 91, 0, 0});
  Put(lard.menu, 1, {"Egg", 6.8, 0.4, 0, 0, 0});
  Put(lard.menu, 2, {"Grapes", 100, 0.7, 0.217, 0.2, 6});
  lard.allowance = {0, 7250.6, 4.33, 287};
  lard.ratio = 2.5;
  menus.push_back(lard);
  double worst = 0;
  for (Case& c : menus) {
    UpdateMenuTotals(c.menu);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SolveExactBalance(c.menu, c.allowance, c.ratio));
    worst = std::max(worst, Micros(start) / 1000);
  }
  return worst;
}

void BM_ExactBalanceGeneratedMenus(benchmark::State& state) {
  const Sweep& s = Measured();
  state.counters["solve_median_us"] = s.medianMicros;
  state.counters["solve_worst_us"] = s.worstMicros;
  state.counters["exact_met_pct"] = Percent(s.met);
  state.counters["exact_protein_short_pct"] = Percent(s.proteinShort);
  state.counters["exact_proven_pct"] = Percent(s.proven);
  state.counters["exact_missed_pct"] = Percent(s.missed);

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

// On each scale: the share of the menus met whose ratio stays within 2 % when every food is off
// by one step of its scale, and the slowest solve.
struct ScaleShare {
  int steady = 0, met = 0, timedOut = 0;
  double worstMicros = 0;
};

ScaleShare SteadyShare(const WeighingStep& step) {
  ScaleShare share;
  for (const Case& c : Cases()) {
    const std::array<int, kRows> units = UnitsPerGramOf(step, c.menu);
    const auto start = std::chrono::steady_clock::now();
    const ExactBalanceResult r = SolveExactBalance(c.menu, c.allowance, c.ratio, units);
    share.worstMicros = std::max(share.worstMicros, Micros(start));
    share.timedOut += r.outcome == ExactOutcome::TimedOut;
    if (!r.Met()) continue;
    ++share.met;
    Menu m = c.menu;
    ApplyExactGrams(m, r.grams);
    share.steady += DriftWithinTolerance(WorstCaseDrift(m, units), c.ratio);
  }
  return share;
}

void ScaleReport() {
  struct Scale {
    const char* name;
    WeighingStep step;
  };
  const Scale scales[] = {{"whole grams", {}},
                          {"0.1 g for fats and oils", {1, true}},
                          {"0.5 g", {2, false}},
                          {"0.1 g", {10, false}}};
  for (const Scale& s : scales) {
    const ScaleShare share = SteadyShare(s.step);
    std::printf(
        "scale %-24s met %5.1f %%, met with the ratio within 2 %% one step off %5.1f %%; "
        "slowest %.2f frame, %d timed out\n",
        s.name, Percent(share.met), Percent(share.steady), share.worstMicros / kFrameMicros,
        share.timedOut);
  }
}

void Goals() {
  ScaleReport();
  const Sweep& s = Measured();
  char beside[160];
  std::snprintf(beside, sizeof beside,
                "%d met, %d proven not feasible (%d of them tried gram by gram), %d timed out",
                s.met, s.proven, s.checkedByEveryGram, s.timedOut);
  bench::Goal("exact: feasible menus of 1,000 not met", s.missed, "menus", 0, beside);
  std::snprintf(beside, sizeof beside, "processor time %.4f frame",
                s.medianCpuMicros / kFrameMicros);
  bench::Goal("exact: median solve of 1,000 generated menus", s.medianMicros / kFrameMicros,
              "frame", 0.03, beside);
  std::snprintf(beside, sizeof beside, "processor time %.4f frame",
                s.worstCpuMicros / kFrameMicros);
  bench::Goal("exact: worst solve of 1,000 generated menus", s.worstMicros / kFrameMicros, "frame",
              0.3, beside);
  std::snprintf(beside, sizeof beside, "time limit %lld ms",
                static_cast<long long>(kExactBalanceTimeLimit.count()));
  bench::Goal("exact: slowest absurd or fuzzed menu", SlowestAbsurdMillis(), "ms",
              static_cast<double>(kExactBalanceTimeLimit.count()), beside);
}

}  // namespace
}  // namespace dietorix

int main(int argc, char** argv) {
  return dietorix::bench::RunWithGoals(argc, argv, dietorix::Goals);
}
