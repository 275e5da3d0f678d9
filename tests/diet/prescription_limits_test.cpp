// How far the ratio and the calories go before the meal allowance turns negative, found on the
// diet plan's own arithmetic: the limit itself leaves nothing negative, one hundredth beyond it
// does.

#include "diet/prescription_limits.h"

#include <gtest/gtest.h>

#include <optional>

#include "diet/height_weight_table.h"

namespace dietorix {
namespace {

// The boy of the diet plan's tests: born 1 January 2015, 110 cm (ideal weight 18.75 kg), 20 kg,
// 3 meals; calories as typed unless the test asks for the age curve.
DietPlanInputs Boy(double caloriesPerKg) {
  static const HeightWeightTable boys = DefaultBoysTable();
  static const HeightWeightTable girls = DefaultGirlsTable();
  DietPlanInputs in;
  in.name = "Sam";
  in.birthDate = "01/01/2015";
  in.sex = 0;
  in.height = 110;
  in.heightUnit = 0;
  in.weight = 20;
  in.weightUnit = 0;
  in.ratio = 4;
  in.meals = 3;
  in.caloriesPerKg = caloriesPerKg;
  in.caloriesEdited = true;
  in.boys = &boys;
  in.girls = &girls;
  return in;
}

std::time_t DaysAfterBirth(long long days) {
  std::tm birth{};
  birth.tm_year = 115;
  birth.tm_mday = 1;
  birth.tm_hour = 12;
  birth.tm_isdst = -1;
  return std::mktime(&birth) + static_cast<std::time_t>(days) * 86400;
}

DietPlanInputs At(DietPlanInputs in, double ratio) {
  in.ratio = ratio;
  return in;
}

TEST(PrescriptionLimits, TheLargestRatioIsTheLastOneTheChildsFiguresLeaveNotNegative) {
  struct Case {
    const char* child;
    DietPlanInputs in;
    std::time_t now;
    std::optional<double> largest;
  };
  DietPlanInputs byAge = Boy(0);
  byAge.caloriesEdited = false;
  const Case cases[] = {
      // 9R + 4 = 45 gives 4.55; the cut of the protein allowance leaves room for one more
      // hundredth.
      {"45 Calories/Kg typed", Boy(45), 0, 4.56},
      {"80 Calories/Kg typed: as far as any field goes", Boy(80), 0, kLargestRatio},
      {"10 Calories/Kg: not even 1:1", Boy(10), 0, std::nullopt},
      // 40 Calories/Kg from the age curve at eleven. On the actual weight 4.01 still leaves 0 g of
      // carbohydrate, on the ideal weight it does not: the answer to the question is not known
      // yet, so both must hold.
      {"eleven years old", byAge, DaysAfterBirth(4100), 4.00},
      {"five years old", byAge, DaysAfterBirth(1826), kLargestRatio},
  };
  for (const Case& c : cases) {
    const std::optional<double> largest = LargestRatio(c.in, c.now);
    EXPECT_EQ(largest, c.largest) << c.child;
    if (!largest) {
      EXPECT_FALSE(AllowanceCanBeEaten(At(c.in, 1), c.now)) << c.child;
      continue;
    }
    EXPECT_TRUE(AllowanceCanBeEaten(At(c.in, *largest), c.now)) << c.child;
    if (*largest < kLargestRatio) {
      EXPECT_FALSE(AllowanceCanBeEaten(At(c.in, *largest + 0.01), c.now)) << c.child;
    }
  }
}

TEST(PrescriptionLimits, TheLeastCaloriesAreTheFirstThatLeaveTheAllowanceNotNegative) {
  for (const double ratio : {1.0, 4.0, 5.0}) {
    const DietPlanInputs in = At(Boy(0), ratio);
    const double least = LeastCaloriesPerKg(in, 0);
    // Each dietary unit takes 9R + 4 calories: the cuts move the limit by a hundredth or two.
    EXPECT_NEAR(least, 9 * ratio + 4, 0.2) << ratio;
    DietPlanInputs at = in;
    at.caloriesPerKg = least;
    EXPECT_TRUE(AllowanceCanBeEaten(at, 0)) << ratio;
    at.caloriesPerKg = least - 0.01;
    EXPECT_FALSE(AllowanceCanBeEaten(at, 0)) << ratio;
  }
  EXPECT_EQ(LeastCaloriesPerKg(Boy(0), 0), 39.90);
}

TEST(PrescriptionLimits, InputsThePlanCannotRunOnYetRefuseNothing) {
  DietPlanInputs noBirthDate = At(Boy(10), 5);
  noBirthDate.birthDate.clear();
  EXPECT_TRUE(AllowanceCanBeEaten(noBirthDate, 0));
  EXPECT_FALSE(AllowanceCanBeEaten(At(Boy(10), 5), 0));
}

}  // namespace
}  // namespace dietorix
