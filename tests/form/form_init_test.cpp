#include <gtest/gtest.h>

#include <string>

#include "diet/height_weight_table.h"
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
  EXPECT_EQ(form.m_nSex, 0);
  EXPECT_EQ(form.m_nHeightUnit, 1);
  EXPECT_EQ(form.m_nWeightUnit, 0);
  EXPECT_EQ(form.m_nMeals, 3);
  EXPECT_EQ(form.m_dRatio, 4);
  EXPECT_EQ(controls.GetText(ctl::kMeals), "3");
  EXPECT_EQ(controls.GetText(ctl::kRatio), "4.");
  EXPECT_EQ(doc.m_strData[doc::kSex], "0");
  EXPECT_EQ(doc.m_strData[doc::kHeightUnit], "1");
  EXPECT_EQ(doc.m_strData[doc::kWeightUnit], "0");
  // Meals and ratio reach the document only when their fields are edited.
  EXPECT_EQ(doc.m_strData[doc::kMeals], "");
  EXPECT_EQ(doc.m_strData[doc::kRatio], "");
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(form.m_bInitialized);
  EXPECT_EQ(form.m_nMenu, 1);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "1");
  EXPECT_EQ(controls.GetText(ctl::kTotalCalories), "0.");
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(FormInitTest, StoredValuesWinOverTheDefaults) {
  Start("1,1,1,3,4.00");
  doc.m_strData[doc::kName] = "Ann";
  doc.m_strData[doc::kSex] = "1";
  doc.m_strData[doc::kBirthDate] = "04/01/2020";
  doc.m_strData[doc::kHeight] = "43.3";
  doc.m_strData[doc::kHeightUnit] = "1";
  doc.m_strData[doc::kWeight] = "20.5";
  doc.m_strData[doc::kWeightUnit] = "1";
  doc.m_strData[doc::kRatio] = "3.5";
  doc.m_strData[doc::kMeals] = "4";
  doc.m_strData[doc::kCaloriesPerKg] = "70.";
  doc.m_strData[doc::kCaloriesPerDay] = "1400.";
  doc.m_strData[doc::kMealProtein] = "6.66";
  doc.m_strData[doc::kMealFat] = "46.66";
  doc.m_strData[doc::kMealCarb] = "5.";
  doc.m_strData[doc::kMealCalories] = "466.66";
  form.InitializeForm();
  EXPECT_TRUE(Checked(ctl::kGirl));
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_TRUE(Checked(ctl::kInches));
  EXPECT_FALSE(Checked(ctl::kCentimetres));
  EXPECT_TRUE(Checked(ctl::kPounds));
  EXPECT_FALSE(Checked(ctl::kKilograms));
  EXPECT_EQ(doc.m_strData[doc::kSex], "1");
  EXPECT_EQ(form.m_strName, "Ann");
  EXPECT_EQ(form.m_strBirthDate, "04/01/2020");
  EXPECT_EQ(form.m_dHeight, 43.3);
  EXPECT_EQ(form.m_dWeight, 20.5);
  EXPECT_EQ(form.m_dRatio, 3.5);
  EXPECT_EQ(form.m_nMeals, 4);
  EXPECT_EQ(form.m_dCaloriesPerKg, 70);
  EXPECT_EQ(form.m_dCaloriesPerDay, 1400);
  EXPECT_EQ(form.m_dMealProtein, 6.66);
  EXPECT_EQ(form.m_dMealFat, 46.66);
  EXPECT_EQ(form.m_dMealCarb, 5);
  EXPECT_EQ(form.m_dMealCalories, 466.66);
  EXPECT_EQ(controls.GetText(ctl::kName), "Ann");
  EXPECT_EQ(controls.GetText(ctl::kMealCalories), "466.66");
  EXPECT_TRUE(form.IsComplete());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FormInitTest, UnknownCodesLeaveTheChoiceUnset) {
  Start("1,1,1,3,4.00");
  doc.m_strData[doc::kSex] = "x";
  form.InitializeForm();
  EXPECT_FALSE(Checked(ctl::kBoy));
  EXPECT_FALSE(Checked(ctl::kGirl));
  EXPECT_EQ(form.m_nSex, kNotSet);
  EXPECT_EQ(doc.m_strData[doc::kSex], "x");
  EXPECT_TRUE(Checked(ctl::kCentimetres));  // the other defaults still apply
  // Until a box is clicked the particulars are incomplete.
  form.m_strName = "Ann";
  form.m_strBirthDate = "04/01/2020";
  form.m_dHeight = 110;
  form.m_dWeight = 20;
  EXPECT_FALSE(form.IsComplete());
}

TEST_F(FormInitTest, MissingOrPartialStartEntryGivesThreeMealsRatioFourAndNoChoices) {
  for (const std::string entry : {"", "2,2", "garbage"}) {
    SCOPED_TRACE("Start entry '" + entry + "'");
    CDietorixDoc fresh;
    MemoryControls shown;
    MemoryProfile settings;
    settings.WriteProfileString("Settings", "Start", entry);
    InputForm f(fresh, FormServices{prompter, shown, settings});
    f.InitializeForm();
    EXPECT_EQ(f.m_nMeals, 3);
    EXPECT_EQ(f.m_dRatio, 4);
    if (entry == "2,2") {
      EXPECT_EQ(f.m_nSex, 1);
      EXPECT_EQ(f.m_nHeightUnit, 1);
      EXPECT_EQ(f.m_nWeightUnit, kNotSet);
    } else {
      EXPECT_EQ(f.m_nSex, kNotSet);
      for (int id : {ctl::kBoy, ctl::kGirl, ctl::kCentimetres, ctl::kInches, ctl::kKilograms,
                     ctl::kPounds})
        EXPECT_FALSE(shown.GetCheck(id)) << id;
    }
    EXPECT_FALSE(fresh.IsModified());
  }
}

TEST_F(FormInitTest, RatioFromTheProfileKeepsItsTwoDecimals) {
  Start("0,0,0,3,4.10");
  form.InitializeForm();
  EXPECT_EQ(form.m_dRatio, 4.1);
  EXPECT_EQ(controls.GetText(ctl::kRatio), "4.1");
  form.OnKillFocusRatio();
  EXPECT_EQ(doc.m_strData[doc::kRatio], "4.1");
}

TEST_F(FormInitTest, MenuOneIsReadAndTheTablesLoaded) {
  std::string record = "50.^100.^Egg^0^12.5^10.^1.^140.^";
  for (int r = 2; r <= kRows; ++r) record += "0.^0.^^0^0.^0.^0.^0.^";
  record += "Breakfast^";
  doc.m_strData[doc::MenuIndex(1)] = record;
  form.m_nMenu = 5;
  form.InitializeForm();
  ASSERT_EQ(form.loads.size(), 1u);
  EXPECT_EQ(form.loads[0], record);
  EXPECT_EQ(form.m_strScratch, "");
  EXPECT_EQ(form.m_nMenu, 1);
  EXPECT_EQ(form.m_strMenuName, "Breakfast");
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "Egg");
  EXPECT_EQ(controls.GetText(ctl::kProtein[0]), "6.25");
  EXPECT_EQ(form.m_fBoysWeights, DefaultBoysTable());
  EXPECT_EQ(form.m_fGirlsWeights, DefaultGirlsTable());
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(FormInitTest, NeverStoredMenuOneIsNotRead) {
  form.InitializeForm();
  EXPECT_TRUE(form.loads.empty());
  EXPECT_EQ(controls.GetText(ctl::kActualRatio), "0.");
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "");
  EXPECT_TRUE(form.stores.empty());
}

}  // namespace
}  // namespace dietorix::testing
