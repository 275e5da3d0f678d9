#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "document/menu_record.h"
#include "domain/number_text.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

class FieldHandlersTest : public FormTest {
 protected:
  bool Checked(int id) const { return controls.GetCheck(id); }
};

TEST_F(FieldHandlersTest, SexBoxesActAsAPairAndStartNoDietPlan) {
  Show();
  form.OnBoy();
  EXPECT_EQ(form.plan.child.sex, Sex::Boy);
  EXPECT_EQ(doc.particulars.sex, "0");
  EXPECT_TRUE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_TRUE(doc.IsModified());

  form.OnGirl();
  EXPECT_EQ(form.plan.child.sex, Sex::Girl);
  EXPECT_EQ(doc.particulars.sex, "1");
  EXPECT_TRUE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_TRUE(form.plans.empty());
}

TEST_F(FieldHandlersTest, MetricBoxesSetTheUnitAndRecalculate) {
  Show();
  form.OnCentimeters();
  EXPECT_EQ(form.plan.child.heightUnit, HeightUnit::Centimetres);
  EXPECT_EQ(doc.particulars.heightUnit, "0");
  EXPECT_TRUE(Checked(ctl::kCentimetres));
  EXPECT_FALSE(Checked(ctl::kInches));
  form.OnKilograms();
  EXPECT_EQ(form.plan.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_EQ(doc.particulars.weightUnit, "0");
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));
  EXPECT_EQ(form.plans.size(), 2u);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(FieldHandlersTest, PoundsConvertedOnYesAndNotConvertedTwice) {
  Show();
  controls.SetText(ctl::kWeight, "44");
  prompter.Plan(MessageAnswer::Yes);
  form.OnPounds();
  ASSERT_EQ(prompter.Records().size(), 1u);
  const Message& question = prompter.Records()[0].message;
  EXPECT_EQ(question.text, "Change To Kilograms?");
  EXPECT_EQ(question.caption, "Metric Conversion Utility 1.1");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_DOUBLE_EQ(form.plan.child.weight, 19.95);
  EXPECT_EQ(controls.GetText(ctl::kWeight), "19.95");
  EXPECT_EQ(doc.particulars.weight, "19.95");
  EXPECT_EQ(doc.particulars.weightUnit, "0");
  EXPECT_EQ(form.plan.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));
  EXPECT_EQ(form.plans.size(), 1u);

  // At once again: no question, the figure stays, the box falls back to kilograms.
  form.OnPounds();
  EXPECT_EQ(prompter.Records().size(), 1u);
  EXPECT_DOUBLE_EQ(form.plan.child.weight, 19.95);
  EXPECT_EQ(doc.particulars.weight, "19.95");
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));

  // Leaving the unchanged field keeps it the converted figure; a new figure is offered again.
  form.OnKillFocusWeight();
  form.OnPounds();
  EXPECT_EQ(prompter.Records().size(), 1u);
  controls.SetText(ctl::kWeight, "50");
  form.OnKillFocusWeight();
  prompter.Plan(MessageAnswer::No);
  form.OnPounds();
  EXPECT_EQ(prompter.Records().size(), 2u);
}

TEST_F(FieldHandlersTest, PoundsKeptOnNo) {
  Show();
  controls.SetText(ctl::kWeight, "44");
  prompter.Plan(MessageAnswer::No);
  form.OnPounds();
  EXPECT_EQ(form.plan.child.weight, 44);
  EXPECT_EQ(controls.GetText(ctl::kWeight), "44.");
  EXPECT_EQ(form.plan.child.weightUnit, WeightUnit::Pounds);
  EXPECT_EQ(doc.particulars.weightUnit, "1");
  EXPECT_EQ(doc.particulars.weight, "");
  EXPECT_TRUE(Checked(ctl::kPounds));
  EXPECT_FALSE(Checked(ctl::kKilograms));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(prompter.Unplanned(), 0);
}

