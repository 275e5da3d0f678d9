// The commands that end in a balancing (Recalculate Balance, Reset Menu, Food Selections) on the
// planner, and the form's wrapping of them: the wait cursor around the balancing, the refresh.

#include <gtest/gtest.h>

#include <vector>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "food/food_selection_dlg.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "menu/menu_rig.h"
#include "model/four_to_one.h"
#include "model/planner.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {
namespace {

const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};
const Food kStrawberries{"Strawberries", 100, 0.7, 0.3, 7.7, 32};

struct PlanRig {
  ChildDocument doc;
  Planner plan{doc};
  FoodSelections foods{};  // as the Food Selection dialog ends with them
};

// A form on in-memory controls, profile and prompter that records the wait cursor.
struct FormRig {
  ChildDocument doc;
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  std::vector<bool> waitCursor;  // every call, in order
  InputForm form{doc, Services()};
  Planner& plan = form.plan;

  FormServices Services() {
    FormServices services{prompter, controls, profile};
    services.now = [] { return std::time_t{0}; };
    services.waitCursor = [this](bool on) { waitCursor.push_back(on); };
    return services;
  }
};

// The current menu stands in the document as the planner holds it.
bool Stored(const Planner& p) {
  return p.document.MenuRecord(p.menu.number) == EncodeMenuRecord(p.menu) && !p.menuEdited;
}

TEST(CheckMealAllowance, EveryPartMustBePositive) {
  for (int missing = 0; missing < 4; ++missing) {
    FormRig rig;
    SetAllowance(rig.plan.allowance, missing == 0 ? 0 : 5, missing == 1 ? -1 : 40,
                 missing == 2 ? 0 : 5, missing == 3 ? 0 : 450);
    EXPECT_FALSE(HasMealAllowance(rig.plan)) << missing;
    EXPECT_FALSE(rig.form.CheckMealAllowance()) << missing;
    ASSERT_EQ(rig.prompter.Records().size(), 1u) << missing;
    const Message& m = rig.prompter.Records()[0].message;
    EXPECT_EQ(m.text, "Please enter the child's information, ratio, and meals...");
    EXPECT_EQ(m.caption, "No Meal Allowance!");
    EXPECT_EQ(m.icon, MessageIcon::Stop);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
  }
  FormRig rig;
  SetAllowance(rig.plan.allowance, 5, 40, 5, 450);
  EXPECT_TRUE(HasMealAllowance(rig.plan));
  EXPECT_TRUE(rig.form.CheckMealAllowance());
  EXPECT_TRUE(rig.prompter.Records().empty());
}

// A label as the dialog's edits hold it: serving, name, protein, fat, carbohydrate, calories.
void Select(FoodSelections& foods, int slot, const std::array<std::string, 6>& label) {
  foods[slot - 1] = LabelOf({label[1], label[0], label[2], label[3], label[4], label[5]});
}

// Done without a change gives the command nothing to apply.
TEST(ApplyFoodSelections, UnchangedSelectionsLeaveMenuAndDocumentAlone) {
  FormRig rig;
  PrescribeFourToOne(rig.plan);
  SetRow(rig.plan.menu, 1, kCream, 100);
  rig.plan.selections[0] = {"Butter", 100, 0.1, 81, 0, 717};
  rig.form.Services().runFoodSelection = [](FoodSelectionPresenter& dialog) {
    dialog.Initialize();
    EXPECT_TRUE(dialog.Accept());
  };
  const auto before = MenuNumbers(rig.plan.menu);
  rig.form.FoodSelectionsCommand();
  EXPECT_EQ(MenuNumbers(rig.plan.menu), before);
  EXPECT_EQ(rig.plan.menu.rows[0].label.name, "Heavy cream");
  EXPECT_EQ(rig.plan.selections[0].name, "Butter");
  EXPECT_FALSE(rig.doc.IsModified());
  EXPECT_TRUE(rig.waitCursor.empty());
}

