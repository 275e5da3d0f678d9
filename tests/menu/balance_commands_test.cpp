/*
 * Exercises what the form does with a menu: the check of the prescribed allowance, taking over the
 * foods chosen in a dialog, balancing, and resetting. Each test fills a rig that holds a form, a
 * document and a prompter, runs one or more commands, then reads back the form's rows and totals,
 * the document's modified flag or the recorded messages. Chosen foods travel as strings in the
 * document's selection array, and a flag beside them tells the form that they are new. Where the
 * number of steps matters, a counting form stands in for the plain one.
 */
#include <gtest/gtest.h>

#include "menu/menu_form_rig.h"

namespace dietorix::test {
namespace {

// Balancing and scaling are counted and then really done, but storing is only counted. With this
// form the stored menu therefore never reaches the document, so a test about stored records needs
// the plain form.
class CountingForm : public InputForm {
 public:
  using InputForm::InputForm;
  int stores = 0, balances = 0, scalings = 0;
  void StoreCurrentMenu() override { ++stores; }
  void BalanceMenu() override {
    ++balances;
    InputForm::BalanceMenu();
  }
  void ScaleMenuToCalories() override {
    ++scalings;
    InputForm::ScaleMenuToCalories();
  }
};

// The numbers are serving grams, protein, fat, carbohydrate and calories, the same order as the
// label strings given to Select.
const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};

// 450 kcal at 4:1, 40 % of the non-fat units as protein.
void PrescribeFourToOne(InputForm& f) {
  f.m_dRatio = 4.0;
  // One unit is 4 g of fat and 1 g of protein and carbohydrate together, so 9 * 4 + 4 = 40 kcal.
  // 450 kcal make 11.25 units: 45 g fat, 4.5 g protein and 6.75 g carbohydrate.
  const double units = 450.0 / (9 * 4 + 4);
  f.m_dMealFat = units * 4;
  f.m_dMealProtein = units * 0.4;
  f.m_dMealCarb = units * 0.6;
  f.m_dMealCalories = 450;
}

TEST(CheckMealAllowance, EveryPartMustBePositive) {
  // Each round spoils exactly one of the four parts; the second gets -1, so a negative value is
  // refused as well as zero.
  for (int missing = 0; missing < 4; ++missing) {
    FormRig<> rig;
    rig.SetAllowance(missing == 0 ? 0 : 5, missing == 1 ? -1 : 40, missing == 2 ? 0 : 5,
                     missing == 3 ? 0 : 450);
    EXPECT_FALSE(rig.form.CheckMealAllowance()) << missing;
    ASSERT_EQ(rig.prompter.records().size(), 1u) << missing;
    const Message& m = rig.prompter.records()[0].message;
    EXPECT_EQ(m.text, "Please enter the child's information, ratio, and meals...");
    EXPECT_EQ(m.caption, "No Meal Allowance!");
    EXPECT_EQ(m.icon, MessageIcon::Stop);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
  }
  FormRig<> rig;
  rig.SetAllowance(5, 40, 5, 450);
  EXPECT_TRUE(rig.form.CheckMealAllowance());
  EXPECT_TRUE(rig.prompter.records().empty());
}

// Slots count from 1 and take six strings each, so slot 2 fills entries 6 to 11.
void Select(CDietorixDoc& doc, int slot, const std::array<std::string, 6>& label) {
  for (int i = 0; i < 6; ++i) doc.m_strSelection[6 * (slot - 1) + i] = label[i];
}

TEST(ApplyFoodSelections, UnchangedSelectionsLeaveMenuAndDocumentAlone) {
  FormRig<CountingForm> rig;
  rig.SetRow(1, kCream, 100);
  // Butter waits in slot 1, but m_bChangedByDialog is not set here, so row 1 must stay cream.
  Select(rig.doc, 1, {"100", "Butter", "0.1", "81", "0", "717"});
  const auto before = MenuNumbers(rig.form);
  rig.form.ApplyFoodSelections();
  EXPECT_EQ(MenuNumbers(rig.form), before);
  EXPECT_EQ(rig.form.m_strFood[0], "Heavy cream");
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(ApplyFoodSelections, TwoOrMoreFoodsAreScaledBalancedAndStored) {
  FormRig<CountingForm> rig;
  PrescribeFourToOne(rig.form);
  rig.form.m_strMenuName = "Breakfast";
  rig.SetRow(5, kEgg, 10);  // replaced by the free slot 5
  Select(rig.doc, 1, {"50", "Egg", "6.3", "5.0", "0.4", "72"});
  Select(rig.doc, 2, {"100", "Heavy cream 36%", "2.1", "36.1", "2.8", "340"});
  Select(rig.doc, 3, {"100", "Strawberries", "0.7", "0.3", "7.7", "32"});
  rig.doc.m_bChangedByDialog = true;

  rig.form.ApplyFoodSelections();

  EXPECT_TRUE(rig.doc.IsModified());
  // Applying uses up the flag, so the same selections do not count as new a second time.
  EXPECT_FALSE(rig.doc.m_bChangedByDialog);
  EXPECT_EQ(rig.form.m_strFood[1], "Heavy cream 36%");
  EXPECT_EQ(rig.form.m_strFood[4], "");
  EXPECT_EQ(rig.form.m_dGrams[4], 0);
  EXPECT_EQ(rig.form.m_strMenuName, "Breakfast");
  // Scaled once before the passes, three times in each pass that ran.
  EXPECT_LT(rig.form.m_nBalancePasses, 100);
  // m_nBalancePasses counts down from 100, so 100 minus it is the number of passes run: 98 left
  // would mean two passes and 1 + 3 * 2 = 7 scalings.
  EXPECT_EQ(rig.form.scalings, 1 + 3 * (100 - rig.form.m_nBalancePasses));
  EXPECT_EQ(rig.form.balances, 1);
  EXPECT_EQ(rig.form.stores, 1);
  EXPECT_LE(rig.form.m_dTotalCalories, 450);
  EXPECT_GT(rig.form.m_dTotalCalories, 420);
  EXPECT_TRUE(AllFinite(rig.form));
}

TEST(ApplyFoodSelections, ScalingStartsFromTheCaloriesOfTheNewRows) {
  FormRig<CountingForm> rig;
  rig.SetAllowance(5, 40, 5, 206);  // half of the 412 kcal of one serving each
  rig.form.m_dRatio = 3.54;  // the menu's ratio once halved: no pass follows
  // A stale total that must not be used: 206 / 900 would leave about 11 g of egg and 23 g of
  // cream, while 206 / 412 gives the 25 and 50 expected below.
  rig.form.m_dTotalCalories = 900;  // the menu shown before the dialog
  Select(rig.doc, 1, {"50", "Egg", "6.3", "5.0", "0.4", "72"});
  Select(rig.doc, 2, {"100", "Heavy cream", "2.1", "36.1", "2.8", "340"});
  rig.doc.m_bChangedByDialog = true;

  rig.form.ApplyFoodSelections();

  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{25, 50, 0, 0, 0, 0}));
  EXPECT_EQ(rig.form.m_nBalancePasses, 100);
  EXPECT_EQ(rig.form.stores, 1);
}

