// The out-of-date marks as the form shows them: words and a sign in a box beside their block,
// the reason in the tooltip.
#include <QLabel>

#include "form/input_view_fixture.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

class FormMarks : public InputViewTest {
 protected:
  // A planned child, the form shown.
  void ShowPlannedChild(const std::string& weight) {
    doc_.particulars = {"Lily", "1", "03/10/2022", "80.", "0", weight, "0"};
    Show();
    view_->Form().CalculateDietPlanCommand();
    view_->NotifyOtherViews();
  }
  static bool Shown(const QLabel* mark) { return mark != nullptr && mark->isVisible(); }
};

TEST_F(FormMarks, AWeightLeftShowsTheAllowanceMarkUntilThePlanRuns) {
  ShowPlannedChild("9.");
  EXPECT_FALSE(Shown(view_->Mark(FormMark::AllowanceOutOfDate)));
  Type(ctl::kWeight, "12");
  LeaveTo(ctl::kName);
  const QLabel* mark = view_->Mark(FormMark::AllowanceOutOfDate);
  ASSERT_TRUE(Shown(mark));
  EXPECT_EQ(mark->text(), QStringLiteral("\u26A0 Out of date"));
  EXPECT_TRUE(mark->toolTip().contains("weight 12 kg (was 9 kg)")) << mark->toolTip().toStdString();
  // Beside the Meal Allowance block: above its fields, clear of every control.
  EXPECT_LT(mark->geometry().bottom(), Edit(ctl::kMealProtein)->geometry().top());
  for (const int id : {ctl::kMealProtein, ctl::kMealCalories, ctl::kCaloriesPerDay})
    EXPECT_FALSE(mark->geometry().intersects(Edit(id)->geometry())) << id;

  view_->Form().CalculateDietPlanCommand();
  view_->NotifyOtherViews();
  EXPECT_FALSE(Shown(view_->Mark(FormMark::AllowanceOutOfDate)));
}

TEST_F(FormMarks, AMenuBalancedForTheOldAllowanceShowsItsMark) {
  doc_.MenuRecord(1) = Record({kEggRow, kButterRow}, "Breakfast");
  ShowPlannedChild("9.");
  view_->Form().RecalculateBalanceCommand();
  view_->NotifyOtherViews();
  EXPECT_FALSE(Shown(view_->Mark(FormMark::MenuForOldAllowance)));
  Type(ctl::kRatio, "3");
  LeaveTo(ctl::kName);  // the ratio left runs the plan
  const QLabel* mark = view_->Mark(FormMark::MenuForOldAllowance);
  ASSERT_TRUE(Shown(mark));
  EXPECT_EQ(mark->text(), QStringLiteral("\u26A0 Old allowance"));
  EXPECT_TRUE(mark->toolTip().contains("Recalculate Balance (Ctrl+R)"));
  for (const int id : {ctl::kMenuName, ctl::kGrams[0], ctl::kActualRatio})
    EXPECT_FALSE(mark->geometry().intersects(view_->Control(id)->geometry())) << id;
}

}  // namespace
}  // namespace dietorix
