#pragma once
// The scale's choice without its widgets: whole grams, half grams or tenths of a gram, and
// tenths for the fats and oils alone. A group of its own so that any dialog of the prescription
// can hold it; the "Weighing" dialog holds it alone.
//
// One object serves one run: the document's step in -> choices -> Accept (Result() holds the
// step the document takes) or Cancel.

#include "menu/weighing.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

namespace weighctl {
inline constexpr int kOk = kIdOk, kCancel = kIdCancel;
inline constexpr int kWhole = 271, kHalf = 272, kTenth = 273, kFatsInTenths = 274;
}  // namespace weighctl

class WeighingPresenter : public DialogFocus {
 public:
  explicit WeighingPresenter(const WeighingStep& step) : chosen_(step) {}

  void Initialize() { SetFocus(ChoiceOf(chosen_.unitsPerGram)); }
  // The step of every food: 1, 2 or 10 steps a gram.
  void ChooseStep(int unitsPerGram);
  void FatsInTenthsClicked(bool checked) { chosen_.fatsInTenths = checked; }
  bool Accept();
  void Cancel() {}

  int Step() const { return chosen_.unitsPerGram; }
  // Tenths for the fats: checked as chosen, and moot (shown unchecked and disabled) while every
  // food is weighed to the tenth.
  bool FatsInTenths() const { return chosen_.fatsInTenths && chosen_.unitsPerGram != 10; }
  bool FatsEnabled() const { return chosen_.unitsPerGram != 10; }
  const WeighingStep& Result() const { return result_; }

  static int ChoiceOf(int unitsPerGram);

 private:
  WeighingStep chosen_;
  WeighingStep result_;
};

}  // namespace dietorix
