// The diet plan on the planner: the messages it asks and tells, the working copy's figures and
// the document texts it writes.
#include <gtest/gtest.h>

#include "domain/number_text.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include "diet/diet_plan.h"
#include "diet/diet_plan_fixture.h"
#include "document/dietorix_doc.h"
#include "model/planner.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using namespace diet_plan_fixture;

// Fixture that runs the diet calculation on a planner bound to its own document, with a scripted
// prompter answering the messages. A test changes the boy's figures, plans an answer where a
// message is expected, calculates, then checks the messages, the working copy and the document
// texts.
class PlannerDietPlan : public testing::Test {
 protected:
  PlannerDietPlan() { GiveBoy(plan_); }

  // Leaves a typed calories figure in force while caloriesEdited is set, and leaves the document's
  // modified flag alone.
  bool Calculate() { return CalculateDietPlan(plan_, now_, AskingPrompts(prompter_)); }
  // Clears caloriesEdited first, so the age curve's figure replaces a typed one, and marks the
  // document when the allowance changes.
  bool Recalculate() { return RecalculateDietPlan(plan_, now_, AskingPrompts(prompter_)); }

  // Takes calories per kg, calories per day, then protein, fat, carbohydrate and calories of one
  // meal. Expected figures are cut, not rounded, to two decimals: 1329.80 / 3 meals is 443.266,
  // expected as 443.26.
  void ExpectAllowance(double k, double d, double p, double f, double h, double e) {
    EXPECT_DOUBLE_EQ(plan_.prescription.caloriesPerKg, k);
    EXPECT_DOUBLE_EQ(plan_.prescription.caloriesPerDay, d);
    EXPECT_DOUBLE_EQ(plan_.allowance.protein, p);
    EXPECT_DOUBLE_EQ(plan_.allowance.fat, f);
    EXPECT_DOUBLE_EQ(plan_.allowance.carbohydrate, h);
    EXPECT_DOUBLE_EQ(plan_.allowance.calories, e);
  }
  // The six results as the document holds them.
  std::vector<std::string> ResultTexts() const {
    return {doc_.prescription.caloriesPerKg, doc_.prescription.caloriesPerDay,
            doc_.allowance.protein,          doc_.allowance.fat,
            doc_.allowance.carbohydrate,     doc_.allowance.calories};
  }

  // Declaration order matters: the time zone is set before now_ is computed, and doc_ exists
  // before the planner that is built on it.
  ScopedTimeZone tz_{"UTC0"};
  ChildDocument doc_;
  Planner plan_{doc_};
  ScriptedPrompter prompter_;
  // 1826 days are five years with one leap day, so a boy born on 1 January 2015 is calculated on 1
  // January 2020.
  std::time_t now_ = NoonAfterBirth(1826);
};

