// The rules behind leaving a figure's field, without a form.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "diet/field_rules.h"

namespace dietorix {
namespace {

TEST(FieldRules, TypedFiguresKeepTheirDecimalsAndAreCutBeyondThem) {
  struct Case {
    double typed, kept;
  } cases[] = {
      {4.1, 4.1},       // 4.1 × 100 is 409.99999999999994: a plain cut would give 4.09
      {0.29, 0.29},     // 28.999999999999996
      {12.349, 12.34},  // cut, never rounded
      {12.999, 12.99},    {-3.456, -3.45},  // toward zero
      {DBL_MAX, DBL_MAX},                   // the product overflows: the figure stays as typed
  };
  for (const Case& c : cases) EXPECT_EQ(CutTyped(c.typed, 100), c.kept) << c.typed;
  EXPECT_FALSE(std::signbit(CutTyped(-0.001, 100)));
}

TEST(FieldRules, InchesAndPoundsBecomeHundredthsOfTheMetricUnit) {
  EXPECT_EQ(ToMetric(43.307, kInchesToCentimetres), 109.99);
  EXPECT_EQ(ToMetric(44.1, kPoundsToKilograms), 20.00);
  EXPECT_EQ(ToMetric(DBL_MAX, kPoundsToKilograms), DBL_MAX);
}

TEST(FieldRules, RatioMealsAndCaloriesHaveTheirFloors) {
  EXPECT_EQ(PrescribedRatio(0.5), 1.0);
  EXPECT_EQ(PrescribedRatio(4.1), 4.1);
  EXPECT_EQ(PrescribedRatio(3.999), 3.99);
  EXPECT_EQ(MealsPerDay(0), 1);
  EXPECT_EQ(MealsPerDay(-4), 1);
  EXPECT_EQ(MealsPerDay(6), 6);
  EXPECT_EQ(CaloriesPerKgFromDay(1200, 18.75, 0), 64);
  EXPECT_EQ(CaloriesPerKgFromDay(1000, 3, 0), 333.33);
  EXPECT_EQ(CaloriesPerKgFromDay(1000, 0, 61.5), 61.5);  // no weight: the figure in force stays
}

}  // namespace
}  // namespace dietorix
