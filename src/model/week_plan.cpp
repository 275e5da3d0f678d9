/*
 * Maps the flat run of stored menus onto days and meals, and measures them against the
 * prescription. LayOutWeek fixes the shape, StoredMenu decodes one record, and ReadWeek combines
 * both into days with totals and allowances. Nothing is cached: each call decodes the records
 * again.
 */
#include "model/week_plan.h"

#include <algorithm>
#include <cmath>

#include "document/menu_record.h"

namespace dietorix {

namespace {

double Hundredths(double value) { return std::round(value * 100) / 100; }

}  // namespace

std::vector<int> WeekLayout::MoreMenus() const {
  std::vector<int> more;
  // At 4 meals a day 5 whole days use menus 1 to 20, which leaves 21; at 3 meals the 7 days use
  // them all and the list is empty.
  for (int k = days * mealsPerDay + 1; k <= kMenus; ++k) more.push_back(k);
  return more;
}

WeekLayout LayOutWeek(int mealsPerDay) {
  WeekLayout layout;
  // The clamp keeps the division below from a zero: 0 meals becomes 1 meal over 21 days, and 30
  // becomes 21 meals on 1 day.
  layout.mealsPerDay = std::clamp(mealsPerDay, 1, static_cast<int>(kMenus));
  layout.days = kMenus / layout.mealsPerDay;
  return layout;
}

Menu StoredMenu(const ChildDocument& document, int k) {
  Menu menu;
  // A number out of range reads the nearest menu, so the result's own number may differ from `k`.
  menu.number = static_cast<std::int16_t>(std::clamp(k, 1, static_cast<int>(kMenus)));
  // The decoder fills this too, but only the menu is returned.
  RecordGrams grams{};
  DecodeMenuRecord(document.MenuRecord(menu.number), menu, grams);
  return menu;
}

NutrientTotals TotalsOf(const std::vector<Menu>& menus) {
  NutrientTotals t;
  for (const Menu& menu : menus) {
    t.protein += menu.totalProtein;
    t.fat += menu.totalFat;
    t.carbohydrate += menu.totalCarbohydrate;
    t.calories += menu.totalCalories;
  }
  // Rounded once after summing, so that the rounding does not build up from menu to menu.
  return {Hundredths(t.protein), Hundredths(t.fat), Hundredths(t.carbohydrate),
          Hundredths(t.calories)};
}

bool WeekDay::AnyFood() const { return std::any_of(meals.begin(), meals.end(), HoldsFood); }

bool Week::AnyFood() const {
  return std::any_of(days.begin(), days.end(), [](const WeekDay& d) { return d.AnyFood(); }) ||
         std::any_of(more.begin(), more.end(), HoldsFood);
}

// Searches from the end, so an empty day between filled ones does not cut the week short.
int Week::LastDayWithFood() const {
  for (int d = static_cast<int>(days.size()); d >= 1; --d)
    if (days[d - 1].AnyFood()) return d;
  return 0;
}

Week ReadWeek(const ChildDocument& document, int mealsPerDay, const MealAllowance& allowance) {
  Week week;
  week.layout = LayOutWeek(mealsPerDay);
  // Taken from the layout, not the argument, so that the daily allowance matches the clamped
  // number of meals.
  const double meals = week.layout.mealsPerDay;
  for (int day = 1; day <= week.layout.days; ++day) {
    WeekDay& d = week.days.emplace_back();
    d.day = day;
    d.allowance = {allowance.protein * meals, allowance.fat * meals, allowance.carbohydrate * meals,
                   allowance.calories * meals};
    for (int meal = 1; meal <= week.layout.mealsPerDay; ++meal)
      d.meals.push_back(StoredMenu(document, week.layout.MenuAt(day, meal)));
    d.totals = TotalsOf(d.meals);
  }
  for (int k : week.layout.MoreMenus()) week.more.push_back(StoredMenu(document, k));
  return week;
}

WeekMenuMark MarkOf(const Menu& menu, const MealAllowance& allowance, double ratio) {
  return {menu.number, DeviationFromPrescription(menu, allowance, ratio)};
}

std::vector<int> MenusMissingPrescription(const ChildDocument& document,
                                          const MealAllowance& allowance, double ratio) {
  std::vector<int> missing;
  // Runs over all the menus, including those after the last whole day.
  for (int k = 1; k <= kMenus; ++k) {
    const Menu menu = StoredMenu(document, k);
    if (HoldsFood(menu) && !MarkOf(menu, allowance, ratio).deviation.Within()) missing.push_back(k);
  }
  return missing;
}

}  // namespace dietorix
