/*
 * Checks the diet calculation from its parts up to the whole: the calories per kg for an age, the
 * age in days, and then the complete plan. The plan is run without the form, with the two dialogs
 * replaced by callbacks that count their calls and give a preset answer. Times are built in local
 * time, so a test that depends on dates pins the time zone before it makes any. Most expected
 * figures are cut to hundredths, not rounded, and the order of those cuts affects the later
 * figures.
 */
#include "diet/diet_plan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "diet/diet_plan_fixture.h"
#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "model/planner.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using namespace diet_plan_fixture;

// ---------------------------------------------------------------------------------------------
// The age curve

struct AgeCase {
  long long ageDays;
  double caloriesPerKg;  // after the cut to hundredths
};

class CaloriesByAge : public testing::TestWithParam<AgeCase> {};

// Multiplying by 100, dropping the fraction and dividing again cuts toward zero, so 79.9727 at 366
// days becomes 79.97 and would never be raised to the next hundredth.
TEST_P(CaloriesByAge, BandValueCutToHundredths) {
  const AgeCase& c = GetParam();
  double k = std::trunc(CaloriesPerKgForAge(c.ageDays) * 100) / 100;
  EXPECT_DOUBLE_EQ(k, c.caloriesPerKg) << "A = " << c.ageDays;
}

// Several pairs stand on either side of a band's end. The curve does not fall steadily there: it
// rises from 74.98 to 74.99 between days 548 and 549, and drops from 45 to 40 after day 4015. Ages
// before birth keep the value of day 0, and large ages stay at 40.
INSTANTIATE_TEST_SUITE_P(
    Bands, CaloriesByAge,
    testing::Values(AgeCase{-400, 80}, AgeCase{-1, 80}, AgeCase{0, 80}, AgeCase{365, 80.00},
                    AgeCase{366, 79.97}, AgeCase{548, 74.98}, AgeCase{549, 74.99},
                    AgeCase{1095, 69.98}, AgeCase{1096, 69.99}, AgeCase{1460, 68.00},
                    AgeCase{1461, 67.99}, AgeCase{1826, 66.49}, AgeCase{2190, 64.99},
                    AgeCase{2555, 63.00}, AgeCase{2920, 60.00}, AgeCase{3285, 58.00},
                    AgeCase{3650, 55.00}, AgeCase{4015, 45.00}, AgeCase{4016, 40.00},
                    AgeCase{100000, 40}, AgeCase{9'000'000'000'000LL, 40}));

TEST(CaloriesByAgeWholeBandEnds, StayWholeBeforeTheCut) {
  // The cut must not take a whole band end one hundredth down.
  EXPECT_EQ(CaloriesPerKgForAge(1460), 68.0);
  // Compared with EXPECT_EQ because EXPECT_DOUBLE_EQ would accept a value a few rounding steps
  // below 45, and the cut would turn that into 44.99.
  EXPECT_EQ(CaloriesPerKgForAge(4015), 45.0);
}

// ---------------------------------------------------------------------------------------------
// Age in days

TEST(AgeInDays, CountsWholeDaysFromLocalMidnightTowardZero) {
  // Must come before any call of LocalTime, which reads the zone in force at that moment.
  ScopedTimeZone tz("UTC0");
  EXPECT_EQ(AgeInDays(1, 1, 2015, LocalTime(2015, 1, 1, 0)), 0);
  EXPECT_EQ(AgeInDays(1, 1, 2015, LocalTime(2015, 1, 1, 23, 59)), 0);
  EXPECT_EQ(AgeInDays(1, 1, 2015, LocalTime(2015, 1, 2, 0)), 1);
  // Five years of 365 days and the leap day of 2016 make 1826, the age used for most plans below.
  EXPECT_EQ(AgeInDays(1, 1, 2015, LocalTime(2020, 1, 1, 12)), 1826);
  // born tomorrow: minus half a day truncates to 0; the day after: -1
  EXPECT_EQ(AgeInDays(1, 2, 2015, LocalTime(2015, 1, 1, 12)), 0);
  EXPECT_EQ(AgeInDays(1, 3, 2015, LocalTime(2015, 1, 1, 12)), -1);
}

TEST(AgeInDays, MidnightFollowsTheLocalDaylightSavingRules) {
  // US Eastern rules: clocks go forward on 8 March 2020, so 14 calendar days after 1 March are
  // one hour short of 14 x 86400 seconds.
  ScopedTimeZone tz("EST5EDT,M3.2.0,M11.1.0");
  // Half past midnight is 14 x 24 + 0.5 - 1 = 335.5 hours after the start, still short of 14 full
  // days. At one o'clock it is exactly 336 hours.
  EXPECT_EQ(AgeInDays(3, 1, 2020, LocalTime(2020, 3, 15, 0, 30)), 13);
  EXPECT_EQ(AgeInDays(3, 1, 2020, LocalTime(2020, 3, 15, 1, 0)), 14);
  // A birth date in summer time, counted at a winter time.
  EXPECT_EQ(AgeInDays(7, 1, 2020, LocalTime(2020, 12, 1, 0, 0)), 153);
}

