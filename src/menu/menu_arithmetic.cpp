#include "menu/menu_arithmetic.h"

#include <cmath>

#include "domain/number_text.h"
#include "menu/row_sums.h"

namespace dietorix {

double RowNutrient(double perServing, double factor, double scale) {
  double product = perServing * factor;
  if (!std::isfinite(product)) return 0;  // a label or grams beyond reason shows nothing
  double value = TruncateTo(product, scale);
  return value <= 0.1 ? 0 : value;
}

double ActualRatioOf(double totalFat, double totalCarb, double totalProtein) {
  double denominator = totalCarb + totalProtein;
  if (denominator == 0 || !std::isfinite(denominator) || !std::isfinite(totalFat)) return 0;
  double q = totalFat / denominator;
  double ratio = std::trunc(q * 100.0) * 0.01;
  return std::isfinite(ratio) ? ratio + 0.0 : 0;
}

void RecalculateRow(MenuRow& row) {
  double factor = 1;
  if (row.label.servingGrams > 0) factor = row.grams / row.label.servingGrams;
  for (Nutrient n : kNutrients)
    ValueOf(row, n) = RowNutrient(PerServingOf(row.label, n), factor, kNutrientScale);
}

bool HoldsFood(const Menu& menu) {
  for (const MenuRow& row : menu.rows)
    if (!row.empty()) return true;
  return false;
}

void UpdateMenuTotals(Menu& menu) {
  for (Nutrient n : kNutrients) {
    double sum = 0;
    for (const MenuRow& row : menu.rows) sum = AddFinite(sum, ValueOf(row, n));
    TotalOf(menu, n) = sum;
  }
  menu.actualRatio = menu.rows[0].empty()
                         ? 0.0
                         : ActualRatioOf(menu.totalFat, menu.totalCarbohydrate, menu.totalProtein);
}

void SetRowFromFood(MenuRow& row, const FoodLabel& food) {
  row.label.name = food.name;
  // The new row starts at one serving. No 1-gram floor and no 0.1 threshold on this path: the
  // row shows the label as the dialog held it, cut to the form's precisions.
  const double grams = TruncateTo(food.servingGrams, kGramsScale);
  row.grams = grams;
  row.label.servingGrams = grams;
  for (Nutrient n : kNutrients) {
    const double value = TruncateTo(PerServingOf(food, n), kNutrientScale);
    ValueOf(row, n) = value;
    PerServingOf(row.label, n) = value;
  }
}

void EditGrams(Menu& menu, int row, double grams) {
  if (row < 1 || row > kRows) return;
  MenuRow& r = menu.rows[row - 1];
  double cut = TruncateTo(grams, kGramsScale);
  if (cut < 1.0) cut = 1.0;
  r.grams = cut;
  RecalculateRow(r);
  UpdateMenuTotals(menu);
}

void ClearMenu(Menu& menu) {
  menu.name.clear();
  for (MenuRow& row : menu.rows) {
    row.label.name.clear();
    row.grams = 0;
    for (Nutrient n : kNutrients) ValueOf(row, n) = 0;
  }
  for (Nutrient n : kNutrients) TotalOf(menu, n) = 0;
  menu.actualRatio = 0;
}

void ResetMenuRows(Menu& menu) {
  for (MenuRow& row : menu.rows) {
    if (row.empty()) {
      // An emptied row keeps the label of the food it held; one serving of that food must not
      // come back into the totals.
      row.grams = 0;
      for (Nutrient n : kNutrients) ValueOf(row, n) = 0;
      continue;
    }
    row.grams = row.label.servingGrams;
    for (Nutrient n : kNutrients) ValueOf(row, n) = PerServingOf(row.label, n);
  }
  UpdateMenuTotals(menu);
}

}  // namespace dietorix