TEST(ApplyFoodSelections, TwoOrMoreFoodsAreScaledBalancedAndStored) {
  PlanRig rig;
  Planner& p = rig.plan;
  PrescribeFourToOne(p);
  p.menu.name = "Breakfast";
  SetRow(p.menu, 5, kEgg, 10);  // replaced by the free slot 5
  Select(rig.foods, 1, {"50", "Egg", "6.3", "5.0", "0.4", "72"});
  Select(rig.foods, 2, {"100", "Heavy cream 36%", "2.1", "36.1", "2.8", "340"});
  Select(rig.foods, 3, {"100", "Strawberries", "0.7", "0.3", "7.7", "32"});

  EXPECT_TRUE(ApplyFoodSelections(p, rig.foods));

  EXPECT_TRUE(rig.doc.IsModified());
  EXPECT_EQ(p.selections, rig.foods);  // what the window's next dialog starts from
  EXPECT_EQ(p.menu.rows[1].label.name, "Heavy cream 36%");
  EXPECT_EQ(p.menu.rows[4].label.name, "");
  EXPECT_EQ(p.menu.rows[4].grams, 0);
  EXPECT_EQ(p.menu.name, "Breakfast");
  EXPECT_LT(p.balancePasses, 100);
  EXPECT_TRUE(Stored(p));
  EXPECT_LE(p.menu.totalCalories, 450);
  EXPECT_GT(p.menu.totalCalories, 420);
  EXPECT_TRUE(AllFinite(p.menu));

  // Scaled once from one serving of each food, then balanced once, with three scalings in each
  // pass that ran.
  MenuRig model;
  for (int r = 0; r < kRows; ++r) SetRowFromFood(model.menu.rows[r], rig.foods[r]);
  UpdateMenuTotals(model.menu);
  model.allowance = p.allowance;
  model.ratio = p.prescription.ratio;
  int scalings = 0;
  BalanceSteps counting = BalanceSteps::Standard();
  counting.scale = [&scalings](Menu& m, const MealAllowance& a) {
    ++scalings;
    ScaleMenuToCalories(m, a);
  };
  model.ScaleAndBalance(counting);
  EXPECT_EQ(MenuNumbers(p.menu), MenuNumbers(model.menu));
  EXPECT_EQ(p.balancePasses, model.passes);
  EXPECT_EQ(scalings, 3 * (100 - p.balancePasses));
}

TEST(ApplyFoodSelections, ScalingStartsFromTheCaloriesOfTheNewRows) {
  PlanRig rig;
  Planner& p = rig.plan;
  SetAllowance(p.allowance, 5, 40, 5, 206);  // half of the 412 kcal of one serving each
  p.prescription.ratio = 3.54;               // the menu's ratio once halved: no pass follows
  p.menu.totalCalories = 900;                // the menu shown before the dialog
  Select(rig.foods, 1, {"50", "Egg", "6.3", "5.0", "0.4", "72"});
  Select(rig.foods, 2, {"100", "Heavy cream", "2.1", "36.1", "2.8", "340"});

  ApplyFoodSelections(p, rig.foods);

  EXPECT_EQ(GramsOf(p.menu), (RowValues{25, 50, 0, 0, 0, 0}));
  EXPECT_EQ(p.balancePasses, 100);
  EXPECT_TRUE(Stored(p));
}