TEST(AgeInDays, FieldsOutOfRangeRollOver) {
  ScopedTimeZone tz("UTC0");
  // 0/0/0 is 30 November of year -1; the result is a whole number of days either way.
  EXPECT_EQ(AgeInDays(13, 1, 2014, LocalTime(2015, 1, 1, 12)), 0);
  // Only a lower bound is checked: some 2015 years of about 365 days are well over 700000.
  EXPECT_GT(AgeInDays(0, 0, 0, LocalTime(2015, 1, 1, 12)), 700000);
}

// ---------------------------------------------------------------------------------------------
// The calculation apart from the form

struct Prompted {
  int outOfRange = 0;
  int asked = 0;
  // The reply to the question about the ideal weight: true takes the ideal weight, false keeps the
  // child's own.
  bool answer = true;
  DietPlanPrompts Prompts() {
    // The callbacks hold a pointer to this object, so it must outlive the prompts made from it.
    return DietPlanPrompts{[this] { ++outOfRange; },
                           [this](const DietPlanInputs&, double, double) {
                             ++asked;
                             return answer;
                           }};
  }
};

struct PlanFigures {
  // In order: diet weight, calories per kg, calories per day, then protein, fat, carbohydrate and
  // calories of one meal, as ExpectFigures compares them.
  double w, k, d, p, f, h, e;
};

void ExpectFigures(const DietPlanResult& r, const PlanFigures& x) {
  EXPECT_DOUBLE_EQ(r.dietWeight, x.w);
  EXPECT_DOUBLE_EQ(r.caloriesPerKg, x.k);
  EXPECT_DOUBLE_EQ(r.caloriesPerDay, x.d);
  EXPECT_DOUBLE_EQ(r.mealProtein, x.p);
  EXPECT_DOUBLE_EQ(r.mealFat, x.f);
  EXPECT_DOUBLE_EQ(r.mealCarb, x.h);
  EXPECT_DOUBLE_EQ(r.mealCalories, x.e);
}

class ComputeDietPlanTest : public testing::Test {
 protected:
  // As a member it is in force before a test body starts, so NoonAfterBirth already counts in UTC.
  ScopedTimeZone tz_{"UTC0"};
  Prompted prompted_;
};

