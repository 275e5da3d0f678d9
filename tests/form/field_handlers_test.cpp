/*
 * Drives the handlers behind the form's boxes and fields and checks the three places a figure
 * lives: the plan, the control's text and the document's stored text. SetText only changes a
 * control, after which the test calls the click or leave handler itself, while UserEdit also sets
 * off the handler for an edit. The lists form_.plans and form_.stores record diet plan runs and
 * menu stores, so their sizes tell whether a handler recalculated or stored, and how often. An
 * answer to a question has to be planned with the prompter before the handler that asks it runs.
 */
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
  bool Checked(int id) const { return controls_.GetCheck(id); }
};

// The document stores a boy as "0" and a girl as "1", and setting one box clears the other. Unlike
// the unit boxes, these leave form_.plans empty.
TEST_F(FieldHandlersTest, SexBoxesActAsAPairAndStartNoDietPlan) {
  Show();
  form_.BoyClicked();
  EXPECT_EQ(form_.plan.child.sex, Sex::Boy);
  EXPECT_EQ(doc_.particulars.sex, "0");
  EXPECT_TRUE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_TRUE(doc_.IsModified());

  form_.GirlClicked();
  EXPECT_EQ(form_.plan.child.sex, Sex::Girl);
  EXPECT_EQ(doc_.particulars.sex, "1");
  EXPECT_TRUE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_TRUE(form_.plans.empty());
}

// Metric units are stored as "0". Each of the two clicks runs the diet plan once, hence two
// entries in form_.plans.
TEST_F(FieldHandlersTest, MetricBoxesSetTheUnitAndRecalculate) {
  Show();
  form_.CentimetersClicked();
  EXPECT_EQ(form_.plan.child.heightUnit, HeightUnit::Centimetres);
  EXPECT_EQ(doc_.particulars.heightUnit, "0");
  EXPECT_TRUE(Checked(ctl::kCentimetres));
  EXPECT_FALSE(Checked(ctl::kInches));
  form_.KilogramsClicked();
  EXPECT_EQ(form_.plan.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_EQ(doc_.particulars.weightUnit, "0");
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));
  EXPECT_EQ(form_.plans.size(), 2u);
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(FieldHandlersTest, PoundsConvertedOnYesAndNotConvertedTwice) {
  Show();
  // The field is not left before the click, so PoundsClicked has to read the typed 44 from the
  // control itself.
  controls_.SetText(ctl::kWeight, "44");
  prompter_.Plan(MessageAnswer::Yes);
  form_.PoundsClicked();
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& question = prompter_.Records()[0].message;
  // 44 lb is about 19.958 kg. The figure offered is the one later stored, 19.95, where rounding to
  // two places would give 19.96.
  EXPECT_EQ(question.text, "Convert the weight 44 lbs to 19.95 kg?");
  EXPECT_EQ(question.caption, kApplicationCaption);
  EXPECT_EQ(question.yesText, "Convert");
  EXPECT_EQ(question.noText, "Keep as Pounds");
  EXPECT_EQ(question.icon, MessageIcon::Question);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_DOUBLE_EQ(form_.plan.child.weight, 19.95);
  EXPECT_EQ(controls_.GetText(ctl::kWeight), "19.95");
  EXPECT_EQ(doc_.particulars.weight, "19.95");
  // After the conversion the weight is in kilograms, so the unit stored is "0" and the kilogram
  // box is checked, although the user clicked pounds.
  EXPECT_EQ(doc_.particulars.weightUnit, "0");
  EXPECT_EQ(form_.plan.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));
  EXPECT_EQ(form_.plans.size(), 1u);

  // At once again: no question, the figure stays, the box falls back to kilograms.
  form_.PoundsClicked();
  EXPECT_EQ(prompter_.Records().size(), 1u);
  EXPECT_DOUBLE_EQ(form_.plan.child.weight, 19.95);
  EXPECT_EQ(doc_.particulars.weight, "19.95");
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));

  // Leaving the unchanged field keeps it the converted figure; a new figure is offered again.
  form_.WeightLeft();
  // WeightLeft ran on the unchanged 19.95, so the form still knows it as a converted figure and
  // asks nothing. Forgetting that here would offer to convert kilograms as if they were pounds.
  form_.PoundsClicked();
  EXPECT_EQ(prompter_.Records().size(), 1u);
  // A different figure ends that state: 50 was never converted, so the next click asks again.
  controls_.SetText(ctl::kWeight, "50");
  form_.WeightLeft();
  prompter_.Plan(MessageAnswer::No);
  form_.PoundsClicked();
  EXPECT_EQ(prompter_.Records().size(), 2u);
}

