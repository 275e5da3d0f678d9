/*
 * Edits two tables of numbers, one for boys and one for girls, each held twice: as floats and as
 * the texts shown. Initialize loads the floats from the profile, or writes the defaults for an
 * entry that is missing, and ShowValues makes the texts from them. Typing goes to the texts alone,
 * through EditEntry. Accept takes the texts back into the floats and writes both tables together.
 */
#include "settings/height_weight_dlg.h"

#include <utility>
#include <vector>

#include "domain/number_text.h"

namespace dietorix {

namespace {
constexpr char kSettings[] = "Settings";
constexpr char kBoysKey[] = "Boys";
constexpr char kGirlsKey[] = "Girls";
constexpr float kLowest = 0.0f, kHighest = 100.0f;
}  // namespace

// The tables start with the defaults because Initialize formats them as they stand for an entry
// the profile lacks.
HeightWeightPresenter::HeightWeightPresenter(Profile& profile, Prompter& prompter)
    : profile_(profile),
      prompter_(prompter),
      boys_(DefaultBoysTable()),
      girls_(DefaultGirlsTable()) {}

int HeightWeightPresenter::EditId(TableSex table, int entry) {
  // Relies on the ids of a table being consecutive: entry 3 of the girls is kFirstGirls + 3.
  return (table == TableSex::Boys ? hwctl::kFirstBoys : hwctl::kFirstGirls) + entry;
}

void HeightWeightPresenter::Initialize() {
  const std::string boys = profile_.GetProfileString(kSettings, kBoysKey);
  const std::string girls = profile_.GetProfileString(kSettings, kGirlsKey);
  // A customised table stays as the user saved it even when the other entry is missing: only
  // the missing one is written, with its defaults.
  std::vector<std::pair<std::string, std::string>> missing;
  if (boys.empty())
    missing.emplace_back(kBoysKey, FormatHeightWeightTable(boys_, 6));
  else
    ParseHeightWeightTable(boys, boys_);
  if (girls.empty())
    missing.emplace_back(kGirlsKey, FormatHeightWeightTable(girls_, 6));
  else
    ParseHeightWeightTable(girls, girls_);
  if (!missing.empty()) {
    // Nothing typed yet: a failure only needs saying; the dialog shows the defaults all the same.
    if (WriteResult r = profile_.WriteProfileStrings(kSettings, missing); !r)
      prompter_.Tell(r.error, kApplicationCaption, MessageIcon::Exclamation);
  }
  ShowValues(TableSex::Boys);
  ShowValues(TableSex::Girls);
  SetFocus(hwctl::kCancel);
}

void HeightWeightPresenter::ShowValues(TableSex table) {
  const HeightWeightTable& values = table == TableSex::Boys ? boys_ : girls_;
  auto& texts = table == TableSex::Boys ? boysText_ : girlsText_;
  for (int i = 0; i < kTableEntries; ++i)
    texts[i] = ShownNumberText(static_cast<double>(values[i]), 6);
}

void HeightWeightPresenter::ResetBoys() {
  // Only the boys' floats and texts change, and what was typed there is lost; the profile keeps
  // its entry until Accept.
  boys_ = DefaultBoysTable();
  ShowValues(TableSex::Boys);
}

void HeightWeightPresenter::ResetGirls() {
  girls_ = DefaultGirlsTable();
  ShowValues(TableSex::Girls);
}

void HeightWeightPresenter::EditEntry(TableSex table, int entry, std::string text) {
  // An entry outside the table is ignored, as the index would otherwise run past the array.
  if (entry < 0 || entry >= kTableEntries) return;
  (table == TableSex::Boys ? boysText_ : girlsText_)[entry] = std::move(text);
}

const std::string& HeightWeightPresenter::EntryText(TableSex table, int entry) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  if (entry < 0 || entry >= kTableEntries) return kNone;
  return (table == TableSex::Boys ? boysText_ : girlsText_)[entry];
}

bool HeightWeightPresenter::UpdateData() {
  for (TableSex table : {TableSex::Boys, TableSex::Girls}) {
    HeightWeightTable& values = table == TableSex::Boys ? boys_ : girls_;
    for (int i = 0; i < kTableEntries; ++i) {
      // Each number goes straight into the table, so the entries before a failing one are already
      // stored, and so is a number that is merely out of range. The profile is not written then,
      // and the next Accept takes the texts again from the first.
      const std::string failure = ExchangeFloat(EntryText(table, i), kLowest, kHighest, values[i]);
      if (failure.empty()) continue;
      ShowExchangeFailure(prompter_, failure);
      SetFocus(EditId(table, i));
      return false;
    }
  }
  return true;
}

bool HeightWeightPresenter::Accept() {
  // The formatting below reads the floats, so without this step typed texts would not be saved.
  if (!UpdateData()) return false;
  // Both tables in one rewrite: a failure leaves neither half saved.
  const std::vector<std::pair<std::string, std::string>> tables = {
      {kBoysKey, FormatHeightWeightTable(boys_, 2)},
      {kGirlsKey, FormatHeightWeightTable(girls_, 2)},
  };
  if (WriteResult written = profile_.WriteProfileStrings(kSettings, tables); !written) {
    ReportProfileWriteFailure(prompter_, written);
    return false;
  }
  return true;
}

}  // namespace dietorix
