// The prescription kept with the child, and the allowance that no longer follows the child's
// figures: the working copy's memory of what the allowance was calculated from, the document
// reopened under other start values, and the menus balanced for an allowance since changed.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "diet/diet_plan.h"
#include "diet/diet_plan_fixture.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "menu/menu_arithmetic.h"
#include "model/allowance_state.h"
#include "model/field_edits.h"
#include "model/planner.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using namespace diet_plan_fixture;

// Fields run name, serving grams, protein, fat, carbohydrate, calories. Fat over protein plus
// carbohydrate is 5 / 6.7, about 0.75, for the egg and 36.1 / 4.9, about 7.4, for the cream, so a
// 4:1 menu lies between the two and both foods are needed to reach it.
const FoodLabel kEgg{"Egg", 50, 6.3, 5, 0.4, 72};
const FoodLabel kCream{"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340};

class AllowanceState : public testing::Test {
 protected:
  // A new child typed as a user does, over the start values 4:1 and 3 meals, boy, cm and kg.
  AllowanceState() {
    // Written before the planner is initialized, because that is when the start values are read.
    // The last two figures are the meals and the ratio.
    profile_.WriteProfileString("Settings", "Start", "1,1,1,3,4.00");
    InitializeFromDocument(plan_, profile_);
    SetChildName(plan_, "Lily");
    SetBirthDate(plan_, "03/10/2022");
    SetHeight(plan_, "80");
    SetWeight(plan_, "9");
  }

  // Runs at the fixture's fixed time, so the child's age does not depend on the day the tests run.
  bool Plan(Planner& p) { return RecalculateDietPlan(p, now_, AskingPrompts(prompter_)); }

  // The document as a file holds it, opened again under another profile.
  void Reopen(const ChildDocument& from, ChildDocument& into, MemoryProfile& other) {
    // Goes through the encoded bytes instead of copying the document, so only what a file really
    // carries reaches `into`. A failed ASSERT here leaves this helper alone; the calling test goes
    // on.
    const std::optional<std::string> bytes = EncodeDocument(StringsOf(from));
    ASSERT_TRUE(bytes);
    const std::optional<DocumentStrings> strings = DecodeDocument(*bytes);
    ASSERT_TRUE(strings);
    SetStrings(into, *strings);
    // Each start value differs from the fixture's, so a figure taken from this profile instead of
    // the document would show at once.
    other.WriteProfileString("Settings", "Start", "2,2,2,4,3.00");
  }

  // Members are built in this order and destroyed in reverse: the time zone is in force before
  // now_ is worked out, and doc_ exists before the planner bound to it.
  ScopedTimeZone tz_{"UTC0"};
  MemoryProfile profile_;
  ChildDocument doc_;
  Planner plan_{doc_};
  ScriptedPrompter prompter_;
  std::time_t now_ = NoonAfterBirth(900);
};

TEST_F(AllowanceState, ThePlanStoresTheStartValuesAndTheReopenedChildKeepsThem) {
  // The planner already works with 4:1 and 3 meals, but the document holds neither until a plan or
  // a save writes them.
  EXPECT_EQ(doc_.prescription.ratio, "");
  EXPECT_EQ(doc_.prescription.meals, "");
  ASSERT_TRUE(Plan(plan_));
  // The document's code for the first choice is 0, where the profile's start values have 1.
  EXPECT_EQ(doc_.particulars.sex, "0");
  EXPECT_EQ(doc_.particulars.heightUnit, "0");
  EXPECT_EQ(doc_.particulars.weightUnit, "0");
  EXPECT_EQ(doc_.prescription.ratio, "4.");
  EXPECT_EQ(doc_.prescription.meals, "3");

  ChildDocument reopened;
  MemoryProfile girlsClinic;  // girl, inches, pounds, 3:1 and 4 meals
  Reopen(doc_, reopened, girlsClinic);
  Planner again(reopened);
  InitializeFromDocument(again, girlsClinic);
  EXPECT_EQ(again.child.sex, Sex::Boy);
  EXPECT_EQ(again.child.heightUnit, HeightUnit::Centimetres);
  EXPECT_EQ(again.child.weightUnit, WeightUnit::Kilograms);
  EXPECT_EQ(again.prescription.ratio, 4);
  EXPECT_EQ(again.prescription.mealsPerDay, 3);
  // No plan has run in this planner, so the allowance and the figures it was calculated from must
  // both have come through the file.
  EXPECT_EQ(again.allowance, plan_.allowance);
  EXPECT_FALSE(AllowanceOutOfDate(again));
}

TEST_F(AllowanceState, ASaveStoresWhatTheFormShowsAndLeavesTextsThatReadTheSame) {
  // Saved before any plan: the start values go with the child.
  doc_.StoreEdits();
  EXPECT_EQ(doc_.prescription.ratio, "4.");
  EXPECT_EQ(doc_.prescription.meals, "3");
  // A text of another hand that reads as the figure shown is not rewritten.
  doc_.prescription.ratio = "4";
  // Rewritten texts would be "4." and "3", as the first save gave, so either one would show here.
  doc_.prescription.meals = "03";
  doc_.StoreEdits();
  EXPECT_EQ(doc_.prescription.ratio, "4");
  EXPECT_EQ(doc_.prescription.meals, "03");
  // A sex the document holds as neither choice is shown as none and stays as it is.
  ChildDocument odd;
  odd.particulars.name = "Lily";
  odd.particulars.sex = "x";
  Planner other(odd);
  InitializeFromDocument(other, profile_);
  odd.StoreEdits();
  EXPECT_EQ(odd.particulars.sex, "x");
  // The blank ratio is filled from the start values in the same save that leaves the unreadable
  // sex alone.
  EXPECT_EQ(odd.prescription.ratio, "4.");
}

TEST_F(AllowanceState, AnUntouchedNewDocumentIsSavedEmpty) {
  ChildDocument blank;
  Planner p(blank);
  InitializeFromDocument(p, profile_);
  // Taken after the planner is initialized, so the comparison covers the save alone. Unlike the
  // named child above, a blank document must not receive the start values.
  const DocumentStrings painted = StringsOf(blank);
  blank.StoreEdits();
  EXPECT_EQ(StringsOf(blank), painted);
  EXPECT_EQ(blank.prescription, PrescriptionText{});
}

TEST_F(AllowanceState, EachFigureLeftWithoutAPlanIsNamedUntilThePlanRuns) {
  struct Case {
    const char* what;
    void (*edit)(Planner&);
    std::string change;
  };
  // The figures after "was" are the fixture's own; changing the constructor means changing them
  // here too.
  const std::vector<Case> cases{
      {"weight", [](Planner& p) { SetWeight(p, "12"); }, "weight 12 kg (was 9 kg)"},
      {"height", [](Planner& p) { SetHeight(p, "85.5"); }, "height 85.5 cm (was 80 cm)"},
      {"ratio", [](Planner& p) { SetRatio(p, "3"); }, "ratio 3:1 (was 4:1)"},
      {"meals", [](Planner& p) { SetMeals(p, "4"); }, "meals 4 (was 3)"},
      {"sex", [](Planner& p) { SetSex(p, Sex::Girl); }, "sex girl (was boy)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case works on its own copy, so one edit cannot show up in the next case. The copy has
    // no stored ratio or meals yet and takes 4:1 and 3 from profile_.
    ChildDocument doc;
    doc = doc_;
    Planner p(doc);
    InitializeFromDocument(p, profile_);
    ASSERT_TRUE(Plan(p));
    EXPECT_FALSE(AllowanceOutOfDate(p));
    EXPECT_FALSE(OutOfDateAllowanceQuestion(p));
    c.edit(p);
    // The whole list is compared, so an edit that also named a figure it did not touch would fail.
    EXPECT_EQ(AllowanceChanges(p), std::vector<std::string>{c.change});
    EXPECT_NE(AllowanceOutOfDateTip(p).find(c.change), std::string::npos);
    EXPECT_NE(AllowanceOutOfDateTip(p).find("Calculate Diet Plan (Ctrl+D)"), std::string::npos);
    const std::optional<Message> question = OutOfDateAllowanceQuestion(p);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->buttons, MessageButtons::YesNo);
    EXPECT_NE(question->text.find(c.change), std::string::npos);
    // The new plan makes the edited figure the one the allowance is calculated from, which clears
    // the change.
    ASSERT_TRUE(Plan(p));
    EXPECT_FALSE(AllowanceOutOfDate(p));
  }
}

TEST_F(AllowanceState, NoAllowanceIsNeverOutOfDate) {
  // No plan has run, so there is no earlier weight for 12 kg to differ from.
  SetWeight(plan_, "12");
  EXPECT_FALSE(AllowanceOutOfDate(plan_));
}

TEST_F(AllowanceState, AWeightSavedWithoutAPlanIsOutOfDateWhenReopened) {
  ASSERT_TRUE(Plan(plan_));
  SetWeight(plan_, "12");
  // The order matters: both passes share doc_, and the plan run in the second would wipe out the
  // state the first one needs.
  for (const bool behind : {true, false}) {
    SCOPED_TRACE(behind ? "weight changed, saved" : "plan run, saved");
    if (!behind) {
      ASSERT_TRUE(Plan(plan_));
    }
    doc_.StoreEdits();
    ChildDocument reopened;
    MemoryProfile other;
    Reopen(doc_, reopened, other);
    Planner again(reopened);
    InitializeFromDocument(again, profile_);
    EXPECT_EQ(AllowanceOutOfDate(again), behind);
    EXPECT_EQ(OutOfDateAllowanceQuestion(again).has_value(), behind);
  }
}

TEST_F(AllowanceState, AMenuBalancedForTheOldAllowanceIsFlaggedUntilBalancedAgain) {
  ASSERT_TRUE(Plan(plan_));
  for (int r = 0; r < 2; ++r) SetRowFromFood(plan_.menu.rows[r], r == 0 ? kEgg : kCream);
  ASSERT_TRUE(RecalculateBalance(plan_));
  // Menu 1 is balanced and left behind, so the later checks cover a menu that is not the one
  // shown.
  ChangeToMenu(plan_, 2);
  SetRowFromFood(plan_.menu.rows[0], kEgg);
  SetRowFromFood(plan_.menu.rows[1], kCream);
  ASSERT_TRUE(RecalculateBalance(plan_));
  EXPECT_TRUE(MenusBalancedForOldAllowance(plan_).empty());

  // Only the meals change, which is enough to give each meal another allowance and leave both
  // balanced menus behind.
  SetMeals(plan_, "4");
  ASSERT_TRUE(Plan(plan_));
  EXPECT_TRUE(CurrentMenuBalancedForOldAllowance(plan_));
  EXPECT_EQ(MenusBalancedForOldAllowance(plan_), (std::vector<int>{1, 2}));

  ASSERT_TRUE(RecalculateBalance(plan_));
  EXPECT_FALSE(CurrentMenuBalancedForOldAllowance(plan_));
  // Balancing clears the flag of the menu shown, here 2, and menu 1 keeps its own.
  EXPECT_EQ(MenusBalancedForOldAllowance(plan_), std::vector<int>{1});
  // A plan that gives the same allowance again leaves the flags as they are.
  ASSERT_TRUE(Plan(plan_));
  EXPECT_EQ(MenusBalancedForOldAllowance(plan_), std::vector<int>{1});
}

TEST_F(AllowanceState, AnotherWindowsPlanBringsThisWindowUpToDate) {
  ASSERT_TRUE(Plan(plan_));
  // Both planners are bound to the same document, as two windows on one child would be.
  Planner second(doc_);
  InitializeFromDocument(second, profile_);
  SetWeight(plan_, "12");
  // The second planner takes up the other's edits only when refreshed, so a refresh precedes each
  // check on it.
  RefreshFromDocument(second);
  EXPECT_EQ(AllowanceChanges(second), std::vector<std::string>{"weight 12 kg (was 9 kg)"});
  ASSERT_TRUE(Plan(plan_));
  RefreshFromDocument(second);
  EXPECT_FALSE(AllowanceOutOfDate(second));
  // The second planner never runs a plan itself; its allowance is the one the first left in the
  // document.
  EXPECT_EQ(second.allowance, plan_.allowance);
}

}  // namespace
}  // namespace dietorix
