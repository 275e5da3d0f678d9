// The line of dietary units under the meal allowance follows the plan on the form.
#include <gtest/gtest.h>

#include <string>

#include "form/form_fixture.h"

namespace dietorix::testing {
namespace {

class DietaryUnitsLineTest : public FormTest {};

TEST_F(DietaryUnitsLineTest, ShownOnceThereIsAPlanAndFollowsIt) {
  form_.InitializeForm();
  EXPECT_EQ(controls_.GetText(ctl::kDietaryUnits), "");
  MakeComplete();
  form_.CalculateDietPlanCommand();
  const std::string at4 = controls_.GetText(ctl::kDietaryUnits);
  EXPECT_EQ(at4.rfind("Dietary unit 40 kcal: ", 0), 0u) << at4;

  form_.plan.prescription.ratio = 3;
  form_.CalculateDietPlanCommand();
  const std::string at3 = controls_.GetText(ctl::kDietaryUnits);
  EXPECT_EQ(at3.rfind("Dietary unit 31 kcal: ", 0), 0u) << at3;
}

}  // namespace
}  // namespace dietorix::testing
