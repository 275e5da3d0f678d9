// The diet plan on the form: the wait cursor while it is calculated and the controls' refresh
// around the planner.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "diet/diet_plan_fixture.h"
#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using namespace diet_plan_fixture;

class FormDietPlan : public testing::Test {
 protected:
  // The form's constructor receives the members above it, the clock always gives the same moment,
  // and the last callback logs each cursor switch: true for on, false for off.
  FormDietPlan()
      : form_(doc_,
              FormServices{prompter_, controls_, profile_, [] { return NoonAfterBirth(1826); },
                           [this](bool on) { cursor_.push_back(on); }}) {
    // Fills the model directly, so the tests start from a child ready for planning without any
    // typing into controls.
    GiveBoy(form_.plan);
  }

  // Declared first, so that it is built before the document and the form and outlives them.
  ScopedTimeZone tz_{"UTC0"};
  ChildDocument doc_;
  ScriptedPrompter prompter_;
  MemoryControls controls_;
  MemoryProfile profile_;
  std::vector<bool> cursor_;
  // Must stay last: members are built in declaration order, and this one is handed the others.
  InputForm form_;
};

TEST_F(FormDietPlan, TheWaitCursorShowsWhileThePlanIsCalculated) {
  // The answer is scripted before the run because the calculation puts up one message.
  prompter_.Plan(MessageAnswer::Ok);
  form_.CalculateDietPlan();
  EXPECT_EQ(prompter_.Records().size(), 1u);
  // Comparing the whole log catches a cursor left on as well as one switched twice.
  EXPECT_EQ(cursor_, (std::vector<bool>{true, false}));
}

TEST_F(FormDietPlan, TheControlsShowTheNewFigures) {
  prompter_.Plan(MessageAnswer::Ok);
  form_.CalculateDietPlan();
  // The figures hang together: 1246.68 calories a day is three times the meal's 415.56, and 41.55
  // g of fat is about four times 6.25 + 4.13. The daily figure is not 66.49 times the shown weight
  // of 20, which would be 1329.8.
  const std::vector<std::pair<int, double>> shown{
      {ctl::kCaloriesPerKg, 66.49}, {ctl::kCaloriesPerDay, 1246.68},
      {ctl::kMealProtein, 6.25},    {ctl::kMealFat, 41.55},
      {ctl::kMealCarb, 4.13},       {ctl::kMealCalories, 415.56},
      {ctl::kWeight, 20},           {ctl::kHeight, 110}};
  for (const auto& [id, value] : shown) {
    EXPECT_EQ(controls_.GetText(id), ShownNumberText(value)) << "control " << id;
  }
}

// Incomplete particulars show nothing, not even the wait cursor.
// A plan started by a field waits silently for the rest of the particulars; Calculate Diet Plan
// names the first one missing and puts the focus where it is given.
TEST_F(FormDietPlan, IncompleteParticularsShowNothingAndTheCommandNamesWhatIsMissing) {
  const auto& incomplete = IncompleteParticulars();
  const std::pair<std::string, int> kBirthDateHalfTyped{
      "Complete the child's birth date first (mm/dd/yyyy).", ctl::kBirthDate};
  // Matched by index with the incomplete cases, so both lists must keep the same order.
  const std::vector<std::pair<std::string, int>> named = {
      {"Enter the child's name first.", ctl::kName},
      {"Enter the child's birth date first.", ctl::kBirthDate},
      kBirthDateHalfTyped,
      kBirthDateHalfTyped,
      kBirthDateHalfTyped,
      kBirthDateHalfTyped,
      kBirthDateHalfTyped,
      kBirthDateHalfTyped,
      {"Choose Boy or Girl first.", ctl::kBoy},
      {"Choose centimeters or inches first.", ctl::kCentimetres},
      {"Choose kilograms or pounds first.", ctl::kKilograms},
      {"Enter the child's height first.", ctl::kHeight},
      {"Enter the child's weight first.", ctl::kWeight},
      {"Enter the ratio first.", ctl::kRatio},
      {"Enter the meals per day first.", ctl::kMeals},
  };
  // Stops here on a mismatch, since the loop would otherwise index past the end of the shorter
  // list.
  ASSERT_EQ(named.size(), incomplete.size());
  for (std::size_t i = 0; i < incomplete.size(); ++i) {
    // Fresh objects for each case keep messages, focus and cursor calls from carrying over.
    ChildDocument doc;
    ScriptedPrompter prompter;
    MemoryControls controls;
    std::vector<bool> cursor;
    InputForm form(doc,
                   FormServices{prompter, controls, profile_, [] { return NoonAfterBirth(1826); },
                                [&cursor](bool on) { cursor.push_back(on); }});
    GiveBoy(form.plan);
    incomplete[i](form.plan);
    form.CalculateDietPlan();
    EXPECT_TRUE(prompter.Records().empty()) << "case " << i;
    // Parks the focus on another field, so the check below proves that the command moved it.
    controls.SetFocus(ctl::kMenuName);
    form.CalculateDietPlanCommand();
    ASSERT_EQ(prompter.Records().size(), 1u) << "case " << i;
    EXPECT_EQ(prompter.Records()[0].message.text, named[i].first) << "case " << i;
    EXPECT_EQ(controls.Focus(), named[i].second) << "case " << i;
    // Covers both calls above: neither the silent run nor the command touches the cursor.
    EXPECT_TRUE(cursor.empty()) << "case " << i;
    EXPECT_TRUE(controls.GetText(ctl::kMealFat).empty()) << "case " << i;
  }
}

}  // namespace
}  // namespace dietorix
