// How far the ratio and the calories go before the meal allowance turns negative, found on the
// diet plan's own arithmetic: the limit itself leaves nothing negative, one hundredth beyond it
// does.

#include "diet/prescription_limits.h"

#include <gtest/gtest.h>

#include <optional>

#include "diet/diet_plan_fixture.h"

namespace dietorix {
namespace {

// The boy of the diet plan's tests with his calories typed, unless the test asks for the age
// curve.
DietPlanInputs Boy(double caloriesPerKg) {
  DietPlanInputs in = diet_plan_fixture::Boy110();
  in.caloriesPerKg = caloriesPerKg;
  in.caloriesEdited = true;
  return in;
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
      {"eleven years old", byAge, diet_plan_fixture::NoonAfterBirth(4100), 4.00},
      {"five years old", byAge, diet_plan_fixture::NoonAfterBirth(1826), kLargestRatio},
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
