// Food Selections around its dialog: what the command hands the dialog, and what it does with
// what the dialog gives back.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "food/food_selection_dlg.h"
#include "form/form_fixture.h"
#include "menu/menu_arithmetic.h"
#include "platform/scratch_folder.h"
#include "platform/watchdog.h"

namespace dietorix::testing {
namespace {

const std::string kFoods =
    "[Dairy]\n0=2\n1=Butter,10,0.1,8.1,0.1,72\n2=Heavy cream,100,2.1,36.0,2.9,340\n"
    "[Fruit]\n0=1\n1=Apple,100,0.3,0.2,13.8,52\n";

class FoodSelectionsTest : public FormTest {
 protected:
  FoodSelectionsTest() {
    WriteBytes(dir_ / "sr.dat", kFoods);
    form_.Services().foodDatabasePath = dir_ / "sr.dat";
    form_.InitializeForm();
    form_.plan.allowance = {6.08, 39.23, 3.72, 392.31};
    form_.plan.prescription.ratio = 4;
    form_.Services().runFoodSelection = [this](FoodSelectionPresenter& dialog) {
      ++opened_;
      loadedNames_.clear();
      dialog.Initialize();
      loadedNames_ = dialog.Selected();
      if (user_) user_(dialog);
    };
  }

  static void Add(FoodSelectionPresenter& d, const char* category, const char* food) {
    d.ShowCategory(category);
    d.SetChoice(food);
    d.ShowLabel();
    d.AddSelection();
  }

  ScratchFolder dir_;
  std::function<void(FoodSelectionPresenter&)> user_;
  int opened_ = 0;
  std::vector<std::string> loadedNames_;
};

TEST_F(FoodSelectionsTest, DoneFillsTheRowsInListOrderBalancesAndStoresTheMenu) {
  user_ = [](FoodSelectionPresenter& d) {
    Add(d, "Dairy", "Butter");
    Add(d, "Fruit", "Apple");
    EXPECT_TRUE(d.Accept());
  };
  form_.FoodSelectionsCommand();
  const Menu& menu = form_.plan.menu;
  EXPECT_EQ(menu.rows[0].label.name, "Apple");
  EXPECT_EQ(menu.rows[1].label.name, "Butter");
  EXPECT_TRUE(menu.rows[2].empty());
  EXPECT_EQ(doc_.MenuRecord(1), EncodeMenuRecord(menu));  // balanced, then stored
  EXPECT_NE(menu.rows[0].grams, 100);                     // no longer one serving
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_EQ(form_.plan.selections[0].name, "Apple");     // what the next run starts from
  EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "Apple");  // and shown