TEST_F(FieldHandlersTest, InchesConvertedToCentimetresOnYes) {
  Show();
  controls.SetText(ctl::kHeight, "40");
  prompter.Plan(MessageAnswer::Yes);
  form.OnInches();
  ASSERT_EQ(prompter.Records().size(), 1u);
  EXPECT_EQ(prompter.Records()[0].message.text, "Change To Centimeters?");
  EXPECT_EQ(prompter.Records()[0].message.caption, "Metric Conversion Utility 1.1");
  EXPECT_NEAR(form.plan.child.height, 101.6, 1e-12);
  EXPECT_EQ(doc.particulars.height, "101.6");
  EXPECT_EQ(doc.particulars.heightUnit, "0");
  EXPECT_TRUE(Checked(ctl::kCentimetres));
  EXPECT_FALSE(Checked(ctl::kInches));

  form.OnInches();  // the converted figure is not converted again
  EXPECT_EQ(prompter.Records().size(), 1u);
  EXPECT_NEAR(form.plan.child.height, 101.6, 1e-12);

  controls.SetText(ctl::kHeight, "40");
  form.OnKillFocusHeight();
  prompter.Plan(MessageAnswer::No);
  form.OnInches();
  EXPECT_EQ(form.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form.plan.child.height, 40);
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_EQ(doc.particulars.heightUnit, "1");
}

// A unit box asks before it converts unless the figure is the result of its last conversion:
// a field only passed through, or a figure kept in its unit on No, is not such a result.
TEST_F(FieldHandlersTest, UnitBoxesAskAgainUnlessTheFigureWasConverted) {
  Show();
  form.OnKillFocusHeight();  // tabbing through the empty height of a new form
  form.OnKillFocusWeight();
  prompter.Plan(MessageAnswer::No);
  form.OnInches();
  prompter.Plan(MessageAnswer::No);
  form.OnPounds();
  EXPECT_EQ(prompter.Records().size(), 2u);
  EXPECT_EQ(form.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form.plan.child.weightUnit, WeightUnit::Pounds);

  controls.SetText(ctl::kHeight, "40");
  form.OnKillFocusHeight();
  prompter.Plan(MessageAnswer::No);
  form.OnInches();
  form.OnKillFocusHeight();  // 40 stays inches; passing through the field changes nothing
  prompter.Plan(MessageAnswer::No);
  form.OnInches();
  EXPECT_EQ(prompter.Records().size(), 4u);
  EXPECT_EQ(form.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form.plan.child.height, 40);
  EXPECT_EQ(doc.particulars.heightUnit, "1");
  EXPECT_EQ(prompter.Unplanned(), 0);
}

TEST_F(FieldHandlersTest, LeavingHeightAndWeightCutsToHundredthsWithoutRecalculating) {
  form.plan.child.height = 95;
  form.plan.child.weight = 15;
  Show();
  controls.SetText(ctl::kHeight, "101.678");
  form.OnKillFocusHeight();
  EXPECT_EQ(form.plan.child.height, 101.67);
  EXPECT_EQ(doc.particulars.height, "101.67");
  // The field shows the figure in force, so the next read does not bring back 101.678.
  EXPECT_EQ(controls.GetText(ctl::kHeight), "101.67");
  EXPECT_TRUE(doc.IsModified());

  controls.SetText(ctl::kWeight, "20.999");
  form.OnKillFocusWeight();
  EXPECT_EQ(form.plan.child.weight, 20.99);
  EXPECT_EQ(doc.particulars.weight, "20.99");
  EXPECT_TRUE(form.plans.empty());
  EXPECT_TRUE(prompter.Records().empty());
}

TEST_F(FieldHandlersTest, FiguresTypedWithTwoDecimalsKeepTheirValue) {
  // 4.1 × 100 and 2.3 × 100 land a hair below the whole number in binary.
  Show();
  for (const auto& [typed, stored] : std::vector<std::pair<std::string, std::string>>{
           {"4.1", "4.1"}, {"2.3", "2.3"}, {"1.13", "1.13"}, {"0.29", "0.29"}, {"2.305", "2.3"},
           {"1.139", "1.13"}, {"0.0099", "0."}, {"-2.3", "-2.3"}}) {
    controls.SetText(ctl::kWeight, typed);
    form.OnKillFocusWeight();
    EXPECT_EQ(doc.particulars.weight, stored) << typed;
  }
  for (int hundredths = 0; hundredths <= 30000; hundredths += 11) {
    const std::string typed = std::to_string(hundredths / 100) + "." +
                              std::to_string(hundredths % 100 / 10) +
                              std::to_string(hundredths % 10);
    controls.SetText(ctl::kHeight, typed);
    form.OnKillFocusHeight();
    ASSERT_EQ(form.plan.child.height, hundredths / 100.0) << typed;
    controls.SetText(ctl::kRatio, typed);
    form.OnKillFocusRatio();
    ASSERT_EQ(form.plan.prescription.ratio, std::max(1.0, hundredths / 100.0)) << typed;
  }
}

