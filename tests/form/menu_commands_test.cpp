#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "document/menu_record.h"
#include "form_fixture.h"

namespace dietorix::testing {
namespace {

const std::string kEmptyRow = "0.^0.^^0^0.^0.^0.^0.^";
// A selection no record gives: it shows whether one was read since.
const FoodLabel kUntouched{"x", 7, 7, 7, 7, 7};

std::string RecordNamed(const std::string& name) {
  std::string record = "50.^100.^Egg^0^12.5^10.^1.^140.^";
  for (int r = 2; r <= kRows; ++r) record += kEmptyRow;
  return record + name + "^";
}

// The same menu after Clear Menu: rows emptied, row 1's label values kept.
std::string ClearedRecord(const std::string& name) {
  std::string record = "0.^100.^^0^12.5^10.^1.^140.^";
  for (int r = 2; r <= kRows; ++r) record += kEmptyRow;
  return record + name + "^";
}

class MenuCommandsTest : public FormTest {
 protected:
  // Row 1 holds 50 g of Egg, labelled 100 g with 12.5 protein, 10 fat, 1 carbohydrate, 140 kcal.
  void FillRowOne(const std::string& menuName) {
    Menu& menu = form_.plan.menu;
    menu.name = menuName;
    MenuRow& row = menu.rows[0];
    row.label = FoodLabel{"Egg", 100, 12.5, 10, 1, 140};
    row.grams = 50;
    row.protein = 6.25;
    row.fat = 5;
    row.carbohydrate = 0.5;
    row.calories = 70;
    menu.totalProtein = 6.25;
    menu.totalFat = 5;
    menu.totalCarbohydrate = 0.5;
    menu.totalCalories = 70;
    menu.actualRatio = 0.74;
    form_.plan.selections[0] = kUntouched;
  }
  void ExpectMenuEmpty() {
    const Menu& menu = form_.plan.menu;
    EXPECT_EQ(menu.name, "");
    for (int r = 0; r < kRows; ++r) {
      EXPECT_EQ(menu.rows[r].label.name, "") << "row " << r + 1;
      EXPECT_EQ(menu.rows[r].grams, 0) << "row " << r + 1;
      EXPECT_EQ(menu.rows[r].protein, 0) << "row " << r + 1;
      EXPECT_EQ(menu.rows[r].calories, 0) << "row " << r + 1;
    }
    EXPECT_EQ(menu.totalCalories, 0);
    EXPECT_EQ(menu.actualRatio, 0);
    ExpectSelectionsEmpty();
  }
  void ExpectSelectionsEmpty() {
    for (const FoodLabel& selection : form_.plan.selections) EXPECT_EQ(selection, FoodLabel{});
  }
  // FillRowOne's selections are still there: no record was read since.
  void ExpectSelectionsUntouched() { EXPECT_EQ(form_.plan.selections[0], kUntouched); }
  std::vector<int> StoredMenus() const {
    std::vector<int> menus;
    for (const auto& store : form_.stores) menus.push_back(store.menu);
    return menus;
  }
};

TEST_F(MenuCommandsTest, EachMoveStoresTheCurrentMenuUnderItsOwnNumberFirst) {
  struct Case {
    int from;
    void (InputForm::*command)();
    int to;
  };
  const Case cases[] = {
      {1, &InputForm::PreviousMenuCommand, 1},
      {5, &InputForm::PreviousMenuCommand, 4},
      {21, &InputForm::NextMenuCommand, 21},
      {3, &InputForm::NextMenuCommand, 4},  // moves on from an empty menu too
      {20, &InputForm::NextMenuCommand, 21},
      {7, &InputForm::FirstMenuCommand, 1},
      {1, &InputForm::FirstMenuCommand, 1},
      {21, &InputForm::LastMenuCommand, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from menu " + std::to_string(c.from) + " to " + std::to_string(c.to));
    for (int menu = 1; menu <= kMenus; ++menu) doc_.MenuRecord(menu) = "";
    // A stored menu to move to, except where Last must stop: at the first unused slot.
    const bool stored = c.from != c.to && c.command != &InputForm::LastMenuCommand;
    if (stored) doc_.MenuRecord(c.to) = RecordNamed("Stored " + std::to_string(c.to));
    form_.stores.clear();
    form_.loads.clear();
    form_.plan.menu = Menu{};
    form_.plan.menu.number = static_cast<std::int16_t>(c.from);
    form_.plan.menu.name = "Menu " + std::to_string(c.from);
    std::invoke(c.command, form_);
    EXPECT_EQ(StoredMenus(), std::vector<int>{c.from});
    EXPECT_EQ(form_.plan.menu.number, c.to);
    // The menu changed to is read once, from its stored record as it stands after the store:
    // the menu just stored when it is the same one, the target's own record otherwise.
    ASSERT_EQ(form_.loads.size(), 1u);
    EXPECT_EQ(form_.loads[0].menu, c.to);
    EXPECT_EQ(form_.loads[0].record, doc_.MenuRecord(c.to));
    const std::string name = c.from == c.to ? "Menu " + std::to_string(c.from)
                             : stored       ? "Stored " + std::to_string(c.to)
                                            : "";
    EXPECT_EQ(form_.plan.menu.name, name);
    if (!doc_.MenuRecord(c.to).empty()) {
      EXPECT_EQ(EncodeMenuRecord(form_.plan.menu), doc_.MenuRecord(c.to));
    }
    if (stored) {
      EXPECT_EQ(form_.plan.menu.rows[0].label.name, "Egg");
      EXPECT_EQ(form_.plan.menu.rows[0].grams, 50);
      EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "Egg");
      EXPECT_EQ(controls_.GetText(ctl::kMenuName), name);
    }
    EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), std::to_string(c.to));
  }
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(MenuCommandsTest, MovingShowsTheNextMenuWithNothingOfThePreviousOne) {
  FillRowOne("Breakfast");
  Show();
  form_.NextMenuCommand();
  EXPECT_EQ(form_.plan.menu.number, 2);
  ExpectMenuEmpty();
  EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "");
  EXPECT_EQ(controls_.GetText(ctl::kMenuName), "");
  // What the clearing leaves alone: the label values of the rows.
  EXPECT_EQ(form_.plan.menu.rows[0].label.servingGrams, 100);
  EXPECT_EQ(form_.plan.menu.rows[0].label.protein, 12.5);
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(MenuCommandsTest, ClearMenuEmptiesTheMenuAndCountsAsAnEdit) {
  FillRowOne("Breakfast");
  form_.plan.menu.rows[0].reserved = 7;
  Show();
  form_.ClearMenuCommand();
  ExpectMenuEmpty();
  EXPECT_EQ(form_.plan.menu.rows[0].label.servingGrams, 100);
  EXPECT_EQ(form_.plan.menu.rows[0].label.calories, 140);
  EXPECT_EQ(form_.plan.menu.rows[0].reserved, 7);
  EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "");
  EXPECT_EQ(controls_.GetText(ctl::kGrams[0]), "0");
  EXPECT_EQ(controls_.GetText(ctl::kTotalCalories), "0");
  EXPECT_TRUE(doc_.IsModified());
  EXPECT_TRUE(form_.stores.empty());  // the record changes when the menu is next stored
}

