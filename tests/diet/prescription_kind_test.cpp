// The kinds' targets worked out by hand, and the kind's section read back as it was written.

#include "diet/prescription_kind.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dietorix {
namespace {

TEST(MctTargets, DivideTheDaysEnergyBetweenTheOilAndTheOtherFoods) {
  struct Case {
    const char* what;
    double percent;
    PlanFigures plan;
    MctTargets want;
  };
  const Case cases[] = {
      // 40 % of 1200 is 480 a day, 160 a meal; 480 / 8.3 = 57.83 g, 160 / 8.3 = 19.28 g;
      // the rest, 720, split at 2:1: 720 / (22 x 3) = 10.909 units, fat 21.81, carbohydrate
      // 10.909 - 6.66 = 4.24, 240 a meal.
      {"40 % at 2:1", 40, {1200, 2, 3, 6.66}, {480, 160, 57.8, 19, 720, {6.66, 21.81, 4.24, 240}}},
      // 360 a day, 120 a meal (14.46 g); the rest 840 gives 12.727 units.
      {"30 % at 2:1", 30, {1200, 2, 3, 6.66}, {360, 120, 43.3, 14, 840, {6.66, 25.45, 6.06, 280}}},
      // 900 a day over 4 meals, 225 (27.11 g); the rest 600 at 1:1 gives 600 / 52 = 11.538.
      {"60 % at 1:1", 60, {1500, 1, 4, 5}, {900, 225, 108.4, 27, 600, {5, 11.53, 6.53, 150}}},
      // 40 % of 1246.68 is 498.672, cut to 498.67; the rest 748.01 at 4:1 gives 6.2334 units,
      // less than the 6.25 g of protein: carbohydrate -0.0166, cut toward zero to -0.01.
      {"a ratio too high for the rest",
       40,
       {1246.68, 4, 3, 6.25},
       {498.67, 166.22, 60, 20, 748.01, {6.25, 24.93, -0.01, 249.33}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<MctTargets> t = ComputeMctTargets(c.percent, c.plan);
    ASSERT_TRUE(t);
    EXPECT_DOUBLE_EQ(t->oilCaloriesPerDay, c.want.oilCaloriesPerDay);
    EXPECT_DOUBLE_EQ(t->oilCaloriesPerMeal, c.want.oilCaloriesPerMeal);
    EXPECT_DOUBLE_EQ(t->oilGramsPerDay, c.want.oilGramsPerDay);
    EXPECT_DOUBLE_EQ(t->oilGramsPerMeal, c.want.oilGramsPerMeal);
    EXPECT_DOUBLE_EQ(t->restCaloriesPerDay, c.want.restCaloriesPerDay);
    EXPECT_DOUBLE_EQ(t->rest.protein, c.want.rest.protein);
    EXPECT_DOUBLE_EQ(t->rest.fat, c.want.rest.fat);
    EXPECT_DOUBLE_EQ(t->rest.carbohydrate, c.want.rest.carbohydrate);
    EXPECT_DOUBLE_EQ(t->rest.calories, c.want.rest.calories);
  }
  EXPECT_FALSE(ComputeMctTargets(40, {0, 2, 3, 6.66})) << "no calories yet";
  EXPECT_FALSE(ComputeMctTargets(40, {1200, 0, 3, 6.66})) << "no ratio";
  EXPECT_FALSE(ComputeMctTargets(40, {1200, 2, 0, 6.66})) << "no meals";
}

TEST(MctTargets, OilGramsAreTheNearestWholeGramOfTheOilsOwnEnergy) {
  EXPECT_EQ(OilGramsFor(160, 8.3), 19);     // 19.28
  EXPECT_EQ(OilGramsFor(166.22, 8.3), 20);  // 20.03
  EXPECT_EQ(OilGramsFor(160, 4.5), 36);     // an emulsion of half fat: 35.56
  EXPECT_EQ(OilGramsFor(2, 8.3), 1) << "never less than a gram";
  EXPECT_EQ(OilGramsFor(160, 0), 0) << "a label without energy gives no grams";
}

TEST(AtkinsTargets, TheMealTakesItsShareOfTheDaysCarbohydrate) {
  KindPrescription kind;
  kind.kind = PrescriptionKind::ModifiedAtkins;
  kind.atkinsCarbPerDay = 15;
  const std::optional<AtkinsTargets> three = ComputeAtkinsTargets(kind, 3);
  ASSERT_TRUE(three);
  EXPECT_DOUBLE_EQ(three->carbPerDay, 15);
  EXPECT_DOUBLE_EQ(three->carbPerMeal, 5);
  EXPECT_DOUBLE_EQ(three->fatPercent, 60);
  kind.atkinsCarbPerDay = 20;
  EXPECT_DOUBLE_EQ(ComputeAtkinsTargets(kind, 3)->carbPerMeal, 6.66) << "cut, never rounded up";
  EXPECT_FALSE(ComputeAtkinsTargets(kind, 0));
}

TEST(KindPayload, ReadsBackWhatItWrote) {
  EXPECT_EQ(FormatKindPayload(KindPrescription{}), "") << "classic leaves no section";
  KindPrescription mct;
  mct.kind = PrescriptionKind::Mct;
  mct.mctPercent = 42.5;
  EXPECT_EQ(FormatKindPayload(mct), "version=1\nkind=mct\nmct percent=42.5\n");
  KindPrescription atkins;
  atkins.kind = PrescriptionKind::ModifiedAtkins;
  atkins.atkinsCarbPerDay = 15;
  atkins.atkinsFatPercent = 65;
  EXPECT_EQ(FormatKindPayload(atkins),
            "version=1\nkind=modified atkins\nnet carbohydrate=15\nfat percent=65\n");
  for (const KindPrescription& k : {mct, atkins}) {
    const std::optional<KindPrescription> back = ParseKindPayload(FormatKindPayload(k));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, k);
  }
  // A key a later build of the same version adds is passed over; line ends of either kind read.
  EXPECT_EQ(ParseKindPayload("version=1\r\nkind=mct\r\noil=liquigen\r\nmct percent=42.5\r\n"), mct);
}

TEST(KindPayload, RefusesWhatItCannotReadRatherThanGuessADiet) {
  const char* const refused[] = {
      "",
      "version=2\nkind=mct\nmct percent=40\n",
      "kind=mct\nversion=1\nmct percent=40\n",
      "version=1\nmct percent=40\n",
      "version=1\nkind=keto\n",
      "version=1\nkind=mct\n",
      "version=1\nkind=mct\nmct percent=4O\n",
      "version=1\nkind=mct\nmct percent=70\n",
      "version=1\nkind=modified atkins\nnet carbohydrate=15\n",
      "version=1\nkind=modified atkins\nnet carbohydrate=40\nfat percent=60\n",
  };
  for (const char* payload : refused) EXPECT_FALSE(ParseKindPayload(payload)) << payload;
}

TEST(KindPayload, EachFigureHasItsRange) {
  KindPrescription k;
  k.kind = PrescriptionKind::Mct;
  for (const double percent : {30.0, 60.0}) {
    k.mctPercent = percent;
    EXPECT_EQ(KindFigureProblem(k), "") << percent;
  }
  for (const double percent : {29.99, 60.01}) {
    k.mctPercent = percent;
    EXPECT_NE(KindFigureProblem(k), "") << percent;
  }
  k.kind = PrescriptionKind::ModifiedAtkins;
  k.atkinsCarbPerDay = 9.5;
  EXPECT_NE(KindFigureProblem(k), "");
  k.atkinsCarbPerDay = 30;
  EXPECT_EQ(KindFigureProblem(k), "");
  k.atkinsFatPercent = 95;
  EXPECT_NE(KindFigureProblem(k), "");
}

}  // namespace
}  // namespace dietorix
