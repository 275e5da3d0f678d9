// Cost of the food database operations the Food Selection dialog performs, against the cost of
// reading and parsing the whole file once. Every operation must stay linear in the size of the
// category: per-key reads reuse the parsed file while it is unchanged on disk.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "food/food_database.h"
#include "platform/private_profile.h"

namespace {

using dietorix::FoodDatabase;
using dietorix::FoodFields;

// A database whose Dairy category holds `foods` foods; the other seven hold 20 each.
class BenchFile {
 public:
  explicit BenchFile(int foods) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "dietorix-bench-XXXXXX").string();
    dir_ = ::mkdtemp(tmpl.data());
    path_ = dir_ + "/sr.dat";
    std::ofstream out(path_, std::ios::binary);
    for (const auto& info : dietorix::FoodCategories()) {
      int n = info.category == dietorix::FoodCategory::Dairy ? foods : 20;
      out << "[" << info.section << "]\r\n0=" << n << "\r\n";
      for (int i = 1; i <= n; ++i)
        out << i << "=" << info.section << " food " << i << ",100,12.5,30.25,4.75,338\r\n";
    }
    out.close();
    // Let the file's time stamp age past the clock tick, so its parse may be reused.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~BenchFile() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_, path_;
};

constexpr char kSection[] = "Dairy";

void BM_ReadAndParseFile(benchmark::State& state) {
  BenchFile file(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dietorix::PrivateProfileFile fresh(file.path());
    benchmark::DoNotOptimize(fresh.Current().Find(kSection, "0"));
  }
}

void BM_ListFoods(benchmark::State& state) {
  BenchFile file(static_cast<int>(state.range(0)));
  FoodDatabase db(file.path());
  db.GetFoodCount(kSection);
  for (auto _ : state) benchmark::DoNotOptimize(db.ListFoods(kSection));
}

// What the dialog's ShowLabel does for one choice: every food of the category read in turn.
void BM_ReadEveryLabel(benchmark::State& state) {
  BenchFile file(static_cast<int>(state.range(0)));
  FoodDatabase db(file.path());
  for (auto _ : state) {
    unsigned n = db.GetFoodCount(kSection);
    for (unsigned i = 1; i <= n; ++i) benchmark::DoNotOptimize(db.GetFood(kSection, i));
  }
}

// Save of a changed label for a food in the middle of the category (an in-place update).
void BM_SaveFood(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  BenchFile file(n);
  FoodDatabase db(file.path());
  FoodFields food{"Dairy food " + std::to_string(n / 2), "100", "12.5", "30.25", "4.75", "338"};
  bool flip = false;
  for (auto _ : state) {
    food.serving = (flip = !flip) ? "101" : "100";
    if (!db.SaveFood(kSection, food)) state.SkipWithError("save failed");
  }
}

// Removal of a food in the middle: every later food moves up one key, in one rewrite.
void BM_RemoveFood(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  BenchFile file(n);
  FoodDatabase db(file.path());
  int next = n / 2;
  for (auto _ : state) {
    auto removed = db.RemoveFood(kSection, "Dairy food " + std::to_string(next));
    state.PauseTiming();
    if (!removed.found) state.SkipWithError("food not found");
    db.AppendLine(kSection, removed.line);  // keeps the category at its size
    ++next;
    if (next > n) next = 1;
    state.ResumeTiming();
  }
}

#define FOOD_SIZES Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_ReadAndParseFile)->FOOD_SIZES;
BENCHMARK(BM_ListFoods)->FOOD_SIZES;
BENCHMARK(BM_ReadEveryLabel)->FOOD_SIZES;
BENCHMARK(BM_SaveFood)->FOOD_SIZES;
BENCHMARK(BM_RemoveFood)->FOOD_SIZES;

}  // namespace
