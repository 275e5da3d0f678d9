// Food Selections leaves a menu that meets the prescription: with the profile's check box on
// (the default) a menu that Recalculate Balance leaves outside 2 % is balanced exactly; off, the
// menu is Recalculate Balance's. The form's note and the status bar say which it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_rig.h"
#include "menu/prescription_check.h"
#include "model/four_to_one.h"
#include "model/menu_verdict.h"
#include "model/planner.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"
#include "settings/profile_store.h"

namespace dietorix::test {
namespace {

// Three foods a dietitian picks for a 4:1 breakfast.
FoodSelections Breakfast() {
  FoodSelections foods{};
  foods[0] = {"Egg", 50, 6.3, 5.0, 0.4, 72};
  foods[1] = {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340};
  foods[2] = {"Strawberries", 100, 0.7, 0.3, 7.7, 32};
  return foods;
}

bool Meets(const Planner& p) {
  return DeviationFromPrescription(p.menu, p.allowance, p.prescription.ratio).Within();
}

TEST(ExactAfterChoosing, OnTheMenuMeetsThePrescriptionOffItIsRecalculateBalancesAlone) {
  ChildDocument offDoc, onDoc;
  Planner off(offDoc), on(onDoc);
  PrescribeFourToOne(off);
  PrescribeFourToOne(on);
  on.exactAfterChoosing = true;

  ASSERT_TRUE(ApplyFoodSelections(off, Breakfast()));
  ASSERT_TRUE(ApplyFoodSelections(on, Breakfast()));

  // Recalculate Balance alone misses these foods' calories: the case the check box is for.
  EXPECT_FALSE(Meets(off)) << DeviationNote(DeviationFromPrescription(off.menu, off.allowance, 4));
  EXPECT_TRUE(Meets(on)) << DeviationNote(DeviationFromPrescription(on.menu, on.allowance, 4));
  EXPECT_TRUE(MeetsPrescription(on.menu, on.allowance, 4));
  // The exact grams are what the document holds, and the pass count is the balancing's.
  EXPECT_EQ(onDoc.MenuRecord(1), EncodeMenuRecord(on.menu));
  EXPECT_FALSE(on.menuEdited);
  EXPECT_EQ(on.balancePasses, off.balancePasses);
  EXPECT_NE(GramsOf(on.menu), GramsOf(off.menu));
}

TEST(ExactAfterChoosing, AMenuRecalculateBalanceAlreadyMeetsIsLeftAsItIs) {
  // The same foods for a 3.5:1 meal of 300 kcal, which Recalculate Balance meets: the menu stays
  // exactly as it left it.
  ChildDocument offDoc, onDoc;
  Planner off(offDoc), on(onDoc);
  for (Planner* p : {&off, &on}) {
    p->prescription.ratio = 3.5;
    SetAllowance(p->allowance, 5, 30, 3.6, 300);
  }
  on.exactAfterChoosing = true;
  ApplyFoodSelections(off, Breakfast());
  ApplyFoodSelections(on, Breakfast());
  ASSERT_TRUE(Meets(off));
  EXPECT_EQ(EncodeMenuRecord(on.menu), EncodeMenuRecord(off.menu));
}

TEST(ExactAfterChoosing, FoodsThatCannotMeetItKeepRecalculateBalancesMenu) {
  ChildDocument offDoc, onDoc;
  Planner off(offDoc), on(onDoc);
  FoodSelections lean{};
  lean[0] = {"Chicken breast", 100, 31.0, 3.6, 0.0, 165};
  lean[1] = {"Strawberries", 100, 0.7, 0.3, 7.7, 32};
  for (Planner* p : {&off, &on}) PrescribeFourToOne(*p);
  on.exactAfterChoosing = true;
  ApplyFoodSelections(off, lean);
  ApplyFoodSelections(on, lean);
  EXPECT_EQ(EncodeMenuRecord(on.menu), EncodeMenuRecord(off.menu));
  EXPECT_EQ(BalanceOutcomeText(on),
            "Menu 1 cannot meet 4:1: even the fattiest food is too lean; add a fat source.");
}

TEST(ExactAfterChoosing, TheProfilesCheckBoxIsOnUnlessItSaysZero) {
  MemoryProfile profile;
  EXPECT_TRUE(ReadExactAfterFoods(profile));
  profile.WriteProfileString("Settings", "ExactAfterFoods", "0");
  EXPECT_FALSE(ReadExactAfterFoods(profile));
  ChildDocument doc;
  Planner p(doc);
  InitializeFromDocument(p, profile);
  EXPECT_FALSE(p.exactAfterChoosing);
  profile.WriteProfileString("Settings", "ExactAfterFoods", "1");
  ChildDocument other;
  Planner q(other);
  InitializeFromDocument(q, profile);
  EXPECT_TRUE(q.exactAfterChoosing);
}

// The form on in-memory controls: its note beside the ratio and its status bar.
struct FormRig {
  ChildDocument doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  std::vector<std::string> status;
  InputForm form{doc, Services()};

