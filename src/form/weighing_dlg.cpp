#include "form/weighing_dlg.h"

#include "form/input_form.h"
#include "model/document_weighing.h"

namespace dietorix {

int WeighingPresenter::ChoiceOf(int unitsPerGram) {
  switch (unitsPerGram) {
    case 2: return weighctl::kHalf;
    case 10: return weighctl::kTenth;
    default: return weighctl::kWhole;
  }
}

void WeighingPresenter::ChooseStep(int unitsPerGram) {
  if (unitsPerGram == 1 || unitsPerGram == 2 || unitsPerGram == 10)
    chosen_.unitsPerGram = unitsPerGram;
}

bool WeighingPresenter::Accept() {
  result_ = chosen_;
  // Every food in tenths already holds the fats in tenths: the document keeps one way to say it.
  if (result_.unitsPerGram == 10) result_.fatsInTenths = false;
  return true;
}

void InputForm::WeighingCommand() {
  WeighingPresenter dialog(plan.weighing);
  if (!Services().runWeighing(dialog) || dialog.Result() == plan.weighing) return;
  if (!Services().changeSection) {
    if (ChangeWeighing(plan, dialog.Result())) ShowFields();
    return;
  }
  Services().changeSection("Weighing", kWeighingSectionTag, FormatWeighingStep(dialog.Result()));
  RefreshFromDocument();  // the step back from the document, as the other windows read it
}

}  // namespace dietorix
