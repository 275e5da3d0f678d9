// A prescription the diet cannot have is refused by the field it is typed in: the message names
// how far the child's figures go, and the value in force stays, in the working copy and in the
// document.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "diet/diet_plan_fixture.h"
#include "document/dietorix_doc.h"
#include "model/field_edits.h"
#include "model/planner.h"

namespace dietorix {
namespace {

using diet_plan_fixture::GiveBoy;
using diet_plan_fixture::NoonAfterBirth;

constexpr const char* kNegative =
    " the meal allowance would be negative: the energy left for protein and carbohydrate would "
    "not cover the child's protein.";

std::tuple<double, int, double, double, bool> Figures(const DietPrescription& rx) {
  return {rx.ratio, rx.mealsPerDay, rx.caloriesPerKg, rx.caloriesPerDay, rx.caloriesEdited};
}

struct Refusal {
  const char* what;
  long long ageDays;  // the boy's age: 40 Calories/Kg from the age curve at eleven
  std::function<void(Planner&)> before;
  std::function<FieldEdit(Planner&, std::string_view)> edit;
  const char* typed;
  std::string refusal;
};

const Refusal kRefusals[] = {
    {"ratio 50",
     1826,
     {},
     SetRatio,
     "50",
     "A ratio above 5.00:1 is not taken: clinics prescribe from 1:1 to 5:1. The largest ratio "
     "this child's figures allow is 5.00:1."},
    {"ratio 4.5 at eleven",
     4100,
     {},
     SetRatio,
     "4.5",
     std::string("At a ratio of 4.50:1,") + kNegative +
         " The largest ratio this child's figures allow is 4.00:1."},
    // The birth date moved on under a ratio the younger child could have.
    {"meals under a ratio the child has outgrown", 4100,
     [](Planner& p) { p.prescription.ratio = 4.5; }, SetMeals, "4",
     std::string("With 4 meals a day at 4.50:1,") + kNegative +
         " The largest ratio this child's figures allow is 4.00:1."},
    {"calories per kilogram",
     1826,
     {},
     SetCaloriesPerKg,
     "30",
     std::string("At 30.00 Calories/Kg,") + kNegative +
         " The least this child's figures allow at 4.00:1 is 39.90 Calories/Kg."},
    {"calories per day",
     1826,
     {},
     SetCaloriesPerDay,
     "600",
     std::string("At 600.00 Calories/Day,") + kNegative +
         " The least this child's figures allow at 4.00:1 is 798.00 Calories/Day."},
    {"negative calories",
     1826,
     {},
     SetCaloriesPerKg,
     "-66",
     std::string("At -66.00 Calories/Kg,") + kNegative +
         " The least this child's figures allow at 4.00:1 is 39.90 Calories/Kg."},
};

TEST(PrescriptionRefusal, TheRefusalNamesTheLimitAndTheValueInForceStays) {
  for (const Refusal& c : kRefusals) {
    ChildDocument doc;
    doc.prescription = {"4.", "3", "66.49", "1329.8"};
    Planner p(doc);
    GiveBoy(p);
    p.prescription.caloriesPerKg = 66.49;
    p.prescription.caloriesPerDay = 1329.8;
    p.now = [&c] { return NoonAfterBirth(c.ageDays); };
    if (c.before) c.before(p);
    const DietPrescription rx = p.prescription;
    const PrescriptionText text = doc.prescription;

    const FieldEdit edit = c.edit(p, c.typed);
    EXPECT_EQ(edit.refusal, c.refusal) << c.what;
    EXPECT_TRUE(edit.reshow) << c.what;  // the field shows the value in force again
    EXPECT_EQ(Figures(p.prescription), Figures(rx)) << c.what;
    EXPECT_EQ(doc.prescription, text) << c.what;
    EXPECT_FALSE(doc.IsModified()) << c.what;
  }
}

TEST(PrescriptionRefusal, WhatTheChildsFiguresAllowIsTaken) {
  ChildDocument doc;
  Planner p(doc);
  GiveBoy(p);
  p.now = [] { return NoonAfterBirth(4100); };
  EXPECT_TRUE(SetRatio(p, "4").IsTaken());
  EXPECT_EQ(doc.prescription.ratio, "4.");
  EXPECT_TRUE(SetCaloriesPerKg(p, "39.9").IsTaken());
  EXPECT_TRUE(SetMeals(p, "5").IsTaken());
  // A ratio the child has outgrown stays in force while the user leaves it as it is.
  p.prescription.ratio = 4.5;
  p.prescription.caloriesEdited = false;
  EXPECT_TRUE(SetRatio(p, "4.5").IsTaken());
  EXPECT_TRUE(SetMeals(p, "5").IsTaken());

  // Without a birth date there is no allowance to go negative: only the highest ratio holds.
  p.child.birthDate.clear();
  EXPECT_TRUE(SetRatio(p, "5").IsTaken());
  EXPECT_EQ(p.prescription.ratio, 5);
  EXPECT_FALSE(SetRatio(p, "5.01").IsTaken());
  EXPECT_EQ(p.prescription.ratio, 5);
}

}  // namespace
}  // namespace dietorix