TEST_F(FieldHandlersTest, PoundsKeptOnNo) {
  Show();
  controls_.SetText(ctl::kWeight, "44");
  prompter_.Plan(MessageAnswer::No);
  form_.PoundsClicked();
  EXPECT_EQ(form_.plan.child.weight, 44);
  EXPECT_EQ(controls_.GetText(ctl::kWeight), "44");
  EXPECT_EQ(form_.plan.child.weightUnit, WeightUnit::Pounds);
  EXPECT_EQ(doc_.particulars.weightUnit, "1");
  // Answering No stores the unit alone. The typed weight goes to the document when WeightLeft
  // runs, which does not happen in this test.
  EXPECT_EQ(doc_.particulars.weight, "");
  EXPECT_TRUE(Checked(ctl::kPounds));
  EXPECT_FALSE(Checked(ctl::kKilograms));
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(prompter_.Unplanned(), 0);
}

// 40 in × 2.54 is 101.6 cm. The plan's value is compared within a tolerance because the product is
// computed in binary, while the stored text must be exactly "101.6".
TEST_F(FieldHandlersTest, InchesConvertedToCentimetresOnYes) {
  Show();
  controls_.SetText(ctl::kHeight, "40");
  prompter_.Plan(MessageAnswer::Yes);
  form_.InchesClicked();
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Convert the height 40 in to 101.6 cm?");
  EXPECT_EQ(prompter_.Records()[0].message.noText, "Keep as Inches");
  EXPECT_NEAR(form_.plan.child.height, 101.6, 1e-12);
  EXPECT_EQ(doc_.particulars.height, "101.6");
  EXPECT_EQ(doc_.particulars.heightUnit, "0");
  EXPECT_TRUE(Checked(ctl::kCentimetres));
  EXPECT_FALSE(Checked(ctl::kInches));

  form_.InchesClicked();  // the converted figure is not converted again
  EXPECT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NEAR(form_.plan.child.height, 101.6, 1e-12);

  // Typing 40 over the converted 101.6 and leaving the field makes it a new figure, so the box
  // asks again, and No keeps it in inches.
  controls_.SetText(ctl::kHeight, "40");
  form_.HeightLeft();
  prompter_.Plan(MessageAnswer::No);
  form_.InchesClicked();
  EXPECT_EQ(form_.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form_.plan.child.height, 40);
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_EQ(doc_.particulars.heightUnit, "1");
}

// A unit box asks before it converts unless the figure is the result of its last conversion:
// a field only passed through, or a figure kept in its unit on No, is not such a result.
TEST_F(FieldHandlersTest, UnitBoxesAskAgainUnlessTheFigureWasConverted) {
  Show();
  form_.HeightLeft();  // tabbing through the empty height of a new form
  form_.WeightLeft();
  // The height and weight are still those of a new form, yet both boxes ask. Each question needs
  // its own planned answer; the check of Unplanned at the end confirms none was missing.
  prompter_.Plan(MessageAnswer::No);
  form_.InchesClicked();
  prompter_.Plan(MessageAnswer::No);
  form_.PoundsClicked();
  EXPECT_EQ(prompter_.Records().size(), 2u);
  EXPECT_EQ(form_.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form_.plan.child.weightUnit, WeightUnit::Pounds);

  controls_.SetText(ctl::kHeight, "40");
  form_.HeightLeft();
  prompter_.Plan(MessageAnswer::No);
  form_.InchesClicked();
  form_.HeightLeft();  // 40 stays inches; passing through the field changes nothing
  prompter_.Plan(MessageAnswer::No);
  form_.InchesClicked();
  // Two questions came from the new form's figures and two from the 40 inches. The second click on
  // 40 asks again because No converted nothing.
  EXPECT_EQ(prompter_.Records().size(), 4u);
  EXPECT_EQ(form_.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form_.plan.child.height, 40);
  EXPECT_EQ(doc_.particulars.heightUnit, "1");
  EXPECT_EQ(prompter_.Unplanned(), 0);
}

