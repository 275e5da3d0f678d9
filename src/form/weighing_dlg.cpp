/*
 * Maps the steps per gram to the dialog's choices and writes the weighing step chosen into the
 * document when the group is applied.
 */
#include "form/weighing_dlg.h"

#include "model/document_weighing.h"

namespace dietorix {

int WeighingPresenter::ChoiceOf(int unitsPerGram) {
  switch (unitsPerGram) {
    case 2: return weighctl::kHalf;
    case 10: return weighctl::kTenth;
    default: return weighctl::kWhole;
  }
}

// Any other value leaves the step as it was.
void WeighingPresenter::ChooseStep(int unitsPerGram) {
  if (unitsPerGram == 1 || unitsPerGram == 2 || unitsPerGram == 10)
    chosen_.unitsPerGram = unitsPerGram;
}

WeighingStep WeighingPresenter::Result() const { return {chosen_.unitsPerGram, FatsInTenths()}; }

void WeighingGroup::Apply(Planner& p) { ChangeWeighing(p, presenter_.Result()); }

}  // namespace dietorix
