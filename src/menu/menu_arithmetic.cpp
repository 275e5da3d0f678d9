// Filling a row from a chosen food, and the user's edit of a row's grams.

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/input_form.h"

namespace dietorix {

void InputForm::SetRowFromFood(int row, const std::array<std::string, 6>& label) {
  if (row < 1 || row > kRows) return;
  const int r = row - 1;
  m_strFood[r] = label[1];
  // The new row starts at one serving. No 1-gram floor and no 0.1 threshold on this path: the
  // row shows the label as the dialog held it, cut to the form's precisions.
  const double grams = TruncateTo(TextToDouble(label[0]), m_nGramsScale);
  m_dGrams[r] = grams;
  m_dServingGrams[r] = grams;
  const double protein = TruncateTo(TextToDouble(label[2]), m_nProteinScale);
  m_dProtein[r] = m_dProteinPerServing[r] = protein;
  const double fat = TruncateTo(TextToDouble(label[3]), m_nFatScale);
  m_dFat[r] = m_dFatPerServing[r] = fat;
  const double carb = TruncateTo(TextToDouble(label[4]), m_nCarbScale);
  m_dCarb[r] = m_dCarbPerServing[r] = carb;
  const double calories = TruncateTo(TextToDouble(label[5]), m_nCalorieScale);
  m_dCalories[r] = m_dCaloriesPerServing[r] = calories;
}

void InputForm::OnKillFocusGrams(int row) {
  if (row < 1 || row > kRows) return;
  const int r = row - 1;
  if (m_strFood[r].empty()) return;

  const double gramsBefore = m_dGrams[r];

  // Text that is not a number has been reported by the exchange; the grams keep their value and
  // the row is recomputed from it all the same.
  UpdateData(true);

  double grams = TruncateTo(m_dGrams[r], m_nGramsScale);
  if (grams < 1.0) grams = 1.0;
  m_dGrams[r] = grams;
  RecalculateRow(row);
  UpdateMenuTotals();
  if (m_dGrams[r] != gramsBefore) MarkMenuEdited();
  UpdateData(false);
}

}  // namespace dietorix