TEST_F(ComputeDietPlanTest, HeavyBoyTakesTheIdealWeightOnOk) {
  DietPlanResult r = ComputeDietPlan(Boy110(), NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(r.ageDays, 1826);
  EXPECT_EQ(prompted_.asked, 1);
  EXPECT_EQ(prompted_.outOfRange, 0);
  ASSERT_TRUE(r.idealWeightLooked);
  EXPECT_DOUBLE_EQ(r.idealWeight, 18.75);
  // 18.75 x 66.49 = 1246.6875 is cut to 1246.68. A unit at 4:1 holds 4 x 9 + 4 = 40 calories, so a
  // meal has 1246.68 / 3 / 40 = 10.389 units. Fat is four times that, 41.556 cut to 41.55, and
  // carbohydrate is 10.389 - 6.25 = 4.139, cut to 4.13.
  ExpectFigures(r, {18.75, 66.49, 1246.68, 6.25, 41.55, 4.13, 415.56});
  // The number of units is not cut, so it is compared with a tolerance.
  EXPECT_NEAR(r.unitsPerMeal, 10.389, 1e-12);
}

TEST_F(ComputeDietPlanTest, HeavyBoyKeepsHisWeightOnCancel) {
  prompted_.answer = false;
  DietPlanResult r = ComputeDietPlan(Boy110(), NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(prompted_.asked, 1);
  // Carbohydrate is taken from the protein already cut: 11.0817 - 6.66 = 4.4217 gives 4.42, while
  // the uncut 6.6667 would give 4.41.
  ExpectFigures(r, {20, 66.49, 1329.80, 6.66, 44.32, 4.42, 443.26});
}

TEST_F(ComputeDietPlanTest, BoyLighterThanIdealIsNotAsked) {
  DietPlanInputs in = Boy110();
  in.weight = 18;
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(prompted_.asked, 0);
  EXPECT_EQ(prompted_.outOfRange, 0);
  EXPECT_EQ(r.dietWeight, 18);
}

TEST_F(ComputeDietPlanTest, InfantBelowTheTableIsToldAndUsesTheActualWeight) {
  DietPlanInputs in = Boy110();
  in.height = 45;
  in.weight = 4;
  in.ratio = 3;
  in.meals = 4;
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(200), prompted_.Prompts());
  EXPECT_EQ(prompted_.outOfRange, 1);
  EXPECT_EQ(prompted_.asked, 0);
  EXPECT_FALSE(r.idealWeightLooked);
  // At 3:1 a unit holds 31 calories, so a meal of 80 has 80 / 31 = 2.5806 units. Three times that
  // gives the fat of 7.74, and taking off 1 g of protein leaves 1.58.
  ExpectFigures(r, {4, 80, 320, 1.00, 7.74, 1.58, 80});
}

TEST_F(ComputeDietPlanTest, InchesAndPoundsAreConvertedForTheLookup) {
  DietPlanInputs in = Boy110();
  // 43.307 x 2.54 is 109.9998 and is cut, not rounded. Rounding to 110 would hit the table entry
  // itself and give 18.75 below.
  in.height = 43.307;  // 109.99 cm
  in.heightUnit = 1;
  in.weight = 44.1;  // 20.00 kg
  in.weightUnit = 1;
  prompted_.answer = false;
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(prompted_.asked, 1);
  // 109.99 cm lies just below the 110 cm entry: 17.25 + 1.5 x 0.998 = 18.747 -> 18.74
  EXPECT_DOUBLE_EQ(r.idealWeight, 18.74);
  ExpectFigures(r, {20, 66.49, 1329.80, 6.66, 44.32, 4.42, 443.26});
}

TEST_F(ComputeDietPlanTest, TypedCaloriesSkipCurveConversionAndMessages) {
  DietPlanInputs in = Boy110();
  in.caloriesEdited = true;
  in.caloriesPerKg = 70;
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(prompted_.asked + prompted_.outOfRange, 0);
  // The boy is above his ideal weight, yet the plan takes his 20 kg without asking, because a
  // typed figure bypasses the lookup.
  ExpectFigures(r, {20, 70, 1400, 6.66, 46.66, 5.00, 466.66});
}

TEST_F(ComputeDietPlanTest, TypedCaloriesUseThePoundFigureItself) {
  DietPlanInputs in = Boy110();
  in.caloriesEdited = true;
  in.caloriesPerKg = 30;
  in.weight = 44.1;
  in.weightUnit = 1;
  in.height = 20;  // would be out of range in any unit: no message either
  in.heightUnit = 1;
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(prompted_.asked + prompted_.outOfRange, 0);
  // The weight stays in pounds, and the day is 44.1 x 30 = 1323 calories.
  EXPECT_EQ(r.dietWeight, 44.1);
  EXPECT_DOUBLE_EQ(r.caloriesPerDay, 1323.00);
}

TEST_F(ComputeDietPlanTest, ChainsEndingInACutAreFormedInExtendedPrecision) {
  // 10 x 40.08 x 100 and 0.21 / 3 x 100 lie within a rounding step of a whole number: formed in
  // double they would be cut one hundredth lower (400.79, 0.06).
  DietPlanInputs in = Boy110();
  // Typed calories put the chosen factor straight into the product and keep the curve and the
  // ideal weight out of it.
  in.caloriesEdited = true;
  in.caloriesPerKg = 40.08;
  in.weight = 10;
  EXPECT_DOUBLE_EQ(ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts()).caloriesPerDay,
                   400.80);
  in.weight = 0.21;
  EXPECT_DOUBLE_EQ(ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts()).mealProtein,
                   0.07);
}

TEST_F(ComputeDietPlanTest, OneMealPerDayGivesTheWholeDay) {
  DietPlanInputs in = Boy110();
  // Below the ideal 18.75 kg, so no question comes up and the protein is the full 18 g.
  in.weight = 18;
  in.meals = 1;
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_DOUBLE_EQ(r.mealProtein, 18);
  EXPECT_DOUBLE_EQ(r.mealCalories, r.caloriesPerDay);
}

TEST_F(ComputeDietPlanTest, SmallAllowanceGivesANegativeCarbohydrate) {
  DietPlanInputs in = Boy110();
  in.caloriesEdited = true;
  in.caloriesPerKg = 5;  // 100 kcal a day for 20 kg
  DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_LT(r.mealCarb, 0);
  EXPECT_DOUBLE_EQ(r.mealCarb, -5.82);  // U - P = 0.8333 - 6.66, cut toward zero

  // U - P just below zero cuts to zero, a plain +0 like every other cut value.
  in.caloriesPerKg = 12.999;  // D = 129.99 for 10 kg, U = 9.9992 against P = 10
  in.weight = 10;
  in.ratio = 1;
  in.meals = 1;
  r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
  EXPECT_EQ(r.mealCarb, 0);
  // Needed besides the comparison above, because -0.0 equals 0 and would pass it.
  EXPECT_FALSE(std::signbit(r.mealCarb));
}

