/*
 * Turns a row's grams and per-serving label values into its nutrient values, and adds the rows up
 * into the menu's totals and ratio. RecalculateRow writes the row arrays that UpdateMenuTotals
 * reads, so after a change of grams the row must be recalculated before the totals.
 */
#include "menu/menu_row.h"

#include <cmath>
#include <limits>

#include "domain/number_text.h"
#include "form/input_form.h"

namespace dietorix {

namespace {

// A sum of huge row values (only a hostile document holds such) stays finite.
double FiniteSum(double a, double b) {
  double sum = a + b;
  if (std::isfinite(sum)) return sum;
  return std::signbit(sum) ? -std::numeric_limits<double>::max()
                           : std::numeric_limits<double>::max();
}

}  // namespace

double RowNutrient(double perServing, double factor, double scale) {
  double product = perServing * factor;
  if (!std::isfinite(product)) return 0;  // a label or grams beyond reason shows nothing
  double value = TruncateTo(product, scale);
  // Negative values fall under this test too and become 0.
  return value <= 0.1 ? 0 : value;
}

double ActualRatioOf(double totalFat, double totalCarb, double totalProtein) {
  double denominator = totalCarb + totalProtein;
  if (denominator == 0 || !std::isfinite(denominator) || !std::isfinite(totalFat)) return 0;
  double q = totalFat / denominator;
  double ratio = std::trunc(q * 100.0) * 0.01;
  // A tiny denominator can still overflow the quotient, hence this second test; adding 0.0 turns a
  // negative zero into a plain one.
  return std::isfinite(ratio) ? ratio + 0.0 : 0;
}

void InputForm::RecalculateRow(int row) {
  if (row < 1 || row > kRows) return;
  const int i = row - 1;
  // Without a positive serving size the factor stays 1 and the row takes the label values
  // unscaled; 50 g of a 100 g serving gives 0.5.
  double factor = 1;
  if (m_dServingGrams[i] > 0) factor = m_dGrams[i] / m_dServingGrams[i];
  m_dProtein[i] = RowNutrient(m_dProteinPerServing[i], factor, m_nProteinScale);
  m_dFat[i] = RowNutrient(m_dFatPerServing[i], factor, m_nFatScale);
  m_dCarb[i] = RowNutrient(m_dCarbPerServing[i], factor, m_nCarbScale);
  m_dCalories[i] = RowNutrient(m_dCaloriesPerServing[i], factor, m_nCalorieScale);
}

void InputForm::UpdateMenuTotals() {
  m_dTotalProtein = m_dTotalFat = m_dTotalCarb = m_dTotalCalories = 0;
  for (int i = 0; i < kRows; ++i) m_dTotalProtein = FiniteSum(m_dTotalProtein, m_dProtein[i]);
  for (int i = 0; i < kRows; ++i) m_dTotalFat = FiniteSum(m_dTotalFat, m_dFat[i]);
  for (int i = 0; i < kRows; ++i) m_dTotalCarb = FiniteSum(m_dTotalCarb, m_dCarb[i]);
  for (int i = 0; i < kRows; ++i) m_dTotalCalories = FiniteSum(m_dTotalCalories, m_dCalories[i]);
  // An empty first row forces the ratio to 0 even when later rows add to the totals.
  m_dActualRatio =
      m_strFood[0].empty() ? 0.0 : ActualRatioOf(m_dTotalFat, m_dTotalCarb, m_dTotalProtein);
}

}  // namespace dietorix
