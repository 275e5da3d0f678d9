#include "menu/menu_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();

TEST(RowNutrient, CutToHundredthsAndSmallValuesBecomeZero) {
  struct Case {
    double perServing, factor, expected;
  } cases[] = {
      {4.57, 0.5, 2.28},  // 2.285 cut, not rounded
      {0.2, 0.5, 0},      // cuts to 0.10: not above 0.1
      {0.24, 0.5, 0.12},  {0.19, 0.5, 0},  // 0.095 cuts to 0.09
      {0.22, 0.5, 0.11},  {140, 0.5, 70},   {-5, 1, 0},  // negative values are below 0.1 too
      {std::nan(""), 1, 0}, {1, kInf, 0},   {kMax, 10, 0}, {kInf, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowNutrient(c.perServing, c.factor, 100), c.expected) << c.perServing << " x " << c.factor;
}

TEST(ActualRatioOf, TruncatedToHundredthsAndDefinedEverywhere) {
  EXPECT_EQ(ActualRatioOf(39.58, 2.99, 7.45), 3.79);
  EXPECT_EQ(ActualRatioOf(3.999, 1, 0), std::trunc(399.9) * 0.01);  // 3.99 by x 0.01, not / 100
  EXPECT_EQ(ActualRatioOf(40, 0, 0), 0);                            // pure fat
  EXPECT_EQ(ActualRatioOf(40, 1, -1), 0);
  EXPECT_EQ(ActualRatioOf(kMax, 1e-300, 0), 0);                     // q x 100 overflows
  EXPECT_EQ(ActualRatioOf(std::nan(""), 1, 1), 0);
}

class RowArithmetic : public ::testing::Test {
 protected:
  CDietorixDoc doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form{doc, FormServices{prompter, controls, profile}};

  void SetRow(int row, const char* food, double grams, double serving, double p, double f,
              double c, double cal) {
    int i = row - 1;
    form.m_strFood[i] = food;
    form.m_dGrams[i] = grams;
    form.m_dServingGrams[i] = serving;
    form.m_dProteinPerServing[i] = p;
    form.m_dFatPerServing[i] = f;
    form.m_dCarbPerServing[i] = c;
    form.m_dCaloriesPerServing[i] = cal;
  }
  void ExpectRow(int row, double p, double f, double c, double cal) {
    int i = row - 1;
    EXPECT_EQ(form.m_dProtein[i], p) << "row " << row;
    EXPECT_EQ(form.m_dFat[i], f) << "row " << row;
    EXPECT_EQ(form.m_dCarb[i], c) << "row " << row;
    EXPECT_EQ(form.m_dCalories[i], cal) << "row " << row;
  }
};

TEST_F(RowArithmetic, RowFollowsGramsOverServing) {
  SetRow(1, "Egg", 50, 100, 12.5, 10, 1, 140);
  form.RecalculateRow(1);
  ExpectRow(1, 6.25, 5, 0.5, 70);
}

TEST_F(RowArithmetic, ServingOfZeroOrLessUsesTheLabelValues) {
  SetRow(2, "Odd", 50, 0, 12.5, 10, 1, 140);
  SetRow(3, "Odder", 50, -3, 12.5, 10, 0.05, 140);
  form.RecalculateRow(2);
  form.RecalculateRow(3);
  ExpectRow(2, 12.5, 10, 1, 140);
  ExpectRow(3, 12.5, 10, 0, 140);
}

TEST_F(RowArithmetic, HostileLabelsGiveZeroNotInfinity) {
  SetRow(1, "Tiny serving", 50, 5e-324, 1, 1, 1, 1);  // grams / serving overflows
  SetRow(2, "Huge", kMax, 1, 10, 10, 10, 10);
  form.RecalculateRow(1);
  form.RecalculateRow(2);
  ExpectRow(1, 0, 0, 0, 0);
  ExpectRow(2, 0, 0, 0, 0);
}

TEST_F(RowArithmetic, RowNumbersOutsideOneToSixChangeNothing) {
  SetRow(1, "Egg", 50, 100, 12.5, 10, 1, 140);
  form.RecalculateRow(0);
  form.RecalculateRow(7);
  ExpectRow(1, 0, 0, 0, 0);
}

TEST_F(RowArithmetic, TotalsArePlainSumsOfAllSixRows) {
  for (int i = 0; i < kRows; ++i) {
    form.m_strFood[i] = "Food";
    form.m_dProtein[i] = 0.33;
    form.m_dFat[i] = 1;
    form.m_dCarb[i] = 0.5;
    form.m_dCalories[i] = 10;
  }
  form.m_strFood[5].clear();  // an empty row still adds what it holds
  form.UpdateMenuTotals();
  EXPECT_NEAR(form.m_dTotalProtein, 1.98, 1e-12);
  EXPECT_EQ(form.m_dTotalFat, 6);
  EXPECT_EQ(form.m_dTotalCarb, 3);
  EXPECT_EQ(form.m_dTotalCalories, 60);
  EXPECT_EQ(form.m_dActualRatio, 1.2);  // 6 / 4.98 = 1.2048
}

TEST_F(RowArithmetic, RatioIsZeroWhenRowOneIsEmpty) {
  form.m_dFat[1] = 39.58;
  form.m_dCarb[1] = 2.99;
  form.m_dProtein[1] = 7.45;
  form.m_strFood[1] = "Cream";
  form.UpdateMenuTotals();
  EXPECT_EQ(form.m_dTotalFat, 39.58);
  EXPECT_EQ(form.m_dActualRatio, 0);
  form.m_strFood[0] = "Egg";
  form.UpdateMenuTotals();
  EXPECT_EQ(form.m_dActualRatio, 3.79);
}

TEST_F(RowArithmetic, HugeRowValuesKeepTotalsFinite) {
  form.m_strFood[0] = "Huge";
  form.m_dFat[0] = form.m_dFat[1] = kMax;
  form.m_dCarb[0] = 1;
  form.UpdateMenuTotals();
  EXPECT_EQ(form.m_dTotalFat, kMax);
  EXPECT_TRUE(std::isfinite(form.m_dActualRatio));
}

}  // namespace
}  // namespace dietorix
