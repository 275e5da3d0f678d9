// The USDA reference table as the food search meets it: loading the whole table (ABBREV.txt and
// FOOD_DES.txt, from the disk cache, as on the second start of a dialog) and one word searched
// over all of its foods, as each key typed into the search field does. The goal lines give the
// medians: the search must fit in one frame at 60 Hz, the load in half a second.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "food/usda_table.h"
#include "goal_report.h"

namespace {

using dietorix::UsdaTable;

const UsdaTable& Table() {
  static const UsdaTable kTable = *UsdaTable::Load(DIETORIX_USDA_TABLE);
  return kTable;
}

void BM_LoadTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(UsdaTable::Load(DIETORIX_USDA_TABLE));
}
BENCHMARK(BM_LoadTable)->Unit(benchmark::kMillisecond);

// A word of many foods, one of few, one of nearly all, one of none (the whole table read).
const char* const kWords[] = {"raw", "cream", "e", "zzzz"};

void BM_SearchOneWord(benchmark::State& state) {
  const char* word = kWords[state.range(0)];
  state.SetLabel(word);
  for (auto _ : state) benchmark::DoNotOptimize(Table().Search(word));
}
BENCHMARK(BM_SearchOneWord)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

double MedianMillis(int runs, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
  return times[static_cast<std::size_t>(runs / 2)];
}

void Goals() {
  using dietorix::bench::Goal;
  const double load =
      MedianMillis(11, [] { benchmark::DoNotOptimize(UsdaTable::Load(DIETORIX_USDA_TABLE)); });
  char beside[96];
  std::snprintf(beside, sizeof beside, "%zu foods", Table().Size());
  Goal("USDA table: load ABBREV.txt and FOOD_DES.txt", load, "ms", 500, beside);
  double slowest = 0;
  const char* slowestWord = "";
  for (const char* word : kWords) {
    const double search =
        MedianMillis(101, [&] { benchmark::DoNotOptimize(Table().Search(word)); });
    if (search > slowest) {
      slowest = search;
      slowestWord = word;
    }
  }
  std::snprintf(beside, sizeof beside, "slowest word \"%s\" of %zu foods", slowestWord,
                Table().Size());
  Goal("USDA table: search one word", slowest, "ms", 16.7, beside);
}

}  // namespace

int main(int argc, char** argv) { return dietorix::bench::RunWithGoals(argc, argv, Goals); }
