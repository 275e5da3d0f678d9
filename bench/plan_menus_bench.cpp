// Plan Menus for a 4:1, three-meal child from twelve liked foods: the time to plan 7 and 21
// menus, and, over food sets drawn at random from a wider list, the share for which a whole
// week of 21 menus is found, proven impossible, or left unsettled by the planner's search.
//
//   plan_menus_bench --benchmark_repetitions=3
//
// Rules: a food at most once a day and seven times a week, four foods a menu at most, the meals
// of a day different. Every plan counted as found has each of its menus meeting the prescription
// when recomputed; a plan that misses this counts as not found.
//
// Goal lines: the median time of a 21-menu plan (aim 2 s), and the food sets for which the
// planner neither found a week nor proved there is none (aim none).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "goal_report.h"
#include "menu/exact_balance.h"
#include "menu/menu_planner.h"
#include "menu/week_foods.h"

namespace dietorix {
namespace {

constexpr int kDrawnSets = 40;

void BM_PlanMenus(benchmark::State& state) {
  const PlanRequest request =
      week::WeekRequest(week::LikedFoods(), static_cast<int>(state.range(0)));
  std::size_t planned = 0;
  for (auto _ : state) {
    const PlanResult result = PlanMenus(request);
    planned = result.planned.size();
    benchmark::DoNotOptimize(planned);
  }
  state.counters["menus_planned"] = static_cast<double>(planned);
}
BENCHMARK(BM_PlanMenus)->Arg(7)->Arg(21)->Unit(benchmark::kMillisecond)->UseRealTime();

bool EveryMenuMeets(const PlanRequest& r, const PlanResult& result) {
  return std::all_of(result.planned.begin(), result.planned.end(), [&](const PlannedMenu& m) {
    return MeetsPrescription(m.menu, r.allowance, r.ratio);
  });
}

struct Sweep {
  int found = 0, impossible = 0, unsettled = 0;
  double worstMillis = 0;
};

const Sweep& Swept() {
  static const Sweep kSweep = [] {
    Sweep s;
    for (int seed = 1; seed <= kDrawnSets; ++seed) {
      const PlanRequest r = week::WeekRequest(week::DrawnFoods(static_cast<std::uint32_t>(seed)));
      const auto start = std::chrono::steady_clock::now();
      const PlanResult result = PlanMenus(r);
      s.worstMillis = std::max(s.worstMillis, std::chrono::duration<double, std::milli>(
                                                  std::chrono::steady_clock::now() - start)
                                                  .count());
      const bool allFound = result.outcome == PlanOutcome::Planned &&
                            result.planned.size() == r.menus.size() && EveryMenuMeets(r, result);
      const bool proven =
          !result.unfilled.empty() &&
          std::all_of(result.unfilled.begin(), result.unfilled.end(), [](const UnfilledMenu& u) {
            return u.reason.rfind("The planner found no foods", 0) != 0 &&
                   u.reason.rfind("No whole grams", 0) != 0;
          });
      if (allFound)
        ++s.found;
      else if (proven)
        ++s.impossible;
      else
        ++s.unsettled;
    }
    return s;
  }();
  return kSweep;
}

double MedianMillis(int menus) {
  const PlanRequest request = week::WeekRequest(week::LikedFoods(), menus);
  std::vector<double> times;
  for (int i = 0; i < 5; ++i) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(PlanMenus(request));
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Goals() {
  char beside[160];
  std::snprintf(beside, sizeof beside, "7 menus %.1f ms", MedianMillis(7));
  bench::Goal("plan: 21 menus from 12 liked foods, median", MedianMillis(21), "ms", 2000, beside);
  const Sweep& s = Swept();
  std::snprintf(beside, sizeof beside,
                "of %d drawn food sets: week found %.0f %%, proven impossible %.0f %%; slowest "
                "%.0f ms",
                kDrawnSets, 100.0 * s.found / kDrawnSets, 100.0 * s.impossible / kDrawnSets,
                s.worstMillis);
  bench::Goal("plan: food sets neither planned nor proven", 100.0 * s.unsettled / kDrawnSets, "%",
              0, beside);
}

}  // namespace
}  // namespace dietorix

int main(int argc, char** argv) {
  return dietorix::bench::RunWithGoals(argc, argv, dietorix::Goals);
}
