// The menus read as a week: which menu is which meal, the day totals against the daily
// allowance, and which stored menus miss the prescription.
#include "model/week_plan.h"

#include <gtest/gtest.h>

#include "document/menu_record.h"
#include "menu/menu_rig.h"

namespace dietorix {
namespace {

using test::Food;

const Food kButter{"Butter", 10, 0.1, 8.1, 0, 72};
const Food kEgg{"Egg", 50, 6.3, 5.3, 0.4, 78};

void Store(ChildDocument& doc, int k, double butter, double egg) {
  Menu menu;
  menu.number = static_cast<std::int16_t>(k);
  test::SetRow(menu, 1, kButter, butter);
  test::SetRow(menu, 2, kEgg, egg);
  doc.MenuRecord(k) = EncodeMenuRecord(menu);
}

TEST(WeekLayoutTest, WholeDaysAndTheMenusLeftOver) {
  struct Case {
    int meals, days;
    std::vector<int> more;
  };
  // There are 21 menus to share out: 4 meals fill 5 days and leave menu 21, and 6 meals fill 3
  // days and leave 19 to 21. Zero meals is laid out like one, which avoids a division by zero.
  for (const Case& c : {Case{3, 7, {}}, Case{4, 5, {21}}, Case{5, 4, {21}},
                        Case{6, 3, {19, 20, 21}}, Case{1, 21, {}}, Case{0, 21, {}}}) {
    const WeekLayout layout = LayOutWeek(c.meals);
    EXPECT_EQ(layout.days, c.days) << c.meals;
    EXPECT_EQ(layout.MoreMenus(), c.more) << c.meals;
  }
  // Day and meal both count from 1: day 2, meal 1 is 1 × 3 + 1 = 4, and day 5, meal 4 is 4 × 4 + 4
  // = 20.
  EXPECT_EQ(LayOutWeek(3).MenuAt(2, 1), 4);
  EXPECT_EQ(LayOutWeek(4).MenuAt(5, 4), 20);
}

TEST(WeekPlanTest, DayTotalsAreTheSumsOfTheStoredMenusAsAWindowReadsThem) {
  ChildDocument doc;
  Store(doc, 1, 20, 25);
  Store(doc, 2, 15, 30);
  Store(doc, 5, 12, 40);
  // This is the allowance for one meal; the day's is three times that, empty meals included.
  const MealAllowance meal{5, 33.4, 3.35, 334.09};
  const Week week = ReadWeek(doc, 3, meal);

  ASSERT_EQ(week.days.size(), 7u);
  EXPECT_TRUE(week.AnyFood());
  const WeekDay& day1 = week.days[0];
  ASSERT_EQ(day1.meals.size(), 3u);
  const Menu m1 = StoredMenu(doc, 1), m2 = StoredMenu(doc, 2);
  EXPECT_DOUBLE_EQ(day1.totals.fat, m1.totalFat + m2.totalFat);
  EXPECT_DOUBLE_EQ(day1.totals.calories, m1.totalCalories + m2.totalCalories);
  EXPECT_DOUBLE_EQ(day1.allowance.calories, 3 * 334.09);
  // Menu 3 was never stored, yet it keeps its place and number in the day and adds nothing to the
  // totals.
  EXPECT_TRUE(day1.meals[2].rows[0].empty());
  EXPECT_EQ(day1.meals[2].number, 3);

  // Menu 5 is day 2 meal 2; day 3 holds nothing.
  EXPECT_EQ(week.days[1].meals[1].rows[0].label.name, "Butter");
  EXPECT_DOUBLE_EQ(week.days[1].totals.protein, StoredMenu(doc, 5).totalProtein);
  EXPECT_FALSE(week.days[2].AnyFood());
}

TEST(WeekPlanTest, AWeekWithoutFoodSaysSo) {
  ChildDocument doc;
  EXPECT_FALSE(ReadWeek(doc, 3, {}).AnyFood());
  Store(doc, 21, 10, 10);  // only in "more" at four meals a day
  const Week week = ReadWeek(doc, 4, {});
  // None of the five whole days has food, so the answer has to take in the leftover menus too.
  EXPECT_TRUE(week.AnyFood());
  ASSERT_EQ(week.more.size(), 1u);
  EXPECT_EQ(week.more[0].number, 21);
}

TEST(WeekPlanTest, MenusMissingThePrescriptionAreNamed) {
  ChildDocument doc;
  // 40 g butter and 50 g egg: fat 37.7, protein 6.7, carbohydrate 0.4 — about 5.3:1.
  Store(doc, 1, 40, 50);
  Store(doc, 3, 40, 50);
  const Menu menu = StoredMenu(doc, 1);
  const double ratio = menu.actualRatio;
  // The allowance and ratio are taken from the menu itself, so menus 1 and 3, which are alike,
  // meet them exactly. The empty menus are not named as missing.
  const MealAllowance meets{menu.totalProtein, menu.totalFat, menu.totalCarbohydrate,
                            menu.totalCalories};
  EXPECT_TRUE(MenusMissingPrescription(doc, meets, ratio).empty());
  // Only the ratio is changed here: 5.3:1 is far from 4:1 although the grams and calories still
  // fit.
  EXPECT_EQ(MenusMissingPrescription(doc, meets, 4.0), (std::vector<int>{1, 3}));
  MealAllowance more = meets;
  // Now only the calories differ: the menus supply 1 / 1.1, about 91 % of what is asked, while
  // their ratio is still exact.
  more.calories *= 1.1;
  EXPECT_EQ(MenusMissingPrescription(doc, more, ratio), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace dietorix
