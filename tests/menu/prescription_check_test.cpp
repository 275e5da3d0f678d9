// How far a menu is from its prescription: the tolerance decided on the figures as the form shows
// them, the percent as the user reads it, and the sentences of the status bar, the form's note and
// the question before printing.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menu/prescription_check.h"

namespace dietorix {
namespace {

// A menu with a food in row 1 and the given actual ratio and calories.
Menu MenuAt(int number, double actualRatio, double calories) {
  // Ratio and calories are set straight on the menu rather than summed from rows, so a case can
  // pair figures that no real grams would give. The name alone makes row 1 count as filled; its
  // grams and label values stay at their defaults.
  Menu m;
  m.number = static_cast<std::int16_t>(number);
  m.rows[0].label.name = "Egg";
  m.actualRatio = actualRatio;
  m.totalCalories = calories;
  return m;
}

// The three gram figures are the same in each case. Here only the calories vary, and the
// prescribed ratio is passed separately to the function under test.
MealAllowance Calories(double calories) { return MealAllowance{5, 30, 3, calories}; }

// The two verdicts are kept apart so that a case can fail on one figure while the other still
// passes.
struct ToleranceCase {
  const char* name;
  double actualRatio, calories;
  bool ratioWithin, caloriesWithin;
};

// Both limits count as within. Against 300 calories 2 % is 6, so 294 and 306 pass while 293.99 and
// 306.01 fail; against ratio 4 it is 0.08, so 3.91 and 4.09 fail.
TEST(MenuDeviation, TheToleranceIsTwoPercentOfTheFiguresAsShown) {
  // 3.92 and 4.08 lie exactly 2 % from 4 on paper; doubles would put 3.92 just outside.
  const ToleranceCase cases[] = {
      {"at the prescription", 4, 300, true, true},     {"ratio 2 % below", 3.92, 300, true, true},
      {"ratio 2 % above", 4.08, 300, true, true},      {"ratio just below", 3.91, 300, false, true},
      {"ratio just above", 4.09, 300, false, true},    {"calories 2 % below", 4, 294, true, true},
      {"calories just below", 4, 293.99, true, false}, {"calories 2 % above", 4, 306, true, true},
      {"calories just above", 4, 306.01, true, false}, {"both outside", 3.5, 250, false, false},
  };
  for (const ToleranceCase& c : cases) {
    const MenuDeviation d =
        DeviationFromPrescription(MenuAt(1, c.actualRatio, c.calories), Calories(300), 4);
    EXPECT_TRUE(d.measured) << c.name;
    EXPECT_EQ(d.ratioWithin, c.ratioWithin) << c.name;
    EXPECT_EQ(d.caloriesWithin, c.caloriesWithin) << c.name;
    // The overall verdict needs both figures within: one outside is enough to make it false.
    EXPECT_EQ(d.Within(), c.ratioWithin && c.caloriesWithin) << c.name;
  }
}

TEST(MenuDeviation, NothingIsMeasuredWithoutAFoodInRowOneOrAPrescription) {
  Menu empty = MenuAt(1, 0, 0);
  // Clearing the name is what empties row 1.
  empty.rows[0].label.name.clear();
  EXPECT_FALSE(DeviationFromPrescription(empty, Calories(300), 4).measured);
  // Deviations are relative to the prescribed figures, so a zero ratio or zero calories leaves
  // nothing to divide by. Either one alone is enough to leave the menu unmeasured.
  EXPECT_FALSE(DeviationFromPrescription(MenuAt(1, 4, 300), Calories(300), 0).measured);
  EXPECT_FALSE(DeviationFromPrescription(MenuAt(1, 4, 300), Calories(0), 4).measured);
  // An unmeasured menu is not within tolerance, yet its note and print question are empty. A
  // caller that reads only Within() cannot tell it from a menu that misses.
  EXPECT_FALSE(DeviationFromPrescription(MenuAt(1, 4, 300), Calories(0), 4).Within());
  EXPECT_EQ(DeviationNote(DeviationFromPrescription(empty, Calories(300), 4)), "");
  EXPECT_EQ(PrintQuestion(empty, Calories(300), 4), "");
  // A hostile document's figures still give a verdict, not a wrapped integer.
  const MenuDeviation huge = DeviationFromPrescription(MenuAt(1, 4, 1e300), Calories(300), 4);
  EXPECT_TRUE(huge.measured);
  EXPECT_FALSE(huge.caloriesWithin);
}

// The sign is dropped and the size rounded up to the next tenth, so 2.01 reads 2.1 and a menu just
// outside never shows as 2.0. Floating-point noise must not count as an excess: 5.500000000000005
// stays 5.5 instead of becoming 5.6.
TEST(PercentText, OneDecimalNeverSmallerThanTheDeviation) {
  EXPECT_EQ(PercentText((3.78 - 4) / 4 * 100), "5.5");  // held as 5.500000000000005
  EXPECT_EQ(PercentText(5.51), "5.6");
  EXPECT_EQ(PercentText(-2.01), "2.1");
  EXPECT_EQ(PercentText(2), "2.0");
  EXPECT_EQ(PercentText(0), "0.0");
  EXPECT_EQ(PercentText(-0.04), "0.1");
}

TEST(MenuDeviation, TheFormsNoteGivesBothDeviationsWithTheirSign) {
  const auto note = [](double ratio, double calories) {
    return DeviationNote(DeviationFromPrescription(MenuAt(1, ratio, calories), Calories(300), 4));
  };
  // Ratio: (3.95 - 4) / 4 is -1.25 %, shown as -1.3. Calories: 1 / 300 is 0.33 %, shown as +0.4. A
  // zero deviation carries no sign.
  EXPECT_EQ(note(3.95, 301), "Within 2 %: ratio -1.3 %, calories +0.4 %");
  EXPECT_EQ(note(4, 300), "Within 2 %: ratio 0.0 %, calories 0.0 %");
  EXPECT_EQ(note(3.78, 300), "Outside 2 %: ratio -5.5 %, calories 0.0 %");
}

// An empty `exact` means that no verdict of Balance Exactly is at hand; the sentence then states
// the miss without offering a remedy.
struct SentenceCase {
  const char* name;
  double actualRatio, calories;
  std::optional<ExactOutcome> exact;
  const char* sentence;
};

TEST(OutcomeSentence, SaysWhetherTheMenuMeetsItAndWhatBalanceExactlyCanDo) {
  const SentenceCase cases[] = {
      {"meets", 3.95, 316, std::nullopt, "Menu 2 meets 4:1 and 318.41 calories within 2 %."},
      {"meets after Balance Exactly", 4.02, 318, ExactOutcome::Met,
       "Menu 2 meets 4:1 and 318.41 calories within 2 %."},
      {"ratio off, can be met", 3.78, 318, ExactOutcome::Met,
       "Menu 2: ratio 3.78 is 5.5 % below 4:1. Balance Exactly (Ctrl+Shift+R) can meet it."},
      {"protein short still meets the tolerances", 3.78, 318, ExactOutcome::ProteinShort,
       "Menu 2: ratio 3.78 is 5.5 % below 4:1. Balance Exactly (Ctrl+Shift+R) can meet it."},
      {"calories off", 4, 340, ExactOutcome::Met,
       "Menu 2: calories 340 are 6.8 % above 318.41. Balance Exactly (Ctrl+Shift+R) can meet "
       "it."},
      {"both off", 4.5, 290.5, ExactOutcome::Met,
       "Menu 2: ratio 4.5 is 12.5 % above 4:1 and calories 290.5 are 8.8 % below 318.41. "
       "Balance Exactly (Ctrl+Shift+R) can meet it."},
      {"too lean", 3.1, 318, ExactOutcome::TooLean,
       "Menu 2 cannot meet 4:1: even the fattiest food is too lean; add a fat source."},
      {"over calories", 4, 500, ExactOutcome::OverCalories,
       "Menu 2 cannot meet 4:1: one gram of each food already gives more than 318.41 calories; "
       "remove a food."},
      {"no verdict of Balance Exactly", 3.78, 318, std::nullopt,
       "Menu 2: ratio 3.78 is 5.5 % below 4:1."},
  };
  for (const SentenceCase& c : cases)
    EXPECT_EQ(OutcomeSentence(MenuAt(2, c.actualRatio, c.calories), Calories(318.41), 4, c.exact),
              c.sentence)
        << c.name;

  // With no food or no prescription there is no deviation to report, so the sentence names the
  // step the user has to take first.
  Menu empty = MenuAt(2, 0, 0);
  empty.rows[0].label.name.clear();
  EXPECT_EQ(OutcomeSentence(empty, Calories(318.41), 4, std::nullopt),
            "Menu 2 has no food in row 1: choose its foods with Food Selections.");
  EXPECT_EQ(OutcomeSentence(MenuAt(2, 4, 300), Calories(0), 4, std::nullopt),
            "Menu 2 has no prescription to meet: calculate the diet plan first.");
  // Figures are written without trailing zeros: 3.5:1 and 300, not 3.50 or 300.00.
  EXPECT_EQ(OutcomeSentence(MenuAt(3, 3.5, 300), Calories(300), 3.5, std::nullopt),
            "Menu 3 meets 3.5:1 and 300 calories within 2 %.");
}

// As in the status sentence, only the figures outside tolerance are named, but the prescription is
// described in words instead of numbers.
TEST(PrintQuestion, NamesWhatTheMenuMissesAndNothingForAMenuThatMeetsIt) {
  const MealAllowance a = Calories(318.41);
  EXPECT_EQ(PrintQuestion(MenuAt(2, 3.78, 318), a, 4),
            "Menu 2 is 5.5 % below the prescribed ratio. Print it anyway?");
  EXPECT_EQ(PrintQuestion(MenuAt(2, 4, 340), a, 4),
            "Menu 2 is 6.8 % above the prescribed calories. Print it anyway?");
  EXPECT_EQ(PrintQuestion(MenuAt(2, 4.5, 290.5), a, 4),
            "Menu 2 is 12.5 % above the prescribed ratio and 8.8 % below the prescribed "
            "calories. Print it anyway?");
  // The same statement without the closing question.
  EXPECT_EQ(MissStatement(MenuAt(2, 3.78, 318), a, 4),
            "Menu 2 is 5.5 % below the prescribed ratio.");
  // An empty string means there is nothing to ask: 316 is 0.76 % below 318.41 and ratio 3.95 is
  // 1.25 % below 4.
  EXPECT_EQ(PrintQuestion(MenuAt(2, 3.95, 316), a, 4), "");
  EXPECT_EQ(MissStatement(MenuAt(2, 3.95, 316), a, 4), "");
}

}  // namespace
}  // namespace dietorix
