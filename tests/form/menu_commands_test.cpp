#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace dietorix::testing {
namespace {

const std::string kEmptyRow = "0.^0.^^0^0.^0.^0.^0.^";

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
    form.m_strMenuName = menuName;
    form.m_strFood[0] = "Egg";
    form.m_dGrams[0] = 50;
    form.m_dServingGrams[0] = 100;
    form.m_dProteinPerServing[0] = 12.5;
    form.m_dFatPerServing[0] = 10;
    form.m_dCarbPerServing[0] = 1;
    form.m_dCaloriesPerServing[0] = 140;
    form.m_dProtein[0] = 6.25;
    form.m_dFat[0] = 5;
    form.m_dCarb[0] = 0.5;
    form.m_dCalories[0] = 70;
    form.m_dTotalProtein = 6.25;
    form.m_dTotalFat = 5;
    form.m_dTotalCarb = 0.5;
    form.m_dTotalCalories = 70;
    form.m_dActualRatio = 0.74;
    for (int i = 0; i < 6; ++i) doc.m_strSelection[i] = "x";
  }
  void ExpectMenuEmpty() {
    EXPECT_EQ(form.m_strMenuName, "");
    for (int r = 0; r < kRows; ++r) {
      EXPECT_EQ(form.m_strFood[r], "") << "row " << r + 1;
      EXPECT_EQ(form.m_dGrams[r], 0) << "row " << r + 1;
      EXPECT_EQ(form.m_dProtein[r], 0) << "row " << r + 1;
      EXPECT_EQ(form.m_dCalories[r], 0) << "row " << r + 1;
    }
    EXPECT_EQ(form.m_dTotalCalories, 0);
    EXPECT_EQ(form.m_dActualRatio, 0);
    for (const std::string& selection : doc.m_strSelection) EXPECT_EQ(selection, "");
  }
  std::vector<int> StoredMenus() const {
    std::vector<int> menus;
    for (const auto& store : form.stores) menus.push_back(store.menu);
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
      {1, &InputForm::OnPreviousMenu, 1}, {5, &InputForm::OnPreviousMenu, 4},
      {21, &InputForm::OnNextMenu, 21},
      {3, &InputForm::OnNextMenu, 4},  // moves on from an empty menu too
      {20, &InputForm::OnNextMenu, 21},   {7, &InputForm::OnFirstMenu, 1},
      {1, &InputForm::OnFirstMenu, 1},    {21, &InputForm::OnLastMenu, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from menu " + std::to_string(c.from) + " to " + std::to_string(c.to));
    form.stores.clear();
    form.loads.clear();
    form.m_nMenu = static_cast<std::int16_t>(c.from);
    doc.m_strData[doc::MenuIndex(c.to)] = "";
    (form.*c.command)();
    EXPECT_EQ(StoredMenus(), std::vector<int>{c.from});
    EXPECT_EQ(form.m_nMenu, c.to);
    // The menu changed to is read from its stored record, as it stands after the store.
    ASSERT_EQ(form.loads.size(), 1u);
    EXPECT_EQ(form.loads[0], doc.m_strData[doc::MenuIndex(c.to)]);
    EXPECT_EQ(form.m_strScratch, "");
    EXPECT_EQ(controls.GetText(ctl::kMenuNumber), std::to_string(c.to));
  }
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(MenuCommandsTest, MovingShowsTheNextMenuWithNothingOfThePreviousOne) {
  FillRowOne("Breakfast");
  Show();
  form.OnNextMenu();
  EXPECT_EQ(form.m_nMenu, 2);
  ExpectMenuEmpty();
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "");
  EXPECT_EQ(controls.GetText(ctl::kMenuName), "");
  // What the clearing leaves alone: the label values of the rows.
  EXPECT_EQ(form.m_dServingGrams[0], 100);
  EXPECT_EQ(form.m_dProteinPerServing[0], 12.5);
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(MenuCommandsTest, ClearMenuEmptiesTheMenuAndCountsAsAnEdit) {
  FillRowOne("Breakfast");
  form.m_nRowReserved[0] = 7;
  Show();
  form.OnClearMenu();
  ExpectMenuEmpty();
  EXPECT_EQ(form.m_dServingGrams[0], 100);
  EXPECT_EQ(form.m_dCaloriesPerServing[0], 140);
  EXPECT_EQ(form.m_nRowReserved[0], 7);
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "");
  EXPECT_EQ(controls.GetText(ctl::kGrams[0]), "0.");
  EXPECT_EQ(controls.GetText(ctl::kTotalCalories), "0.");
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(form.stores.empty());  // the record changes when the menu is next stored
}

