// Balance Exactly as a command: on the planner it stores the menu and marks the document only
// when grams moved, changes nothing when no grams meet the prescription and says why; on the
// form it shows the new grams under the wait cursor and tells the user afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_rig.h"
#include "model/planner.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

// The figures after the serving weight are protein, fat, carbohydrate and calories. Fat over
// protein plus carbohydrate decides what a menu can reach: cream gives 36.1 / 4.9, about 7.4,
// while egg (0.75), chicken (0.12) and strawberries (0.04) stay far below 4. A 4:1 menu from these
// foods therefore needs the cream.
const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};
const Food kChicken{"Chicken breast", 100, 31.0, 3.6, 0.0, 165};

// A form on in-memory controls, with its planner exposed so that a test can call the model
// directly or go through the form.
struct FormRig {
  ChildDocument doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  std::vector<bool> waitCursor;
  // Declared after the prompter, controls, profile and cursor log because Services() hands the
  // form references to them. Members are built in declaration order, so moving the form up would
  // pass it objects not yet constructed.
  InputForm form{doc, Services()};
  Planner& plan = form.plan;

  FormServices Services() {
    FormServices services{prompter, controls, profile};
    // Each switch of the wait cursor is logged in order, true for on and false for off. The lambda
    // holds this, so a rig must stay where it was built.
    services.waitCursor = [this](bool on) { waitCursor.push_back(on); };
    return services;
  }

  // A 4:1 prescription of 450 kcal, and the menu stored as it stands, nothing modified.
  void Menu(const std::vector<std::pair<Food, double>>& rows, double proteinShare = 0.4) {
    plan.prescription.ratio = 4.0;
    // One unit is 4 g of fat and 1 g of protein and carbohydrate together, 40 kcal, so 450 kcal is
    // 11.25 units. At the default share that gives 4.5 g protein, 45 g fat and 6.75 g
    // carbohydrate: 18 + 405 + 27 = 450.
    const double units = 450.0 / (9 * 4 + 4);
    SetAllowance(plan.allowance, units * proteinShare, units * 4, units * (1 - proteinShare), 450);
    for (std::size_t i = 0; i < rows.size(); ++i)
      SetRow(plan.menu, static_cast<int>(i) + 1, rows[i].first, rows[i].second);
    UpdateMenuTotals(plan.menu);
    StoreCurrentMenu(plan);
    // Cleared last, so a flag found set later comes from the command under test and not from this
    // setup.
    doc.SetModifiedFlag(false);
  }
  std::string Stored() const { return doc.MenuRecord(plan.menu.number); }
};

