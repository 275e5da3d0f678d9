#pragma once
// The document's menus read as a week: menu 1 is day 1 meal 1, menu 2 day 1 meal 2, and so on,
// as many whole days as the 21 menus hold at the prescribed meals per day; the menus after the
// last whole day are "more". The week view, the booklet, the shopping list and the export all
// lay the menus out through this, so that they agree on which menu is which meal.

#include <optional>
#include <vector>

#include "document/dietorix_doc.h"
#include "domain/records.h"
#include "menu/menu_arithmetic.h"
#include "menu/prescription_check.h"

namespace dietorix {

struct WeekLayout {
  int mealsPerDay = 0;  // at least 1
  int days = 0;         // whole days the menus hold
  // The menu (1..21) at a day and meal, both counted from 1.
  int MenuAt(int day, int meal) const { return (day - 1) * mealsPerDay + meal; }
  // The menus after the last whole day, in order.
  std::vector<int> MoreMenus() const;
};

// Meals below one (a prescription not yet entered) lay the week out one meal a day.
WeekLayout LayOutWeek(int mealsPerDay);

// Menu k (1..21) as a window reading its stored record shows it; an empty record gives an empty
// menu with that number.
Menu StoredMenu(const ChildDocument& document, int k);

struct NutrientTotals {
  double protein = 0, fat = 0, carbohydrate = 0, calories = 0;
};

// The totals of the menus, each nutrient to hundredths as the menus' own totals hold them (a sum
// of hundredths in binary would otherwise show 13.450000000000001).
NutrientTotals TotalsOf(const std::vector<Menu>& menus);

struct WeekDay {
  int day = 0;
  std::vector<Menu> meals;   // one per meal of the day, in meal order (empty menus included)
  NutrientTotals totals;     // over the day's meals
  NutrientTotals allowance;  // meals per day times the meal allowance
  bool AnyFood() const;
};

struct WeekMenuMark {
  int menu = 0;
  MenuDeviation deviation;  // not measured for a menu without a food
};

struct Week {
  WeekLayout layout;
  std::vector<WeekDay> days;
  std::vector<Menu> more;  // the menus after the last whole day
  // Whether any menu of the document holds a food; a week without one says so instead of
  // showing empty days.
  bool AnyFood() const;
  // The last day holding a food (0: none); the days after it are not printed.
  int LastDayWithFood() const;
};

Week ReadWeek(const ChildDocument& document, int mealsPerDay, const MealAllowance& allowance);

// How a stored menu stands against the prescription, for the week's marks and counts.
WeekMenuMark MarkOf(const Menu& menu, const MealAllowance& allowance, double ratio);
// The stored menus holding a food that do not meet the prescription within the tolerances.
std::vector<int> MenusMissingPrescription(const ChildDocument& document,
                                          const MealAllowance& allowance, double ratio);

}  // namespace dietorix
