#pragma once
// HeightWeightPresenter: the Height-Weight Table dialog without its widgets. It holds a working copy
// of the boys' and the girls' tables (Settings/Boys, Settings/Girls) and the text of each of the
// 42 edits; the Qt dialog (height_weight_dlg_ui.h) shows those texts and hands back what the
// user typed.
//
// One object serves one run: Initialize -> typing, Reset Boys, Reset Girls -> Accept (true: both
// tables were written and the dialog may close) or Cancel (nothing is written).

#include <array>
#include <string>

#include "diet/height_weight_table.h"
#include "platform/profile.h"
#include "platform/prompter.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

namespace hwctl {
inline constexpr int kSave = kIdOk, kCancel = kIdCancel;
inline constexpr int kFirstBoys = 131;  // entry i (50 + 5i cm) in 131 + i
inline constexpr int kResetBoys = 153;
inline constexpr int kFirstGirls = 154;  // entry i in 154 + i
inline constexpr int kResetGirls = 175;
}  // namespace hwctl

enum class TableSex { Boys, Girls };

class HeightWeightPresenter : public DialogFocus {
 public:
  // Both working tables start as the defaults.
  HeightWeightPresenter(Profile& profile, Prompter& prompter);

  // Reads both tables. A table whose entry is missing is written to the profile with its
  // defaults (six decimals), as start-up would have done; an entry the profile holds is read,
  // never replaced, and what it does not supply keeps its default.
  void Initialize();
  void ResetBoys();
  void ResetGirls();
  // Save Settings: false when an entry fails its check or the write failed (message shown, the
  // input stays).
  bool Accept();

  // The user typed in the edit of `entry` (0..20) of a table (Windows-1252 text).
  void EditEntry(TableSex table, int entry, std::string text);
  // The edit's text as the dialog shows it.
  const std::string& EntryText(TableSex table, int entry) const;
  // The control id of an entry's edit.
  static int EditId(TableSex table, int entry);

  const HeightWeightTable& Boys() const { return boys_; }
  const HeightWeightTable& Girls() const { return girls_; }

 private:
  void ShowValues(TableSex table);
  bool UpdateData();

  Profile& profile_;
  Prompter& prompter_;
  HeightWeightTable boys_, girls_;
  std::array<std::string, kTableEntries> boysText_{}, girlsText_{};
};

}  // namespace dietorix
