#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_form_rig.h"

namespace dietorix::test {
namespace {

// Records what the pass loop calls. With `act` false the drivers and the scaling do nothing, so
// the pass sequence can be read without the menu changing under it.
class RecordingForm : public InputForm {
 public:
  using InputForm::InputForm;
  std::vector<std::string> calls;
  int stores = 0;
  bool act = true;

  void BalanceCarb() override {
    if (Called("C")) InputForm::BalanceCarb();
  }
  void BalanceProtein() override {
    if (Called("P")) InputForm::BalanceProtein();
  }
  void BalanceFat() override {
    if (Called("F")) InputForm::BalanceFat();
  }
  void ScaleMenuToCalories() override {
    if (Called("S")) InputForm::ScaleMenuToCalories();
  }
  void StoreCurrentMenu() override { ++stores; }

 private:
  bool Called(const char* name) {
    calls.emplace_back(name);
    return act;
  }
};

std::string Joined(const std::vector<std::string>& calls, std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count && i < calls.size(); ++i) s += calls[i];
  return s;
}

const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kApple{"Apple", 100, 0.3, 0.2, 13.8, 52};

// --- scaling ---------------------------------------------------------------------------------

TEST(ScaleMenuToCalories, HalvesTheMenuByTruncation) {
  FormRig<> rig;
  auto& f = rig.form;
  rig.SetRow(1, {"A", 100, 0, 0, 0, 0}, 80);
  f.m_dProtein[0] = 3.0;
  f.m_dFat[0] = 10.25;
  f.m_dCarb[0] = 0.15;
  f.m_dCalories[0] = 400;
  rig.SetRow(2, {"B", 100, 0, 0, 0, 0}, 75);
  f.m_dProtein[1] = 0.20;
  f.m_dFat[1] = 0.24;
  f.m_dCalories[1] = 300;
  rig.SetRow(3, {"C", 100, 0, 0, 0, 0}, 1);
  f.m_dCalories[2] = 1;
  f.m_dTotalCalories = 800;  // the stored total gives k, not the rows' sum of 701
  f.m_dMealCalories = 400;
  f.m_dActualRatio = 2.5;

  f.ScaleMenuToCalories();

  EXPECT_EQ(f.m_dGrams[0], 40);
  EXPECT_DOUBLE_EQ(f.m_dProtein[0], 1.5);
  EXPECT_DOUBLE_EQ(f.m_dFat[0], 5.12);  // 5.125 cut
  EXPECT_EQ(f.m_dCarb[0], 0);           // 0.07
  EXPECT_DOUBLE_EQ(f.m_dCalories[0], 200);
  EXPECT_EQ(f.m_dGrams[1], 37);  // 37.5 cut; the factor is then 37 / 75
  EXPECT_EQ(f.m_dProtein[1], 0);  // 0.098...
  EXPECT_DOUBLE_EQ(f.m_dFat[1], 0.11);
  EXPECT_EQ(f.m_dGrams[2], 1);  // the 1-gram floor: stays 1 g at factor 1
  EXPECT_DOUBLE_EQ(f.m_dCalories[2], 1);
  EXPECT_DOUBLE_EQ(f.m_dTotalCalories, f.m_dCalories[0] + f.m_dCalories[1] + f.m_dCalories[2]);
  EXPECT_DOUBLE_EQ(f.m_dTotalFat, 5.12 + 0.11);
  EXPECT_EQ(f.m_dActualRatio, 2.5);  // not the scaling's business
}

TEST(ScaleMenuToCalories, NutrientThresholdAfterScaling) {
  struct Case {
    double value, scaled;
  };
  for (Case c : {Case{0.15, 0}, Case{0.20, 0}, Case{0.24, 0.12}, Case{0.22, 0.11}}) {
    FormRig<> rig;
    rig.SetRow(1, {"A", 100, 0, 0, 0, 0}, 80);
    rig.form.m_dProtein[0] = c.value;
    rig.form.m_dCalories[0] = 800;
    rig.form.m_dTotalCalories = 800;
    rig.form.m_dMealCalories = 400;
    rig.form.ScaleMenuToCalories();
    EXPECT_DOUBLE_EQ(rig.form.m_dProtein[0], c.scaled) << c.value;
  }
}

TEST(ScaleMenuToCalories, ZeroAllowanceSetsEveryFoodToOneGram) {
  FormRig<> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.SetRow(3, kApple, 120);
  rig.form.UpdateMenuTotals();
  rig.form.m_dMealCalories = 0;
  rig.form.ScaleMenuToCalories();
  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{1, 1, 1, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(rig.form.m_dFat[0], 0.36);
  EXPECT_TRUE(AllFinite(rig.form));
}

TEST(ScaleMenuToCalories, MenuWithoutCaloriesKeepsItsGrams) {
  FormRig<> rig;
  rig.SetRow(1, {"Water", 100, 0, 0, 0, 0}, 250);
  rig.SetRow(2, {"Salt", 1, 0, 0, 0, 0}, 2);
  rig.form.UpdateMenuTotals();
  rig.form.m_dMealCalories = 400;
  rig.form.ScaleMenuToCalories();
  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{250, 2, 0, 0, 0, 0}));
  EXPECT_EQ(rig.form.m_dTotalCalories, 0);
  EXPECT_TRUE(AllFinite(rig.form));
}

