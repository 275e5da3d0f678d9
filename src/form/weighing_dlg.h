#pragma once
// The scale's choice without its widgets, a group of the Prescription dialog: whole grams, half
// grams or tenths of a gram, and tenths for the fats and oils alone. OK takes the step into the
// working copy and the document's section "weighing", in the dialog's one undo step.

#include "form/prescription_dlg.h"
#include "menu/weighing.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

namespace weighctl {
inline constexpr int kWhole = 271, kHalf = 272, kTenth = 273, kFatsInTenths = 274;
}  // namespace weighctl

class WeighingPresenter {
 public:
  explicit WeighingPresenter(const WeighingStep& step) : chosen_(step) {}

  // The step of every food: 1, 2 or 10 steps a gram.
  void ChooseStep(int unitsPerGram);
  void FatsInTenthsClicked(bool checked) { chosen_.fatsInTenths = checked; }

  int Step() const { return chosen_.unitsPerGram; }
  // Tenths for the fats: checked as chosen, and moot (shown unchecked and disabled) while every
  // food is weighed to the tenth.
  bool FatsInTenths() const { return chosen_.fatsInTenths && chosen_.unitsPerGram != 10; }
  bool FatsEnabled() const { return chosen_.unitsPerGram != 10; }
  // The step chosen; every food in tenths holds the fats' tenths already, so the document keeps
  // one way to say it.
  WeighingStep Result() const;

  static int ChoiceOf(int unitsPerGram);

 private:
  WeighingStep chosen_;
};

class WeighingGroup : public PrescriptionGroup {
 public:
  explicit WeighingGroup(const WeighingStep& step) : presenter_(step) {}
  WeighingPresenter& Presenter() { return presenter_; }
  bool Accept(Prompter&, DialogFocus&) override { return true; }  // every choice is a step
  void Apply(Planner& p) override;

 private:
  WeighingPresenter presenter_;
};

}  // namespace dietorix
