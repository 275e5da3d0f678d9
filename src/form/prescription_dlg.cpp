#include "form/prescription_dlg.h"

#include "form/input_form.h"
#include "form/weighing_dlg.h"
#include "model/document_step.h"
#include "model/kind_check.h"

namespace dietorix {

PrescriptionPresenter::PrescriptionPresenter(Prompter& prompter, const Planner& p)
    : prompter_(prompter), kind_(prompter, p.kind) {
  kind_.SetFocusHandler([this](int id) { SetFocus(id); });
}

void PrescriptionPresenter::AddGroup(std::unique_ptr<PrescriptionGroup> group) {
  groups_.push_back(std::move(group));
}

void PrescriptionPresenter::Initialize() { kind_.Initialize(); }

bool PrescriptionPresenter::Accept() {
  if (!kind_.Accept()) return false;
  for (const std::unique_ptr<PrescriptionGroup>& group : groups_)
    if (!group->Accept(prompter_, *this)) return false;
  return true;
}

void PrescriptionPresenter::Apply(Planner& p) const {
  ChangeKind(p, kind_.Result());
  for (const std::unique_ptr<PrescriptionGroup>& group : groups_) group->Apply(p);
}

void InputForm::PrescriptionCommand() {
  PrescriptionPresenter dialog(Services().prompter, plan);
  dialog.AddGroup(std::make_unique<WeighingGroup>(plan.weighing));
  if (!Services().runPrescription(dialog)) return;
  const DocumentState before = TakeDocumentState(plan.document);
  dialog.Apply(plan);
  if (std::optional<DocumentStep> step = MakeDocumentStep(before, plan.document))
    Services().documentStep(*step);
  ShowFields();
}

}  // namespace dietorix