TEST(ApplyFoodSelections, FewerThanTwoFoodsShowTotalsOnly) {
  struct Case {
    bool oneFood;
    const char* name;
  };
  for (Case c : {Case{true, "Breakfast"}, Case{false, ""}}) {
    PlanRig rig;
    Planner& p = rig.plan;
    PrescribeFourToOne(p);
    p.menu.name = "Breakfast";
    SetRow(p.menu, 1, kCream, 100);
    SetRow(p.menu, 2, kEgg, 50);
    if (c.oneFood) Select(rig.foods, 1, {"100", "Strawberries", "0.7", "0.3", "7.7", "32"});

    EXPECT_FALSE(ApplyFoodSelections(p, rig.foods));

    EXPECT_TRUE(rig.doc.IsModified());
    EXPECT_EQ(p.menu.name, c.name);
    // Neither scaled nor balanced nor stored: the pass count is untouched, the edit waits for
    // the next save.
    EXPECT_EQ(p.balancePasses, 0);
    EXPECT_TRUE(rig.doc.MenuRecord(1).empty());
    EXPECT_TRUE(p.menuEdited);
    EXPECT_EQ(p.menu.rows[0].grams, c.oneFood ? 100 : 0);
    EXPECT_EQ(p.menu.rows[1].grams, 0);
    EXPECT_DOUBLE_EQ(p.menu.totalCarbohydrate, c.oneFood ? 7.7 : 0);
    EXPECT_DOUBLE_EQ(p.menu.actualRatio, c.oneFood ? 0.03 : 0);
  }
}

TEST(ResetMenu, StartsAgainFromOneServingOfEachFood) {
  PlanRig reset, fresh;
  for (PlanRig* rig : {&reset, &fresh}) {
    PrescribeFourToOne(rig->plan);
    SetRow(rig->plan.menu, 1, kCream, 100);
    SetRow(rig->plan.menu, 2, kEgg, 50);
    SetRow(rig->plan.menu, 3, kStrawberries, 100);
    UpdateMenuTotals(rig->plan.menu);
  }
  Menu& m = reset.plan.menu;
  // One menu was balanced and edited since; Reset must bring it where the fresh one goes.
  EXPECT_TRUE(RecalculateBalance(reset.plan));
  EXPECT_TRUE(Stored(reset.plan));
  EditGrams(m, 1, 7);
  // An emptied row that still holds its old label.
  m.rows[3].label.servingGrams = 100;
  m.rows[3].label.calories = 500;
  m.rows[3].label.fat = 50;

  EXPECT_TRUE(ResetMenu(reset.plan));
  RecalculateBalance(fresh.plan);

  const Menu& f = fresh.plan.menu;
  EXPECT_EQ(GramsOf(m), GramsOf(f));
  for (Nutrient n : kNutrients) EXPECT_EQ(ValuesOf(m, n), ValuesOf(f, n));
  EXPECT_EQ(reset.plan.balancePasses, fresh.plan.balancePasses);
  EXPECT_EQ(m.totalFat, f.totalFat);
  EXPECT_EQ(m.totalCalories, f.totalCalories);
  EXPECT_EQ(m.rows[3].fat, 0);
  EXPECT_TRUE(Stored(reset.plan));
}

// Balancing stores the menu; a stored menu that changed is an edit to be offered for saving, an
// unchanged one is not.
TEST(MenuCommands, BalancingCountsAsAnEditWhenItChangesTheStoredMenu) {
  PlanRig rig;
  PrescribeFourToOne(rig.plan);
  SetRow(rig.plan.menu, 1, kCream, 100);
  SetRow(rig.plan.menu, 2, kEgg, 50);
  UpdateMenuTotals(rig.plan.menu);
  RecalculateBalance(rig.plan);
  EXPECT_TRUE(rig.doc.IsModified());

  rig.doc.SetModifiedFlag(false);  // saved
  RecalculateBalance(rig.plan);    // balanced already: the same menu is stored again
  EXPECT_FALSE(rig.doc.IsModified());
  ResetMenu(rig.plan);  // back to one serving each, and balanced to the same menu
  EXPECT_FALSE(rig.doc.IsModified());

  rig.doc.MenuRecord(1) = "an older record";
  ResetMenu(rig.plan);
  EXPECT_TRUE(rig.doc.IsModified());
}

