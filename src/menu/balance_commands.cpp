// The menu commands that end in a balancing, and Food Selections around its dialog.

#include <string>

#include "document/dietorix_doc.h"
#include "form/input_form.h"
#include "menu/row_sums.h"
#include "platform/prompter.h"

namespace dietorix {
namespace {

// The record of the current menu as the document holds it.
std::string StoredMenu(InputForm& form) {
  if (form.m_nMenu < 1 || form.m_nMenu > kMenus) return {};
  return form.GetDocument().m_strData[doc::MenuIndex(form.m_nMenu)];
}

// Balancing stores the menu it changed; a changed menu is the user's edit and must be offered for
// saving when the document is closed.
void MarkIfMenuChanged(InputForm& form, const std::string& before) {
  if (StoredMenu(form) != before) form.GetDocument().SetModifiedFlag();
}

}  // namespace

void InputForm::OnResetMenu() {
  if (m_strFood[1].empty()) return;
  const std::string before = StoredMenu(*this);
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
  MarkIfMenuChanged(*this, before);
}

void InputForm::OnRecalculateBalance() {
  if (m_strFood[1].empty()) return;
  const std::string before = StoredMenu(*this);
  ScaleMenuToCalories();
  BalanceMenu();
  MarkIfMenuChanged(*this, before);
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
  MarkMenuEdited();  // stored by the balancing below, or by the next save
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
