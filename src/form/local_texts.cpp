#include "form/local_texts.h"

#include <algorithm>

#include "platform/control_ids.h"

namespace dietorix {

bool IsDecimalField(int id) {
  using namespace ctl;
  for (const int single :
       {kTotalCalories, kTotalCarb, kTotalFat, kTotalProtein, kActualRatio, kCaloriesPerDay,
        kCaloriesPerKg, kMealCalories, kMealCarb, kMealFat, kMealProtein, kRatio, kWeight, kHeight})
    if (id == single) return true;
  for (const auto& column : {kCarb, kFat, kGrams, kCalories, kProtein})
    if (std::find(column.begin(), column.end(), id) != column.end()) return true;
  return false;
}

namespace {

// The lines the form writes for the user to read, whose figures follow the locale too.
bool IsSentenceField(int id) { return id == ctl::kDietaryUnits || id == ctl::kMenuVerdict; }

}  // namespace

std::string LocalizedControls::GetText(int id) const {
  std::string shown = shown_.GetText(id);
  const bool decimal = IsDecimalField(id), sentence = IsSentenceField(id);
  if (!decimal && !sentence && id != ctl::kBirthDate) return shown;
  // What was set and is still shown reads as exactly the text that was set.
  auto it = set_.find(id);
  if (it != set_.end() && it->second.shown == shown) return it->second.stored;
  if (decimal) return StoredNumber(shown, locale_);
  if (sentence) return shown;
  // A date not yet whole in the locale's order is read as typed: the form checks it as such.
  return StoredBirthDate(shown, locale_).value_or(shown);
}

void LocalizedControls::SetText(int id, const std::string& text) {
  std::string shown;
  if (IsDecimalField(id))
    shown = ShownNumber(text, locale_);
  else if (IsSentenceField(id))
    shown = ShownNumbersInText(text, locale_);
  else if (id == ctl::kBirthDate)
    shown = ShownBirthDate(text, locale_);
  else
    return shown_.SetText(id, text);
  set_[id] = {text, shown};
  shown_.SetText(id, shown);
}

}  // namespace dietorix