// The form's Recalculate Balance and Reset Menu: the planner's scaling and balancing with the
// wait cursor around it, the menu stored and shown, whether passes ran or not.
TEST(MenuCommands, BalancingStoresAndShowsTheMenuWithTheWaitCursorAround) {
  struct Case {
    const char* what;
    void (*setup)(Planner&);
    std::int16_t passes;
  };
  const Case cases[] = {
      {"brought within tolerance by the scaling",
       [](Planner& p) {
         SetRow(p.menu, 1, kCream, 100);
         SetRow(p.menu, 2, kEgg, 50);
         p.allowance.calories = 206;   // half the menu's 412 kcal
         p.prescription.ratio = 3.54;  // the halved menu's ratio
       },
       100},
      {"no prescribed ratio",
       [](Planner& p) {
         SetRow(p.menu, 1, kCream, 100);
         SetRow(p.menu, 2, kEgg, 50);
         p.allowance.calories = 206;
       },
       100},
      {"only fats: the budget runs out",
       [](Planner& p) {
         SetRow(p.menu, 1, {"Olive oil", 10, 0, 10, 0, 88}, 10);
         SetRow(p.menu, 2, {"Coconut oil", 10, 0, 10, 0, 86}, 10);
         SetAllowance(p.allowance, 4.0, 36.0, 5.0, 360);
         p.prescription.ratio = 4.0;
       },
       0},
  };
  for (const Case& c : cases) {
    for (bool reset : {false, true}) {
      FormRig rig;
      c.setup(rig.plan);
      UpdateMenuTotals(rig.plan.menu);
      MenuRig model;  // the same menu, scaled once and balanced on the model
      model.menu = rig.plan.menu;
      if (reset) ResetMenuRows(model.menu);
      model.allowance = rig.plan.allowance;
      model.ratio = rig.plan.prescription.ratio;
      model.ScaleAndBalance();

      reset ? rig.form.ResetMenuCommand() : rig.form.RecalculateBalanceCommand();

      const std::string where = std::string(c.what) + (reset ? ", reset" : ", recalculate");
      EXPECT_EQ(rig.plan.balancePasses, c.passes) << where;
      EXPECT_EQ(MenuNumbers(rig.plan.menu), MenuNumbers(model.menu)) << where;
      EXPECT_TRUE(Stored(rig.plan)) << where;
      EXPECT_EQ(rig.waitCursor, (std::vector<bool>{true, false})) << where;
      for (int r = 0; r < 2; ++r)
        EXPECT_EQ(rig.controls.GetText(ctl::kGrams[r]), rig.form.FieldText(ctl::kGrams[r]))
            << where;
    }
  }
  // The halved menu.
  FormRig rig;
  cases[0].setup(rig.plan);
  UpdateMenuTotals(rig.plan.menu);
  rig.form.RecalculateBalanceCommand();
  EXPECT_EQ(GramsOf(rig.plan.menu), (RowValues{50, 25, 0, 0, 0, 0}));
  EXPECT_EQ(rig.controls.GetText(ctl::kGrams[1]), "25");
}

TEST(MenuCommands, SingleFoodIsNeitherResetNorBalanced) {
  FormRig rig;
  PrescribeFourToOne(rig.plan);
  SetRow(rig.plan.menu, 1, kCream, 100);
  SetRow(rig.plan.menu, 3, kEgg, 50);  // row 2 empty: the menu counts as fewer than two foods
  UpdateMenuTotals(rig.plan.menu);
  const auto before = MenuNumbers(rig.plan.menu);
  rig.form.RecalculateBalanceCommand();
  rig.form.ResetMenuCommand();
  EXPECT_FALSE(RecalculateBalance(rig.plan));
  EXPECT_FALSE(ResetMenu(rig.plan));
  EXPECT_EQ(MenuNumbers(rig.plan.menu), before);
  EXPECT_TRUE(rig.doc.MenuRecord(1).empty());
  EXPECT_FALSE(rig.doc.IsModified());
  EXPECT_TRUE(rig.waitCursor.empty());
}

}  // namespace
}  // namespace dietorix::test
