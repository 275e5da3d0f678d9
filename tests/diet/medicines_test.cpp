#include "diet/medicines.h"

#include <gtest/gtest.h>

#include "diet/diet_plan.h"
#include "diet/prescription_kind.h"
#include "diet/protein_floor.h"

namespace dietorix {
namespace {

// Children with their calories per kg typed in (no age curve, no table), the meal carbohydrate
// worked out apart from the program in exact fractions: D = cut(W K), U = D / ((9R + 4) N),
// P = cut(W / N), H = cut(U - P - m / N), cut toward zero to hundredths.
TEST(Medicines, TheirCarbohydrateComesOffTheMealAllowance) {
  struct Case {
    double weight, caloriesPerKg, ratio;
    int meals;
    double medicines, mealCarb, mealCarbWithout;
  };
  const Case cases[] = {
      {20, 70, 4, 3, 1.2, 4.60, 5.00}, {20, 66.49, 4, 3, 1.2, 4.02, 4.42},
      {18, 75, 3, 4, 2.5, 5.76, 6.38}, {12.5, 80, 2.5, 3, 0.35, 8.30, 8.41},
      {30, 50, 5, 6, 3, -0.39, 0.10},
  };
  for (const Case& c : cases) {
    DietPlanInputs in;
    in.weight = c.weight;
    in.caloriesPerKg = c.caloriesPerKg;
    in.caloriesEdited = true;
    in.ratio = c.ratio;
    in.meals = static_cast<std::int16_t>(c.meals);
    const DietPlanResult without = ComputeDietPlan(in, 0, {});
    in.medicineCarbPerDay = c.medicines;
    const DietPlanResult with = ComputeDietPlan(in, 0, {});
    SCOPED_TRACE(c.weight);
    EXPECT_DOUBLE_EQ(without.mealCarb, c.mealCarbWithout);
    EXPECT_DOUBLE_EQ(with.mealCarb, c.mealCarb);
    // Only the carbohydrate moves.
    EXPECT_EQ(with.mealProtein, without.mealProtein);
    EXPECT_EQ(with.mealFat, without.mealFat);
    EXPECT_EQ(with.mealCalories, without.mealCalories);
  }
}

TEST(Medicines, TheListRoundTripsAndRefusesWhatIsNoMedicine) {
  const std::vector<Medicine> list{{"Levetiracetam syrup", "0.9"}, {"Vitamin D \xE9", "0.35"}};
  const std::string payload = FormatMedicinesPayload(list);
  EXPECT_EQ(payload, "version=1\nLevetiracetam syrup\t0.9\nVitamin D \xE9\t0.35\n");
  EXPECT_EQ(ParseMedicinesPayload(payload), list);
  EXPECT_EQ(FormatMedicinesPayload({}), "");
  EXPECT_DOUBLE_EQ(MedicineCarbPerDay(list), 1.25);
  EXPECT_EQ(MedicinesLine(list), "of which 1.25 g a day from medicines");
  // Sums of hundredths are exact: 0.1 + 0.2 is 0.3, not 0.30000000000000004.
  EXPECT_EQ(MedicineCarbPerDay({{"a", "0.1"}, {"b", "0.2"}}), 0.3);

  for (const char* bad : {"version=2\nSyrup\t1\n", "version=1\nSyrup 1\n", "version=1\n\t1\n",
                          "version=1\nSyrup\t-1\n", "version=1\nSyrup\t1.234\n", ""})
    EXPECT_FALSE(ParseMedicinesPayload(bad).has_value()) << bad;
  const struct {
    Medicine m;
    const char* problem;
  } refused[] = {
      {{"", "1"}, "Medicine 2: please enter its name."},
      {{"Syrup", "one"},
       "Medicine 2 (Syrup): please enter its carbohydrate a day in grams, to a hundredth at most."},
      {{"Syrup", "51"}, "Medicine 2 (Syrup): the carbohydrate a day must be between 0 and 50 g."},
  };
  for (const auto& r : refused) EXPECT_EQ(MedicineProblem(r.m, 2), r.problem);
  EXPECT_EQ(MedicineProblem({"Syrup", "50"}, 2), "");
}

TEST(Medicines, TheOtherKindsTakeThemFromTheirOwnCarbohydrate) {
  // 1200 kcal at 2:1, 3 meals, 6.66 g protein: the MCT oil at 40 % leaves 720 kcal, whose
  // carbohydrate a meal is 10.909... - 6.66 = 4.24, less 1.2 / 3 with the medicines: 3.84.
  PlanFigures plan{1200, 2, 3, 6.66, 0};
  EXPECT_DOUBLE_EQ(ComputeMctTargets(40, plan)->rest.carbohydrate, 4.24);
  plan.medicineCarbPerDay = 1.2;
  EXPECT_DOUBLE_EQ(ComputeMctTargets(40, plan)->rest.carbohydrate, 3.84);
  // Modified Atkins at 15 g a day: 13.8 g left for the food, 4.6 a meal.
  KindPrescription atkins;
  atkins.kind = PrescriptionKind::ModifiedAtkins;
  const std::optional<AtkinsTargets> t = ComputeAtkinsTargets(atkins, 3, 1.2);
  EXPECT_DOUBLE_EQ(t->carbPerDay, 13.8);
  EXPECT_DOUBLE_EQ(t->carbPerMeal, 4.6);
  EXPECT_DOUBLE_EQ(ComputeAtkinsTargets(atkins, 3)->carbPerMeal, 5);
}

TEST(ProteinFloor, TheMealsFloorAndTheShortfall) {
  // floor x kg / meals cut to hundredths; the shortfall a day against the meal's protein.
  struct Case {
    double floor, kg;
    int meals;
    double mealProtein, perMeal;
    std::optional<double> shortPerDay;
  };
  const Case cases[] = {
      {1.0, 20, 3, 6.66, 6.66, std::nullopt},  // the plan's own protein
      {1.2, 20, 3, 6.66, 8.00, 4.02},
      {1.5, 18.75, 4, 4.68, 7.03, 9.40},
      {0.8, 20, 3, 6.66, 5.33, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    EXPECT_DOUBLE_EQ(ProteinFloorPerMeal(c.floor, c.kg, c.meals), c.perMeal);
    const std::optional<ProteinShortfall> s =
        ProteinBelowFloor(c.mealProtein, c.floor, c.kg, c.meals);
    ASSERT_EQ(s.has_value(), c.shortPerDay.has_value());
    if (s) {
      EXPECT_DOUBLE_EQ(s->perDay, *c.shortPerDay);
    }
  }
  EXPECT_EQ(FormatProteinFloorPayload(1.2), "version=1\nprotein floor=1.2\n");
  EXPECT_EQ(ParseProteinFloorPayload("version=1\nprotein floor=1.2\n"), 1.2);
  EXPECT_EQ(FormatProteinFloorPayload(std::nullopt), "");
  EXPECT_FALSE(ParseProteinFloorPayload("version=1\nprotein floor=9\n").has_value());
}

}  // namespace
}  // namespace dietorix
