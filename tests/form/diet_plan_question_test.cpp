// The ideal-weight question as the form asks it: an answer the user asked to keep holds for the
// document's window while the height, weight and sex stay the same.

#include <gtest/gtest.h>

#include "form/form_fixture.h"

namespace dietorix::testing {
namespace {

class DietPlanQuestionTest : public FormTest {
 protected:
  DietPlanQuestionTest() {
    MakeComplete();  // a girl of 110 cm and 20 kg: above her ideal weight
    Show();
  }
  // Runs the command for real (the spy's diet-plan step records only).
  void Calculate() {
    form_.plan.prescription.caloriesEdited = false;
    form_.InputForm::CalculateDietPlan();
  }
  int Questions() const {
    int n = 0;
    for (const auto& r : prompter_.Records()) n += r.message.buttons == MessageButtons::OkCancel;
    return n;
  }
};

TEST_F(DietPlanQuestionTest, AKeptAnswerIsNotAskedAgainUntilTheWeightChanges) {
  prompter_.Plan(MessageAnswer::Ok, /*checked=*/true);
  Calculate();
  ASSERT_EQ(Questions(), 1);
  EXPECT_FALSE(prompter_.Records()[0].message.checkBox.empty());
  const double allowance = form_.plan.allowance.protein;

  Calculate();
  EXPECT_EQ(Questions(), 1);  // the kept answer, OK: the ideal weight again
  EXPECT_EQ(form_.plan.allowance.protein, allowance);

  form_.plan.child.weight = 21;
  prompter_.Plan(MessageAnswer::Cancel);
  Calculate();
  EXPECT_EQ(Questions(), 2);
  EXPECT_NE(form_.plan.allowance.protein, allowance);
}

TEST_F(DietPlanQuestionTest, AnAnswerLeftUncheckedIsAskedEveryTime) {
  prompter_.Plan(MessageAnswer::Ok);
  prompter_.Plan(MessageAnswer::Ok);
  Calculate();
  Calculate();
  EXPECT_EQ(Questions(), 2);
}

}  // namespace
}  // namespace dietorix::testing
