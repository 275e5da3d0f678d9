#include <algorithm>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "domain/number_text.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"

namespace dietorix {
namespace {

int ClampMenu(int menu) { return std::clamp(menu, 1, kMenus); }

// Empties the current menu in the form: names, rows, totals and the document's working copy of
// the food labels. The rows' label values and reserved integers stay; the stored record of the
// menu changes only when the menu is next stored.
void ClearCurrentMenu(InputForm& form) {
  form.m_strMenuName.clear();
  for (int r = 0; r < kRows; ++r) {
    form.m_strFood[r].clear();
    form.m_dGrams[r] = 0;
    form.m_dProtein[r] = 0;
    form.m_dFat[r] = 0;
    form.m_dCarb[r] = 0;
    form.m_dCalories[r] = 0;
  }
  form.m_dTotalProtein = form.m_dTotalFat = form.m_dTotalCarb = form.m_dTotalCalories = 0;
  form.m_dActualRatio = 0;
  for (std::string& selection : form.GetDocument().m_strSelection) selection.clear();
}

}  // namespace

void InputForm::OnCalculateDietPlan() {
  // The user asks for the plan afresh: calories typed earlier give way to the age curve.
  m_bCaloriesEdited = false;
  auto& strings = GetDocument().m_strData;
  const auto first = strings.begin() + doc::kCaloriesPerKg;
  const auto last = strings.begin() + doc::kMealCalories + 1;
  const std::vector<std::string> before(first, last);
  CalculateDietPlan();
  // No field edit marks this change (the age alone moves the figures as the child grows); a new
  // allowance must not be lost by closing without the question about saving.
  if (!std::equal(before.begin(), before.end(), first, last)) GetDocument().SetModifiedFlag();
}

void InputForm::ChangeToMenu(int menu) {
  const int k = ClampMenu(menu);
  m_nMenu = static_cast<std::int16_t>(k);
  m_strScratch = GetDocument().m_strData[doc::MenuIndex(k)];
  // No refresh between clearing and reading: a change notification of the emptied menu name
  // would store the empty menu under the new number before its record is read.
  ClearCurrentMenu(*this);
  LoadMenuRecord();
  m_strScratch.clear();
  m_bMenuEdited = false;  // the menu shown is the one stored
  // The number field comes last in the refresh: shown first, a read of the form that a change
  // notification of an earlier field runs finds the menu now shown, not the one just left.
  const std::string number = DecimalText(k);
  if (services().controls.GetText(ctl::kMenuNumber) != number)
    services().controls.SetText(ctl::kMenuNumber, number);
  UpdateData(false);
}

void InputForm::OnFirstMenu() {
  StoreCurrentMenu();
  ChangeToMenu(1);
}

void InputForm::OnPreviousMenu() {
  StoreCurrentMenu();
  ChangeToMenu(std::max(m_nMenu - 1, 1));
}

void InputForm::OnNextMenu() {
  // Moves on from every menu, empty or not, up to the last one.
  StoreCurrentMenu();
  ChangeToMenu(std::min(m_nMenu + 1, static_cast<int>(kMenus)));
}

void InputForm::OnLastMenu() {
  StoreCurrentMenu();
  int k = ClampMenu(m_nMenu);
  while (k < kMenus && !GetDocument().m_strData[doc::MenuIndex(k)].empty()) ++k;
  ChangeToMenu(k);
}

void InputForm::OnClearMenu() {
  ClearCurrentMenu(*this);
  // Clearing is an edit of the menu: closing the document must offer to save it.
  MarkMenuEdited();
  UpdateData(false);
}

void InputForm::OnKillFocusMenuNumber() {
  const int current = m_nMenu;
  UpdateData(true);
  const int k = ClampMenu(m_nMenu);
  if (k == current) {
    // The field shows the menu in force again: a number left in it (out of range, or not read
    // because an earlier field failed) would be taken by the next read of the form, and the
    // current menu then stored under that number.
    m_nMenu = static_cast<std::int16_t>(k);
    const std::string shown = DecimalText(k);
    if (services().controls.GetText(ctl::kMenuNumber) != shown)
      services().controls.SetText(ctl::kMenuNumber, shown);
    return;
  }
  // The current menu is stored under its own number before the jump, as the navigation
  // commands do, so no edit of it is lost.
  m_nMenu = static_cast<std::int16_t>(current);
  StoreCurrentMenu();
  ChangeToMenu(k);
}

}  // namespace dietorix
