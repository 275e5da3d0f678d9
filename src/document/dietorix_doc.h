#pragma once
// One child's document: the particulars, prescription and meal allowance as the texts they are
// stored as, the 21 menu records, the notes. Which position each text takes in the file is the
// file format's business alone (document_file.h). What one window works on (its current menu, the
// foods its Food Selection dialog starts from) belongs to that window's working copy, never here.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/document_extension.h"
#include "domain/records.h"

namespace dietorix {

struct ParticularsText {
  std::string name, sex, birthDate, height, heightUnit, weight, weightUnit;
  bool operator==(const ParticularsText&) const = default;
};

struct PrescriptionText {
  std::string ratio, meals, caloriesPerKg, caloriesPerDay;
  bool operator==(const PrescriptionText&) const = default;
};

struct AllowanceText {
  std::string protein, fat, carbohydrate, calories;
  bool operator==(const AllowanceText&) const = default;
};

// An answer to the ideal-weight question that the user asked to keep, and the particulars it was
// given for, as the diet plan took them: it holds only for these.
struct KeptIdealWeightAnswer {
  bool useIdealWeight = false;
  std::int16_t sex = 0;
  double height = 0;
  std::int16_t heightUnit = 0;
  double weight = 0;
  std::int16_t weightUnit = 0;
  bool SameParticulars(const KeptIdealWeightAnswer& other) const {
    return sex == other.sex && height == other.height && heightUnit == other.heightUnit &&
           weight == other.weight && weightUnit == other.weightUnit;
  }
};

// A window that shows a document and keeps a working copy of it.
class DocumentView {
 public:
  virtual ~DocumentView() = default;
  // Another window changed what the document holds: show it.
  virtual void DocumentChanged() = 0;
};

// A working copy of the document, one per window: the figures the window works on, and edits of
// its current menu the document has not taken yet. The document reaches its working copies
// itself, so a save takes every window's edit without asking the windows.
class ChildDocument;

class WorkingCopy {
 public:
  // Before a save: the edits this copy holds into the document.
  virtual void StoreEdits() = 0;
  // The same edits into a copy of the document, this working copy and the document left as
  // they are (a recovery file takes what a save would write, and the save still comes later).
  virtual void StoreEditsInto(ChildDocument& copy) const = 0;

 protected:
  ~WorkingCopy() = default;
};

class ChildDocument {
 public:
  ChildDocument() = default;
  // A copy is a document of its own: the windows and their working copies stay with the
  // original.
  ChildDocument(const ChildDocument& other) { *this = other; }
  ChildDocument& operator=(const ChildDocument& other) {
    if (this == &other) return *this;
    particulars = other.particulars;
    prescription = other.prescription;
    allowance = other.allowance;
    menus = other.menus;
    notes = other.notes;
    extension = other.extension;
    keptIdealWeightAnswer = other.keptIdealWeightAnswer;
    modified_ = other.modified_;
    return *this;
  }

  ParticularsText particulars;
  PrescriptionText prescription;
  AllowanceText allowance;
  std::array<std::string, kMenus> menus{};  // menu n (1..21) at n - 1; empty: never used
  std::string notes;
  // What the document holds beyond the 37 texts, each feature in its own section.
  DocumentExtension extension;

  // Not stored: the ideal-weight answer kept for this child ("Do not ask again"), for as
  // long as the document is open.
  std::optional<KeptIdealWeightAnswer> keptIdealWeightAnswer;

  // The record of menu n, 1..21.
  std::string& MenuRecord(int menu) { return menus[menu - 1]; }
  const std::string& MenuRecord(int menu) const { return menus[menu - 1]; }

  void SetModifiedFlag(bool modified = true) {
    const bool changed = modified != modified_;
    modified_ = modified;
    if (changed && modifiedListener_) modifiedListener_();
  }
  // Told whenever the modified flag changes, so that the document's windows can mark their
  // titles; one listener, which a copy of the document does not take along.
  void SetModifiedListener(std::function<void()> listener) {
    modifiedListener_ = std::move(listener);
  }
  bool IsModified() const { return modified_; }

  // The working copies of the document, in the order they came. Their edits are stored in that
  // order, the copy of the window in front last: where two windows edited one menu, what the
  // user is looking at is what is saved.
  void AddWorkingCopy(WorkingCopy* copy) { copies_.push_back(copy); }
  void RemoveWorkingCopy(WorkingCopy* copy) {
    std::erase(copies_, copy);
    if (front_ == copy) front_ = nullptr;
  }
  // The copy of the window in front; null when the window in front shows another document.
  void SetFrontCopy(WorkingCopy* copy) { front_ = copy; }
  void StoreEdits() {
    for (WorkingCopy* copy : copies_)
      if (copy != front_) copy->StoreEdits();
    if (front_ != nullptr) front_->StoreEdits();
  }

  // What a save would write now: a copy of the document with every window's edits in it, in
  // the order StoreEdits stores them.
  ChildDocument WithEdits() const {
    ChildDocument copy(*this);
    for (const WorkingCopy* working : copies_)
      if (working != front_) working->StoreEditsInto(copy);
    if (front_ != nullptr) front_->StoreEditsInto(copy);
    return copy;
  }

  // The windows of the document: each change one of them makes is shown by all the others.
  void AddView(DocumentView* view) { views_.push_back(view); }
  void RemoveView(DocumentView* view) { std::erase(views_, view); }
  void UpdateAllViews(const DocumentView* sender) {
    const std::vector<DocumentView*> views = views_;  // a window may close meanwhile
    for (DocumentView* view : views)
      if (view != sender && std::find(views_.begin(), views_.end(), view) != views_.end())
        view->DocumentChanged();
  }

 private:
  bool modified_ = false;
  std::function<void()> modifiedListener_;
  std::vector<DocumentView*> views_;
  std::vector<WorkingCopy*> copies_;
  WorkingCopy* front_ = nullptr;
};

}  // namespace dietorix