TEST(ScaleMenuToCalories, FoodAtZeroGramsAndEmptyRowsStayAsTheyAre) {
  FormRig<> rig;
  rig.SetRow(1, kCream, 100);
  // A serving below one gram came in as 0 g with the label's values.
  rig.SetRow(2, {"Sweetener", 0, 0, 0, 0.5, 2}, 0);
  rig.form.m_dCarb[1] = 0.5;
  rig.form.m_dCalories[1] = 2;
  // An emptied row that still has a label.
  rig.form.m_dCaloriesPerServing[2] = 500;
  rig.form.UpdateMenuTotals();
  rig.form.m_dMealCalories = 171;  // k = 171 / 342 = 0.5
  // Whatever an empty row holds is neither scaled nor counted in the totals.
  rig.form.m_dCarb[2] = 3;

  rig.form.ScaleMenuToCalories();

  EXPECT_EQ(rig.form.m_dGrams[0], 50);
  EXPECT_EQ(rig.form.m_dGrams[1], 0);
  EXPECT_EQ(rig.form.m_dCarb[1], 0.5);
  EXPECT_EQ(rig.form.m_dGrams[2], 0);
  EXPECT_EQ(rig.form.m_dCarb[2], 3);
  EXPECT_DOUBLE_EQ(rig.form.m_dTotalCalories, 170 + 2);
  EXPECT_DOUBLE_EQ(rig.form.m_dTotalCarb, 1.4 + 0.5);
  EXPECT_TRUE(AllFinite(rig.form));
}

// --- the pass loop ---------------------------------------------------------------------------

// A menu whose stored totals give the wanted actual ratio (fat / (protein + carbohydrate)).
void SetTotalsForRatio(InputForm& f, double fat, double protein, double carb) {
  f.m_dTotalFat = fat;
  f.m_dTotalProtein = protein;
  f.m_dTotalCarb = carb;
}

TEST(BalanceMenu, WithinToleranceMakesNoPass) {
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.m_dRatio = 4.0;
  SetTotalsForRatio(rig.form, 39.5, 5.0, 5.0);  // 3.95: deviation 0.0125
  rig.form.BalanceMenu();
  EXPECT_TRUE(rig.form.calls.empty());
  EXPECT_EQ(rig.form.m_nBalancePasses, 100);
  EXPECT_DOUBLE_EQ(rig.form.m_dActualRatio, 3.95);
  EXPECT_EQ(rig.form.stores, 1);
  EXPECT_EQ(rig.waitCursor, (std::vector<bool>{true, false}));
}

TEST(BalanceMenu, RecalculateScalesAMenuWithinToleranceAndMakesNoPass) {
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.UpdateMenuTotals();
  rig.form.m_dMealCalories = 206;  // half the menu's 412 kcal
  // After halving: fat about 20.55 against protein + carbohydrate 5.8, a ratio of about 3.54.
  rig.form.m_dRatio = 3.54;
  rig.form.OnRecalculateBalance();
  EXPECT_EQ(rig.form.calls, (std::vector<std::string>{"S"}));
  EXPECT_EQ(rig.form.m_dGrams, (InputForm::Rows{50, 25, 0, 0, 0, 0}));
  EXPECT_EQ(rig.form.m_nBalancePasses, 100);
  EXPECT_EQ(rig.form.stores, 1);
}

TEST(BalanceMenu, ActualRatioComesFromTheStoredTotals) {
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.m_dRatio = 3.8;
  SetTotalsForRatio(rig.form, 39.58, 7.45, 2.99);  // 3.7911...
  rig.form.BalanceMenu();
  EXPECT_DOUBLE_EQ(rig.form.m_dActualRatio, 3.79);
  EXPECT_TRUE(rig.form.calls.empty());
}

TEST(BalanceMenu, OutsideToleranceMakesAPass) {
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.act = false;
  rig.form.m_dRatio = 4.0;
  SetTotalsForRatio(rig.form, 39.0, 5.0, 5.0);  // 3.90: deviation 0.025
  rig.form.BalanceMenu();
  EXPECT_FALSE(rig.form.calls.empty());
  EXPECT_LT(rig.form.m_nBalancePasses, 100);
}

TEST(BalanceMenu, StopsAfterExactlyOneHundredPassesWithoutComingWithinTolerance) {
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.act = false;
  rig.form.m_dRatio = 4.0;
  SetTotalsForRatio(rig.form, 10.0, 5.0, 5.0);
  rig.SetAllowance(5, 40, 5, 400);  // gaps P 0, F 3000, C 0: the fat sequence alone
  rig.form.BalanceMenu();
  EXPECT_EQ(rig.form.m_nBalancePasses, 0);
  ASSERT_EQ(rig.form.calls.size(), 100u * 6);
  EXPECT_EQ(Joined(rig.form.calls, 6), "FSCSPS");
  EXPECT_EQ(rig.form.stores, 1);
  EXPECT_EQ(rig.waitCursor, (std::vector<bool>{true, false}));
}

