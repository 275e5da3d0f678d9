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
  void Start(const std::string& entry) { profile.WriteProfileString("Settings", "Start", entry); }
  bool Checked(int id) const { return controls.GetCheck(id); }
};

TEST_F(FormInitTest, NewDocumentTakesTheStartDefaultsWithoutBeingModified) {
  Start("1,2,1,3,4.00");
  form.InitializeForm();
  EXPECT_TRUE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_TRUE(Checked(ctl::kKilograms));
  EXPECT_FALSE(Checked(ctl::kPounds));
  EXPECT_EQ(form.plan.child.sex, Sex::Boy);
  EXPECT_EQ(form.plan.child.heightUnit, HeightUnit::Inches);
  EXPECT_EQ(form.plan.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_EQ(form.plan.prescription.mealsPerDay, 3);
  EXPECT_EQ(form.plan.prescription.ratio, 4);
  EXPECT_EQ(controls.GetText(ctl::kMeals), "3");
  EXPECT_EQ(controls.GetText(ctl::kRatio), "4.");
  EXPECT_EQ(doc.particulars.sex, "0");
  EXPECT_EQ(doc.particulars.heightUnit, "1");
  EXPECT_EQ(doc.particulars.weightUnit, "0");
  // Meals and ratio reach the document only when their fields are edited.
  EXPECT_EQ(doc.prescription.meals, "");
  EXPECT_EQ(doc.prescription.ratio, "");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(form.plan.initialized);
  EXPECT_EQ(form.plan.menu.number, 1);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "1");
  EXPECT_EQ(controls.GetText(ctl::kTotalCalories), "0.");
  EXPECT_TRUE(prompter.Records().empty());
}

TEST_F(FormInitTest, StoredValuesWinOverTheDefaults) {
  Start("1,1,1,3,4.00");
  doc.particulars.name = "Ann";
  doc.particulars.sex = "1";
  doc.particulars.birthDate = "04/01/2020";
  doc.particulars.height = "43.3";
  doc.particulars.heightUnit = "1";
  doc.particulars.weight = "20.5";
  doc.particulars.weightUnit = "1";
  doc.prescription.ratio = "3.5";
  doc.prescription.meals = "4";
  doc.prescription.caloriesPerKg = "70.";
  doc.prescription.caloriesPerDay = "1400.";
  doc.allowance.protein = "6.66";
  doc.allowance.fat = "46.66";
  doc.allowance.carbohydrate = "5.";
  doc.allowance.calories = "466.66";
  form.InitializeForm();
  EXPECT_TRUE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_TRUE(Checked(ctl::kPounds));
  EXPECT_FALSE(Checked(ctl::kKilograms));
  EXPECT_EQ(doc.particulars.sex, "1");
  EXPECT_EQ(form.plan.child.name, "Ann");
  EXPECT_EQ(form.plan.child.birthDate, "04/01/2020");
  EXPECT_EQ(form.plan.child.height, 43.3);
  EXPECT_EQ(form.plan.child.weight, 20.5);
  EXPECT_EQ(form.plan.prescription.ratio, 3.5);
  EXPECT_EQ(form.plan.prescription.mealsPerDay, 4);
  EXPECT_EQ(form.plan.prescription.caloriesPerKg, 70);
  EXPECT_EQ(form.plan.prescription.caloriesPerDay, 1400);
  EXPECT_EQ(form.plan.allowance.protein, 6.66);
  EXPECT_EQ(form.plan.allowance.fat, 46.66);
  EXPECT_EQ(form.plan.allowance.carbohydrate, 5);
  EXPECT_EQ(form.plan.allowance.calories, 466.66);
  EXPECT_EQ(controls.GetText(ctl::kName), "Ann");
  EXPECT_EQ(controls.GetText(ctl::kMealCalories), "466.66");
  EXPECT_TRUE(IsComplete(form.plan));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FormInitTest, UnknownCodesLeaveTheChoiceUnset) {
  Start("1,1,1,3,4.00");
  doc.particulars.sex = "x";
  form.InitializeForm();
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_EQ(form.plan.child.sex, Sex::NotSet);
  EXPECT_EQ(doc.particulars.sex, "x");
  EXPECT_TRUE(Checked(ctl::kCentimetres));  // the other defaults still apply
  // Until a box is clicked the particulars are incomplete.
  form.plan.child.name = "Ann";
  form.plan.child.birthDate = "04/01/2020";
  form.plan.child.height = 110;
  form.plan.child.weight = 20;
  EXPECT_FALSE(IsComplete(form.plan));
}