  // The next run opens on the menu's foods, and Done without a change leaves all as it was.
  const std::string record = doc_.MenuRecord(1);
  doc_.SetModifiedFlag(false);
  user_ = [](FoodSelectionPresenter& d) { EXPECT_TRUE(d.Accept()); };
  form_.FoodSelectionsCommand();
  EXPECT_EQ(loadedNames_, (std::vector<std::string>{"Apple", "Butter"}));
  EXPECT_EQ(doc_.MenuRecord(1), record);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(FoodSelectionsTest, OneFoodIsShownAtOneServingAndStoredByTheNextSave) {
  user_ = [](FoodSelectionPresenter& d) {
    Add(d, "Fruit", "Apple");
    EXPECT_TRUE(d.Accept());
  };
  form_.FoodSelectionsCommand();
  EXPECT_EQ(form_.plan.menu.rows[0].grams, 100);
  EXPECT_EQ(doc_.MenuRecord(1), "");
  EXPECT_TRUE(doc_.IsModified());
  form_.StoreCurrentMenuBeforeSave();
  EXPECT_EQ(doc_.MenuRecord(1), EncodeMenuRecord(form_.plan.menu));
}

TEST_F(FoodSelectionsTest, CancelLeavesTheMenuAndTheSelectionsAsTheyWere) {
  user_ = [](FoodSelectionPresenter& d) {
    Add(d, "Fruit", "Apple");
    d.ClearSelections();
    Add(d, "Dairy", "Butter");
    EXPECT_TRUE(d.Cancel());
  };
  form_.plan.selections[3] = {"Egg", 50, 6.3, 5, 0.4, 72};
  const FoodSelections selections = form_.plan.selections;
  form_.FoodSelectionsCommand();
  EXPECT_TRUE(form_.plan.menu.rows[0].empty());
  EXPECT_EQ(form_.plan.selections, selections);
  EXPECT_FALSE(doc_.IsModified());
}

// Two windows of one document on different menus: each window's dialog starts from the foods of
// the menu it shows, and Done puts them back on that menu. A window on menu 1 (Egg) beside one on
// menu 2 (Butter) once offered Butter and, after any change, lost the egg.
TEST_F(FoodSelectionsTest, EachWindowsDialogStartsFromTheMenuItShows) {
  Menu egg, butter;
  SetRowFromFood(egg.rows[0], {"Egg", 50, 6.3, 5, 0.4, 72});
  SetRowFromFood(butter.rows[0], {"Butter", 10, 0.1, 8.1, 0.1, 72});
  doc_.MenuRecord(1) = EncodeMenuRecord(egg);
  doc_.MenuRecord(2) = EncodeMenuRecord(butter);
  form_.ChangeToMenu(1);
  FormRig other(doc_);
  other.form.InitializeForm();
  other.form.ChangeToMenu(2);

  user_ = [](FoodSelectionPresenter& d) {
    Add(d, "Fruit", "Apple");
    EXPECT_TRUE(d.Accept());
  };
  form_.FoodSelectionsCommand();
  EXPECT_EQ(loadedNames_, (std::vector<std::string>{"Egg"}));
  const Menu& menu = form_.plan.menu;
  EXPECT_EQ(menu.rows[0].label.name, "Apple");
  EXPECT_EQ(menu.rows[1].label.name, "Egg");
  EXPECT_EQ(menu.rows[1].label.protein, 6.3);
  EXPECT_EQ(doc_.MenuRecord(1), EncodeMenuRecord(menu));
  EXPECT_EQ(doc_.MenuRecord(2), EncodeMenuRecord(butter));
  EXPECT_EQ(other.form.plan.menu.rows[0].label.name, "Butter");
  EXPECT_EQ(other.form.plan.selections[0].name, "Butter");
}

TEST_F(FoodSelectionsTest, WithoutAMealAllowanceTheDialogDoesNotOpen) {
  for (double* figure : {&form_.plan.allowance.protein, &form_.plan.allowance.fat,
                         &form_.plan.allowance.carbohydrate, &form_.plan.allowance.calories}) {
    const double kept = *figure;
    *figure = 0;
    form_.FoodSelectionsCommand();
    *figure = kept;
  }
  EXPECT_EQ(opened_, 0);
  ASSERT_EQ(prompter_.Records().size(), 4u);
  EXPECT_EQ(prompter_.Records()[3].message.caption, "No Meal Allowance!");
  EXPECT_EQ(prompter_.Records()[3].message.icon, MessageIcon::Stop);
}

// A pipe in place of sr.dat would block every read for ever. The user reads why there are no
// foods, and the dialog still opens so that the menu's own selections can be changed.
TEST_F(FoodSelectionsTest, AFoodDatabaseThatIsNotARegularFileIsReportedAndReadsEmpty) {
  Watchdog watchdog(20);
  std::filesystem::remove(dir_ / "sr.dat");
  ASSERT_EQ(::mkfifo((dir_ / "sr.dat").c_str(), 0600), 0);
  std::vector<std::string> dairy{"not read"};
  user_ = [&](FoodSelectionPresenter& d) {
    d.ShowCategory("Dairy");
    dairy.assign(d.Choices().begin(), d.Choices().end());
    EXPECT_TRUE(d.Cancel());
  };
  form_.FoodSelectionsCommand();
  EXPECT_EQ(opened_, 1);
  EXPECT_TRUE(dairy.empty());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text,
            "Could not read \"" + dir_ / "sr.dat" + "\": it is a named pipe.");
  EXPECT_EQ(prompter_.Records()[0].message.caption, kApplicationCaption);
}

}  // namespace
}  // namespace dietorix::testing
