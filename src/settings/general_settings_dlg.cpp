#include "settings/general_settings_dlg.h"

#include <algorithm>
#include <limits>

#include "domain/number_text.h"

namespace dietorix {

CGeneralSettingsDlg::CGeneralSettingsDlg(Profile& profile, Prompter& prompter)
    : profile_(profile), prompter_(prompter) {}

void CGeneralSettingsDlg::OnInitDialog() {
  StartEntry start;  // Reset's values
  ReadStartEntry(profile_, start);
  m_nStartSex = start.sex;
  m_nStartHeightUnit = start.heightUnit;
  m_nStartWeightUnit = start.weightUnit;
  // Meals is a 16-bit member: a count beyond it shows as the largest, which Save refuses.
  m_nStartMeals = static_cast<std::int16_t>(
      std::min<unsigned>(start.meals, std::numeric_limits<std::int16_t>::max()));
  m_fStartRatio = start.ratio;
  ShowValues();
  SetFocus(gsctl::kCancel);
}

void CGeneralSettingsDlg::ShowValues() {
  mealsText_ = DecimalText(m_nStartMeals);
  ratioText_ = FloatNumberText(static_cast<double>(m_fStartRatio));
}

bool CGeneralSettingsDlg::IsChecked(int radioId) const {
  switch (radioId) {
    case gsctl::kBoy: return m_nStartSex == 1;
    case gsctl::kGirl: return m_nStartSex == 2;
    case gsctl::kCentimeters: return m_nStartHeightUnit == 1;
    case gsctl::kInches: return m_nStartHeightUnit == 2;
    case gsctl::kKilograms: return m_nStartWeightUnit == 1;
    case gsctl::kPounds: return m_nStartWeightUnit == 2;
    default: return false;
  }
}

StartEntry CGeneralSettingsDlg::entry() const {
  StartEntry e;
  e.sex = m_nStartSex;
  e.heightUnit = m_nStartHeightUnit;
  e.weightUnit = m_nStartWeightUnit;
  e.meals = static_cast<unsigned>(m_nStartMeals);
  e.ratio = m_fStartRatio;
  return e;
}

bool CGeneralSettingsDlg::UpdateData() {
  std::string failure = ExchangeInteger(mealsText_, 1, 8, m_nStartMeals);
  int failedField = gsctl::kMeals;
  if (failure.empty()) {
    failure = ExchangeFloat(ratioText_, 1.0f, 4.0f, m_fStartRatio);
    failedField = gsctl::kRatio;
  }
  if (failure.empty()) return true;
  ShowExchangeFailure(prompter_, failure);
  SetFocus(failedField);
  return false;
}

void CGeneralSettingsDlg::OnChangeMeals(std::string text) {
  mealsText_ = std::move(text);
  UpdateData();
}

void CGeneralSettingsDlg::OnChangeRatio(std::string text) {
  ratioText_ = std::move(text);
  UpdateData();
}

void CGeneralSettingsDlg::OnReset() {
  m_nStartSex = m_nStartHeightUnit = m_nStartWeightUnit = 0;
  m_nStartMeals = 3;
  m_fStartRatio = 4.0f;
  ShowValues();
  SetFocus(gsctl::kSave);
}

void CGeneralSettingsDlg::OnHelp() {
  prompter_.Tell(kGeneralSettingsHelpText, kGeneralSettingsHelpCaption, MessageIcon::Stop);
}

bool CGeneralSettingsDlg::OnOK() {
  if (!UpdateData()) return false;
  if (WriteResult written = WriteStartEntry(profile_, entry()); !written) {
    ReportProfileWriteFailure(prompter_, written);
    return false;
  }
  return true;
}

}  // namespace dietorix
