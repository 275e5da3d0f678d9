/*
 * Gathers the prescription kind, the protein floor, the medicines and any added groups in one
 * dialog core that edits its own copies. Accept checks them in that order and stops at the first
 * refusal; Apply then writes them to the planner, and relies on Accept having set floor_ and the
 * kind's result. The form's command runs the dialog and hands on the whole change as one document
 * step.
 */
#include "form/prescription_dlg.h"

#include <algorithm>

#include "domain/number_text.h"
#include "form/input_form.h"
#include "form/weighing_dlg.h"
#include "model/document_step.h"
#include "model/kind_check.h"
#include "model/prescription_figures.h"

namespace dietorix {

PrescriptionPresenter::PrescriptionPresenter(Prompter& prompter, const Planner& p)
    : prompter_(prompter),
      kind_(prompter, p.kind),
      documentFloor_(p.proteinFloor),
      profileFloor_(p.profileProteinFloor),
      floorText_(ShortestText(ProteinFloorOf(p))),
      floor_(p.proteinFloor),
      medicines_(p.medicines),
      selected_(p.medicines.empty() ? -1 : 0),
      plan_(PlanFiguresOf(p)) {
  // The kind part is a presenter of its own, so its focus requests are passed on through this one.
  kind_.SetFocusHandler([this](int id) { SetFocus(id); });
  // Accept weighs the medicines being edited against the day's carbohydrate, so the figure for the
  // planner's stored medicines is taken out here.
  plan_.medicineCarbPerDay = 0;
}

void PrescriptionPresenter::Select(int row) {
  selected_ = row >= 0 && row < static_cast<int>(medicines_.size()) ? row : -1;
}

bool PrescriptionPresenter::PutMedicine(std::size_t row, Medicine medicine) {
  // A row past the end means a new medicine: with two in the list, row 7 becomes 2 and the
  // medicine is appended as the third.
  row = std::min(row, medicines_.size());
  if (const std::string problem = MedicineProblem(medicine, row + 1); !problem.empty()) {
    ShowExchangeFailure(prompter_, problem);
    return false;
  }
  if (row == medicines_.size())
    medicines_.push_back(std::move(medicine));
  else
    medicines_[row] = std::move(medicine);
  selected_ = static_cast<int>(row);
  return true;
}

void PrescriptionPresenter::RemoveSelected() {
  if (selected_ < 0) return;
  medicines_.erase(medicines_.begin() + selected_);
  // The selection stays at the same index, now the next medicine, or moves up when the last one
  // went. Removing the only medicine gives -1, no selection.
  selected_ = std::min(selected_, static_cast<int>(medicines_.size()) - 1);
}

void PrescriptionPresenter::AddGroup(std::unique_ptr<PrescriptionGroup> group) {
  groups_.push_back(std::move(group));
}

void PrescriptionPresenter::Initialize() { kind_.Initialize(); }

bool PrescriptionPresenter::Accept() {
  if (!kind_.Accept()) return false;
  const std::optional<double> floor = StrictTextToDouble(floorText_);
  if (!floor || !ProteinFloorProblem(*floor).empty()) {
    ShowExchangeFailure(prompter_, floor ? ProteinFloorProblem(*floor) : "Please enter a number.");
    SetFocus(rxctl::kProteinFloor);
    return false;
  }
  // The profile's floor left as it stood is no floor of the document's own: the document keeps
  // following the profile, and a document that never set one writes nothing new.
  floor_ = !documentFloor_ && *floor == profileFloor_ ? std::nullopt : floor;
  // Result() already holds the newly chosen kind, because kind_.Accept() succeeded above.
  const std::string over =
      MedicinesOverDayProblem(medicines_, DayCarbForMedicines(kind_.Result(), plan_));
  if (!over.empty()) {
    prompter_.Tell(over, kStopCaption, MessageIcon::Stop);
    SetFocus(rxctl::kMedicines);
    return false;
  }
  for (const std::unique_ptr<PrescriptionGroup>& group : groups_)
    if (!group->Accept(prompter_, *this)) return false;
  return true;
}

// The return value is that of ChangeMedicines alone; the caller uses it to decide whether the diet
// plan must be calculated again.
bool PrescriptionPresenter::Apply(Planner& p) const {
  ChangeKind(p, kind_.Result());
  ChangeProteinFloor(p, floor_);
  const bool medicines = ChangeMedicines(p, medicines_);
  for (const std::unique_ptr<PrescriptionGroup>& group : groups_) group->Apply(p);
  return medicines;
}

void InputForm::PrescriptionCommand() {
  PrescriptionPresenter dialog(Services().prompter, plan);
  dialog.AddGroup(std::make_unique<WeighingGroup>(plan.weighing));
  if (!Services().runPrescription(dialog)) return;
  // Taken before Apply, so that the step covers both the applied values and the recalculated plan.
  const DocumentState before = TakeDocumentState(plan.document);
  // The medicines move the meal carbohydrate: the diet plan runs again, as a changed ratio runs
  // it, and its new allowance belongs to the same undo step.
  if (dialog.Apply(plan)) CalculateDietPlan();
  if (std::optional<DocumentStep> step = MakeDocumentStep(before, plan.document))
    Services().documentStep(*step);
  ShowFields();
}

}  // namespace dietorix