TEST_F(ComputeDietPlanTest, AbsurdFiguresNeverGiveNonFiniteResults) {
  struct Absurd {
    double weight, ratio, caloriesPerKg;
    bool edited;
    std::int16_t weightUnit, meals;
  };
  // The values sit at both ends of the range, so a plain product or quotient would overflow or
  // vanish. The height of DBL_MAX inches does the same to the conversion into centimetres.
  for (const Absurd& a : std::vector<Absurd>{{DBL_MAX, 4, 0, false, 0, 3},
                                             {DBL_MAX, 4, 0, false, 1, 3},
                                             {1e300, DBL_MAX, 0, false, 0, 1},
                                             {DBL_MAX, DBL_MAX, DBL_MAX, true, 0, 1},
                                             {DBL_MAX, 1e-300, DBL_MAX, true, 1, 32767},
                                             {1e-300, 4, 1e-300, true, 0, 3}}) {
    DietPlanInputs in = Boy110();
    in.weight = a.weight;
    in.weightUnit = a.weightUnit;
    in.ratio = a.ratio;
    in.caloriesEdited = a.edited;
    in.caloriesPerKg = a.caloriesPerKg;
    in.meals = a.meals;
    in.height = DBL_MAX;
    in.heightUnit = 1;
    DietPlanResult r = ComputeDietPlan(in, NoonAfterBirth(1826), prompted_.Prompts());
    for (double v : {r.dietWeight, r.unitsPerMeal, r.caloriesPerKg, r.caloriesPerDay, r.mealProtein,
                     r.mealFat, r.mealCarb, r.mealCalories}) {
      EXPECT_TRUE(std::isfinite(v)) << a.weight << " " << a.ratio << " " << a.caloriesPerKg;
    }
  }
  // A birth date thousands of years back is simply old.
  DietPlanInputs in = Boy110();
  in.birthDate = "01/01/0001";
  in.weight = 18;
  EXPECT_EQ(ComputeDietPlan(in, NoonAfterBirth(0), prompted_.Prompts()).caloriesPerKg, 40);
}

TEST(DietPlanInputsComplete, EveryParticularIsNeeded) {
  // The untouched inputs must pass first, so that each failure below can only come from the one
  // field spoiled.
  EXPECT_TRUE(DietPlanInputsComplete(Boy110()));
  std::vector<void (*)(DietPlanInputs&)> spoil{
      [](DietPlanInputs& in) { in.name.clear(); },
      [](DietPlanInputs& in) { in.birthDate.clear(); },
      [](DietPlanInputs& in) { in.height = 0; },
      [](DietPlanInputs& in) { in.height = -1; },
      [](DietPlanInputs& in) { in.weight = 0; },
      [](DietPlanInputs& in) { in.ratio = 0; },
      [](DietPlanInputs& in) { in.meals = 0; },
      [](DietPlanInputs& in) { in.meals = -2; },
      [](DietPlanInputs& in) { in.sex = 3; },
      [](DietPlanInputs& in) { in.heightUnit = 3; },
      [](DietPlanInputs& in) { in.weightUnit = 3; },
      [](DietPlanInputs& in) { in.weight = NAN; },
      [](DietPlanInputs& in) { in.height = INFINITY; },
      [](DietPlanInputs& in) { in.ratio = INFINITY; },
      [](DietPlanInputs& in) {
        // The typed figure counts only while this flag is set, so the case sets both.
        in.caloriesEdited = true;
        in.caloriesPerKg = NAN;
      },
  };
  for (std::size_t i = 0; i < spoil.size(); ++i) {
    // A fresh copy each time, so the faults do not add up.
    DietPlanInputs in = Boy110();
    spoil[i](in);
    EXPECT_FALSE(DietPlanInputsComplete(in)) << "case " << i;
  }
}

TEST(ParseBirthDate, ReadsFieldsByPositionNotBySeparator) {
  BirthDate d = ParseBirthDate("07-04.2016");
  EXPECT_EQ(d.month, 7);
  EXPECT_EQ(d.day, 4);
  EXPECT_EQ(d.year, 2016);
  // A short text still yields fields and no error, so parsing does not show that a date is
  // complete, and its form has to be checked separately.
  d = ParseBirthDate("1/2/");  // too short: what is there is read
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.year, 1);
}

}  // namespace
}  // namespace dietorix
