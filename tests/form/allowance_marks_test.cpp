// The form's out-of-date marks, the status bar's hint and the question before printing, on
// in-memory controls.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "form/form_fixture.h"
#include "menu/menu_arithmetic.h"

namespace dietorix::testing {
namespace {

class AllowanceMarks : public FormTest {
 protected:
  void SetUp() override {
    // Installed before the setup commands, so a note from them would be recorded too; the first
    // test's comparison with a single note relies on there being none.
    form_.Services().statusText = [this](const std::string& text) { notes_.push_back(text); };
    form_.InitializeForm();
    MakeComplete();
    form_.CalculateDietPlanCommand();
  }
  std::pair<std::string, std::string> Mark(FormMark mark) const { return controls_.Mark(mark); }

  std::vector<std::string> notes_;
};

TEST_F(AllowanceMarks, AWeightLeftMarksTheAllowanceHintsOnceAndThePlanClearsIt) {
  EXPECT_EQ(Mark(FormMark::AllowanceOutOfDate).first, "");
  controls_.UserEdit(ctl::kWeight, "25");
  ASSERT_TRUE(form_.WeightLeft());
  const auto [text, tip] = Mark(FormMark::AllowanceOutOfDate);
  EXPECT_EQ(text, "Out of date");
  EXPECT_NE(tip.find("weight 25 kg (was 20 kg)"), std::string::npos) << tip;
  form_.ShowFields();  // another refresh does not repeat the hint
  EXPECT_EQ(notes_, std::vector<std::string>{
                        "Calculate Diet Plan (Ctrl+D) brings the meal allowance up to date."});

  form_.CalculateDietPlanCommand();
  EXPECT_EQ(Mark(FormMark::AllowanceOutOfDate), (std::pair<std::string, std::string>()));
  // The hint is taken out of the status bar by sending an empty text, which is recorded like any
  // other note.
  EXPECT_EQ(notes_.back(), "");
}

TEST_F(AllowanceMarks, PrintAsksFirstOnlyWhileTheAllowanceIsOutOfDate) {
  const std::size_t asked = prompter_.Records().size();  // the plan's own question
  EXPECT_TRUE(form_.ConfirmPrintAllowance());
  EXPECT_EQ(prompter_.Records().size(), asked);
  controls_.UserEdit(ctl::kWeight, "25");
  ASSERT_TRUE(form_.WeightLeft());
  prompter_.Plan(MessageAnswer::No);
  EXPECT_FALSE(form_.ConfirmPrintAllowance());
  prompter_.Plan(MessageAnswer::Yes);
  EXPECT_TRUE(form_.ConfirmPrintAllowance());
  // Both attempts asked: the answer No is not remembered for the next print. The count starts from
  // `asked`, so the first of the two questions is at that index.
  ASSERT_EQ(prompter_.Records().size(), asked + 2);
  EXPECT_NE(prompter_.Records()[asked].message.text.find("Print it anyway?"), std::string::npos);
}

TEST_F(AllowanceMarks, TheMenuBalancedForTheOldAllowanceIsMarked) {
  // The rows are set straight in the plan; balancing them against the current allowance is what
  // ties the menu to an allowance that can later become the old one.
  SetRowFromFood(form_.plan.menu.rows[0], FoodLabel{"Egg", 50, 6.3, 5, 0.4, 72});
  SetRowFromFood(form_.plan.menu.rows[1], FoodLabel{"Butter", 10, 0.1, 8.1, 0, 72});
  form_.RecalculateBalanceCommand();
  EXPECT_EQ(Mark(FormMark::MenuForOldAllowance).first, "");
  controls_.UserEdit(ctl::kMeals, "4");
  // The typed meal count has not changed the calculated allowance yet, so the menu still matches
  // it.
  EXPECT_EQ(Mark(FormMark::MenuForOldAllowance).first, "");
  form_.CalculateDietPlanCommand();
  // The two marks are separate: the recalculated allowance is current, while the menu balanced
  // before it is now the stale one until it is balanced again.
  EXPECT_EQ(Mark(FormMark::AllowanceOutOfDate).first, "");
  EXPECT_EQ(Mark(FormMark::MenuForOldAllowance).first, "Old allowance");
  form_.RecalculateBalanceCommand();
  EXPECT_EQ(Mark(FormMark::MenuForOldAllowance).first, "");
}

}  // namespace
}  // namespace dietorix::testing
