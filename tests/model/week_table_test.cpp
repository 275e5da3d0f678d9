// What the week view shows: each cell a stored menu with its foods, grams and verdict, each day
// its totals against the daily allowance, the menus after the last whole day as "More", and a
// week without food or with menus missing the prescription saying so.

#include "model/week_table.h"

#include <gtest/gtest.h>

#include "document/menu_record.h"
#include "menu/exact_balance_reasons.h"
#include "menu/menu_arithmetic.h"
#include "menu/menu_rig.h"
#include "model/week_plan.h"

namespace dietorix {
namespace {

using test::Food;

const Food kCream{"Heavy cream", 100, 2.1, 36.1, 2.8, 340};
const Food kEgg{"Egg", 50, 6.3, 5.0, 0.4, 72};

void Store(ChildDocument& doc, int k, double cream, double egg, const std::string& name = "") {
  Menu menu;
  menu.number = static_cast<std::int16_t>(k);
  menu.name = name;
  test::SetRow(menu, 1, kCream, cream);
  test::SetRow(menu, 2, kEgg, egg);
  UpdateMenuTotals(menu);
  doc.MenuRecord(k) = EncodeMenuRecord(menu);
}

// The allowance menu 1 meets exactly, at its own ratio.
struct Meets {
  MealAllowance allowance;
  double ratio;
};
Meets AllowanceMetBy(const Menu& menu) {
  return {{menu.totalProtein, menu.totalFat, menu.totalCarbohydrate, menu.totalCalories},
          menu.actualRatio};
}

TEST(WeekTableTest, CellsShowTheStoredMenusAndDaysTheirTotalsAgainstTheAllowance) {
  ChildDocument doc;
  Store(doc, 1, 100, 50, "Breakfast");
  Store(doc, 2, 100, 50);
  Store(doc, 3, 60, 50);  // leaner: outside the ratio
  Store(doc, 5, 100, 50);
  const Meets rx = AllowanceMetBy(StoredMenu(doc, 1));
  const WeekTable table = MakeWeekTable(doc, 3, rx.allowance, rx.ratio);

  EXPECT_EQ(table.columnTitles,
            (std::vector<std::string>{"Meal 1", "Meal 2", "Meal 3", "Day totals"}));
  ASSERT_EQ(table.rows.size(), 7u);  // 21 menus at 3 meals: no "More"
  EXPECT_EQ(table.rows[1].title, "Day 2");
  const WeekCell& first = *table.CellAt(0, 0);
  EXPECT_EQ(
      first.Text(),
      "Menu 1: Breakfast\nHeavy cream 100 g\nEgg 50 g\nWithin 2 %\nratio 0.0 %, calories 0.0 %");
  EXPECT_TRUE(first.within);
  EXPECT_FALSE(table.CellAt(0, 2)->within);
  EXPECT_EQ(table.CellAt(0, 2)->mark, "Outside 2 %");
  // Menu 5 is day 2 meal 2; menu 4 holds no food.
  EXPECT_EQ(table.CellAt(1, 1)->menu, 5);
  EXPECT_EQ(table.CellAt(1, 0)->Text(), "Menu 4\nNo food");
  EXPECT_EQ(table.CellAt(0, 3), nullptr);  // the totals column
  EXPECT_EQ(table.missing, (std::vector<int>{3}));

  // Day 1 holds menus 1 to 3: the totals are their sums, against three meals' allowance.
  const Menu m1 = StoredMenu(doc, 1), m2 = StoredMenu(doc, 2), m3 = StoredMenu(doc, 3);
  const Week week = ReadWeek(doc, 3, rx.allowance);
  ASSERT_DOUBLE_EQ(week.days[0].totals.fat, m1.totalFat + m2.totalFat + m3.totalFat);
  EXPECT_EQ(table.rows[0].totals[1], "Fat " + SentenceFigure(week.days[0].totals.fat) + " of " +
                                         SentenceFigure(3 * rx.allowance.fat) + " g");
  EXPECT_EQ(table.rows[0].totals.size(), 4u);
  EXPECT_EQ(table.rows[0].totals[3].rfind("Calories ", 0), 0u);
}

TEST(WeekTableTest, MenusPastTheLastWholeDayAreMore) {
  ChildDocument doc;
  Store(doc, 21, 100, 50);
  const Meets rx = AllowanceMetBy(StoredMenu(doc, 21));
  const WeekTable table = MakeWeekTable(doc, 4, rx.allowance, rx.ratio);
  ASSERT_EQ(table.rows.size(), 6u);  // five whole days of four meals, then menu 21
  const WeekRow& more = table.rows.back();
  EXPECT_EQ(more.title, "More");
  ASSERT_EQ(more.cells.size(), 4u);
  EXPECT_EQ(more.cells[0].menu, 21);
  EXPECT_EQ(more.cells[1].menu, 0);
  EXPECT_EQ(more.cells[1].Text(), "");
  EXPECT_EQ(more.totals, (std::vector<std::string>{"Not a whole day"}));
  EXPECT_TRUE(table.anyFood);
}

TEST(WeekTableTest, AnEmptyWeekAndAWeekWithoutPrescriptionSaySo) {
  ChildDocument doc;
  EXPECT_FALSE(MakeWeekTable(doc, 3, {}, 4).anyFood);
  EXPECT_FALSE(EmptyWeekText().empty());
  EXPECT_EQ(MissingMenusText(0), "");
  EXPECT_EQ(MissingMenusText(1).rfind("1 stored menu no longer meets", 0), 0u);

  // Without an allowance no menu can be measured: each says so and counts as missing.
  Store(doc, 1, 100, 50);
  const WeekTable table = MakeWeekTable(doc, 3, {}, 4);
  EXPECT_EQ(table.CellAt(0, 0)->Text(),
            "Menu 1\nHeavy cream 100 g\nEgg 50 g\nNot measured\nno prescription yet");
  EXPECT_EQ(table.missing, (std::vector<int>{1}));
}

}  // namespace
}  // namespace dietorix