TEST_F(MenuCommandsTest, CalculateDietPlanCountsAsAnEditWhenTheAllowanceChanges) {
  MakeComplete();
  prompter_.SetFallback([](const Message&) { return MessageAnswer::Ok; });
  form_.CalculateDietPlanCommand();
  EXPECT_NE(doc_.allowance.calories, "");
  EXPECT_TRUE(doc_.IsModified());

  doc_.SetModifiedFlag(false);       // saved
  form_.CalculateDietPlanCommand();  // the same day: the same figures
  EXPECT_FALSE(doc_.IsModified());

  now_ += 400 * 86400;  // a year on, the age curve gives other calories
  form_.CalculateDietPlanCommand();
  EXPECT_TRUE(doc_.IsModified());
}

TEST_F(MenuCommandsTest, ClearThenPreviousStoresTheClearedMenuWithItsOldLabels) {
  form_.plan.menu.number = 2;
  FillRowOne("Breakfast");
  doc_.MenuRecord(2) = RecordNamed("Breakfast");
  form_.ClearMenuCommand();
  form_.PreviousMenuCommand();
  ASSERT_EQ(form_.stores.size(), 1u);
  EXPECT_EQ(form_.stores[0].menu, 2);
  EXPECT_EQ(form_.stores[0].name, "");
  EXPECT_EQ(form_.stores[0].foods[0], "");
  EXPECT_EQ(form_.stores[0].grams[0], 0);
  EXPECT_EQ(doc_.MenuRecord(2), ClearedRecord(""));
  EXPECT_EQ(form_.plan.menu.number, 1);
}

