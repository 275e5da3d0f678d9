#include <gtest/gtest.h>

#include "document/dietorix_doc.h"
#include "platform/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_rig.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

struct FoodTextCase {
  std::array<std::string, 6> label;  // serving, name, protein, fat, carbohydrate, calories
  double grams, protein, fat, carb, calories;
};

class SetRowFromFoodCases : public ::testing::TestWithParam<FoodTextCase> {};

TEST_P(SetRowFromFoodCases, StartsAtOneServingCutToThePrecisions) {
  const FoodTextCase& c = GetParam();
  Menu menu;
  menu.rows[2].grams = 77;  // whatever the row held before is replaced
  SetRowFromFood(menu.rows[2], FoodSelection{!c.label[1].empty(), c.label});
  const MenuRow& r = menu.rows[2];
  EXPECT_EQ(r.label.name, c.label[1]);
  EXPECT_EQ(r.grams, c.grams);
  EXPECT_EQ(r.label.servingGrams, c.grams);
  EXPECT_DOUBLE_EQ(r.protein, c.protein);
  EXPECT_DOUBLE_EQ(r.fat, c.fat);
  EXPECT_DOUBLE_EQ(r.carbohydrate, c.carb);
  EXPECT_DOUBLE_EQ(r.calories, c.calories);
  EXPECT_EQ(r.label.protein, r.protein);
  EXPECT_EQ(r.label.fat, r.fat);
  EXPECT_EQ(r.label.carbohydrate, r.carbohydrate);
  EXPECT_EQ(r.label.calories, r.calories);
  EXPECT_EQ(menu.rows[1].grams, 0);  // no other row touched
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

const Food kCream{"Cream", 100, 2.1, 36.1, 2.8, 340};
const Food kBeef{"Beef", 100, 4.57, 17.4, 0.2, 270};  // row 2: 4.57 g protein per 100 g

// Row 1 cream, row 2 beef, both at 100 g.
void CreamAndBeef(Menu& menu) {
  SetRow(menu, 1, kCream, 100);
  SetRow(menu, 2, kBeef, 100);
  UpdateMenuTotals(menu);
}

struct GramsCase {
  const char* typed;
  double value, grams;
};
const GramsCase kGramsCases[] = {
    {"12.9", 12.9, 12}, {"0.4", 0.4, 1}, {"-5", -5, 1}, {"0", 0, 1}, {"50", 50, 50}};

TEST(EditGrams, CutsToWholeGramsWithAOneGramFloor) {
  for (const GramsCase& c : kGramsCases) {
    Menu menu;
    CreamAndBeef(menu);
    EditGrams(menu, 2, c.value);
    EXPECT_EQ(menu.rows[1].grams, c.grams) << c.typed;
    EXPECT_EQ(menu.rows[0].grams, 100) << c.typed;  // the other row keeps its grams
  }
}

TEST(EditGrams, RecomputesTheRowTotalsAndRatio) {
  Menu menu;
  CreamAndBeef(menu);
  EditGrams(menu, 2, 50);
  const MenuRow& r = menu.rows[1];
  EXPECT_DOUBLE_EQ(r.protein, 2.28);  // 2.285 cut
  EXPECT_DOUBLE_EQ(r.fat, 8.69);  // 17.4 * 0.5 * 100 is 869.999...
  EXPECT_EQ(r.carbohydrate, 0);  // 0.1 or less shows 0
  EXPECT_DOUBLE_EQ(r.calories, 135);
  EXPECT_DOUBLE_EQ(menu.totalProtein, 2.1 + 2.28);
  EXPECT_DOUBLE_EQ(menu.totalFat, 36.1 + 8.69);
  EXPECT_DOUBLE_EQ(menu.totalCalories, 340 + 135);
  EXPECT_DOUBLE_EQ(menu.actualRatio, std::trunc((36.1 + 8.69) / (2.1 + 2.28 + 2.8) * 100) * 0.01);
}

// The grams field's handler on a form showing the cream and beef menu: the text typed, the
// document's modified flag, the messages.
struct GramsForm {
  CDietorixDoc doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form{doc, FormServices{prompter, controls, profile}};
  Menu& menu = form.plan.menu;

  GramsForm() {
    CreamAndBeef(menu);
    form.ShowFields();
  }
  // What the user typed into the grams field of the row.
  void Type(int row, const std::string& text) { controls.SetText(ctl::kGrams[row - 1], text); }
};

TEST(OnKillFocusGrams, TypedGramsAreCutAndMarkTheDocument) {
  for (const GramsCase& c : kGramsCases) {
    GramsForm rig;
    rig.Type(2, c.typed);
    rig.form.OnKillFocusGrams(2);
    EXPECT_EQ(rig.menu.rows[1].grams, c.grams) << c.typed;
    EXPECT_EQ(rig.menu.rows[0].grams, 100) << c.typed;
    EXPECT_TRUE(rig.doc.IsModified()) << c.typed;
    EXPECT_EQ(rig.prompter.records().size(), 0u) << c.typed;
  }
}

TEST(OnKillFocusGrams, SameGramsLeaveTheDocumentUnmodified) {
  GramsForm rig;
  rig.Type(2, "100.7");
  rig.form.OnKillFocusGrams(2);
  EXPECT_EQ(rig.menu.rows[1].grams, 100);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(OnKillFocusGrams, TextThatIsNotANumberIsRefusedAndTheRowStaysAsItWas) {
  GramsForm rig;
  rig.menu.rows[1].grams = 60;  // shown as 100 on the form, held as 60
  const auto before = MenuNumbers(rig.menu);
  rig.Type(2, "abc");
  EXPECT_FALSE(rig.form.OnKillFocusGrams(2));
  ASSERT_EQ(rig.prompter.records().size(), 1u);
  EXPECT_EQ(rig.prompter.records()[0].message.text, "Please enter a number.");
  EXPECT_EQ(rig.controls.focus(), ctl::kGrams[1]);
  // Nothing is taken from the refused text: the user corrects it where it stands.
  EXPECT_EQ(rig.menu.rows[1].grams, 60);
  EXPECT_EQ(MenuNumbers(rig.menu), before);
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[1]), "abc");
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(OnKillFocusGrams, EmptyRowKeepsNoGramsAndReportsABadText) {
  GramsForm rig;
  rig.controls.SetText(ctl::kGrams[3], "40");
  const auto before = MenuNumbers(rig.menu);
  EXPECT_TRUE(rig.form.OnKillFocusGrams(4));
  EXPECT_EQ(MenuNumbers(rig.menu), before);
  EXPECT_FALSE(rig.doc.IsModified());
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[3]), "0.");  // a row without a food holds none
  EXPECT_TRUE(rig.prompter.records().empty());

  rig.controls.SetText(ctl::kGrams[3], "abc");
  EXPECT_FALSE(rig.form.OnKillFocusGrams(4));
  EXPECT_EQ(rig.prompter.records().size(), 1u);
  EXPECT_EQ(rig.controls.focus(), ctl::kGrams[3]);
  EXPECT_EQ(MenuNumbers(rig.menu), before);
}

}  // namespace
}  // namespace dietorix::test