TEST_F(MenuCommandsTest, CalculateDietPlanCountsAsAnEditWhenTheAllowanceChanges) {
  MakeComplete();
  form.runDietPlan = true;
  prompter.SetFallback([](const Message&) { return MessageAnswer::Ok; });
  form.OnCalculateDietPlan();
  EXPECT_NE(doc.m_strData[doc::kMealCalories], "");
  EXPECT_TRUE(doc.IsModified());

  doc.SetModifiedFlag(false);  // saved
  form.OnCalculateDietPlan();  // the same day: the same figures
  EXPECT_FALSE(doc.IsModified());

  now += 400 * 86400;  // a year on, the age curve gives other calories
  form.OnCalculateDietPlan();
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(MenuCommandsTest, ClearThenPreviousStoresTheClearedMenuWithItsOldLabels) {
  form.m_nMenu = 2;
  FillRowOne("Breakfast");
  doc.m_strData[doc::MenuIndex(2)] = RecordNamed("Breakfast");
  form.OnClearMenu();
  form.OnPreviousMenu();
  ASSERT_EQ(form.stores.size(), 1u);
  EXPECT_EQ(form.stores[0].menu, 2);
  EXPECT_EQ(form.stores[0].name, "");
  EXPECT_EQ(form.stores[0].foods[0], "");
  EXPECT_EQ(form.stores[0].grams[0], 0);
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(2)], ClearedRecord(""));
  EXPECT_EQ(form.m_nMenu, 1);
}

TEST_F(MenuCommandsTest, LastMenuStopsAtTheFirstUnusedSlotAfterTheCurrentMenu) {
  for (int menu = 1; menu <= 5; ++menu)
    doc.m_strData[doc::MenuIndex(menu)] = RecordNamed("Menu " + std::to_string(menu));
  form.m_nMenu = 2;
  form.OnLastMenu();
  EXPECT_EQ(form.m_nMenu, 6);
  ExpectMenuEmpty();
  form.OnLastMenu();  // menu 6 is stored on the way, so it counts as used
  EXPECT_EQ(StoredMenus(), (std::vector<int>{2, 6}));
  EXPECT_EQ(form.m_nMenu, 7);
  EXPECT_FALSE(doc.m_strData[doc::MenuIndex(6)].empty());

  for (int menu = 8; menu <= kMenus; ++menu)
    doc.m_strData[doc::MenuIndex(menu)] = RecordNamed("Menu " + std::to_string(menu));
  form.OnLastMenu();
  EXPECT_EQ(form.m_nMenu, 21);
}

TEST_F(MenuCommandsTest, NavigationReadsBackWhatWasStored) {
  FillRowOne("Breakfast");
  Show();
  form.OnNextMenu();
  form.m_strMenuName = "Lunch";
  form.OnPreviousMenu();
  EXPECT_EQ(form.m_nMenu, 1);
  EXPECT_EQ(form.m_strMenuName, "Breakfast");
  EXPECT_EQ(form.m_strFood[0], "Egg");
  EXPECT_EQ(form.m_dGrams[0], 50);
  EXPECT_EQ(form.m_dProtein[0], 6.25);
  EXPECT_EQ(form.m_dTotalCalories, 70);
  EXPECT_EQ(controls.GetText(ctl::kFood[0]), "Egg");
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(1)], RecordNamed("Breakfast"));
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(2)], ClearedRecord("Lunch"));
}

TEST_F(MenuCommandsTest, ControlsThatReportEveryChangeDoNotOverwriteTheMenuMovedTo) {
  doc.m_strData[doc::MenuIndex(2)] = RecordNamed("Lunch");
  FillRowOne("Breakfast");
  Show();
  controls.notifyEveryChange = true;
  form.OnNextMenu();
  EXPECT_EQ(form.m_strMenuName, "Lunch");
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(2)], RecordNamed("Lunch"));
  for (const auto& store : form.stores)
    if (store.menu == 2) {
      EXPECT_EQ(store.name, "Lunch");
    }
}