TEST_F(MenuCommandsTest, LastMenuStopsAtTheFirstUnusedSlotAfterTheCurrentMenu) {
  for (int menu = 1; menu <= 5; ++menu)
    doc_.MenuRecord(menu) = RecordNamed("Menu " + std::to_string(menu));
  form_.plan.menu.number = 2;
  form_.LastMenuCommand();
  EXPECT_EQ(form_.plan.menu.number, 6);
  ExpectMenuEmpty();
  form_.LastMenuCommand();  // menu 6 is stored on the way, so it counts as used
  EXPECT_EQ(StoredMenus(), (std::vector<int>{2, 6}));
  EXPECT_EQ(form_.plan.menu.number, 7);
  EXPECT_FALSE(doc_.MenuRecord(6).empty());

  for (int menu = 8; menu <= kMenus; ++menu)
    doc_.MenuRecord(menu) = RecordNamed("Menu " + std::to_string(menu));
  form_.LastMenuCommand();
  EXPECT_EQ(form_.plan.menu.number, 21);
}

TEST_F(MenuCommandsTest, NavigationReadsBackWhatWasStored) {
  FillRowOne("Breakfast");
  Show();
  form_.NextMenuCommand();
  form_.plan.menu.name = "Lunch";
  form_.PreviousMenuCommand();
  EXPECT_EQ(form_.plan.menu.number, 1);
  EXPECT_EQ(form_.plan.menu.name, "Breakfast");
  EXPECT_EQ(form_.plan.menu.rows[0].label.name, "Egg");
  EXPECT_EQ(form_.plan.menu.rows[0].grams, 50);
  EXPECT_EQ(form_.plan.menu.rows[0].protein, 6.25);
  EXPECT_EQ(form_.plan.menu.totalCalories, 70);
  EXPECT_EQ(controls_.GetText(ctl::kFood[0]), "Egg");
  EXPECT_EQ(doc_.MenuRecord(1), RecordNamed("Breakfast"));
  EXPECT_EQ(doc_.MenuRecord(2), ClearedRecord("Lunch"));
}

TEST_F(MenuCommandsTest, ControlsThatReportEveryChangeDoNotOverwriteTheMenuMovedTo) {
  doc_.MenuRecord(2) = RecordNamed("Lunch");
  FillRowOne("Breakfast");
  Show();
  controls_.notifyEveryChange = true;
  form_.NextMenuCommand();
  EXPECT_EQ(form_.plan.menu.name, "Lunch");
  EXPECT_EQ(doc_.MenuRecord(2), RecordNamed("Lunch"));
  for (const auto& store : form_.stores)
    if (store.menu == 2) {
      EXPECT_EQ(store.name, "Lunch");
    }
}

TEST_F(MenuCommandsTest, ControlsThatReportEveryChangeKeepTheMenuLeftUnderItsOwnNumber) {
  // Showing the menu moved to renames the menu-name field before the number field changes; a
  // read of the form in between must not take the old number for the menu now shown.
  doc_.MenuRecord(2) = RecordNamed("Lunch");
  FillRowOne("Breakfast");
  Show();
  controls_.notifyEveryChange = true;
  form_.NextMenuCommand();
  EXPECT_EQ(form_.plan.menu.number, 2);
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "2");
  EXPECT_EQ(doc_.MenuRecord(1), RecordNamed("Breakfast"));
  EXPECT_EQ(doc_.MenuRecord(2), RecordNamed("Lunch"));
  for (const auto& store : form_.stores)
    if (store.menu == 1) {
      EXPECT_EQ(store.name, "Breakfast");
    }
}

class MenuNumberTest : public MenuCommandsTest {
 protected:
  void Leave(const std::string& typed) {
    controls_.SetText(ctl::kMenuNumber, typed);
    form_.MenuNumberLeft();
  }
};

