// The model's edits of one field each: the value, its document text and the modified flag move
// together, and a refused text moves none of them.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "diet/field_rules.h"
#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "menu/menu_arithmetic.h"
#include "model/field_edits.h"
#include "model/planner.h"

namespace dietorix {
namespace {

struct TextEditCase {
  const char* field;
  std::function<FieldEdit(Planner&, std::string_view)> edit;
  const char* typed;
  // What the working copy and the document hold afterwards, as text.
  std::function<std::string(const Planner&)> value, stored;
  std::string expected;  // the value, and the document's text unless `storedText` says otherwise
  bool reshow;
  std::string storedText = {};
};

std::string Number(double value) { return NumberText(value); }

const TextEditCase kTaken[] = {
    {"height cut to hundredths", SetHeight, "101.567",
     [](const Planner& p) { return Number(p.child.height); },
     [](const Planner& p) { return p.document.particulars.height; }, "101.56", true},
    // 4.1 × 100 lands a hair below 410: typed with no more decimals than kept, it stays.
    {"weight as typed", SetWeight, "4.1", [](const Planner& p) { return Number(p.child.weight); },
     [](const Planner& p) { return p.document.particulars.weight; }, "4.1", false},
    {"ratio never below 1", SetRatio, "0.5",
     [](const Planner& p) { return Number(p.prescription.ratio); },
     [](const Planner& p) { return p.document.prescription.ratio; }, "1.", true},
    {"ratio cut", SetRatio, " 4.129\t",
     [](const Planner& p) { return Number(p.prescription.ratio); },
     [](const Planner& p) { return p.document.prescription.ratio; }, "4.12", true},
    {"at least one meal", SetMeals, "0",
     [](const Planner& p) { return std::to_string(p.prescription.mealsPerDay); },
     [](const Planner& p) { return p.document.prescription.meals; }, "1", true},
    {"meals", SetMeals, "4",
     [](const Planner& p) { return std::to_string(p.prescription.mealsPerDay); },
     [](const Planner& p) { return p.document.prescription.meals; }, "4", false},
    {"name", SetChildName, "Anna", [](const Planner& p) { return p.child.name; },
     [](const Planner& p) { return p.document.particulars.name; }, "Anna", false},
    {"birth date with one-digit parts", SetBirthDate, "4/1/2019",
     [](const Planner& p) { return p.child.birthDate; },
     [](const Planner& p) { return p.document.particulars.birthDate; }, "04/01/2019", true},
    // Typed calories stand, and the diet plan run after them writes their document text.
    {"calories per kilogram", SetCaloriesPerKg, "85.5",
     [](const Planner& p) {
       return Number(p.prescription.caloriesPerKg) +
              (p.prescription.caloriesEdited ? " edited" : "");
     },
     [](const Planner& p) { return p.document.prescription.caloriesPerKg; }, "85.5 edited", false,
     "old"},
};

TEST(FieldEdits, TheValueItsDocumentTextAndTheModifiedFlagMoveTogether) {
  for (const TextEditCase& c : kTaken) {
    ChildDocument doc;
    doc.prescription.caloriesPerKg = "old";
    Planner p(doc);
    const FieldEdit edit = c.edit(p, c.typed);
    EXPECT_TRUE(edit.IsTaken()) << c.field << ": " << edit.refusal;
    EXPECT_EQ(edit.reshow, c.reshow) << c.field;
    EXPECT_EQ(c.value(p), c.expected) << c.field;
    EXPECT_EQ(c.stored(p), c.storedText.empty() ? c.expected : c.storedText) << c.field;
    EXPECT_TRUE(doc.IsModified()) << c.field;
  }
}

TEST(FieldEdits, ARefusedTextChangesNothing) {
  struct Case {
    std::function<FieldEdit(Planner&, std::string_view)> edit;
    std::string typed, refusal;
  };
  const Case cases[] = {
      {SetHeight, "12 cm", "Please enter a number."},
      {SetRatio, "", "Please enter a number."},
      {SetCaloriesPerDay, "1e999", "Please enter a number."},
      {SetMeals, "4.5", "Please enter an integer."},
      {SetMeals, "40000", "Please enter an integer."},
      {SetChildName, std::string(36, 'a'), "Please enter no more than 35 characters."},
      {[](Planner& p, std::string_view text) { return SetGrams(p, 1, text); }, "x",
       "Please enter a number."},
  };
  for (const Case& c : cases) {
    ChildDocument doc;
    doc.particulars = {"Ann", "1", "04/01/2020", "110.", "0", "20.", "0"};
    doc.prescription = {"4.", "3", "80.", "1600."};
    Planner p(doc);
    p.child.name = "Ann";
    p.prescription = {4, 3, 80, 1600, false};
    const ChildDocument before = doc;
    const FieldEdit edit = c.edit(p, c.typed);
    EXPECT_EQ(edit.refusal, c.refusal) << c.typed;
    EXPECT_EQ(doc.particulars, before.particulars) << c.typed;
    EXPECT_EQ(doc.prescription, before.prescription) << c.typed;
    EXPECT_EQ(p.child.name, "Ann") << c.typed;
    EXPECT_EQ(p.prescription.ratio, 4) << c.typed;
    EXPECT_EQ(p.prescription.mealsPerDay, 3) << c.typed;
    EXPECT_EQ(p.prescription.caloriesPerDay, 1600) << c.typed;
    EXPECT_FALSE(doc.IsModified()) << c.typed;
  }
}

// 40 inches converted once: a second click on the box finds the converted figure and falls back
// to centimetres instead of converting again; a figure typed anew may be converted again.
TEST(FieldEdits, AConvertedFigureIsNotConvertedTwice) {
  ChildDocument doc;
  Planner p(doc);
  ASSERT_TRUE(SetHeight(p, "40").IsTaken());
  EXPECT_FALSE(FallsBackToMetric(p, Measure::Height));
  ConvertToMetric(p, Measure::Height);
  EXPECT_EQ(p.child.height, 101.6);
  EXPECT_EQ(doc.particulars.height, "101.6");
  EXPECT_EQ(UnitCode(p, Measure::Height), 0);
  EXPECT_EQ(doc.particulars.heightUnit, "0");

  EXPECT_TRUE(FallsBackToMetric(p, Measure::Height));
  EXPECT_EQ(p.child.height, 101.6);
  EXPECT_TRUE(SetHeight(p, "101.6").IsTaken());  // left as it is: still the converted figure
  EXPECT_TRUE(FallsBackToMetric(p, Measure::Height));

  ASSERT_TRUE(SetHeight(p, "41").IsTaken());
  EXPECT_FALSE(FallsBackToMetric(p, Measure::Height));
  KeepImperialUnit(p, Measure::Height);
  EXPECT_EQ(p.child.height, 41);
  EXPECT_EQ(UnitCode(p, Measure::Height), 1);
  EXPECT_EQ(doc.particulars.heightUnit, "1");
  // Kept in inches, the unchanged figure left again is no converted one.
  ASSERT_TRUE(SetHeight(p, "41").IsTaken());
  EXPECT_FALSE(FallsBackToMetric(p, Measure::Height));

  // The weight has its own memory and its own factor.
  ASSERT_TRUE(SetWeight(p, "44").IsTaken());
  ConvertToMetric(p, Measure::Weight);
  EXPECT_EQ(p.child.weight, ToMetric(44, kPoundsToKilograms));
  EXPECT_EQ(doc.particulars.weight, NumberText(p.child.weight));
  EXPECT_EQ(doc.particulars.weightUnit, "0");
  EXPECT_FALSE(p.heightConversion.converted);
}

TEST(FieldEdits, GramsGoOnlyOnARowWithAFoodAndMarkTheMenuOnlyWhenTheyMove) {
  ChildDocument doc;
  Planner p(doc);
  SetRowFromFood(p.menu.rows[0], {"Egg", 50, 6.3, 5, 0.4, 72});
  UpdateMenuTotals(p.menu);

  EXPECT_TRUE(SetGrams(p, 2, "30").reshow);  // no food on row 2
  EXPECT_EQ(p.menu.rows[1].grams, 0);
  EXPECT_TRUE(SetGrams(p, 1, "50.9").reshow);  // cut to 50: what the row held
  EXPECT_FALSE(doc.IsModified());
  EXPECT_FALSE(p.menuEdited);

  EXPECT_TRUE(SetGrams(p, 1, "0.4").IsTaken());  // at least 1 g
  EXPECT_EQ(p.menu.rows[0].grams, 1);
  EXPECT_EQ(p.menu.totalProtein, p.menu.rows[0].protein);
  EXPECT_TRUE(p.menuEdited);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.MenuRecord(1), "");  // stored by the next store of the menu, not here
}

TEST(FieldEdits, CaloriesPerDayGiveThePerKilogramFigureOfTheChildsWeight) {
  ChildDocument doc;
  Planner p(doc);
  p.child.weight = 20;
  p.prescription.caloriesPerKg = 80;
  ASSERT_TRUE(SetCaloriesPerDay(p, "1500").IsTaken());
  EXPECT_EQ(p.prescription.caloriesPerDay, 1500);
  EXPECT_EQ(p.prescription.caloriesPerKg, 75);
  EXPECT_TRUE(p.prescription.caloriesEdited);
  EXPECT_TRUE(doc.IsModified());
}

}  // namespace
}  // namespace dietorix