TEST_F(FormInitTest, MissingOrPartialStartEntryGivesThreeMealsRatioFourAndNoChoices) {
  for (const std::string entry : {"", "2,2", "garbage"}) {
    SCOPED_TRACE("Start entry '" + entry + "'");
    CDietorixDoc fresh;
    FormRig other(fresh);
    InputForm& f = other.form;
    other.profile.WriteProfileString("Settings", "Start", entry);
    f.InitializeForm();
    EXPECT_EQ(f.plan.prescription.mealsPerDay, 3);
    EXPECT_EQ(f.plan.prescription.ratio, 4);
    if (entry == "2,2") {
      EXPECT_EQ(f.plan.child.sex, Sex::Girl);
      EXPECT_EQ(f.plan.child.heightUnit, HeightUnit::Inches);
      EXPECT_EQ(f.plan.child.weightUnit, WeightUnit::NotSet);
    } else {
      EXPECT_EQ(f.plan.child.sex, Sex::NotSet);
      for (int id : {ctl::kBoy, ctl::kGirl, ctl::kCentimetres, ctl::kInches, ctl::kKilograms,
                     ctl::kPounds})
        EXPECT_FALSE(other.controls.GetCheck(id)) << id;
    }
    EXPECT_FALSE(fresh.IsModified());
  }
}

TEST_F(FormInitTest, RatioFromTheProfileKeepsItsTwoDecimals) {
  Start("0,0,0,3,4.10");
  form.InitializeForm();
  EXPECT_EQ(form.plan.prescription.ratio, 4.1);
  EXPECT_EQ(controls.GetText(ctl::kRatio), "4.1");
  form.OnKillFocusRatio();  // left as shown: nothing to take
  EXPECT_EQ(doc.prescription.ratio, "");
  controls.SetText(ctl::kRatio, "4.10");
  form.OnKillFocusRatio();
  EXPECT_EQ(doc.prescription.ratio, "4.1");
}

TEST_F(FormInitTest, MenuOneIsReadAndTheTablesLoaded) {
  std::string record = "50.^100.^Egg^0^12.5^10.^1.^140.^";
  for (int r = 2; r <= kRows; ++r) record += "0.^0.^^0^0.^0.^0.^0.^";
  record += "Breakfast^";
  doc.MenuRecord(1) = record;
  form.plan.menu.number = 5;
  form.InitializeForm();
  // The menu is read from the record as it stands, which the read leaves as it was.
  EXPECT_EQ(EncodeMenuRecord(form.plan.menu), record);
  EXPECT_EQ(doc.MenuRecord(1), record);
  EXPECT_EQ(form.plan.selections[0], (FoodLabel{"Egg", 100, 12.5, 10, 1, 140}));
  EXPECT_EQ(form.plan.menu.number, 1);
  EXPECT_EQ(form.plan.menu.name, "Breakfast");
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "Egg");
  EXPECT_EQ(controls.GetText(ctl::kProtein[0]), "6.25");
  EXPECT_EQ(form.plan.boysWeights, DefaultBoysTable());
  EXPECT_EQ(form.plan.girlsWeights, DefaultGirlsTable());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FormInitTest, NeverStoredMenuOneIsNotRead) {
  form.plan.menu.name = "Unsaved";
  form.InitializeForm();
  // Nothing is read: the menu and the selections stay as they were.
  EXPECT_EQ(form.plan.menu.name, "Unsaved");
  for (const FoodLabel& selection : form.plan.selections) EXPECT_EQ(selection, FoodLabel{});
  EXPECT_EQ(controls.GetText(ctl::kActualRatio), "0.");
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "");
  EXPECT_TRUE(form.stores.empty());
}

}  // namespace
}  // namespace dietorix::testing