TEST_F(MenuNumberTest, TypingTheCurrentNumberChangesNothing) {
  form_.plan.menu.number = 4;
  FillRowOne("Breakfast");
  Show();
  Leave("4");
  EXPECT_TRUE(form_.stores.empty());
  EXPECT_TRUE(form_.loads.empty());
  ExpectSelectionsUntouched();
  EXPECT_EQ(form_.plan.menu.name, "Breakfast");
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(MenuNumberTest, TypingAnotherNumberStoresTheCurrentMenuFirst) {
  FillRowOne("Breakfast");
  doc_.MenuRecord(9) = RecordNamed("Supper");
  Show();
  Leave("9");
  EXPECT_EQ(StoredMenus(), std::vector<int>{1});
  EXPECT_EQ(form_.stores[0].name, "Breakfast");
  EXPECT_EQ(form_.plan.menu.number, 9);
  ASSERT_EQ(form_.loads.size(), 1u);
  EXPECT_EQ(form_.loads[0].record, RecordNamed("Supper"));
  EXPECT_EQ(EncodeMenuRecord(form_.plan.menu), RecordNamed("Supper"));
  EXPECT_EQ(form_.plan.selections[0], (FoodLabel{"Egg", 100, 12.5, 10, 1, 140}));
  EXPECT_EQ(doc_.MenuRecord(1), RecordNamed("Breakfast"));
  EXPECT_FALSE(doc_.IsModified());
}

TEST_F(MenuNumberTest, NumberAboveTwentyOneIsReportedThenMenuTwentyOneShown) {
  FillRowOne("Breakfast");
  Show();
  Leave("25");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 21."});
  EXPECT_EQ(StoredMenus(), std::vector<int>{1});
  EXPECT_EQ(form_.plan.menu.number, 21);
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "21");
  ASSERT_EQ(form_.loads.size(), 1u);
  EXPECT_EQ(form_.loads[0].menu, 21);
  ExpectMenuEmpty();  // menu 21 read from its empty record
}

TEST_F(MenuNumberTest, OutOfRangeNumberThatClampsToTheCurrentMenuShowsItAgain) {
  form_.plan.menu.number = 1;
  Show();
  Leave("0");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 21."});
  EXPECT_EQ(form_.plan.menu.number, 1);
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "1");
  EXPECT_TRUE(form_.stores.empty());
  // The next read of the field finds the menu in force, not the refused number.
  prompter_.Clear();
  EXPECT_TRUE(form_.ReadField(ctl::kMenuNumber));
  EXPECT_EQ(form_.plan.menu.number, 1);
}

TEST_F(MenuNumberTest, TextThatIsNoIntegerLeavesTheMenu) {
  form_.plan.menu.number = 3;
  FillRowOne("Breakfast");
  Show();
  Leave("abc");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(form_.plan.menu.number, 3);
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "3");
  EXPECT_TRUE(form_.stores.empty());
  EXPECT_TRUE(form_.loads.empty());
  EXPECT_EQ(form_.plan.menu.name, "Breakfast");
  ExpectSelectionsUntouched();
}

TEST_F(MenuNumberTest, ABadTextInAnotherFieldDoesNotHoldTheNumberBack) {
  FillRowOne("Breakfast");
  form_.plan.prescription.mealsPerDay = 3;
  Show();
  controls_.UserEdit(ctl::kMeals, "");  // refused; the field stays empty
  prompter_.Clear();
  Leave("5");  // the number alone is read
  EXPECT_TRUE(prompter_.Records().empty());
  EXPECT_EQ(form_.plan.menu.number, 5);
  EXPECT_EQ(controls_.GetText(ctl::kMenuNumber), "5");
  EXPECT_EQ(controls_.GetText(ctl::kMeals), "3");  // the new menu shows the figure in force
  // The menu left was stored under its own number before the move.
  EXPECT_EQ(StoredMenus(), std::vector<int>{1});
  EXPECT_EQ(doc_.MenuRecord(5), "");
  form_.stores.clear();
  controls_.UserEdit(ctl::kMeals, "3");  // stores the current menu: under its own number
  EXPECT_EQ(StoredMenus(), std::vector<int>{5});
}

}  // namespace
}  // namespace dietorix::testing
