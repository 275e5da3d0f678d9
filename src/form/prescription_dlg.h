#pragma once
// The Prescription dialog without its widgets: the document's prescription beyond the diet
// plan's figures, one group of the dialog each. The prescription kind comes first (its own core,
// kind_dlg.h); the groups other features add follow it.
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
#include <vector>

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

class PrescriptionPresenter : public DialogFocus {
 public:
  PrescriptionPresenter(Prompter& prompter, const Planner& p);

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
  void Apply(Planner& p) const;

 private:
  Prompter& prompter_;
  KindPresenter kind_;
  std::vector<std::unique_ptr<PrescriptionGroup>> groups_;
};

}  // namespace dietorix
