#include <gtest/gtest.h>

#include "form/control_ids.h"
#include "menu/menu_form_rig.h"

namespace dietorix::test {
namespace {

struct FoodTextCase {
  std::array<std::string, 6> label;  // serving, name, protein, fat, carbohydrate, calories
  double grams, protein, fat, carb, calories;
};

class SetRowFromFoodCases : public ::testing::TestWithParam<FoodTextCase> {};

TEST_P(SetRowFromFoodCases, StartsAtOneServingCutToThePrecisions) {
  const FoodTextCase& c = GetParam();
  FormRig<> rig;
  rig.form.m_dGrams[2] = 77;  // whatever the row held before is replaced
  rig.form.SetRowFromFood(3, c.label);
  const auto& f = rig.form;
  EXPECT_EQ(f.m_strFood[2], c.label[1]);
  EXPECT_EQ(f.m_dGrams[2], c.grams);
  EXPECT_EQ(f.m_dServingGrams[2], c.grams);
  EXPECT_DOUBLE_EQ(f.m_dProtein[2], c.protein);
  EXPECT_DOUBLE_EQ(f.m_dFat[2], c.fat);
  EXPECT_DOUBLE_EQ(f.m_dCarb[2], c.carb);
  EXPECT_DOUBLE_EQ(f.m_dCalories[2], c.calories);
  EXPECT_EQ(f.m_dProteinPerServing[2], f.m_dProtein[2]);
  EXPECT_EQ(f.m_dFatPerServing[2], f.m_dFat[2]);
  EXPECT_EQ(f.m_dCarbPerServing[2], f.m_dCarb[2]);
  EXPECT_EQ(f.m_dCaloriesPerServing[2], f.m_dCalories[2]);
  EXPECT_EQ(f.m_dGrams[1], 0);  // no other row touched
}

INSTANTIATE_TEST_SUITE_P(
    Labels, SetRowFromFoodCases,
    ::testing::Values(
        FoodTextCase{{"100", "Heavy cream", "2.1", "36.1", "2.8", "340"}, 100, 2.1, 36.1, 2.8, 340},
        // Serving 28.5 g puts 28 g on the row; 0.29 is 0.28 as a double cut to hundredths.
        FoodTextCase{{"28.5", "Cheese", "0.29", "10.005", "0.4", "121"}, 28, 0.28, 10, 0.4, 121},
        // No 1-gram floor and no 0.1 threshold on this path.
        FoodTextCase{{"0.5", "Sweetener", "0.05", "0", "0.1", "2"}, 0, 0.05, 0, 0.1, 2},
        // A free slot gives an empty row of zeros.
        FoodTextCase{{"", "", "", "", "", ""}, 0, 0, 0, 0, 0}));

// A form whose row 2 holds 4.57 g protein per 100 g at 100 g, row 1 another food.
struct GramsRig : FormRig<> {
  GramsRig() {
    SetRow(1, {"Cream", 100, 2.1, 36.1, 2.8, 340}, 100);
    SetRow(2, {"Beef", 100, 4.57, 17.4, 0.2, 270}, 100);
    form.UpdateMenuTotals();
    form.UpdateData(false);
  }
  // What the user typed into the grams field of the row.
  void Type(int row, const std::string& text) { controls.SetText(ctl::kGrams[row - 1], text); }
};

TEST(OnKillFocusGrams, CutsToWholeGramsWithAOneGramFloor) {
  struct Case {
    const char* typed;
    double grams;
  };
  for (Case c : {Case{"12.9", 12}, Case{"0.4", 1}, Case{"-5", 1}, Case{"0", 1}, Case{"50", 50}}) {
    GramsRig rig;
    rig.Type(2, c.typed);
    rig.form.OnKillFocusGrams(2);
    EXPECT_EQ(rig.form.m_dGrams[1], c.grams) << c.typed;
    EXPECT_EQ(rig.form.m_dGrams[0], 100) << c.typed;  // the other row keeps its grams
    EXPECT_TRUE(rig.doc.IsModified()) << c.typed;
    EXPECT_EQ(rig.prompter.records().size(), 0u) << c.typed;
  }
}

TEST(OnKillFocusGrams, RecomputesTheRowTotalsAndRatio) {
  GramsRig rig;
  rig.Type(2, "50");
  rig.form.OnKillFocusGrams(2);
  const auto& f = rig.form;
  EXPECT_DOUBLE_EQ(f.m_dProtein[1], 2.28);  // 2.285 cut
  EXPECT_DOUBLE_EQ(f.m_dFat[1], 8.69);  // 17.4 * 0.5 * 100 is 869.999...
  EXPECT_EQ(f.m_dCarb[1], 0);  // 0.1 or less shows 0
  EXPECT_DOUBLE_EQ(f.m_dCalories[1], 135);
  EXPECT_DOUBLE_EQ(f.m_dTotalProtein, 2.1 + 2.28);
  EXPECT_DOUBLE_EQ(f.m_dTotalFat, 36.1 + 8.69);
  EXPECT_DOUBLE_EQ(f.m_dTotalCalories, 340 + 135);
  EXPECT_DOUBLE_EQ(f.m_dActualRatio, std::trunc((36.1 + 8.69) / (2.1 + 2.28 + 2.8) * 100) * 0.01);
}

TEST(OnKillFocusGrams, SameGramsLeaveTheDocumentUnmodified) {
  GramsRig rig;
  rig.Type(2, "100.7");
  rig.form.OnKillFocusGrams(2);
  EXPECT_EQ(rig.form.m_dGrams[1], 100);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(OnKillFocusGrams, TextThatIsNotANumberIsReportedAndTheRowRecomputed) {
  GramsRig rig;
  rig.form.m_dGrams[1] = 60;  // shown as 100 on the form, held as 60
  rig.Type(2, "abc");
  rig.form.OnKillFocusGrams(2);
  ASSERT_EQ(rig.prompter.records().size(), 1u);
  EXPECT_EQ(rig.prompter.records()[0].message.text, "Please enter a number.");
  // The handler goes on with the grams the member held.
  EXPECT_EQ(rig.form.m_dGrams[1], 60);
  EXPECT_DOUBLE_EQ(rig.form.m_dProtein[1], 2.74);
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[1]), "60.");
}

TEST(OnKillFocusGrams, EmptyRowChangesNothing) {
  GramsRig rig;
  rig.controls.SetText(ctl::kGrams[3], "40");
  const auto before = MenuNumbers(rig.form);
  rig.form.OnKillFocusGrams(4);
  EXPECT_EQ(MenuNumbers(rig.form), before);
  EXPECT_FALSE(rig.doc.IsModified());
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[3]), "40");
}

}  // namespace
}  // namespace dietorix::test
