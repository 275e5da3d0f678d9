#pragma once
// The main of a benchmark program: Google Benchmark's tables, then one line per goal with the
// figure measured against its goal, so `make bench` shows at a glance where each one stands.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace dietorix::bench {

// "goal <what>: <figure> <unit> (goal <= <limit>)", and what it was measured beside.
inline void Goal(const char* what, double figure, const char* unit, double limit,
                 const char* beside = "") {
  std::printf("goal %-46s %10.4f %-8s (goal <= %g)%s%s %s\n", what, figure, unit, limit,
              figure <= limit ? "" : "  MISSED", *beside ? ";" : "", beside);
}

inline int RunWithGoals(int argc, char** argv, const std::function<void()>& goals) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::fflush(stdout);
  goals();
  std::fflush(stdout);
  return 0;
}

}  // namespace dietorix::bench