TEST(ApplyFoodSelections, FewerThanTwoFoodsShowTotalsOnly) {
  struct Case {
    bool oneFood;
    const char* name;
  };
  // With one food the menu keeps its name; with none the name is cleared too. Either way the old
  // cream and egg rows must go.
  for (Case c : {Case{true, "Breakfast"}, Case{false, ""}}) {
    FormRig<CountingForm> rig;
    PrescribeFourToOne(rig.form);
    rig.form.m_strMenuName = "Breakfast";
    rig.SetRow(1, kCream, 100);
    rig.SetRow(2, kEgg, 50);
    if (c.oneFood) Select(rig.doc, 1, {"100", "Strawberries", "0.7", "0.3", "7.7", "32"});
    rig.doc.m_bChangedByDialog = true;

    rig.form.ApplyFoodSelections();

    EXPECT_TRUE(rig.doc.IsModified());
    EXPECT_EQ(rig.form.m_strMenuName, c.name);
    EXPECT_EQ(rig.form.balances, 0);
    EXPECT_EQ(rig.form.scalings, 0);
    EXPECT_EQ(rig.form.stores, 0);
    EXPECT_EQ(rig.form.m_dGrams[0], c.oneFood ? 100 : 0);
    EXPECT_EQ(rig.form.m_dGrams[1], 0);
    EXPECT_DOUBLE_EQ(rig.form.m_dTotalCarb, c.oneFood ? 7.7 : 0);
    // Strawberries give 0.3 / (0.7 + 7.7) = 0.0357, and the expected 0.03 shows that the ratio is
    // cut to two decimals, not rounded.
    EXPECT_DOUBLE_EQ(rig.form.m_dActualRatio, c.oneFood ? 0.03 : 0);
  }
}

