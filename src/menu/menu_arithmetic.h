#pragma once
// Row values, totals and the actual ratio of a menu, and the edits that change a row: a food put
// on it, its grams typed, the menu cleared or reset to one serving of each food.

#include "domain/records.h"

namespace dietorix {

// Row value from a per-serving value and the factor grams / serving grams, cut to hundredths;
// 0.1 or less becomes 0.
double RowNutrient(double perServing, double factor, double scale);

// Actual ketogenic ratio: fat / (carbohydrate + protein), cut to hundredths (x 100, truncate,
// x 0.01). 0 when carbohydrate + protein is 0, so a menu of pure fat never shows infinity.
double ActualRatioOf(double totalFat, double totalCarb, double totalProtein);

// The four values of the row from its grams and label.
void RecalculateRow(MenuRow& row);
// Whether any row of the menu holds a food.
bool HoldsFood(const Menu& menu);
// Totals of the six rows and the actual ratio (0 while row 1 is empty).
void UpdateMenuTotals(Menu& menu);
// The food of a selection at one serving: the label's figures cut to the form's precisions.
void SetRowFromFood(MenuRow& row, const FoodLabel& food);
// The user's grams for a filled row: cut to whole grams, at least 1; the row and the totals follow.
void EditGrams(Menu& menu, int row, double grams);
// Empties the menu: name, foods, grams, values, totals. The labels' figures and the reserved
// integers stay (a record read later fills only the fields it holds).
void ClearMenu(Menu& menu);
// Every filled row back to one serving of its food, emptied rows to zero, then the totals.
void ResetMenuRows(Menu& menu);

}  // namespace dietorix