TEST_F(PlannerDietPlan, AsksTheAdvisoryQuestionWithCancelAsDefault) {
  prompter_.Plan(MessageAnswer::Ok);
  EXPECT_TRUE(Calculate());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& m = prompter_.Records()[0].message;
  EXPECT_EQ(m.text,
            "The actual weight you entered, exceeds the ideal weight\rfrom the height-weight "
            "table.\r\rClick OK to use the ideal weight for diet calculations.");
  EXPECT_EQ(m.caption, "Height-Weight Table Advisory");
  // Under it, for the one who answers, the two weights the choice is between.
  ASSERT_EQ(plan_.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_EQ(m.detail, "Ideal weight from the table: 18.75 kg.\rThe child's weight: " +
                          ShownNumberText(plan_.child.weight, 10) + " kg.");
  EXPECT_EQ(m.icon, MessageIcon::Question);
  EXPECT_EQ(m.buttons, MessageButtons::OkCancel);
  EXPECT_EQ(m.defaultAnswer, MessageAnswer::Cancel);
  EXPECT_EQ(prompter_.Unplanned(), 0);
  // Ok takes the ideal 18.75 kg: 66.49 x 18.75 gives 1246.68 a day and 415.56 a meal. At 4:1 a
  // unit has 40 Calories, so 10.389 units give 41.55 g fat; protein is 18.75 / 3 = 6.25 g, and
  // carbohydrate is the remaining 4.13 g.
  ExpectAllowance(66.49, 1246.68, 6.25, 41.55, 4.13, 415.56);
  EXPECT_DOUBLE_EQ(plan_.idealWeight, 18.75);
  EXPECT_DOUBLE_EQ(plan_.dietWeight, 18.75);
  EXPECT_EQ(plan_.birth.month, 1);
  EXPECT_EQ(plan_.birth.day, 1);
  EXPECT_EQ(plan_.birth.year, 2015);
}

TEST_F(PlannerDietPlan, WritesTheSixResultsIntoTheDocumentTexts) {
  prompter_.Plan(MessageAnswer::Cancel);
  // The ratio text and the menu record are filled beforehand to show that the calculation writes
  // only its results.
  doc_.prescription.ratio = "4.";
  doc_.MenuRecord(1) = "menu 1";
  EXPECT_TRUE(Calculate());
  // Cancel keeps the actual 20 kg, hence 66.49 x 20 = 1329.80 a day and 20 / 3 = 6.66 g protein a
  // meal.
  ExpectAllowance(66.49, 1329.80, 6.66, 44.32, 4.42, 443.26);
  EXPECT_EQ(ResultTexts(),
            (std::vector<std::string>{"66.49", "1329.8", "6.66", "44.32", "4.42", "443.26"}));
  EXPECT_EQ(doc_.prescription.ratio, "4.");
  EXPECT_EQ(doc_.MenuRecord(1), "menu 1");
  EXPECT_FALSE(doc_.IsModified());  // the callers mark the document
}

TEST_F(PlannerDietPlan, OutOfRangeHeightIsToldWithTheInformationIcon) {
  plan_.child.height = 45;
  plan_.child.weight = 4;
  plan_.prescription.ratio = 3;
  plan_.prescription.mealsPerDay = 4;
  now_ = NoonAfterBirth(200);
  prompter_.Plan(MessageAnswer::Ok);
  EXPECT_TRUE(Calculate());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& m = prompter_.Records()[0].message;
  EXPECT_EQ(m.text,
            "The height you entered is out of range for the height-weight\rtable. Diet "
            "calculations will be computed based on\rthe child's actual weight.");
  EXPECT_EQ(m.caption, "Height-Weight Table Advisory");
  EXPECT_EQ(m.icon, MessageIcon::Information);
  EXPECT_EQ(m.buttons, MessageButtons::Ok);
  // At 3:1 a unit has 3 x 9 + 4 = 31 Calories, so a meal of 80 is 2.58 units: 7.74 g fat, with
  // 1.58 g carbohydrate left after 1 g protein.
  ExpectAllowance(80, 320, 1.00, 7.74, 1.58, 80);
  // The texts drop trailing zeros but keep the decimal point, so 80 is written as "80.".
  EXPECT_EQ(ResultTexts(), (std::vector<std::string>{"80.", "320.", "1.", "7.74", "1.58", "80."}));
}

TEST_F(PlannerDietPlan, EnteredInchesAndPoundsAreKept) {
  plan_.child.height = 43.307;
  plan_.child.heightUnit = HeightUnit::Inches;
  plan_.child.weight = 44.1;
  plan_.child.weightUnit = WeightUnit::Pounds;
  prompter_.Plan(MessageAnswer::Cancel);
  EXPECT_TRUE(Calculate());
  EXPECT_EQ(prompter_.Records().size(), 1u);
  // Compared exactly, since a conversion to metric and back could shift the last digits.
  EXPECT_EQ(plan_.child.height, 43.307);
  EXPECT_EQ(plan_.child.weight, 44.1);
  EXPECT_EQ(plan_.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(plan_.child.weightUnit, WeightUnit::Pounds);
  EXPECT_DOUBLE_EQ(plan_.dietWeight, 20.00);
  ExpectAllowance(66.49, 1329.80, 6.66, 44.32, 4.42, 443.26);
}

TEST_F(PlannerDietPlan, TypedCaloriesPerKgStayWhileTheFlagIsSet) {
  plan_.prescription.caloriesEdited = true;
  plan_.prescription.caloriesPerKg = 70;
  EXPECT_TRUE(Calculate());
  // The weight is still above the ideal, yet with typed calories no question is asked and the
  // actual 20 kg is used.
  EXPECT_TRUE(prompter_.Records().empty());
  ExpectAllowance(70, 1400, 6.66, 46.66, 5.00, 466.66);
  EXPECT_TRUE(plan_.prescription.caloriesEdited);
  EXPECT_FALSE(doc_.IsModified());

  // Calculate Diet Plan clears the flag and the curve replaces the typed figure; the new
  // allowance marks the document.
  plan_.child.weight = 18;
  EXPECT_TRUE(Recalculate());
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_FALSE(plan_.prescription.caloriesEdited);
  EXPECT_DOUBLE_EQ(plan_.prescription.caloriesPerKg, 66.49);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(PlannerDietPlan, IncompleteParticularsChangeNothing) {
  const auto& incomplete = IncompleteParticulars();
  for (std::size_t i = 0; i < incomplete.size(); ++i) {
    // Each case gets a fresh document and planner, so one case's missing particular cannot carry
    // over into the next.
    ChildDocument doc;
    doc.prescription.caloriesPerKg = "12.";
    Planner plan(doc);
    GiveBoy(plan);
    // Marker figures that no calculation here would give; finding them unchanged shows that
    // nothing was written.
    plan.prescription.caloriesPerKg = 12;
    plan.allowance.fat = 3.5;
    incomplete[i](plan);
    ScriptedPrompter prompter;
    EXPECT_FALSE(CanCalculateDietPlan(plan)) << "case " << i;
    EXPECT_FALSE(CalculateDietPlan(plan, now_, AskingPrompts(prompter))) << "case " << i;
    EXPECT_FALSE(RecalculateDietPlan(plan, now_, AskingPrompts(prompter))) << "case " << i;
    EXPECT_TRUE(prompter.Records().empty()) << "case " << i;
    EXPECT_EQ(plan.prescription.caloriesPerKg, 12) << "case " << i;
    EXPECT_EQ(plan.allowance.fat, 3.5) << "case " << i;
    EXPECT_EQ(plan.prescription.caloriesPerDay, 0) << "case " << i;
    EXPECT_EQ(doc.prescription.caloriesPerKg, "12.") << "case " << i;
    EXPECT_TRUE(doc.allowance.fat.empty()) << "case " << i;
    EXPECT_FALSE(doc.IsModified()) << "case " << i;
  }
}

TEST_F(PlannerDietPlan, BirthDateInTheFutureGivesTheInfantFigure) {
  plan_.child.birthDate = "06/01/2030";
  // Below the ideal weight, so no question comes up and none needs a planned answer.
  plan_.child.weight = 18;
  EXPECT_TRUE(Calculate());
  EXPECT_DOUBLE_EQ(plan_.prescription.caloriesPerKg, 80);
}

}  // namespace
}  // namespace dietorix