TEST(OnResetMenu, StartsAgainFromOneServingOfEachFood) {
  FormRig<CountingForm> reset, fresh;
  for (auto* rig : {&reset, &fresh}) {
    PrescribeFourToOne(rig->form);
    rig->SetRow(1, kCream, 100);
    rig->SetRow(2, kEgg, 50);
    rig->SetRow(3, kStrawberries, 100);
    rig->form.UpdateMenuTotals();
  }
  // One form was balanced and edited since; Reset must bring it where the fresh one goes.
  reset.form.OnRecalculateBalance();
  // m_dGrams counts rows from 0 but RecalculateRow from 1; both lines mean the cream.
  reset.form.m_dGrams[0] = 7;
  reset.form.RecalculateRow(1);
  reset.form.UpdateMenuTotals();
  // An emptied row that still holds its old label.
  reset.form.m_dServingGrams[3] = 100;
  reset.form.m_dCaloriesPerServing[3] = 500;
  reset.form.m_dFatPerServing[3] = 50;

  reset.form.OnResetMenu();
  fresh.form.OnRecalculateBalance();

  EXPECT_EQ(reset.form.m_dGrams, fresh.form.m_dGrams);
  EXPECT_EQ(reset.form.m_dProtein, fresh.form.m_dProtein);
  EXPECT_EQ(reset.form.m_dFat, fresh.form.m_dFat);
  EXPECT_EQ(reset.form.m_dCarb, fresh.form.m_dCarb);
  EXPECT_EQ(reset.form.m_dCalories, fresh.form.m_dCalories);
  EXPECT_EQ(reset.form.m_nBalancePasses, fresh.form.m_nBalancePasses);
  EXPECT_EQ(reset.form.m_dTotalFat, fresh.form.m_dTotalFat);
  EXPECT_EQ(reset.form.m_dTotalCalories, fresh.form.m_dTotalCalories);
  // The 50 g of fat on the leftover label must not come back as a serving when the rows are reset.
  EXPECT_EQ(reset.form.m_dFat[3], 0);
  // One store from the earlier balancing and one from the reset.
  EXPECT_EQ(reset.form.stores, 2);
}

// Balancing stores the menu; a stored menu that changed is an edit to be offered for saving, an
// unchanged one is not.
TEST(MenuCommands, BalancingCountsAsAnEditWhenItChangesTheStoredMenu) {
  FormRig<> rig;
  PrescribeFourToOne(rig.form);
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.UpdateMenuTotals();
  rig.form.OnRecalculateBalance();
  EXPECT_TRUE(rig.doc.IsModified());

  rig.doc.SetModifiedFlag(false);  // saved
  rig.form.OnRecalculateBalance();  // balanced already: the same menu is stored again
  EXPECT_FALSE(rig.doc.IsModified());
  rig.form.OnResetMenu();  // back to one serving each, and balanced to the same menu
  EXPECT_FALSE(rig.doc.IsModified());

  // Only the stored record changes here, not the form, so the edit must be found by comparing with
  // the record being overwritten.
  rig.doc.m_strData[doc::MenuIndex(1)] = "an older record";
  rig.form.OnResetMenu();
  EXPECT_TRUE(rig.doc.IsModified());
}

TEST(MenuCommands, SingleFoodIsNeitherResetNorBalanced) {
  FormRig<CountingForm> rig;
  PrescribeFourToOne(rig.form);
  rig.SetRow(1, kCream, 100);
  rig.SetRow(3, kEgg, 50);  // row 2 empty: the menu counts as fewer than two foods
  rig.form.UpdateMenuTotals();
  const auto before = MenuNumbers(rig.form);
  rig.form.OnRecalculateBalance();
  rig.form.OnResetMenu();
  EXPECT_EQ(MenuNumbers(rig.form), before);
  EXPECT_EQ(rig.form.stores, 0);
  EXPECT_TRUE(rig.waitCursor.empty());
}

}  // namespace
}  // namespace dietorix::test