TEST_F(FieldHandlersTest, LettersInTheHeightKeepTheHeightAndTheFocus) {
  form.plan.child.height = 95;
  Show();
  controls.SetText(ctl::kHeight, "abc");
  form.OnKillFocusHeight();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(controls.Focus(), ctl::kHeight);
  EXPECT_EQ(form.plan.child.height, 95);
  EXPECT_EQ(controls.GetText(ctl::kHeight), "abc");
}

TEST_F(FieldHandlersTest, RatioIsAtLeastOneAndCutToHundredths) {
  struct Case {
    std::string typed, stored, shown;
  };
  const Case cases[] = {{"0.5", "1.", "1."}, {"4.257", "4.25", "4.25"}, {"3", "3.", "3"},
                        {"-2", "1.", "1."},  {"4.999", "4.99", "4.99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ratio " + c.typed);
    Show();
    form.plans.clear();
    controls.SetText(ctl::kRatio, c.typed);
    form.OnKillFocusRatio();
    EXPECT_EQ(doc.prescription.ratio, c.stored);
    EXPECT_EQ(NumberText(form.plan.prescription.ratio), c.stored);
    EXPECT_EQ(controls.GetText(ctl::kRatio), c.shown);
    EXPECT_EQ(form.plans.size(), 1u);
  }
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(FieldHandlersTest, MealsStoreTheMenuAndAreAtLeastOne) {
  form.plan.prescription.mealsPerDay = 3;
  Show();
  form.plan.menu.name = "Supper";
  controls.SetText(ctl::kMenuName, "Lunch");  // text in another field: not the meals' to read
  controls.UserEdit(ctl::kMeals, "4");
  ASSERT_EQ(form.stores.size(), 1u);
  EXPECT_EQ(form.stores[0].name, "Supper");
  EXPECT_EQ(controls.GetText(ctl::kMenuName), "Lunch");
  EXPECT_EQ(form.stores[0].menu, 1);
  EXPECT_EQ(doc.prescription.meals, "4");
  EXPECT_EQ(form.plans.size(), 1u);
  EXPECT_TRUE(doc.IsModified());

  // The field's own reset to 1 runs no second handler: one store and one diet plan.
  controls.UserEdit(ctl::kMeals, "0");
  EXPECT_EQ(form.plan.prescription.mealsPerDay, 1);
  EXPECT_EQ(controls.GetText(ctl::kMeals), "1");
  EXPECT_EQ(doc.prescription.meals, "1");
  EXPECT_EQ(form.stores.size(), 2u);
  EXPECT_EQ(form.plans.size(), 2u);
  EXPECT_TRUE(prompter.Records().empty());

  // An emptied field cannot be read: the figure in force stays.
  controls.UserEdit(ctl::kMeals, "");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(controls.Focus(), ctl::kMeals);
  EXPECT_EQ(form.plan.prescription.mealsPerDay, 1);
  EXPECT_EQ(doc.prescription.meals, "1");
}

TEST_F(FieldHandlersTest, CaloriesPerDayBecomeCaloriesPerKgBeforeThePlanRuns) {
  MakeComplete();
  Show();
  controls.SetText(ctl::kCaloriesPerDay, "1000");
  form.OnKillFocusCaloriesPerDay();
  ASSERT_EQ(form.plans.size(), 1u);
  EXPECT_EQ(form.plans[0].caloriesPerKg, 50);
  EXPECT_EQ(form.plans[0].caloriesPerDay, 1000);
  EXPECT_TRUE(form.plans[0].caloriesEdited);
  EXPECT_TRUE(doc.IsModified());

  form.plan.child.weight = 30;
  Show();
  controls.SetText(ctl::kCaloriesPerDay, "1000");
  form.OnKillFocusCaloriesPerDay();
  EXPECT_EQ(form.plans.back().caloriesPerKg, 33.33);  // cut, not rounded
}

TEST_F(FieldHandlersTest, CaloriesPerKgTypedWithCompleteParticularsAreKept) {
  MakeComplete();
  Show();
  controls.SetText(ctl::kCaloriesPerKg, "70");
  form.OnKillFocusCaloriesPerKg();
  ASSERT_EQ(form.plans.size(), 1u);
  EXPECT_EQ(form.plans[0].caloriesPerKg, 70);
  EXPECT_TRUE(form.plans[0].caloriesEdited);

  form.OnCalculateDietPlan();  // the command clears the flag before it recalculates
  EXPECT_FALSE(form.plan.prescription.caloriesEdited);
  // The typed calories gave way to the age curve: the figures of a form where none were typed.
  CDietorixDoc untypedDoc;
  FormRig untyped(untypedDoc);
  MakeComplete(untyped.form);
  untyped.form.OnCalculateDietPlan();
  EXPECT_NE(untyped.form.plan.prescription.caloriesPerKg, 70);
  EXPECT_EQ(form.plan.prescription.caloriesPerKg, untyped.form.plan.prescription.caloriesPerKg);
  EXPECT_EQ(doc.allowance.calories, untypedDoc.allowance.calories);
}

TEST_F(FieldHandlersTest, CaloriesTypedWithIncompleteParticularsAreDiscarded) {
  MakeComplete();
  form.plan.child.weightUnit = WeightUnit::NotSet;
  form.plan.prescription.caloriesPerKg = 80;
  form.plan.prescription.caloriesPerDay = 1600;
  Show();
  controls.SetText(ctl::kCaloriesPerKg, "70");
  form.OnKillFocusCaloriesPerKg();
  controls.SetText(ctl::kCaloriesPerDay, "1000");
  form.OnKillFocusCaloriesPerDay();
  EXPECT_EQ(controls.GetText(ctl::kCaloriesPerKg), "80.");
  EXPECT_EQ(controls.GetText(ctl::kCaloriesPerDay), "1600.");
  EXPECT_FALSE(form.plan.prescription.caloriesEdited);
  EXPECT_TRUE(form.plans.empty());
  EXPECT_FALSE(doc.IsModified());
}

const std::string kReservedName =
    "Reserved Character.\r\rThe character ^ cannot be part of a name: it separates the parts of "
    "a stored menu.";
const std::string kReservedMenuName =
    "Reserved Character\r\rThe character ^ cannot be part of a name: it separates the parts of "
    "a stored menu.";

TEST_F(FieldHandlersTest, NameIsStoredAsTypedAndTheReservedCharacterRefusedWhereItIsTyped) {
  Show();
  controls.UserEdit(ctl::kName, "Ann");
  EXPECT_EQ(doc.particulars.name, "Ann");
  EXPECT_TRUE(doc.IsModified());

  controls.UserEdit(ctl::kName, "An^n");
  ASSERT_EQ(prompter.Records().size(), 1u);
  EXPECT_EQ(prompter.Records()[0].message.text, kReservedName);
  EXPECT_EQ(prompter.Records()[0].message.caption, "Stop!");
  EXPECT_EQ(prompter.Records()[0].message.icon, MessageIcon::Stop);
  // The key is refused, the rest of the name stays.
  EXPECT_EQ(form.plan.child.name, "Ann");
  EXPECT_EQ(controls.GetText(ctl::kName), "Ann");
  EXPECT_EQ(controls.Focus(), ctl::kName);
  EXPECT_EQ(doc.particulars.name.find('^'), std::string::npos);
  EXPECT_EQ(doc.particulars.name, "Ann");
}

TEST_F(FieldHandlersTest, MenuNameIsStoredWithTheMenuAndTheReservedCharacterRefusedWhereTyped) {
  Show();
  controls.UserEdit(ctl::kMenuName, "Lunch");
  ASSERT_EQ(form.stores.size(), 1u);
  EXPECT_EQ(form.stores[0].name, "Lunch");
  EXPECT_TRUE(doc.IsModified());

  controls.UserEdit(ctl::kMenuName, "Lun^ch");
  ASSERT_EQ(prompter.Records().size(), 1u);
  EXPECT_EQ(prompter.Records()[0].message.text, kReservedMenuName);
  EXPECT_EQ(prompter.Records()[0].message.caption, "Stop!");
  EXPECT_EQ(prompter.Records()[0].message.icon, MessageIcon::Stop);
  EXPECT_EQ(form.plan.menu.name, "Lunch");
  EXPECT_EQ(controls.GetText(ctl::kMenuName), "Lunch");
  EXPECT_EQ(controls.Focus(), ctl::kMenuName);
  // The refused name never reaches the document: the menu stays stored as it was.
  EXPECT_EQ(form.stores.size(), 1u);
  EXPECT_EQ(doc.MenuRecord(1), EncodeMenuRecord(form.plan.menu));
  EXPECT_EQ(doc.MenuRecord(1).find('^' + std::string("ch")), std::string::npos);
}

TEST_F(FieldHandlersTest, LeavingTheBirthDateStoresItAndRecalculates) {
  Show();
  controls.SetText(ctl::kBirthDate, "04/01/2020");
  form.OnKillFocusBirthDate();
  EXPECT_EQ(doc.particulars.birthDate, "04/01/2020");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(form.plans.size(), 1u);
}

}  // namespace
}  // namespace dietorix::testing
