#pragma once
// The arithmetic shared by the menu record reader, the grams edits and the balancing.

namespace dietorix {

// Row value from a per-serving value and the factor grams / serving grams, cut to hundredths;
// 0.1 or less becomes 0.
double RowNutrient(double perServing, double factor, double scale);

// Actual ketogenic ratio: fat / (carbohydrate + protein), cut to hundredths (x 100, truncate,
// x 0.01). 0 when carbohydrate + protein is 0, so a menu of pure fat never shows infinity.
double ActualRatioOf(double totalFat, double totalCarb, double totalProtein);

}  // namespace dietorix
