/*
 * Checks what InitializeForm puts into the model, the controls and the document when a window
 * opens. Values come from two places: the document's stored strings and, where the document has
 * none, the comma-separated Start entry of the profile. Each test therefore prepares the profile
 * or the document first, calls InitializeForm, and then compares the three sides. Opening must
 * leave the document unmodified, even when default choices are written into it. The last two tests
 * cover the first menu, once with a stored record and once without.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "diet/height_weight_table.h"
#include "document/menu_record.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

class FormInitTest : public FormTest {
 protected:
  // Has to run before InitializeForm, which reads the entry; a later call would not reach the form
  // under test.
  void Start(const std::string& entry) { profile_.WriteProfileString("Settings", "Start", entry); }
  bool Checked(int id) const { return controls_.GetCheck(id); }
};

TEST_F(FormInitTest, NewDocumentTakesTheStartDefaultsWithoutBeingModified) {
  // The entry holds sex, height unit, weight unit, meals and ratio in that order. Its choices
  // count from 1, so 1,2,1 means boy, inches, kilograms.
  Start("1,2,1,3,4.00");
  form_.InitializeForm();
  EXPECT_TRUE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));
  EXPECT_EQ(form_.plan.child.sex, Sex::Boy);
  EXPECT_EQ(form_.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form_.plan.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_EQ(form_.plan.prescription.mealsPerDay, 3);
  EXPECT_EQ(form_.plan.prescription.ratio, 4);
  EXPECT_EQ(controls_.GetText(ctl::kMeals), "3");
  EXPECT_EQ(controls_.GetText(ctl::kRatio), "4");
  // The document's codes count from 0, one less than in the Start entry: boy is 1 there and "0"
  // here, inches 2 there and "1" here.
  EXPECT_EQ(doc_.particulars.sex, "0");
  EXPECT_EQ(doc_.particulars.heightUnit, "1");
  EXPECT_EQ(doc_.particulars.weightUnit, "0");
  // Meals and ratio reach the document only when their fields are edited.
  EXPECT_EQ(doc_.prescription.meals, "");
  EXPECT_EQ(doc_.prescription.ratio, "");
  // The three codes above were written without setting the flag, so merely opening a new document
  // does not count as a change.
  EXPECT_FALSE(doc_.IsModified());
  EXPECT_TRUE(form_.plan.initialized);
  EXPECT_EQ(form_.plan.menu.number, 1);
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "1");
  EXPECT_EQ(controls_.GetText(ctl::kTotalCalories), "0");
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(FormInitTest, StoredValuesWinOverTheDefaults) {
  // Each of the five defaults differs from the value stored below, so a default that wrongly won
  // would show up.
  Start("1,1,1,3,4.00");
  doc_.particulars.name = "Ann";
  doc_.particulars.sex = "1";
  doc_.particulars.birthDate = "04/01/2020";
  doc_.particulars.height = "43.3";
  doc_.particulars.heightUnit = "1";
  doc_.particulars.weight = "20.5";
  doc_.particulars.weightUnit = "1";
  doc_.prescription.ratio = "3.5";
  doc_.prescription.meals = "4";
  // Stored numbers may end in a bare decimal point; "70." reads as 70.
  doc_.prescription.caloriesPerKg = "70.";
  doc_.prescription.caloriesPerDay = "1400.";
  doc_.allowance.protein = "6.66";
  doc_.allowance.fat = "46.66";
  doc_.allowance.carbohydrate = "5.";
  doc_.allowance.calories = "466.66";
  form_.InitializeForm();
  EXPECT_TRUE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_TRUE(Checked(ctl::kPounds));
  EXPECT_FALSE(Checked(ctl::kKilograms));
  EXPECT_EQ(doc_.particulars.sex, "1");
  EXPECT_EQ(form_.plan.child.name, "Ann");
  EXPECT_EQ(form_.plan.child.birthDate, "04/01/2020");
  EXPECT_EQ(form_.plan.child.height, 43.3);
  EXPECT_EQ(form_.plan.child.weight, 20.5);
  EXPECT_EQ(form_.plan.prescription.ratio, 3.5);
  EXPECT_EQ(form_.plan.prescription.mealsPerDay, 4);
  EXPECT_EQ(form_.plan.prescription.caloriesPerKg, 70);
  EXPECT_EQ(form_.plan.prescription.caloriesPerDay, 1400);
  EXPECT_EQ(form_.plan.allowance.protein, 6.66);
  EXPECT_EQ(form_.plan.allowance.fat, 46.66);
  EXPECT_EQ(form_.plan.allowance.carbohydrate, 5);
  EXPECT_EQ(form_.plan.allowance.calories, 466.66);
  EXPECT_EQ(controls_.GetText(ctl::kName), "Ann");
  EXPECT_EQ(controls_.GetText(ctl::kMealCalories), "466.66");
  EXPECT_TRUE(IsComplete(form_.plan));
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(FormInitTest, UnknownCodesLeaveTheChoiceUnset) {
  Start("1,1,1,3,4.00");
  // The stored code is not blank, so the profile's default of boy does not replace it, and the
  // unknown text itself is kept in the document.
  doc_.particulars.sex = "x";
  form_.InitializeForm();
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_EQ(form_.plan.child.sex, Sex::NotSet);
  EXPECT_EQ(doc_.particulars.sex, "x");
  EXPECT_TRUE(Checked(ctl::kCentimetres));  // the other defaults still apply
  // Until a box is clicked the particulars are incomplete.
  form_.plan.child.name = "Ann";
  form_.plan.child.birthDate = "04/01/2020";
  form_.plan.child.height = 110;
  form_.plan.child.weight = 20;
  // Units, meals and ratio came from the Start entry and the rest was filled in above, so the
  // unset sex is all that keeps the particulars incomplete.
  EXPECT_FALSE(IsComplete(form_.plan));
}

TEST_F(FormInitTest, MissingOrPartialStartEntryGivesThreeMealsRatioFourAndNoChoices) {
  for (const std::string entry : {"", "2,2", "garbage"}) {
    SCOPED_TRACE("Start entry '" + entry + "'");
    // Each entry needs its own document, because codes written by one start would count as stored
    // values in the next.
    ChildDocument fresh;
    FormRig other(fresh);
    InputForm& f = other.form;
    other.profile.WriteProfileString("Settings", "Start", entry);
    f.InitializeForm();
    EXPECT_EQ(f.plan.prescription.mealsPerDay, 3);
    EXPECT_EQ(f.plan.prescription.ratio, 4);
    // A short entry still gives the fields it has: 2,2 sets girl and inches, while the weight unit
    // stays unset and meals and ratio fall back to 3 and 4.
    if (entry == "2,2") {
      EXPECT_EQ(f.plan.child.sex, Sex::Girl);
      EXPECT_EQ(f.plan.child.heightUnit, HeightUnit::Inches);
      EXPECT_EQ(f.plan.child.weightUnit, WeightUnit::NotSet);
    } else {
      EXPECT_EQ(f.plan.child.sex, Sex::NotSet);
      // The boxes are checked as well as the model, which also covers the two units.
      for (int id :
           {ctl::kBoy, ctl::kGirl, ctl::kCentimetres, ctl::kInches, ctl::kKilograms, ctl::kPounds})
        EXPECT_FALSE(other.controls.GetCheck(id)) << id;
    }
    EXPECT_FALSE(fresh.IsModified());
  }
}

TEST_F(FormInitTest, RatioFromTheProfileKeepsItsTwoDecimals) {
  Start("0,0,0,3,4.10");
  form_.InitializeForm();
  EXPECT_EQ(form_.plan.prescription.ratio, 4.1);
  EXPECT_EQ(controls_.GetText(ctl::kRatio), "4.1");
  form_.RatioLeft();  // left as shown: nothing to take
  EXPECT_EQ(doc_.prescription.ratio, "");
  // The same number as a different text: "4.10" no longer equals the shown "4.1", so leaving the
  // field now takes it and stores the shortened form. The rig has no change handler for the ratio,
  // so nothing happens before RatioLeft.
  controls_.SetText(ctl::kRatio, "4.10");
  form_.RatioLeft();
  EXPECT_EQ(doc_.prescription.ratio, "4.1");
}

TEST_F(FormInitTest, MenuOneIsReadAndTheTablesLoaded) {
  // A row is eight fields, each closed by a caret: the grams eaten, the label's serving, the name,
  // a field of 0, then protein, fat, carbohydrate and calories per serving. The menu's name
  // follows the last row.
  std::string record = "50.^100.^Egg^0^12.5^10.^1.^140.^";
  for (int r = 2; r <= kRows; ++r) record += "0.^0.^^0^0.^0.^0.^0.^";
  record += "Breakfast^";
  doc_.MenuRecord(1) = record;
  // Starts on another number, to show that initializing goes back to menu 1.
  form_.plan.menu.number = 5;
  form_.InitializeForm();
  // The menu is read from the record as it stands, which the read leaves as it was.
  EXPECT_EQ(EncodeMenuRecord(form_.plan.menu), record);
  EXPECT_EQ(doc_.MenuRecord(1), record);
  // The selection keeps the label's serving of 100 g, not the 50 g in the row.
  EXPECT_EQ(form_.plan.selections[0], (FoodLabel{"Egg", 100, 12.5, 10, 1, 140}));
  EXPECT_EQ(form_.plan.menu.number, 1);
  EXPECT_EQ(form_.plan.menu.name, "Breakfast");
  EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "Egg");
  // The row shows the amount for its grams: 12.5 g per 100 g, times 50 g, gives 6.25.
  EXPECT_EQ(controls_.GetText(ctl::kProtein[0]), "6.25");
  EXPECT_EQ(form_.plan.boysWeights, DefaultBoysTable());
  EXPECT_EQ(form_.plan.girlsWeights, DefaultGirlsTable());
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(FormInitTest, NeverStoredMenuOneIsNotRead) {
  // A name set only in the model would be overwritten if the blank record were decoded.
  form_.plan.menu.name = "Unsaved";
  form_.InitializeForm();
  // Nothing is read: the menu and the selections stay as they were.
  EXPECT_EQ(form_.plan.menu.name, "Unsaved");
  for (const FoodLabel& selection : form_.plan.selections) EXPECT_EQ(selection, FoodLabel{});
  // The totals are still shown, as zeros, although no menu was read.
  EXPECT_EQ(controls_.GetText(ctl::kActualRatio), "0");
  EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "");
  // The spy logs each store of the current menu, so an empty log means opening the form did not
  // write the unsaved menu to the document.
  EXPECT_TRUE(form_.stores.empty());
}

}  // namespace
}  // namespace dietorix::testing
