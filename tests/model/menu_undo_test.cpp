// Undo and Redo of the menus without widgets: each menu command and edit of the form reports one
// step, and putting a step back gives the stored record, the modified flag and the window's menu
// exactly as they were.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "food/food_selection_dlg.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_rig.h"
#include "model/menu_undo.h"
#include "model/planner.h"
#include "model/recording_form.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

// A form whose menu 1 is stored and saved: three foods at one serving, named "Breakfast", a 4:1
// allowance of 450 kcal. Every step the form reports is kept.
struct UndoRig : RecordingForm {
  UndoRig() {
    Planner& p = form.plan;
    p.prescription.ratio = 4;
    const double units = 450.0 / 40;
    SetAllowance(p.allowance, units * 0.4, units * 4, units * 0.6, 450);
    p.menu.name = "Breakfast";
    const Food foods[] = {{"Heavy cream", 100, 2.1, 36.1, 2.8, 340},
                          {"Egg", 50, 6.3, 5.0, 0.4, 72},
                          {"Strawberries", 100, 0.7, 0.3, 7.7, 32}};
    for (int row = 1; row <= 3; ++row) SetRow(p.menu, row, foods[row - 1], foods[row - 1].serving);
    UpdateMenuTotals(p.menu);
    p.selections = SelectionsOf(p.menu);
    StoreCurrentMenu(p);
    doc.MenuRecord(2) = doc.MenuRecord(1);
    doc.SetModifiedFlag(false);
    form.ShowFields();
  }
};

struct Case {
  const char* name;
  MenuStepKind kind;
  std::function<void(UndoRig&)> run;
};

const Case kCommands[] = {
    {"grams", MenuStepKind::Grams,
     [](UndoRig& r) {
       r.controls.SetText(ctl::kGrams[1], "60");
       r.form.GramsLeft(2);
     }},
    {"food selections", MenuStepKind::FoodSelections,
     [](UndoRig& r) {
       FoodSelections foods = r.plan.selections;
       foods[2] = {};
       r.form.ApplyFoodSelections(foods);
     }},
    {"recalculate", MenuStepKind::RecalculateBalance,
     [](UndoRig& r) { r.form.RecalculateBalanceCommand(); }},
    {"exactly", MenuStepKind::BalanceExactly, [](UndoRig& r) { r.form.BalanceExactlyCommand(); }},
    {"reset", MenuStepKind::ResetMenu, [](UndoRig& r) { r.form.ResetMenuCommand(); }},
    {"clear", MenuStepKind::ClearMenu, [](UndoRig& r) { r.form.ClearMenuCommand(); }},
    {"name", MenuStepKind::MenuName,
     [](UndoRig& r) {
       r.controls.SetText(ctl::kMenuName, "Lunch");
       r.form.MenuNameChanged();
     }},
};

TEST(MenuUndo, EachCommandIsOneStepThatUndoAndRedoPutBackExactly) {
  for (const Case& c : kCommands) {
    UndoRig rig;
    const std::string record = rig.doc.MenuRecord(1);
    const std::string shown = EncodeMenuRecord(rig.plan.menu);
    const FoodSelections selections = rig.plan.selections;
    const std::string gramsText = rig.controls.GetText(ctl::kGrams[1]);

    c.run(rig);
    ASSERT_EQ(rig.steps.size(), 1u) << c.name;
    const MenuStep step = rig.steps[0];
    EXPECT_EQ(step.kind, c.kind) << c.name;
    EXPECT_TRUE(rig.doc.IsModified()) << c.name;
    const std::string recordAfter = rig.doc.MenuRecord(1);
    const std::string shownAfter = EncodeMenuRecord(rig.plan.menu);
    ASSERT_NE(shownAfter, shown) << c.name;

    rig.form.UndoMenuStep(step);
    EXPECT_EQ(rig.doc.MenuRecord(1), record) << c.name;
    EXPECT_EQ(EncodeMenuRecord(rig.plan.menu), shown) << c.name;
    EXPECT_EQ(rig.plan.selections, selections) << c.name;
    EXPECT_FALSE(rig.plan.menuEdited) << c.name;
    EXPECT_FALSE(rig.doc.IsModified()) << c.name;
    EXPECT_EQ(rig.controls.GetText(ctl::kGrams[1]), gramsText) << c.name;

    rig.form.RedoMenuStep(step);
    EXPECT_EQ(rig.doc.MenuRecord(1), recordAfter) << c.name;
    EXPECT_EQ(EncodeMenuRecord(rig.plan.menu), shownAfter) << c.name;
    EXPECT_TRUE(rig.doc.IsModified()) << c.name;
    EXPECT_EQ(rig.doc.MenuRecord(2), record) << c.name;  // no other menu is touched
  }
}

TEST(MenuUndo, WhatChangesNothingIsNoStep) {
  UndoRig rig;
  rig.form.GramsLeft(2);  // left as shown
  rig.controls.SetText(ctl::kGrams[4], "30");
  rig.form.GramsLeft(5);  // an empty row takes no grams
  rig.controls.SetText(ctl::kGrams[1], "abc");
  rig.form.GramsLeft(2);  // refused
  rig.form.NextMenuCommand();
  rig.form.ClearMenuCommand();
  rig.form.RecalculateBalanceCommand();  // nothing to balance on an empty menu
  ASSERT_EQ(rig.steps.size(), 1u);
  EXPECT_EQ(rig.steps[0].kind, MenuStepKind::ClearMenu);
  EXPECT_EQ(rig.steps[0].before.menuNumber, 2);
}

