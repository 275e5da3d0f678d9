// Writes what Balance Exactly returns on the menus of exact_sweep.h, one line a menu, so that
// two builds can be compared line by line:
//
//   exact_sweep [count] [seed] > grams.txt   the mixed family (10,000 menus by default)
//   exact_sweep dietitian > grams.txt        the benchmark's 1,000 menus
//
// DIETORIX_SWEEP_LIMIT_MS sets the time limit of a solve (the program's own by default); with
// DIETORIX_SWEEP_TIMES set, each line ends with the solve's time in microseconds.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "menu/exact_sweep.h"

int main(int argc, char** argv) {
  using namespace dietorix;
  const bool composed = argc > 1 && std::string(argv[1]) == "dietitian";
  const int count = composed   ? static_cast<int>(dietitian::Cases().size())
                    : argc > 1 ? std::atoi(argv[1])
                               : 10000;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::atol(argv[2]) : sweep::kSeed);
  const bool times = std::getenv("DIETORIX_SWEEP_TIMES") != nullptr;
  const char* limit = std::getenv("DIETORIX_SWEEP_LIMIT_MS");
  const std::chrono::milliseconds timeLimit =
      limit ? std::chrono::milliseconds(std::atoi(limit)) : kExactBalanceTimeLimit;
  for (int i = 0; i < count; ++i) {
    const generated::LoadedMenu m = composed ? sweep::DietitianMenu(i) : sweep::MenuOf(seed, i);
    const auto start = std::chrono::steady_clock::now();
    const ExactBalanceResult r = SolveExactBalance(m.menu, m.allowance, m.ratio, timeLimit);
    const double micros =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d %s", i, sweep::LineOf(r).c_str());
    if (times) std::printf(" %lld", static_cast<long long>(micros));
    std::printf("\n");
  }
  return 0;
}