TEST(BalanceExactly, MovedGramsAreStoredAndMarkTheDocumentOnce) {
  FormRig rig;
  rig.Menu({{kCream, 100}, {kEgg, 50}, {kStrawberries, 100}});
  const std::string before = rig.Stored();

  const ExactBalanceRun run = BalanceExactly(rig.plan);
  ASSERT_EQ(run.result.outcome, ExactOutcome::Met) << run.result.reason;
  EXPECT_FALSE(run.message);
  EXPECT_TRUE(MeetsPrescription(rig.plan.menu, rig.plan.allowance, rig.plan.prescription.ratio));
  EXPECT_NE(rig.Stored(), before);
  // The stored record has to be the menu as it now stands, not merely different from the earlier
  // one.
  EXPECT_EQ(rig.Stored(), EncodeMenuRecord(rig.plan.menu));
  EXPECT_TRUE(rig.doc.IsModified());

  // Again on the balanced menu: nothing moves, nothing is stored or marked.
  rig.doc.SetModifiedFlag(false);
  const std::string balanced = rig.Stored();
  const auto numbers = MenuNumbers(rig.plan.menu);
  const ExactBalanceRun again = BalanceExactly(rig.plan);
  EXPECT_TRUE(again.result.Met());
  EXPECT_EQ(MenuNumbers(rig.plan.menu), numbers);
  EXPECT_EQ(rig.Stored(), balanced);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(BalanceExactly, WhenNoGramsCanMeetItNothingChangesAndTheUserIsTold) {
  FormRig rig;
  // Mixing foods cannot raise the ratio above that of the fattiest one, here chicken at 3.6 / 31,
  // so no grams reach 4:1.
  rig.Menu({{kChicken, 100}, {kStrawberries, 100}});
  const auto numbers = MenuNumbers(rig.plan.menu);
  const std::string stored = rig.Stored();

  const ExactBalanceRun run = BalanceExactly(rig.plan);
  EXPECT_FALSE(run.result.Met());
  EXPECT_EQ(MenuNumbers(rig.plan.menu), numbers);
  EXPECT_EQ(rig.Stored(), stored);
  EXPECT_FALSE(rig.doc.IsModified());
  ASSERT_TRUE(run.message);
  EXPECT_EQ(run.message->text,
            "Even the fattiest food on this menu is too lean for a 4:1 ratio: add a fat source "
            "such as butter or cream.");
  EXPECT_EQ(run.message->caption, kApplicationCaption);
  EXPECT_EQ(run.message->icon, MessageIcon::Exclamation);
  EXPECT_EQ(run.message->buttons, MessageButtons::Ok);
}

TEST(BalanceExactly, WithoutAMealAllowanceItAsksForTheDietPlanFirst) {
  FormRig rig;
  rig.Menu({{kCream, 100}, {kEgg, 50}});
  // Zero protein alone counts as no allowance, though fat, carbohydrate and calories are still
  // set.
  rig.plan.allowance.protein = 0;
  const auto numbers = MenuNumbers(rig.plan.menu);
  const ExactBalanceRun run = BalanceExactly(rig.plan);
  EXPECT_EQ(run.result.outcome, ExactOutcome::NoAllowance);
  ASSERT_TRUE(run.message);
  EXPECT_EQ(run.message->text, NoMealAllowanceMessage().text);
  EXPECT_EQ(run.message->caption, "No Meal Allowance!");
  EXPECT_EQ(run.result.reason, run.message->text);
  EXPECT_EQ(MenuNumbers(rig.plan.menu), numbers);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(BalanceExactly, ProteinOutOfReachIsToldAfterTheGramsAreStored) {
  FormRig rig;
  // A share of 0.75 asks for 8.44 g of protein. Some 124 g of cream with 61 g of strawberries
  // meets the ratio and calories but holds only about 3 g, so the outcome is ProteinShort while
  // MeetsPrescription still holds.
  rig.Menu({{kCream, 100}, {kStrawberries, 100}}, 0.75);
  const ExactBalanceRun run = BalanceExactly(rig.plan);
  ASSERT_EQ(run.result.outcome, ExactOutcome::ProteinShort) << run.result.reason;
  ASSERT_TRUE(run.message);
  EXPECT_EQ(run.message->icon, MessageIcon::Information);
  EXPECT_EQ(run.message->text, run.result.reason);
  EXPECT_TRUE(MeetsPrescription(rig.plan.menu, rig.plan.allowance, rig.plan.prescription.ratio));
  EXPECT_EQ(rig.Stored(), EncodeMenuRecord(rig.plan.menu));
  EXPECT_TRUE(rig.doc.IsModified());
}

TEST(BalanceExactly, TheFormShowsTheGramsThenTellsTheUser) {
  for (bool feasible : {true, false}) {
    SCOPED_TRACE(feasible);
    FormRig rig;
    // Both menus end in a message, which the fallback below needs in order to run; a menu met in
    // full would give none.
    if (feasible)
      rig.Menu({{kCream, 100}, {kStrawberries, 100}}, 0.75);  // met, protein short
    else
      rig.Menu({{kChicken, 100}, {kStrawberries, 100}});
    rig.form.ShowFields();
    std::string gramsWhenTold;
    std::vector<bool> cursorWhenTold;
    // Runs at the moment the user is asked, so it captures what the form showed then rather than
    // after the command returned.
    rig.prompter.SetFallback([&](const Message& m) {
      gramsWhenTold = rig.controls.GetText(ctl::kGrams[0]);
      cursorWhenTold = rig.waitCursor;
      return m.defaultAnswer;
    });

    rig.form.BalanceExactlyCommand();

    ASSERT_EQ(rig.prompter.Records().size(), 1u);
    EXPECT_EQ(rig.waitCursor, (std::vector<bool>{true, false}));
    EXPECT_EQ(cursorWhenTold, rig.waitCursor);  // the cursor is back before the message
    EXPECT_EQ(rig.controls.GetText(ctl::kGrams[0]), rig.form.FieldText(ctl::kGrams[0]));
    EXPECT_EQ(gramsWhenTold, rig.form.FieldText(ctl::kGrams[0]));
    EXPECT_EQ(rig.plan.menu.rows[0].grams != 100, feasible);
  }
}

}  // namespace
}  // namespace dietorix::test
