#pragma once
// The Prescription dialog without its widgets: the document's prescription beyond the diet
// plan's figures, one group of the dialog each. The prescription kind comes first (its own core,
// kind_dlg.h), then the protein floor and the medicines; the groups other features add follow.
//
// The medicines are a list of rows (name, carbohydrate a day) edited one row at a time: a row is
// taken only when MedicineProblem finds nothing wrong with it. OK refuses medicines that give
// more carbohydrate than the day holds under the kind chosen, naming the row where they pass it.
//
// Adding a group (the dialog's seam): a feature writes
//   - a PrescriptionGroup (GUI-free): its figures, its check at OK and the write of its extension
//     section, added in InputForm::PrescriptionCommand with AddGroup;
//   - a QGroupBox over it, given to PrescriptionDialog::AddGroup where the form runs the dialog
//     (MenuFormWidget::InstallDialogs), which finds its core with FindGroup<Group>().
// OK asks every group in order and ends the dialog only when all agree; the groups then write
// the document, and everything they changed together is one step of Edit > Undo.
//
// One object serves one run: Initialize -> typing -> Accept (true: Apply writes the document) or
// Cancel.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diet/medicines.h"
#include "form/kind_dlg.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

struct Planner;

class PrescriptionGroup {
 public:
  virtual ~PrescriptionGroup() = default;
  // OK: false keeps the dialog open; the group has told the user why through `prompter` and put
  // the focus on its field with `focus`.
  virtual bool Accept(Prompter& prompter, DialogFocus& focus) = 0;
  // After every group agreed: the figures into the working copy and the document's extension.
  virtual void Apply(Planner& p) = 0;
};

namespace rxctl {
// The dialog's own controls after the kind's (kindctl, 301..306).
inline constexpr int kProteinFloor = 311, kMedicines = 312, kAdd = 313, kEdit = 314, kRemove = 315;
}  // namespace rxctl

class PrescriptionPresenter : public DialogFocus {
 public:
  PrescriptionPresenter(Prompter& prompter, const Planner& p);

  // The protein floor's field: the document's floor, else the profile's.
  const std::string& FloorText() const { return floorText_; }
  void FloorChanged(std::string text) { floorText_ = std::move(text); }
  // What a floor of the profile's own figure means: none of the document's own.
  double ProfileFloor() const { return profileFloor_; }

  const std::vector<Medicine>& Medicines() const { return medicines_; }
  // The row the list has selected (0-based); -1 for none.
  int Selected() const { return selected_; }
  void Select(int row);
  // Row `row` takes `medicine` (row == the count adds it), which becomes the selected row; false,
  // with the message shown, when the row is refused.
  bool PutMedicine(std::size_t row, Medicine medicine);
  void RemoveSelected();
  // "of which 1.2 g a day from medicines" for the list as it stands.
  std::string MedicinesSum() const { return MedicinesLine(medicines_); }

  Prompter& GetPrompter() { return prompter_; }
  KindPresenter& Kind() { return kind_; }
  const KindPresenter& Kind() const { return kind_; }

  void AddGroup(std::unique_ptr<PrescriptionGroup> group);
  template <class Group>
  Group* FindGroup() const {
    for (const std::unique_ptr<PrescriptionGroup>& group : groups_)
      if (auto* found = dynamic_cast<Group*>(group.get())) return found;
    return nullptr;
  }

  void Initialize();
  bool Accept();
  void Cancel() {}
  // What OK took, into the working copy and the document. The caller makes it one undo step.
  // true when the medicines changed, so that the diet plan runs again.
  bool Apply(Planner& p) const;

 private:
  Prompter& prompter_;
  KindPresenter kind_;
  std::optional<double> documentFloor_;
  double profileFloor_;
  std::string floorText_;
  std::optional<double> floor_;  // what OK took
  std::vector<Medicine> medicines_;
  int selected_ = -1;
  PlanFigures plan_;  // the day's carbohydrate the medicines are checked against
  std::vector<std::unique_ptr<PrescriptionGroup>> groups_;
};

}  // namespace dietorix
