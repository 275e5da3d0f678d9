// Prescription steps: the schedules a clinic starts and weans with, the rows refused with their
// field named, the section read back as it was written, and a step applied to a child whose
// seven menus were planned at 2:1, each re-fitted to the new ratio with a visit recorded.

#include "model/prescription_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "diet/diet_plan_fixture.h"
#include "document/menu_record.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_rig.h"
#include "model/field_edits.h"
#include "model/recording_form.h"

namespace dietorix::test {
namespace {

using namespace diet_plan_fixture;

// Reduces each step to its date and ratio, so that a whole schedule compares in one expectation;
// the meals are left out here.
std::vector<std::string> Dates(const std::vector<PrescriptionStep>& steps) {
  std::vector<std::string> dates;
  dates.reserve(steps.size());
  for (const PrescriptionStep& s : steps) dates.push_back(s.date + " " + s.ratio);
  return dates;
}

TEST(PrescriptionSteps, SchedulesStartADayApartAndWeanAMonthApart) {
  EXPECT_EQ(Dates(StartSchedule("2027-01-04", 2, 4, 1, 1, "3")),
            (std::vector<std::string>{"2027-01-04 2", "2027-01-05 3", "2027-01-06 4"}));
  // The 31st falls on the last day of a shorter month; the last step is the ratio asked for.
  EXPECT_EQ(Dates(WeanSchedule("2027-01-31", 4, 2.5, 0.5, 1, "3")),
            (std::vector<std::string>{"2027-01-31 4", "2027-02-28 3.5", "2027-03-31 3",
                                      "2027-04-30 2.5"}));
  // An increment that would pass the target is cut to it: from 1 by 1 every two days gives 1, 2
  // and then 2.5, not 3.
  EXPECT_EQ(Dates(StartSchedule("2027-01-04", 1, 2.5, 1, 2, "3")),
            (std::vector<std::string>{"2027-01-04 1", "2027-01-06 2", "2027-01-08 2.5"}));
  // A date that is not in the calendar gives no schedule at all, rather than one that rolls over
  // into March.
  EXPECT_TRUE(StartSchedule("2027-02-30", 2, 4, 1, 1, "3").empty());
  // An increment of 0 would never reach the target, so it has to come back empty.
  EXPECT_TRUE(StartSchedule("2027-01-04", 2, 4, 0, 1, "3").empty());
  EXPECT_TRUE(WeanSchedule("2027-01-04", 4, 1, 0.1, 1, "3").empty());  // 31 steps
  // The generated steps must pass the same check as typed rows, including shortened dates such as
  // 2027-02-28 and half ratios such as 3.5.
  for (const PrescriptionStep& s : WeanSchedule("2027-01-31", 4, 2, 0.5, 1, "4")) {
    EXPECT_EQ(s.meals, "4");
    EXPECT_FALSE(CheckStep(s, 1)) << s.date;
  }
}

TEST(PrescriptionSteps, ABadRowIsRefusedWithItsFieldNamed) {
  // The fields are, in order, date, ratio, meals, calories per kg, calories per day, the date
  // applied and free text.
  const PrescriptionStep good{"2027-01-04", "3", "3", "", "", "", ""};
  struct Case {
    PrescriptionStep step;
    const char* message;
  };
  // Each case starts from a fresh copy of the good row, so the message it expects can come only
  // from the change made to it.
  auto with = [&](auto change) {
    PrescriptionStep s = good;
    change(s);
    return s;
  };
  const Case cases[] = {
      {with([](auto& s) { s.date = "04/01/2027"; }),
       "Row 2, date: \"04/01/2027\" is not a date (YYYY-MM-DD)."},
      {with([](auto& s) { s.ratio = "6"; }), "Row 2, ratio: \"6\" is not a ratio (1 to 5)."},
      {with([](auto& s) { s.ratio = "0.5"; }), "Row 2, ratio: \"0.5\" is not a ratio (1 to 5)."},
      {with([](auto& s) { s.meals = "2.5"; }),
       "Row 2, meals: \"2.5\" is not a number of meals (1 to 6 a day)."},
      {with([](auto& s) { s.caloriesPerKg = "0"; }),
       "Row 2, calories per kg: \"0\" is not calories per kg (more than 0 and at most 200)."},
      {with([](auto& s) {
         // Either figure could stand alone; it is having both that is refused, and the problem is
         // reported on the per-day field.
         s.caloriesPerKg = "70";
         s.caloriesPerDay = "1200";
       }),
       "Row 2, calories per day: give the calories per kg or per day, not both."},
  };
  // The unchanged row has to pass first, which also shows that both calorie fields may be left
  // empty.
  EXPECT_FALSE(CheckStep(good, 2));
  for (const Case& c : cases) {
    const std::optional<FollowUpProblem> problem = CheckStep(c.step, 2);
    ASSERT_TRUE(problem) << c.message;
    EXPECT_EQ(DescribeProblem(*problem), c.message);
  }
}

TEST(PrescriptionSteps, TheSectionReadsBackSortedAndAsTyped) {
  // The rows are given out of date order, and the first has a tab in its text although tabs also
  // separate the fields of the section.
  std::vector<PrescriptionStep> steps{{"2027-03-01", "3.5", "3", "", "1150", "", "wean\tslowly"},
                                      {"2027-01-04", "4.", "3", "72.5", "", "2027-01-05", ""}};
  DocumentExtension extension;
  extension.Set(std::string(kStepsTag), StepsPayload(steps));
  const std::vector<PrescriptionStep> read = StepsOf(extension);
  ASSERT_EQ(read.size(), 2u);
  // Whole steps are compared, so "4." has to keep its trailing point and the tab has to survive.
  EXPECT_EQ(read[0], steps[1]);
  EXPECT_EQ(read[1], steps[0]);
  // The index counts in the sorted list: step 0 already has an applied date, so the next one due
  // is 1.
  EXPECT_EQ(NextStep(read), 1u);
  EXPECT_TRUE(StepsPayload({}).empty());  // no steps: no section
  // The first line of the section is its version. The row under it has the usual seven fields, so
  // the version is what this case turns on.
  extension.Set(std::string(kStepsTag), "2\n2027-01-04\t3\t3\t\t\t\t");
  EXPECT_TRUE(StepsOf(extension).empty());  // a later version reads as none
}

// The figures are the serving in grams, then protein, fat, carbohydrate and calories for that
// serving.
const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};

// A boy of 900 days, 80 cm and 11 kg, at 2:1 and 3 meals, with menus 1 to 7 holding cream,
// egg and strawberries at one serving each.
struct StepRig : RecordingForm {
  // Declared before the time below because members are initialised in order, so the zone is fixed
  // by the time that one is computed.
  ScopedTimeZone tz{"UTC0"};
  std::time_t now = NoonAfterBirth(900);

