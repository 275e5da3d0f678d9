/*
 * Holds the entries of a settings dialog apart from its widgets: the choices as codes, meals and
 * ratio both as text and as number. Initialize fills the numbers from the profile and makes the
 * texts from them. Typing changes the texts only, and TakeField brings a text back into its number
 * with a range check. Accept takes both fields before it writes, since Entry is built from the
 * numbers and not from the texts.
 */
#include "settings/general_settings_dlg.h"

#include <algorithm>
#include <limits>

#include "diet/prescription_limits.h"
#include "domain/number_text.h"

namespace dietorix {

GeneralSettingsPresenter::GeneralSettingsPresenter(Profile& profile, Prompter& prompter)
    : profile_(profile), prompter_(prompter) {}

void GeneralSettingsPresenter::Initialize() {
  StartEntry start;  // Reset's values
  ReadStartEntry(profile_, start);
  startSex_ = start.sex;
  startHeightUnit_ = start.heightUnit;
  startWeightUnit_ = start.weightUnit;
  // Meals is a 16-bit member: a count beyond it shows as the largest, which Save refuses.
  startMeals_ = static_cast<std::int16_t>(
      std::min<unsigned>(start.meals, std::numeric_limits<std::int16_t>::max()));
  startRatio_ = start.ratio;
  // The second copy stays as read, so that Accept can tell whether the check box was changed.
  exactAfterFoods_ = exactAfterFoodsRead_ = ReadExactAfterFoods(profile_);
  ShowValues();
  SetFocus(gsctl::kCancel);
}

void GeneralSettingsPresenter::ShowValues() {
  mealsText_ = DecimalText(startMeals_);
  ratioText_ = ShownNumberText(static_cast<double>(startRatio_), 6);
}

bool GeneralSettingsPresenter::IsChecked(int radioId) const {
  switch (radioId) {
    case gsctl::kBoy: return startSex_ == 1;
    case gsctl::kGirl: return startSex_ == 2;
    case gsctl::kCentimeters: return startHeightUnit_ == 1;
    case gsctl::kInches: return startHeightUnit_ == 2;
    case gsctl::kKilograms: return startWeightUnit_ == 1;
    case gsctl::kPounds: return startWeightUnit_ == 2;
    default: return false;
  }
}

StartEntry GeneralSettingsPresenter::Entry() const {
  StartEntry e;
  e.sex = startSex_;
  e.heightUnit = startHeightUnit_;
  e.weightUnit = startWeightUnit_;
  e.meals = static_cast<unsigned>(startMeals_);
  e.ratio = startRatio_;
  return e;
}

bool GeneralSettingsPresenter::TakeField(int id) {
  // Any id but Meals is taken as the ratio, so FieldLeft filters the ids first.
  const std::string failure =
      id == gsctl::kMeals
          ? ExchangeInteger(mealsText_, 1, 8, startMeals_)
          : ExchangeFloat(ratioText_, 1.0f, static_cast<float>(kLargestRatio), startRatio_);
  if (failure.empty()) return true;
  ShowExchangeFailure(prompter_, failure);
  SetFocus(id);
  return false;
}

bool GeneralSettingsPresenter::UpdateData() {
  // A failure in Meals ends it here: the user gets one message, and the focus goes to the first
  // wrong field.
  return TakeField(gsctl::kMeals) && TakeField(gsctl::kRatio);
}

bool GeneralSettingsPresenter::FieldLeft(int id) {
  if (id != gsctl::kMeals && id != gsctl::kRatio) return true;
  return TakeField(id);
}

void GeneralSettingsPresenter::Reset() {
  // Code 0 equals neither choice in IsChecked, so both buttons of each pair show as cleared.
  startSex_ = startHeightUnit_ = startWeightUnit_ = 0;
  startMeals_ = 3;
  startRatio_ = 4.0f;
  // The copy as read is left alone: if the profile had this off, Accept sees the difference and
  // writes the key.
  exactAfterFoods_ = true;
  ShowValues();
  SetFocus(gsctl::kSave);
}

bool GeneralSettingsPresenter::Accept() {
  // Has to come before Entry: it leaves meals within 1 to 8, so the conversion to unsigned there
  // keeps the value.
  if (!UpdateData()) return false;
  // The check box's key is written only when it changed, with the start values in one rewrite.
  const WriteResult written =
      exactAfterFoods_ == exactAfterFoodsRead_
          ? WriteStartEntry(profile_, Entry())
          : profile_.WriteProfileStrings("Settings",
                                         {{"Start", FormatStartEntry(Entry())},
                                          {kExactAfterFoodsKey, exactAfterFoods_ ? "1" : "0"}});
  if (!written) {
    ReportProfileWriteFailure(prompter_, written);
    return false;
  }
  return true;
}

}  // namespace dietorix