TEST(BalanceMenu, RealMenuThatCannotComeWithinToleranceEndsWithItsBudget) {
  // Only fats: protein + carbohydrate stays 0, the actual ratio shows 0 against 4.
  FormRig<> rig;
  rig.SetRow(1, {"Olive oil", 10, 0, 10, 0, 88}, 10);
  rig.SetRow(2, {"Coconut oil", 10, 0, 10, 0, 86}, 10);
  rig.form.UpdateMenuTotals();
  rig.form.m_dRatio = 4.0;
  rig.SetAllowance(4.0, 36.0, 5.0, 360);
  rig.form.ScaleMenuToCalories();
  rig.form.BalanceMenu();
  EXPECT_EQ(rig.form.m_nBalancePasses, 0);
  EXPECT_EQ(rig.form.m_dActualRatio, 0);
  EXPECT_GE(rig.form.m_dGrams[0], 1);
  EXPECT_TRUE(AllFinite(rig.form));
}

struct SequenceCase {
  const char* what;
  double protein, fat, carb;  // stored totals against an allowance of 10 g each
  const char* firstPass;
};

class PassSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(PassSequence, FollowsTheGapsAndRunsEveryTestThatHolds) {
  const SequenceCase& c = GetParam();
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.act = false;
  rig.form.m_dRatio = 4.0;
  rig.SetAllowance(10, 10, 10, 400);
  SetTotalsForRatio(rig.form, c.fat, c.protein, c.carb);
  rig.form.BalanceMenu();
  const std::size_t perPass = rig.form.calls.size() / 100;
  EXPECT_EQ(Joined(rig.form.calls, perPass), c.firstPass);
}

// Gaps are |allowance - total| in hundredths; a smaller total is a larger gap here.
INSTANTIATE_TEST_SUITE_P(
    Gaps, PassSequence,
    ::testing::Values(
        SequenceCase{"carb first, protein before fat", 3, 5, 1, "CSPSFS"},
        SequenceCase{"carb first, fat and protein tied", 4, 4, 1, "CSFSPS"},
        SequenceCase{"protein first, carb before fat", 1, 5, 3, "PSCSFS"},
        SequenceCase{"protein first, fat and carb tied", 1, 4, 4, "PSCSFS"},
        SequenceCase{"protein first, fat before carb", 1, 3, 5, "PSFSCS"},
        SequenceCase{"fat first, carb before protein", 5, 1, 3, "FSCSPS"},
        SequenceCase{"fat first, protein before carb", 3, 1.5, 5, "FSPSCS"},
        SequenceCase{"carb and protein tied first", 2, 5, 2, "CSPSFSPSCSFS"},
        SequenceCase{"carb and fat tied first", 5, 2, 2, "CSFSPSFSCSPS"},
        SequenceCase{"all tied", 2, 2, 2, "CSFSPSPSCSFSFSCSPS"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(BalanceMenu, WithoutPrescribedRatioOnlyStores) {
  FormRig<RecordingForm> rig;
  rig.SetRow(1, kCream, 100);
  rig.SetRow(2, kEgg, 50);
  rig.form.UpdateMenuTotals();
  rig.form.m_dRatio = 0;
  rig.form.BalanceMenu();
  EXPECT_TRUE(rig.form.calls.empty());
  EXPECT_EQ(rig.form.m_nBalancePasses, 100);
  EXPECT_EQ(rig.form.stores, 1);
  EXPECT_TRUE(AllFinite(rig.form));
}

TEST(BalanceMenu, BalancesARealMenuToItsRatio) {
  FormRig<> rig;
  rig.SetRow(1, kApple, 100);
  rig.SetRow(2, kCream, 100);
  rig.SetRow(3, kEgg, 50);
  rig.form.UpdateMenuTotals();
  rig.form.m_dRatio = 3.0;
  // 400 kcal at 3:1 — 400 / (9 * 3 + 4) dietary units.
  const double units = 400.0 / 31.0;
  rig.SetAllowance(units * 0.6, units * 3, units * 0.4, 400);
  rig.form.OnRecalculateBalance();
  EXPECT_LE(std::fabs(rig.form.m_dActualRatio - 3.0) / 3.0, 0.02);
  EXPECT_GT(rig.form.m_nBalancePasses, 0);
  EXPECT_LE(rig.form.m_dTotalCalories, 400);
  EXPECT_GT(rig.form.m_dTotalCalories, 380);
  for (int r = 0; r < 3; ++r) EXPECT_GE(rig.form.m_dGrams[r], 1) << r;
}

}  // namespace
}  // namespace dietorix::test