// Figures are cut, not rounded: 101.678 becomes 101.67, and 20.999 becomes 20.99 and not 21.
// Leaving these fields stores the figure but runs no diet plan, unlike a click on a unit box.
TEST_F(FieldHandlersTest, LeavingHeightAndWeightCutsToHundredthsWithoutRecalculating) {
  form_.plan.child.height = 95;
  form_.plan.child.weight = 15;
  Show();
  controls_.SetText(ctl::kHeight, "101.678");
  form_.HeightLeft();
  EXPECT_EQ(form_.plan.child.height, 101.67);
  EXPECT_EQ(doc_.particulars.height, "101.67");
  // The field shows the figure in force, so the next read does not bring back 101.678.
  EXPECT_EQ(controls_.GetText(ctl::kHeight), "101.67");
  EXPECT_TRUE(doc_.IsModified());

  controls_.SetText(ctl::kWeight, "20.999");
  form_.WeightLeft();
  EXPECT_EQ(form_.plan.child.weight, 20.99);
  EXPECT_EQ(doc_.particulars.weight, "20.99");
  EXPECT_TRUE(form_.plans.empty());
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(FieldHandlersTest, FiguresTypedWithTwoDecimalsKeepTheirValue) {
  // 4.1 × 100 and 2.3 × 100 land a hair below the whole number in binary.
  Show();
  // Multiplying by 100 and dropping the fraction would turn 4.1 into 4.09. Real third decimals
  // must still go, so 2.305 is stored as 2.3 and 0.0099 as "0.", and a negative figure keeps its
  // sign.
  for (const auto& [typed, stored] :
       std::vector<std::pair<std::string, std::string>>{{"4.1", "4.1"},
                                                        {"2.3", "2.3"},
                                                        {"1.13", "1.13"},
                                                        {"0.29", "0.29"},
                                                        {"2.305", "2.3"},
                                                        {"1.139", "1.13"},
                                                        {"0.0099", "0."},
                                                        {"-2.3", "-2.3"}}) {
    controls_.SetText(ctl::kWeight, typed);
    form_.WeightLeft();
    EXPECT_EQ(doc_.particulars.weight, stored) << typed;
  }
  // Steps through two-decimal figures from 0.00 to 299.97. The tenths and hundredths are appended
  // as separate digits to keep a zero between them: 605 gives "6.05", where appending 605 % 100 as
  // one number would give "6.5".
  for (int hundredths = 0; hundredths <= 30000; hundredths += 11) {
    const std::string typed = std::to_string(hundredths / 100) + "." +
                              std::to_string(hundredths % 100 / 10) +
                              std::to_string(hundredths % 10);
    controls_.SetText(ctl::kHeight, typed);
    form_.HeightLeft();
    // Compared exactly, since the cut figure has to be the same double as the quotient. ASSERT
    // stops at the first failure instead of reporting thousands.
    ASSERT_EQ(form_.plan.child.height, hundredths / 100.0) << typed;
    if (hundredths > 500) continue;  // no ratio above 5:1 is taken
    controls_.SetText(ctl::kRatio, typed);
    form_.RatioLeft();
    // The ratio follows the same cut but has a floor of 1, so 0.55 ends as 1 while 4.95 stays as
    // typed.
    ASSERT_EQ(form_.plan.prescription.ratio, std::max(1.0, hundredths / 100.0)) << typed;
  }
}

// Text that is no number stays in the field for the user to correct, while the plan keeps 95. A
// ratio that is a number but too large is treated differently: the field goes back to the ratio in
// force.
TEST_F(FieldHandlersTest, LettersInTheHeightKeepTheHeightAndTheFocus) {
  form_.plan.child.height = 95;
  Show();
  controls_.SetText(ctl::kHeight, "abc");
  form_.HeightLeft();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter a number."});
  EXPECT_EQ(controls_.Focus(), ctl::kHeight);
  EXPECT_EQ(form_.plan.child.height, 95);
  EXPECT_EQ(controls_.GetText(ctl::kHeight), "abc");
}

// The floor of 1 also catches negative input: -2 is stored as "1." and shown as "1". The stored
// text keeps a trailing point that the field leaves out.
TEST_F(FieldHandlersTest, RatioIsAtLeastOneAndCutToHundredths) {
  struct Case {
    std::string typed, stored, shown;
  };
  const Case cases[] = {{"0.5", "1.", "1"},
                        {"4.257", "4.25", "4.25"},
                        {"3", "3.", "3"},
                        {"-2", "1.", "1"},
                        {"4.999", "4.99", "4.99"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ratio " + c.typed);
    Show();
    // Emptied in each round so that the size checked below counts the runs of this case alone.
    form_.plans.clear();
    controls_.SetText(ctl::kRatio, c.typed);
    form_.RatioLeft();
    EXPECT_EQ(doc_.prescription.ratio, c.stored);
    EXPECT_EQ(NumberText(form_.plan.prescription.ratio), c.stored);
    EXPECT_EQ(controls_.GetText(ctl::kRatio), c.shown);
    EXPECT_EQ(form_.plans.size(), 1u);
  }
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(FieldHandlersTest, MealsStoreTheMenuAndAreAtLeastOne) {
  form_.plan.prescription.mealsPerDay = 3;
  Show();
  // Set after Show, so the plan says "Supper" while the control will say "Lunch". The menu stored
  // must come from the plan; a handler that read all fields would store "Lunch".
  form_.plan.menu.name = "Supper";
  controls_.SetText(ctl::kMenuName, "Lunch");  // text in another field: not the meals' to read
  controls_.UserEdit(ctl::kMeals, "4");
  ASSERT_EQ(form_.stores.size(), 1u);
  EXPECT_EQ(form_.stores[0].name, "Supper");
  EXPECT_EQ(controls_.GetText(ctl::kMenuName), "Lunch");
  EXPECT_EQ(form_.stores[0].menu, 1);
  EXPECT_EQ(doc_.prescription.meals, "4");
  EXPECT_EQ(form_.plans.size(), 1u);
  EXPECT_TRUE(doc_.IsModified());

  // The field's own reset to 1 runs no second handler: one store and one diet plan.
  controls_.UserEdit(ctl::kMeals, "0");
  // 0 is raised to 1 in the plan, the field and the document alike. Writing "1" back changes the
  // control during its own edit handler, and the counts below would grow by more than one if that
  // ran the handler again.
  EXPECT_EQ(form_.plan.prescription.mealsPerDay, 1);
  EXPECT_EQ(controls_.GetText(ctl::kMeals), "1");
  EXPECT_EQ(doc_.prescription.meals, "1");
  EXPECT_EQ(form_.stores.size(), 2u);
  EXPECT_EQ(form_.plans.size(), 2u);
  EXPECT_TRUE(prompter_.Records().empty());

  // An emptied field is being typed in: nothing is said until it is left, and then it cannot
  // be read, so the figure in force stays and shows again.
  controls_.UserEdit(ctl::kMeals, "");
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(form_.plans.size(), 2u);
  // The complaint comes from leaving the field, not from the edit that emptied it. The plan and
  // the document both keep the 1 from the step before.
  EXPECT_FALSE(form_.MealsLeft());
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(controls_.Focus(), ctl::kMeals);
  EXPECT_EQ(form_.plan.prescription.mealsPerDay, 1);
  EXPECT_EQ(doc_.prescription.meals, "1");
}

TEST_F(FieldHandlersTest, CaloriesPerDayBecomeCaloriesPerKgBeforeThePlanRuns) {
  MakeComplete();
  Show();
  controls_.SetText(ctl::kCaloriesPerDay, "1200");
  form_.CaloriesPerDayLeft();
  ASSERT_EQ(form_.plans.size(), 1u);
  // 1200 kcal a day for the 20 kg child is 60 per kg. The recorded entry already holds 60 and the
  // edited flag, so both were set before the diet plan ran; set later, the plan would work from
  // the old calories.
  EXPECT_EQ(form_.plans[0].caloriesPerKg, 60);
  EXPECT_EQ(form_.plans[0].caloriesPerDay, 1200);
  EXPECT_TRUE(form_.plans[0].caloriesEdited);
  EXPECT_TRUE(doc_.IsModified());

  form_.plan.child.weight = 24;
  Show();
  controls_.SetText(ctl::kCaloriesPerDay, "1000");
  form_.CaloriesPerDayLeft();
  // 1000 / 24 is 41.666..., which rounding would make 41.67.
  EXPECT_EQ(form_.plans.back().caloriesPerKg, 41.66);  // cut, not rounded
}

// A typed figure lasts only while caloriesEdited is set. Leaving the field sets the flag and keeps
// 70, and the diet plan command clears it, so the calories are worked out afresh.
TEST_F(FieldHandlersTest, CaloriesPerKgTypedWithCompleteParticularsAreKept) {
  MakeComplete();
  Show();
  controls_.SetText(ctl::kCaloriesPerKg, "70");
  form_.CaloriesPerKgLeft();
  ASSERT_EQ(form_.plans.size(), 1u);
  EXPECT_EQ(form_.plans[0].caloriesPerKg, 70);
  EXPECT_TRUE(form_.plans[0].caloriesEdited);

  form_.CalculateDietPlanCommand();  // the command clears the flag before it recalculates
  EXPECT_FALSE(form_.plan.prescription.caloriesEdited);
  // The typed calories gave way to the age curve: the figures of a form where none were typed.
  ChildDocument untypedDoc;
  // A second form with the same particulars, where no calories were typed, supplies the expected
  // figures.
  FormRig untyped(untypedDoc);
  MakeComplete(untyped.form);
  untyped.form.CalculateDietPlanCommand();
  // Makes sure the worked-out figure is not 70 by chance; otherwise the next comparison could pass
  // with the typed value still in place.
  EXPECT_NE(untyped.form.plan.prescription.caloriesPerKg, 70);
  EXPECT_EQ(form_.plan.prescription.caloriesPerKg, untyped.form.plan.prescription.caloriesPerKg);
  EXPECT_EQ(doc_.allowance.calories, untypedDoc.allowance.calories);
}

// One missing unit makes the particulars incomplete. Both calorie fields then go back to the
// plan's 80 and 1600, no diet plan runs, and the document stays unmodified.
TEST_F(FieldHandlersTest, CaloriesTypedWithIncompleteParticularsAreDiscarded) {
  MakeComplete();
  form_.plan.child.weightUnit = WeightUnit::NotSet;
  form_.plan.prescription.caloriesPerKg = 80;
  form_.plan.prescription.caloriesPerDay = 1600;
  Show();
  controls_.SetText(ctl::kCaloriesPerKg, "70");
  form_.CaloriesPerKgLeft();
  controls_.SetText(ctl::kCaloriesPerDay, "1000");
  form_.CaloriesPerDayLeft();
  EXPECT_EQ(controls_.GetText(ctl::kCaloriesPerKg), "80");
  EXPECT_EQ(controls_.GetText(ctl::kCaloriesPerDay), "1600");
  EXPECT_FALSE(form_.plan.prescription.caloriesEdited);
  EXPECT_TRUE(form_.plans.empty());
  EXPECT_FALSE(doc_.IsModified());
}

// This text and the one for menu names differ only in the full stop after "Reserved Character", so
// each field is checked against its own.
const std::string kReservedName =
    "Reserved Character.\r\rThe character ^ cannot be part of a name: it separates the parts of "
    "a stored menu.";
const std::string kReservedMenuName =
    "Reserved Character\r\rThe character ^ cannot be part of a name: it separates the parts of "
    "a stored menu.";

// The name reaches the document with each edit, without waiting for the field to be left. A ^ must
// therefore be turned away during the edit, before the text is stored.
TEST_F(FieldHandlersTest, NameIsStoredAsTypedAndTheReservedCharacterRefusedWhereItIsTyped) {
  Show();
  controls_.UserEdit(ctl::kName, "Ann");
  EXPECT_EQ(doc_.particulars.name, "Ann");
  EXPECT_TRUE(doc_.IsModified());

  controls_.UserEdit(ctl::kName, "An^n");
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, kReservedName);
  EXPECT_EQ(prompter_.Records()[0].message.caption, "Stop!");
  EXPECT_EQ(prompter_.Records()[0].message.icon, MessageIcon::Stop);
  // The key is refused, the rest of the name stays.
  EXPECT_EQ(form_.plan.child.name, "Ann");
  EXPECT_EQ(controls_.GetText(ctl::kName), "Ann");
  EXPECT_EQ(controls_.Focus(), ctl::kName);
  EXPECT_EQ(doc_.particulars.name.find('^'), std::string::npos);
  EXPECT_EQ(doc_.particulars.name, "Ann");
}

// Each accepted edit of the menu name stores the whole menu, so the refused edit must leave
// form_.stores at one entry.
TEST_F(FieldHandlersTest, MenuNameIsStoredWithTheMenuAndTheReservedCharacterRefusedWhereTyped) {
  Show();
  controls_.UserEdit(ctl::kMenuName, "Lunch");
  ASSERT_EQ(form_.stores.size(), 1u);
  EXPECT_EQ(form_.stores[0].name, "Lunch");
  EXPECT_TRUE(doc_.IsModified());

  controls_.UserEdit(ctl::kMenuName, "Lun^ch");
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, kReservedMenuName);
  EXPECT_EQ(prompter_.Records()[0].message.caption, "Stop!");
  EXPECT_EQ(prompter_.Records()[0].message.icon, MessageIcon::Stop);
  EXPECT_EQ(form_.plan.menu.name, "Lunch");
  EXPECT_EQ(controls_.GetText(ctl::kMenuName), "Lunch");
  EXPECT_EQ(controls_.Focus(), ctl::kMenuName);
  // The refused name never reaches the document: the menu stays stored as it was.
  EXPECT_EQ(form_.stores.size(), 1u);
  EXPECT_EQ(doc_.MenuRecord(1), EncodeMenuRecord(form_.plan.menu));
  // A stored menu contains ^ between its parts, so looking for ^ alone would prove nothing. "^ch"
  // could come only from the refused "Lun^ch".
  EXPECT_EQ(doc_.MenuRecord(1).find('^' + std::string("ch")), std::string::npos);
}

// The date is stored exactly as typed, and leaving the field runs the diet plan once, unlike
// leaving the height or weight.
TEST_F(FieldHandlersTest, LeavingTheBirthDateStoresItAndRecalculates) {
  Show();
  controls_.SetText(ctl::kBirthDate, "04/01/2020");
  form_.BirthDateLeft();
  EXPECT_EQ(doc_.particulars.birthDate, "04/01/2020");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(form_.plans.size(), 1u);
}

// A refused ratio gives way to the one in force in the field, and the focus stays for another.
TEST_F(FieldHandlersTest, ARefusedRatioShowsTheRatioInForceAgain) {
  MakeComplete();
  Show();
  // The complete plan has a ratio of 4, and 50 is far above the 5.00 its figures allow. Unlike a
  // ratio below 1, which is corrected without a word, this one is refused with a message.
  controls_.SetText(ctl::kRatio, "50");
  EXPECT_FALSE(form_.RatioLeft());
  ASSERT_EQ(MessageTexts().size(), 1u);
  // Only this sentence of the message is matched; the limit in it depends on the child's figures
  // set by MakeComplete.
  EXPECT_NE(MessageTexts()[0].find("The largest ratio this child's figures allow is 5.00:1."),
            std::string::npos);
  EXPECT_EQ(controls_.GetText(ctl::kRatio), "4");
  EXPECT_EQ(controls_.Focus(), ctl::kRatio);
  EXPECT_TRUE(form_.plans.empty());  // no diet plan for a refused ratio
  EXPECT_TRUE(form_.RatioLeft());    // left again as it now shows, nothing more is said
  EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
}  // namespace dietorix::testing
