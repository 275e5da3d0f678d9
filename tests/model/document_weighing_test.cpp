// The document's scale in use: the worst-case line against a count of its own, grams typed on
// the scale's step, and the step chosen in its dialog going into the document's section.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "form/form_fixture.h"
#include "form/prescription_dlg.h"
#include "form/weighing_dlg.h"
#include "model/document_weighing.h"
#include "model/field_edits.h"
#include "model/kind_foods.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

using test::kButter;
using test::kChicken;
using test::kStrawberries;
using test::MenuOf;

const test::Food kEgg{"Egg", 50, 6.3, 5, 0.4, 72};
const test::Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};

// The row arithmetic written out again: each value the label's figure scaled to the grams, cut
// to hundredths, 0.1 or less shown as 0; the ratio fat over protein and carbohydrate, cut.
double Cut(double x) { return std::trunc(x * 100) / 100; }
double Shown(double perServing, double grams, double serving) {
  const double v = Cut(perServing * (grams / serving));
  return v <= 0.1 ? 0 : v;
}
std::pair<double, double> CountedDrift(const Menu& menu, const std::vector<double>& steps) {
  std::vector<int> rows;
  for (int r = 0; r < kRows; ++r)
    if (!menu.rows[r].empty()) rows.push_back(r);
  double low = 1e9, high = -1e9;
  for (unsigned sides = 0; sides < (1u << rows.size()); ++sides) {
    double p = 0, f = 0, c = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const MenuRow& row = menu.rows[rows[i]];
      const double s = steps[rows[i]];
      const double g = (sides >> i) & 1 ? row.grams + s : std::max(0.0, row.grams - s);
      p += Shown(row.label.protein, g, row.label.servingGrams);
      f += Shown(row.label.fat, g, row.label.servingGrams);
      c += Shown(row.label.carbohydrate, g, row.label.servingGrams);
    }
    const double ratio = std::trunc(f / (p + c) * 100) * 0.01;
    low = std::min(low, ratio);
    high = std::max(high, ratio);
  }
  return {low, high};
}

std::string Figure(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", ratio);
  return text;
}

TEST(DocumentWeighing, TheWorstCaseLineAgreesWithACountOfItsOwn) {
  struct Case {
    WeighingStep step;
    Menu menu;
    std::vector<double> steps;  // each row's step in grams, as the scale weighs it
    const char* words;
  };
  const Menu breakfast = MenuOf({{kEgg, 40}, {kCream, 45.5}, {kStrawberries, 12}});
  const Menu lunch = MenuOf({{kChicken, 35}, {kButter, 21.3}, {kStrawberries, 30}});
  const Case cases[] = {
      {{}, breakfast, {1, 1, 1}, "every food is off by 1 g"},
      {{2, false}, breakfast, {0.5, 0.5, 0.5}, "every food is off by 0.5 g"},
      {{10, false}, lunch, {0.1, 0.1, 0.1}, "every food is off by 0.1 g"},
      {{1, true},
       breakfast,
       {1, 0.1, 1},
       "the fats and oils are off by 0.1 g and the other foods by 1 g"},
      {{2, true},
       lunch,
       {0.5, 0.1, 0.5},
       "the fats and oils are off by 0.1 g and the other foods by 0.5 g"},
      // Fats in tenths and nothing but fats on the menu: every food is weighed so.
      {{1, true}, MenuOf({{kCream, 60}, {kButter, 10}}), {0.1, 0.1}, "every food is off by 0.1 g"},
  };
  for (const Case& c : cases) {
    const auto [low, high] = CountedDrift(c.menu, c.steps);
    ASSERT_LT(low, high);
    EXPECT_EQ(DriftLine(c.menu, c.step),
              "On the scale: " + Figure(low) + "-" + Figure(high) + ":1 if " + c.words);
  }
  EXPECT_EQ(DriftLine(Menu{}, {}), "");  // no food, no ratio to speak of
}

class WeighedForm : public testing::FormTest {
 protected:
  void SetUp() override {
    doc_.prescription = {"4.", "3", "62.77", "1060.5"};
    doc_.allowance = {"5.63", "35.36", "3.21", "353.4"};
    form_.InitializeForm();
    form_.plan.menu = MenuOf({{kEgg, 30}, {kCream, 90}});
  }
};

TEST_F(WeighedForm, GramsTypedKeepTheStepTheirFoodIsWeighedTo) {
  struct Case {
    WeighingStep step;
    const char* typed;
    double egg, cream;
  };
  const Case cases[] = {
      {{}, "12.37", 12, 12},  // whole grams as always
      {{2, false}, "12.87", 12.5, 12.5},
      {{10, false}, "12.37", 12.3, 12.3},
      {{1, true}, "12.37", 12, 12.3},
      {{10, false}, "0.04", 0.1, 0.1},  // at least one step
  };
  for (const Case& c : cases) {
    form_.plan.weighing = c.step;
    SetGrams(form_.plan, 1, c.typed);
    SetGrams(form_.plan, 2, c.typed);
    EXPECT_EQ(form_.plan.menu.rows[0].grams, c.egg) << c.typed;
    EXPECT_EQ(form_.plan.menu.rows[1].grams, c.cream) << c.typed;
  }
}

TEST_F(WeighedForm, TheStepChosenGoesIntoTheDocumentAndWholeGramsLeaveNoTrace) {
  int chosen = 10;
  bool fats = false;
  rig_.form.Services().runPrescription = [&](PrescriptionPresenter& dialog) {
    WeighingGroup* group = dialog.FindGroup<WeighingGroup>();
    EXPECT_NE(group, nullptr);
    if (group == nullptr) return false;
    group->Presenter().ChooseStep(chosen);
    group->Presenter().FatsInTenthsClicked(fats);
    return dialog.Accept();
  };
  doc_.SetModifiedFlag(false);
  form_.PrescriptionCommand();
  ASSERT_NE(doc_.extension.Find("weighing"), nullptr);
  EXPECT_EQ(*doc_.extension.Find("weighing"), "step=0.1\n");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_NE(controls_.GetText(ctl::kScaleDrift).find("off by 0.1 g"), std::string::npos);

  // Tenths for every food hold the fats' tenths already: the document says it once.
  fats = true;
  form_.PrescriptionCommand();
  EXPECT_EQ(*doc_.extension.Find("weighing"), "step=0.1\n");

  chosen = 1;
  fats = false;
  form_.PrescriptionCommand();
  EXPECT_EQ(doc_.extension.Find("weighing"), nullptr);
  EXPECT_TRUE(doc_.extension.empty());
  EXPECT_NE(controls_.GetText(ctl::kScaleDrift).find("off by 1 g"), std::string::npos);
}

}  // namespace
}  // namespace dietorix