TEST_F(MenuCommandsTest, ControlsThatReportEveryChangeKeepTheMenuLeftUnderItsOwnNumber) {
  // Showing the menu moved to renames the menu-name field before the number field changes; a
  // read of the form in between must not take the old number for the menu now shown.
  doc.m_strData[doc::MenuIndex(2)] = RecordNamed("Lunch");
  FillRowOne("Breakfast");
  Show();
  controls.notifyEveryChange = true;
  form.OnNextMenu();
  EXPECT_EQ(form.m_nMenu, 2);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "2");
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(1)], RecordNamed("Breakfast"));
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(2)], RecordNamed("Lunch"));
  for (const auto& store : form.stores)
    if (store.menu == 1) {
      EXPECT_EQ(store.name, "Breakfast");
    }
}

class MenuNumberTest : public MenuCommandsTest {
 protected:
  void Leave(const std::string& typed) {
    controls.SetText(ctl::kMenuNumber, typed);
    form.OnKillFocusMenuNumber();
  }
};

TEST_F(MenuNumberTest, TypingTheCurrentNumberChangesNothing) {
  form.m_nMenu = 4;
  FillRowOne("Breakfast");
  Show();
  Leave("4");
  EXPECT_TRUE(form.stores.empty());
  EXPECT_TRUE(form.loads.empty());
  EXPECT_EQ(form.m_strMenuName, "Breakfast");
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(MenuNumberTest, TypingAnotherNumberStoresTheCurrentMenuFirst) {
  FillRowOne("Breakfast");
  doc.m_strData[doc::MenuIndex(9)] = RecordNamed("Supper");
  Show();
  Leave("9");
  EXPECT_EQ(StoredMenus(), std::vector<int>{1});
  EXPECT_EQ(form.stores[0].name, "Breakfast");
  EXPECT_EQ(form.m_nMenu, 9);
  ASSERT_EQ(form.loads.size(), 1u);
  EXPECT_EQ(form.loads[0], RecordNamed("Supper"));
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(1)], RecordNamed("Breakfast"));
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(MenuNumberTest, NumberAboveTwentyOneIsReportedThenMenuTwentyOneShown) {
  FillRowOne("Breakfast");
  Show();
  Leave("25");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 21."});
  EXPECT_EQ(StoredMenus(), std::vector<int>{1});
  EXPECT_EQ(form.m_nMenu, 21);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "21");
  ASSERT_EQ(form.loads.size(), 1u);
}

TEST_F(MenuNumberTest, OutOfRangeNumberThatClampsToTheCurrentMenuShowsItAgain) {
  form.m_nMenu = 1;
  Show();
  Leave("0");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer between 1 and 21."});
  EXPECT_EQ(form.m_nMenu, 1);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "1");
  EXPECT_TRUE(form.stores.empty());
  // The next read of the form finds the menu in force, not the refused number.
  prompter.Clear();
  EXPECT_TRUE(form.UpdateData(true));
  EXPECT_EQ(form.m_nMenu, 1);
}

TEST_F(MenuNumberTest, TextThatIsNoIntegerLeavesTheMenu) {
  form.m_nMenu = 3;
  Show();
  Leave("abc");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(form.m_nMenu, 3);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "3");
  EXPECT_TRUE(form.stores.empty());
  EXPECT_TRUE(form.loads.empty());
}

TEST_F(MenuNumberTest, NumberNotReadBecauseOfAnEarlierFieldIsNotTakenLater) {
  FillRowOne("Breakfast");
  form.m_nMeals = 3;
  Show();
  controls.UserEdit(ctl::kMeals, "");  // refused; the field stays empty
  Leave("5");                          // the read stops at the meals again
  EXPECT_EQ(form.m_nMenu, 1);
  EXPECT_EQ(controls.GetText(ctl::kMenuNumber), "1");
  form.stores.clear();
  controls.UserEdit(ctl::kMeals, "3");  // stores the current menu: under its own number
  EXPECT_EQ(StoredMenus(), std::vector<int>{1});
  EXPECT_EQ(doc.m_strData[doc::MenuIndex(5)], "");
}

}  // namespace
}  // namespace dietorix::testing