// The cleared menu is stored when the user moves on; undone from another menu, it comes back
// byte for byte, shown again, and the document is as unmodified as before the clear.
TEST(MenuUndo, ClearedMenuComesBackFromAnotherMenu) {
  UndoRig rig;
  const std::string record = rig.doc.MenuRecord(1);
  rig.form.ClearMenuCommand();
  const std::string cleared = EncodeMenuRecord(rig.plan.menu);
  rig.form.NextMenuCommand();
  EXPECT_EQ(rig.doc.MenuRecord(1), cleared);
  EXPECT_NE(cleared, record);
  ASSERT_EQ(rig.steps.size(), 1u);
  EXPECT_STREQ(MenuStepName(rig.steps[0].kind), "Clear Menu");

  rig.form.UndoMenuStep(rig.steps[0]);
  EXPECT_EQ(rig.doc.MenuRecord(1), record);
  EXPECT_EQ(rig.plan.menu.number, 1);
  EXPECT_EQ(rig.controls.GetText(ctl::kMenuNumber), "1");
  EXPECT_EQ(rig.controls.GetText(ctl::kMenuName), "Breakfast");
  EXPECT_FALSE(rig.doc.IsModified());
}

// The flag goes back as it was only when nothing but the steps changed the document: after a
// save, or an edit of another field, the document differs from its file and stays modified.
TEST(MenuUndo, ModifiedFlagStaysSetWhenTheDocumentChangedBesideTheSteps) {
  const std::vector<std::pair<const char*, std::function<void(UndoRig&)>>> besides{
      {"saved", [](UndoRig& r) { r.doc.SetModifiedFlag(false); }},
      {"name edited",
       [](UndoRig& r) {
         r.doc.particulars.name = "Lily";
         r.doc.SetModifiedFlag();
       }},
      {"other menu stored", [](UndoRig& r) { r.doc.MenuRecord(3) = r.doc.MenuRecord(1); }},
      {"medicines edited", [](UndoRig& r) { r.doc.extension.Set("medicines", "Keppra\t0.3"); }},
  };
  for (const auto& [name, change] : besides) {
    UndoRig rig;
    rig.form.ResetMenuCommand();
    ASSERT_EQ(rig.steps.size(), 1u) << name;
    change(rig);
    rig.form.UndoMenuStep(rig.steps[0]);
    EXPECT_TRUE(rig.doc.IsModified()) << name;
    rig.doc.SetModifiedFlag(false);
    rig.form.RedoMenuStep(rig.steps[0]);
    EXPECT_TRUE(rig.doc.IsModified()) << name;
  }
}

// Undoing two steps in turn walks back through both, the flag of the first step included.
TEST(MenuUndo, StepsUndoneInTurnEndWhereTheFirstBegan) {
  UndoRig rig;
  const std::string record = rig.doc.MenuRecord(1);
  rig.controls.SetText(ctl::kGrams[0], "80");
  rig.form.GramsLeft(1);
  rig.form.RecalculateBalanceCommand();
  ASSERT_EQ(rig.steps.size(), 2u);
  rig.form.UndoMenuStep(rig.steps[1]);
  EXPECT_EQ(rig.plan.menu.rows[0].grams, 80);
  EXPECT_TRUE(rig.plan.menuEdited);
  EXPECT_TRUE(rig.doc.IsModified());
  rig.form.UndoMenuStep(rig.steps[0]);
  EXPECT_EQ(rig.plan.menu.rows[0].grams, 100);
  EXPECT_EQ(rig.doc.MenuRecord(1), record);
  EXPECT_FALSE(rig.doc.IsModified());
}

TEST(MenuUndo, KeysTypedIntoOneMenusNameMakeOneStep) {
  UndoRig rig;
  for (const char* text : {"L", "Lu", "Lunch"}) {
    rig.controls.SetText(ctl::kMenuName, text);
    rig.form.MenuNameChanged();
  }
  ASSERT_EQ(rig.steps.size(), 3u);
  MenuStep name = rig.steps[0];
  EXPECT_TRUE(MergeMenuStep(name, rig.steps[1]));
  EXPECT_TRUE(MergeMenuStep(name, rig.steps[2]));
  EXPECT_EQ(name.before.working.menu.name, "Breakfast");
  EXPECT_EQ(name.after.working.menu.name, "Lunch");
  rig.form.UndoMenuStep(name);
  EXPECT_EQ(rig.controls.GetText(ctl::kMenuName), "Breakfast");
  EXPECT_EQ(rig.doc.MenuRecord(1), rig.doc.MenuRecord(2));

  // Another kind of step, or the name of another menu, is a step of its own.
  rig.form.ClearMenuCommand();
  EXPECT_FALSE(MergeMenuStep(name, rig.steps.back()));
  rig.form.NextMenuCommand();
  rig.controls.SetText(ctl::kMenuName, "Dinner");
  rig.form.MenuNameChanged();
  EXPECT_FALSE(MergeMenuStep(name, rig.steps.back()));
}

}  // namespace
}  // namespace dietorix::test
