// Cost of the food database operations the Food Selection dialog performs, against the cost of
// reading and parsing the whole file once. Every operation must stay linear in the size of the
// category: reads reuse the parsed file while it is unchanged on disk, and a write keeps what it
// wrote as the parsed file. The goal lines at the end give the reads in parses of the same file,
// a save and a removal in synced writes of it (their floor, and what a busy disk slows alike),
// and the growth from 10,000 to 100,000 foods (medians of 11 runs; 31 for listing). Before
// them, the command-line companion's food list and food add from 1,000 to 1,000,000 foods: how
// the time a user waits grows per ten times the foods, and the memory they take for a million.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "food/food_database.h"
#include "goal_report.h"
#include "platform/atomic_file.h"
#include "platform/private_profile.h"

extern char** environ;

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
  const std::string& Path() const { return path_; }

 private:
  std::string dir_, path_;
};

constexpr char kSection[] = "Dairy";

void BM_ReadAndParseFile(benchmark::State& state) {
  BenchFile file(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    dietorix::PrivateProfileFile fresh(file.Path());
    benchmark::DoNotOptimize(fresh.Current().Find(kSection, "0"));
  }
}

// A category listed as the Food Selection dialog lists it: the count and the names from one look
// at the file.
void ListCategory(FoodDatabase& db) {
  const FoodDatabase::View view = db.Read();
  benchmark::DoNotOptimize(view.GetFoodCount(kSection));
  benchmark::DoNotOptimize(view.ListFoods(kSection));
}

void BM_ListFoods(benchmark::State& state) {
  BenchFile file(static_cast<int>(state.range(0)));
  FoodDatabase db(file.Path());
  db.GetFoodCount(kSection);
  for (auto _ : state) ListCategory(db);
}

// Every food of the category read in turn, in one look at the file.
void BM_ReadEveryLabel(benchmark::State& state) {
  BenchFile file(static_cast<int>(state.range(0)));
  FoodDatabase db(file.Path());
  for (auto _ : state) {
    const FoodDatabase::View view = db.Read();
    unsigned n = view.GetFoodCount(kSection);
    for (unsigned i = 1; i <= n; ++i) benchmark::DoNotOptimize(view.GetFood(kSection, i));
  }
}

// Save of a changed label for a food in the middle of the category (an in-place update).
void BM_SaveFood(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  BenchFile file(n);
  FoodDatabase db(file.Path());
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
  FoodDatabase db(file.Path());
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

#define FOOD_SIZES Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_ReadAndParseFile)->FOOD_SIZES;
BENCHMARK(BM_ListFoods)->FOOD_SIZES;
BENCHMARK(BM_ReadEveryLabel)->FOOD_SIZES;
BENCHMARK(BM_SaveFood)->FOOD_SIZES;
BENCHMARK(BM_RemoveFood)->FOOD_SIZES;

}  // namespace

