// The kitchen scale: grams cut to its step, how far one step on every food moves the ratio, the
// step as the document keeps it, and Balance Exactly finding grams on the step.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "menu/dietitian_menus.h"
#include "menu/exact_balance.h"
#include "menu/menu_rig.h"
#include "menu/weighing.h"

namespace dietorix::test {
namespace {

TEST(Weighing, GramsAreCutToTheStepOfTheScale) {
  struct Case {
    double typed;
    int units;
    double grams;
  };
  const Case cases[] = {
      {12.9, 1, 12},   {0.4, 1, 1},    {1.1, 10, 1.1}, {0.3, 10, 0.3}, {2.29, 10, 2.2},
      {0.04, 10, 0.1}, {2.75, 2, 2.5}, {0.2, 2, 0.5},  {-3, 10, 0.1},  {7.7, 10, 7.7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutToStep(c.typed, c.units), c.grams) << c.typed << " g in 1/" << c.units;
}

TEST(Weighing, FatsAndOilsAloneMayBeWeighedInTenths) {
  const FoodLabel oil{"Olive oil", 10, 0, 10, 0, 88},
      cream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
  const FoodLabel cheese{"Cream cheese", 30, 1.8, 10.3, 1.2, 102}, egg{"Egg", 50, 6.3, 5, 0.4, 72};
  const WeighingStep fats{1, true};
  EXPECT_EQ(UnitsPerGramOf(fats, oil), 10);
  EXPECT_EQ(UnitsPerGramOf(fats, cream), 10);
  EXPECT_EQ(UnitsPerGramOf(fats, cheese), 1);
  EXPECT_EQ(UnitsPerGramOf(fats, egg), 1);
  EXPECT_EQ(UnitsPerGramOf(WeighingStep{2, true}, egg), 2);
}

TEST(Weighing, TheStepIsKeptAsTheDocumentsExtensionHoldsIt) {
  EXPECT_EQ(FormatWeighingStep({}), "");
  for (const WeighingStep& step : {WeighingStep{2, false}, WeighingStep{10, false},
                                   WeighingStep{1, true}, WeighingStep{2, true}}) {
    const std::string payload = FormatWeighingStep(step);
    ASSERT_FALSE(payload.empty());
    EXPECT_EQ(ParseWeighingStep(payload), step) << payload;
  }
  EXPECT_EQ(FormatWeighingStep({1, true}), "step=1\nfats=0.1\n");
  // A later build's key is left alone; a step this build cannot weigh is refused, not guessed.
  EXPECT_EQ(ParseWeighingStep("step=0.5\r\nwho=nurse\n"), (WeighingStep{2, false}));
  for (const char* bad : {"step=0.25\n", "step\n", "fats=0.5\n"})
    EXPECT_EQ(ParseWeighingStep(bad), std::nullopt) << bad;
}

// 30 g of pure fat and 50 g of a food of 20 % protein: ratio 3.00. One step off on both foods
// moves fat by a step and protein by a fifth of one.
TEST(Weighing, WorstCaseDriftOfOneStepOnEveryFood) {
  const Food fat{"Fat", 100, 0, 100, 0, 900}, lean{"Lean", 100, 20, 0, 0, 80};
  Menu menu;
  SetRow(menu, 1, fat, 30);
  SetRow(menu, 2, lean, 50);
  UpdateMenuTotals(menu);
  ASSERT_EQ(menu.actualRatio, 3);
  struct Case {
    std::array<int, kRows> units;
    double lowest, highest;
    bool within;
  };
  const Case cases[] = {
      {{1, 1}, 2.84, 3.16, false},   // 29 / 10.2 and 31 / 9.8
      {{10, 1}, 2.93, 3.07, false},  // 29.9 / 10.2 and 30.1 / 9.8
      {{10, 10}, 2.98, 3.01, true},  // 29.9 / 10.02 and 30.1 / 9.98
  };
  for (const Case& c : cases) {
    const RatioDrift drift = WorstCaseDrift(menu, c.units);
    EXPECT_DOUBLE_EQ(drift.lowest, c.lowest) << c.units[0] << "/" << c.units[1];
    EXPECT_DOUBLE_EQ(drift.highest, c.highest) << c.units[0] << "/" << c.units[1];
    EXPECT_EQ(DriftWithinTolerance(drift, 3), c.within) << c.units[0] << "/" << c.units[1];
  }
}

bool IsOnStep(double grams, int units) {
  const double steps = std::round(grams * units);
  return steps >= 1 && steps / units == grams;
}

// Over the benchmark's first menus: grams on each food's step that meet the prescription by the
// row arithmetic, some of them between whole grams, and more menus steady on the finer scale.
TEST(Weighing, BalanceExactlyFindsGramsOnTheScale) {
  for (const WeighingStep& step : {WeighingStep{1, true}, WeighingStep{2, false}}) {
    int met = 0, between = 0, steadyFine = 0, steadyWhole = 0;
    for (int i = 0; i < 150; ++i) {
      const dietitian::Case& c = dietitian::Cases()[static_cast<std::size_t>(i)];
      const std::array<int, kRows> units = UnitsPerGramOf(step, c.menu);
      const ExactBalanceResult r =
          SolveExactBalance(c.menu, c.allowance, c.ratio, units, std::chrono::milliseconds(60000));
      const ExactBalanceResult whole =
          SolveExactBalance(c.menu, c.allowance, c.ratio, std::chrono::milliseconds(60000));
      if (whole.Met()) {
        Menu m = c.menu;
        ApplyExactGrams(m, whole.grams);
        steadyWhole += DriftWithinTolerance(WorstCaseDrift(m, kWholeGrams), c.ratio);
      }
      if (!r.Met()) continue;
      ++met;
      Menu m = c.menu;
      ApplyExactGrams(m, r.grams);
      EXPECT_TRUE(MeetsPrescription(m, c.allowance, c.ratio)) << "menu " << i;
      for (int row = 0; row < kRows; ++row) {
        if (m.rows[row].empty()) continue;
        EXPECT_TRUE(IsOnStep(r.grams[row], units[row])) << "menu " << i << " row " << row + 1;
        between += r.grams[row] != std::trunc(r.grams[row]);
      }
      steadyFine += DriftWithinTolerance(WorstCaseDrift(m, units), c.ratio);
    }
    EXPECT_GT(met, 100);
    EXPECT_GT(between, 20);
    EXPECT_GT(steadyFine, 2 * steadyWhole + 10) << "step 1/" << step.unitsPerGram;
  }
}

}  // namespace
}  // namespace dietorix::test
