#pragma once
// GeneralSettingsPresenter: the General Settings dialog without its widgets. It edits the start values
// a new child's form takes (Settings/Start): sex, height unit and weight unit as profile codes
// (0 not set, 1 the first choice, 2 the second), meals per day and the ratio. The Qt dialog
// (general_settings_dlg_ui.h) shows what this object holds and hands it the user's clicks and
// typing.
//
// One object serves one run: Initialize -> the user's operations -> Accept (true: the entry was
// written and the dialog may close) or Cancel (nothing to do: nothing is written).

#include <cstdint>
#include <string>

#include "platform/profile.h"
#include "platform/prompter.h"
#include "settings/dialog_exchange.h"
#include "settings/profile_store.h"

namespace dietorix {

namespace gsctl {
inline constexpr int kSave = kIdOk, kCancel = kIdCancel;
inline constexpr int kBoy = 125, kGirl = 181, kCentimeters = 182, kInches = 183, kKilograms = 186,
                     kPounds = 187;
inline constexpr int kRatio = 188, kMeals = 189, kReset = 190, kHelp = 191;
inline constexpr int kExactAfterFoods = 192;
}  // namespace gsctl

class GeneralSettingsPresenter : public DialogFocus {
 public:
  GeneralSettingsPresenter(Profile& profile, Prompter& prompter);

  // Reads Settings/Start. What the entry does not supply (all of it when it is missing or does
  // not scan) keeps Reset's values, the ones a new form takes then too.
  void Initialize();

  void BoyClicked() { startSex_ = 1; }
  void GirlClicked() { startSex_ = 2; }
  void CentimetersClicked() { startHeightUnit_ = 1; }
  void InchesClicked() { startHeightUnit_ = 2; }
  void KilogramsClicked() { startWeightUnit_ = 1; }
  void PoundsClicked() { startWeightUnit_ = 2; }
  // "Balance exactly after choosing foods" (Settings/ExactAfterFoods).
  void ExactAfterFoodsClicked(bool checked) { exactAfterFoods_ = checked; }
  bool ExactAfterFoods() const { return exactAfterFoods_; }
  // The user changed the text of Meals or Ratio (Windows-1252). The text is checked when the
  // field is left (FieldLeft) and at Save, never while the user is still typing.
  void MealsChanged(std::string text) { mealsText_ = std::move(text); }
  void RatioChanged(std::string text) { ratioText_ = std::move(text); }
  // Meals or Ratio left: its text is taken with its check; false (message shown, the focus back
  // on the field) when it fails.
  bool FieldLeft(int id);
  // Reset's values shown; nothing is written until Save.
  void Reset();
  // Save: false when a check failed or the write failed (message shown; the input stays).
  bool Accept();

  // --- what the dialog shows ------------------------------------------------------------------
  // Whether the radio button of that id is checked.
  bool IsChecked(int radioId) const;
  const std::string& MealsText() const { return mealsText_; }
  const std::string& RatioText() const { return ratioText_; }
  // The members, codes as the profile keeps them.
  StartEntry Entry() const;

  Prompter& GetPrompter() { return prompter_; }

 private:
  // Takes both texts into the members, Meals first; false (message shown, focus on the field)
  // at the first that fails.
  bool UpdateData();
  // One of them, with its check and message.
  bool TakeField(int id);
  void ShowValues();

  Profile& profile_;
  Prompter& prompter_;
  unsigned startSex_ = 0, startHeightUnit_ = 0, startWeightUnit_ = 0;
  std::int16_t startMeals_ = 3;
  float startRatio_ = 4.0f;
  std::string mealsText_, ratioText_;
  bool exactAfterFoods_ = true, exactAfterFoodsRead_ = true;
};

}  // namespace dietorix