namespace {

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

template <class Run>
double MedianMicros(int runs, Run&& run) {
  std::vector<double> micros;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::nth_element(micros.begin(), micros.begin() + runs / 2, micros.end());
  return micros[runs / 2];
}

struct Costs {
  double parse, list, readAll, save, remove;
  double write;  // an atomic write of the file's bytes: the least a safe save can cost
};

Costs Measure(int foods) {
  constexpr int kRuns = 11;
  BenchFile file(foods);
  Costs c{};
  c.parse = MedianMicros(kRuns, [&] {
    dietorix::PrivateProfileFile fresh(file.Path());
    benchmark::DoNotOptimize(fresh.Current().Find(kSection, "0"));
  });
  FoodDatabase db(file.Path());
  db.GetFoodCount(kSection);
  c.readAll = MedianMicros(kRuns, [&] {
    const FoodDatabase::View view = db.Read();
    const unsigned n = view.GetFoodCount(kSection);
    for (unsigned i = 1; i <= n; ++i) benchmark::DoNotOptimize(view.GetFood(kSection, i));
  });
  FoodFields food{"Dairy food " + std::to_string(foods / 2), "100", "12.5", "30.25", "4.75", "338"};
  // A save and a removal each end in a synced write of the whole file, which the disk's other
  // traffic can make take many parses; so they are measured against that write itself, of the
  // same bytes beside the database, the runs taken in turns so that the disk weighs on both.
  std::string bytes;
  {
    std::ifstream in(file.Path(), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string copy = file.Path() + ".copy";
  bool flip = false;
  std::vector<double> writes, saves, removes;
  for (int i = 0, next = foods / 2; i < kRuns; ++i, ++next) {
    writes.push_back(MedianMicros(1, [&] { dietorix::AtomicWriteFile(copy, bytes); }));
    saves.push_back(MedianMicros(1, [&] {
      food.serving = (flip = !flip) ? "101" : "100";
      db.SaveFood(kSection, food);
    }));
    // A food from the middle goes; the append that puts it back is not timed.
    const std::string name = "Dairy food " + std::to_string(next);
    dietorix::RemovedFood removed;
    removes.push_back(MedianMicros(1, [&] { removed = db.RemoveFood(kSection, name); }));
    db.AppendLine(kSection, removed.line);
  }
  c.write = Median(writes);
  c.save = Median(saves);
  c.remove = Median(removes);
  return c;
}

// Pushes the parsed files out of the processor's caches, as the rest of the program's work does
// between two clicks on a category: otherwise the 10,000 foods would be listed from the cache
// and the 100,000, which do not fit, from memory, and the growth would be the cache's.
void EvictCaches() {
  static std::vector<char> other(64 << 20);
  for (std::size_t i = 0; i < other.size(); i += 64) other[i] = static_cast<char>(other[i] + 1);
  benchmark::DoNotOptimize(other.data());
}

// Listing at both sizes, each run with cold caches, the runs taken in turns so that a busy
// moment of the machine weighs on both sides of the growth alike.
void MeasureListing(Costs& small, Costs& large) {
  constexpr int kRuns = 31;
  BenchFile smallFile(10000), largeFile(100000);
  FoodDatabase smallDb(smallFile.Path()), largeDb(largeFile.Path());
  ListCategory(smallDb);
  ListCategory(largeDb);
  std::vector<double> smallRuns, largeRuns;
  for (int i = 0; i < kRuns; ++i) {
    EvictCaches();
    smallRuns.push_back(MedianMicros(1, [&] { ListCategory(smallDb); }));
    EvictCaches();
    largeRuns.push_back(MedianMicros(1, [&] { ListCategory(largeDb); }));
  }
  std::nth_element(smallRuns.begin(), smallRuns.begin() + kRuns / 2, smallRuns.end());
  std::nth_element(largeRuns.begin(), largeRuns.begin() + kRuns / 2, largeRuns.end());
  small.list = smallRuns[kRuns / 2];
  large.list = largeRuns[kRuns / 2];
}

// The command-line companion's food list and food add as a user waits for them: the program
// started, the file read, the output written (to /dev/null) or the file rewritten and synced,
// the program ended.
struct CliRun {
  double millis = std::numeric_limits<double>::quiet_NaN();
  double peakBytes = std::numeric_limits<double>::quiet_NaN();
};

CliRun RunCli(std::vector<std::string> args) {
  args.insert(args.begin(), DIETORIX_CLI_PROGRAM);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  CliRun run;
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  const double millis =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s %s failed\n", args[1].c_str(), args[2].c_str());
    return run;  // the figures stay NaN: the goal shows as missed
  }
  run.millis = millis;
  run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
  return run;
}

struct CliCosts {
  int foods = 0;
  double fileBytes = 0;
  double list = 0, add = 0;          // medians, ms
  double listPeak = 0, addPeak = 0;  // the highest of all runs, bytes
};

// Every size in each round, so that a busy moment of the machine weighs on all sizes alike. Each
// add saves a food of a new name: the category grows by one food a run.
std::vector<CliCosts> MeasureCli() {
  constexpr int kRuns = 11;
  const int sizes[] = {1000, 10000, 100000, 1000000};
  std::vector<std::unique_ptr<BenchFile>> files;
  std::vector<CliCosts> costs;
  for (int foods : sizes) {
    files.push_back(std::make_unique<BenchFile>(foods));
    costs.push_back({foods, static_cast<double>(std::filesystem::file_size(files.back()->Path()))});
  }
  std::vector<std::vector<double>> lists(costs.size()), adds(costs.size());
  for (int round = 0; round < kRuns; ++round) {
    for (std::size_t i = 0; i < costs.size(); ++i) {
      const std::string& db = files[i]->Path();
      const CliRun list = RunCli({"food", "list", "--db", db});
      const CliRun add = RunCli({"food", "add", "--db", db, kSection,
                                 "Bench food " + std::to_string(round) + ",100,1,2,3,34"});
      lists[i].push_back(list.millis);
      adds[i].push_back(add.millis);
      costs[i].listPeak = std::max(costs[i].listPeak, list.peakBytes);
      costs[i].addPeak = std::max(costs[i].addPeak, add.peakBytes);
      if (std::isnan(list.peakBytes)) costs[i].listPeak = list.peakBytes;
      if (std::isnan(add.peakBytes)) costs[i].addPeak = add.peakBytes;
    }
  }
  for (std::size_t i = 0; i < costs.size(); ++i) {
    costs[i].list = Median(lists[i]);
    costs[i].add = Median(adds[i]);
  }
  return costs;
}

// 1000000 as 1,000,000.
std::string Thousands(int n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

void CliGoals() {
  using dietorix::bench::Goal;
  const std::vector<CliCosts> costs = MeasureCli();
  char what[96], beside[96];
  for (std::size_t i = 1; i < costs.size(); ++i) {
    const CliCosts &small = costs[i - 1], &large = costs[i];
    const std::string from = Thousands(small.foods), to = Thousands(large.foods);
    std::snprintf(what, sizeof what, "food list %s to %s foods grows", from.c_str(), to.c_str());
    std::snprintf(beside, sizeof beside, "%.1f ms to %.1f ms", small.list, large.list);
    Goal(what, large.list / small.list, "times", 10.5, beside);
    std::snprintf(what, sizeof what, "food add %s to %s foods grows", from.c_str(), to.c_str());
    std::snprintf(beside, sizeof beside, "%.1f ms to %.1f ms", small.add, large.add);
    Goal(what, large.add / small.add, "times", 10.5, beside);
  }
  const CliCosts& million = costs.back();
  std::snprintf(beside, sizeof beside, "%.1f MB for a file of %.1f MB", million.listPeak / 1e6,
                million.fileBytes / 1e6);
  Goal("food list 1,000,000 foods: peak memory", million.listPeak / million.fileBytes, "files", 2,
       beside);
  std::snprintf(beside, sizeof beside, "%.1f MB for a file of %.1f MB", million.addPeak / 1e6,
                million.fileBytes / 1e6);
  Goal("food add 1,000,000 foods: peak memory", million.addPeak / million.fileBytes, "files", 2,
       beside);
}

void Goals() {
  using dietorix::bench::Goal;
  CliGoals();
  Costs small = Measure(10000), large = Measure(100000);
  MeasureListing(small, large);
  char beside[96];
  std::snprintf(beside, sizeof beside, "one parse %.0f us", small.parse);
  Goal("food file 10,000: read every label", small.readAll / small.parse, "parses", 1.5, beside);
  Goal("food file 10,000: list a category", small.list / small.parse, "parses", 0.5, beside);
  std::snprintf(beside, sizeof beside, "one write %.0f us", small.write);
  Goal("food file 10,000: save a food", small.save / small.write, "writes", 1.5, beside);
  Goal("food file 10,000: remove a food", small.remove / small.write, "writes", 1.5, beside);
  std::snprintf(beside, sizeof beside, "one parse %.0f us", large.parse);
  Goal("food file 100,000: list a category", large.list / large.parse, "parses", 0.5, beside);
  std::snprintf(beside, sizeof beside, "parse grows %.1fx", large.parse / small.parse);
  Goal("food file 10,000 to 100,000: list grows", large.list / small.list, "times", 11, beside);
  Goal("food file 10,000 to 100,000: save grows", large.save / small.save, "times", 11, beside);
  Goal("food file 10,000 to 100,000: remove grows", large.remove / small.remove, "times", 11,
       beside);
}

}  // namespace

int main(int argc, char** argv) { return dietorix::bench::RunWithGoals(argc, argv, Goals); }