  StepRig() {
    // Has to be written before the plan is initialised, which is when the profile is handed over.
    profile.WriteProfileString("Settings", "Start", "1,1,1,3,2.00");
    InitializeFromDocument(plan, profile);
    SetChildName(plan, "Lily");
    SetBirthDate(plan, "01/01/2015");
    SetHeight(plan, "80");
    SetWeight(plan, "11");
    // An ASSERT cannot be used in a constructor, since it returns from the function; hence EXPECT.
    EXPECT_TRUE(RecalculateDietPlan(plan, now, AskingPrompts(prompter)));
    for (int k = 1; k <= 7; ++k) {
      ChangeToMenu(plan, k);
      // One serving of each gives 41.4 g fat against 20.0 g protein and carbohydrate, about
      // 2.07:1, so reaching 3:1 or 4:1 takes a real change of grams.
      SetRow(plan.menu, 1, kCream, 100);
      SetRow(plan.menu, 2, kEgg, 50);
      SetRow(plan.menu, 3, kStrawberries, 100);
      UpdateMenuTotals(plan.menu);
      StoreCurrentMenu(plan);
    }
    ChangeToMenu(plan, 1);
  }
};

TEST(PrescriptionSteps, ApplyingAStepRefitsEveryMenuAndRecordsAVisit) {
  StepRig rig;
  ChildDocument& doc = rig.doc;
  doc.extension.Set(std::string(kStepsTag),
                    StepsPayload(StartSchedule("2027-01-05", 3, 4, 1, 1, "3")));
  ASSERT_EQ(NextStep(StepsOf(doc.extension)), 0u);

  // Both steps are applied on the same day, although the second is dated 2027-01-06. The index is
  // looked up afresh each time because applying a step marks it as done.
  for (const char* ratio : {"3", "4"}) {
    const std::size_t next = *NextStep(StepsOf(doc.extension));
    const AppliedStep applied =
        ApplyPrescriptionStep(rig.plan, next, "2027-01-05", rig.now, AskingPrompts(rig.prompter));
    ASSERT_EQ(applied.refusal, "") << ratio;
    EXPECT_EQ(rig.plan.prescription.ratio, std::stod(ratio));
    ASSERT_EQ(applied.verdicts.size(), 7u);
    for (const MenuExactVerdict& v : applied.verdicts) EXPECT_TRUE(v.met) << v.reason;
  }
  EXPECT_FALSE(NextStep(StepsOf(doc.extension)));
  for (const PrescriptionStep& s : StepsOf(doc.extension)) EXPECT_EQ(s.applied, "2027-01-05");

  // Each stored menu, read back and summed row by row, meets 4:1 and the meal's calories.
  for (int k = 1; k <= 7; ++k) {
    Menu menu;
    RecordGrams grams{};
    DecodeMenuRecord(doc.MenuRecord(k), menu, grams);
    UpdateMenuTotals(menu);
    const double ratio = ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
    // The tolerance is 2 % of the target, so a ratio from 3.92 to 4.08 passes.
    EXPECT_NEAR(ratio, 4.0, 4.0 * 0.02) << k;
    EXPECT_NEAR(menu.totalCalories, rig.plan.allowance.calories, rig.plan.allowance.calories * 0.02)
        << k;
  }
  const std::vector<Visit> visits = VisitsOf(doc.extension);
  ASSERT_EQ(visits.size(), 2u);
  // One visit for each step, in the order applied; the ratio is in the plan's own number text,
  // with a trailing point.
  EXPECT_EQ(visits[0].prescription.ratio, "3.");
  EXPECT_EQ(visits[1].prescription.ratio, "4.");
  EXPECT_EQ(visits[1].weight, "11");
  EXPECT_TRUE(doc.IsModified());
}

TEST(PrescriptionSteps, AStepTheFormRefusesIsNotApplied) {
  StepRig rig;
  // The payload is written without a check, so the refusal has to come from applying the step.
  // Index 0 is reported as row 1.
  rig.doc.extension.Set(std::string(kStepsTag),
                        StepsPayload({{"2027-01-05", "4", "3", "", "20000", "", ""}}));
  const AppliedStep applied =
      ApplyPrescriptionStep(rig.plan, 0, "2027-01-05", rig.now, AskingPrompts(rig.prompter));
  EXPECT_EQ(applied.refusal,
            "Row 1, calories per day: \"20000\" is not calories per day (more than 0 and at most "
            "6000).");
  // A refusal must leave no half-applied step: no menu is fitted, the ratio stays at 2 although
  // the step asks for 4, and no visit is added.
  EXPECT_TRUE(applied.verdicts.empty());
  EXPECT_EQ(rig.plan.prescription.ratio, 2);
  EXPECT_TRUE(VisitsOf(rig.doc.extension).empty());
}

}  // namespace
}  // namespace dietorix::test
