// Balance Exactly held to the grams it returned when they were recorded (exact_sweep.expected,
// written by bench/exact_sweep): on the benchmark's 1,000 menus and on 2,000 of the mixed family,
// every outcome and every gram bit for bit. A faster solver, or one that weighs on a finer
// scale, must leave whole-gram documents exactly where they were.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include "menu/exact_sweep.h"

namespace dietorix::test {
namespace {

// A solve that ends by its node limits, not by the clock, even on a loaded machine under the
// sanitizers: the recorded grams are those of a solve that ran to its end.
constexpr std::chrono::milliseconds kNoClock{60000};

TEST(ExactBalanceSameness, EveryRecordedMenuGetsItsRecordedGrams) {
  std::ifstream in(std::string(DIETORIX_TEST_DATA) + "/menu/exact_sweep.expected");
  ASSERT_TRUE(in) << "exact_sweep.expected is missing";
  std::string line;
  int compared = 0, differing = 0;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string family;
    int index = 0;
    fields >> family >> index;
    const generated::LoadedMenu m =
        family == "d" ? sweep::DietitianMenu(index) : sweep::MenuOf(sweep::kSeed, index);
    const ExactBalanceResult r = SolveExactBalance(m.menu, m.allowance, m.ratio, kNoClock);
    std::string got = family;
    got.append(" ").append(std::to_string(index)).append(" ").append(sweep::LineOf(r));
    ++compared;
    if (got != line && ++differing <= 10)
      ADD_FAILURE() << "recorded: " << line << "\n     now: " << got;
  }
  EXPECT_EQ(differing, 0) << "of " << compared << " menus";
  EXPECT_EQ(compared, 3000);
}

}  // namespace
}  // namespace dietorix::test