  FormServices Services() {
    FormServices services{prompter, controls, profile};
    services.now = [] { return std::time_t{0}; };
    services.statusText = [this](const std::string& text) { status.push_back(text); };
    return services;
  }
};

TEST(ExactAfterChoosing, TheFormShowsTheVerdictAndTheStatusBarSaysIt) {
  for (bool exact : {true, false}) {
    FormRig rig;
    Planner& p = rig.form.plan;
    PrescribeFourToOne(p);
    p.exactAfterChoosing = exact;
    rig.form.ApplyFoodSelections(Breakfast());

    const MenuVerdict verdict = CurrentMenuVerdict(p);
    EXPECT_EQ(verdict.within, exact);
    EXPECT_EQ(rig.controls.GetText(ctl::kMenuVerdict), verdict.note);
    EXPECT_EQ(rig.controls.GetCheck(ctl::kMenuVerdict), exact);
    EXPECT_EQ(verdict.note.rfind(exact ? "Within 2 %: ratio " : "Outside 2 %: ratio ", 0), 0u)
        << verdict.note;
    ASSERT_EQ(rig.status.size(), 1u);
    EXPECT_EQ(rig.status[0],
              exact ? "Menu 1 meets 4:1 and 450 calories within 2 %." : BalanceOutcomeText(p));
    if (!exact) {
      EXPECT_NE(rig.status[0].find("Balance Exactly (Ctrl+Shift+R) can meet it."),
                std::string::npos)
          << rig.status[0];
    }

    // A grams edit moves the note with the figures.
    rig.controls.SetText(ctl::kGrams[0], "200");
    rig.form.GramsLeft(1);
    EXPECT_FALSE(rig.controls.GetCheck(ctl::kMenuVerdict));
    EXPECT_EQ(rig.controls.GetText(ctl::kMenuVerdict).rfind("Outside 2 %", 0), 0u);
  }
}

TEST(ExactAfterChoosing, BalanceExactlyAndRecalculateBalanceReportInTheStatusBar) {
  FormRig rig;
  Planner& p = rig.form.plan;
  PrescribeFourToOne(p);
  const FoodSelections foods = Breakfast();
  for (int r = 0; r < 3; ++r) SetRowFromFood(p.menu.rows[r], foods[r]);
  UpdateMenuTotals(p.menu);
  rig.form.RecalculateBalanceCommand();
  rig.form.BalanceExactlyCommand();
  rig.form.ResetMenuCommand();
  ASSERT_EQ(rig.status.size(), 3u);
  EXPECT_EQ(rig.status[1], "Menu 1 meets 4:1 and 450 calories within 2 %.");
  // Reset Menu balances as Recalculate Balance does: the same outcome.
  EXPECT_EQ(rig.status[2], rig.status[0]);
  EXPECT_EQ(rig.status[0].rfind("Menu 1: ", 0), 0u) << rig.status[0];
}

}  // namespace
}  // namespace dietorix::test
