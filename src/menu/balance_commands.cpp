// The menu commands that end in a balancing, and Food Selections around its dialog.

#include "document/dietorix_doc.h"
#include "form/input_form.h"
#include "menu/row_sums.h"
#include "platform/prompter.h"

namespace dietorix {

void InputForm::OnResetMenu() {
  if (m_strFood[1].empty()) return;
  for (int r = 0; r < kRows; ++r) {
    if (m_strFood[r].empty()) {
      // An emptied row keeps the label of the food it held; one serving of that food must not
      // come back into the totals.
      m_dGrams[r] = m_dProtein[r] = m_dFat[r] = m_dCarb[r] = m_dCalories[r] = 0;
      continue;
    }
    m_dGrams[r] = m_dServingGrams[r];
    m_dProtein[r] = m_dProteinPerServing[r];
    m_dFat[r] = m_dFatPerServing[r];
    m_dCarb[r] = m_dCarbPerServing[r];
    m_dCalories[r] = m_dCaloriesPerServing[r];
  }
  UpdateMenuTotals();
  ScaleMenuToCalories();
  BalanceMenu();
}

void InputForm::OnRecalculateBalance() {
  if (m_strFood[1].empty()) return;
  ScaleMenuToCalories();
  BalanceMenu();
}

bool InputForm::CheckMealAllowance() {
  if (m_dMealProtein > 0 && m_dMealFat > 0 && m_dMealCarb > 0 && m_dMealCalories > 0) return true;
  services().prompter.Tell("Please enter the child's information, ratio, and meals...",
                           "No Meal Allowance!", MessageIcon::Stop);
  return false;
}

void InputForm::ApplyFoodSelections() {
  CDietorixDoc& doc = GetDocument();
  if (!doc.m_bChangedByDialog) return;
  doc.SetModifiedFlag();
  doc.m_bChangedByDialog = false;

  for (int row = 1; row <= kRows; ++row) {
    std::array<std::string, 6> label;
    for (int i = 0; i < 6; ++i) label[i] = doc.m_strSelection[6 * (row - 1) + i];
    SetRowFromFood(row, label);
  }
  if (m_strFood[0].empty()) m_strMenuName.clear();

  m_dTotalCalories = SumOfRows(m_dCalories);

  if (!m_strFood[1].empty()) {
    ScaleMenuToCalories();
    BalanceMenu();
  } else {
    UpdateMenuTotals();
    UpdateData(false);
  }
}

}  // namespace dietorix
