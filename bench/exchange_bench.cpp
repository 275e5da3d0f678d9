// The exchange list as the user waits for it: every food of the starter database and of the
// USDA table looked at for one food of a balanced menu, the list sorted, best first. The goal
// line gives the median over generated menus: the list should stand within a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "food/food_database.h"
#include "food/usda_table.h"
#include "goal_report.h"
#include "menu/exact_balance.h"
#include "menu/generated_menus.h"
#include "model/exchange_list.h"

namespace {

using namespace dietorix;

const std::vector<ExchangeFood>& Foods() {
  static const std::vector<ExchangeFood> kFoods = [] {
    static const UsdaTable kTable = *UsdaTable::Load(DIETORIX_USDA_TABLE);
    FoodDatabase database(DIETORIX_STARTER_FOODS);
    return ExchangeFoods(database.Read(), &kTable);
  }();
  return kFoods;
}

// Balanced menus of the benchmark's set, each with the row whose food is exchanged.
struct Case {
  generated::LoadedMenu menu;
  int row = 0;
};
const std::vector<Case>& Cases() {
  static const std::vector<Case> kCases = [] {
    std::vector<Case> cases;
    for (const generated::MenuCase& c : generated::BenchMenus()) {
      generated::LoadedMenu m = generated::Load(c);
      const ExactBalanceResult exact = SolveExactBalance(m.menu, m.allowance, m.ratio);
      if (!exact.Met()) continue;
      ApplyExactGrams(m.menu, exact.grams);
      cases.push_back({m, static_cast<int>(cases.size() % c.foods.size())});
      if (cases.size() == 25) break;
    }
    return cases;
  }();
  return kCases;
}

std::size_t ListOf(const Case& c) {
  return ListExchanges(c.menu.menu, c.row, c.menu.allowance, c.menu.ratio, Foods()).size();
}

void BM_ExchangeList(benchmark::State& state) {
  const Case& c = Cases()[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(ListOf(c));
}
BENCHMARK(BM_ExchangeList)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void Goals() {
  std::vector<double> times;
  std::size_t offered = 0;
  for (const Case& c : Cases()) {
    const auto start = std::chrono::steady_clock::now();
    offered += ListOf(c);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  char beside[128];
  std::snprintf(beside, sizeof beside,
                "%zu foods looked at, %.0f offered per list, slowest %.0f ms", Foods().size(),
                static_cast<double>(offered) / static_cast<double>(times.size()), times.back());
  dietorix::bench::Goal("exchange list of one food (median)", times[times.size() / 2], "ms", 1000,
                        beside);
}

}  // namespace

int main(int argc, char** argv) { return dietorix::bench::RunWithGoals(argc, argv, Goals); }
