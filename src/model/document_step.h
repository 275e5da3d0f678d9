#pragma once
// A change of the document outside its menus as one step of Edit > Undo: the extension's
// sections it changed and the prescription and allowance texts (a change of the medicines runs
// the diet plan again), each before and after. Undo and redo put those texts back byte for byte;
// the windows of the document then read them again.
//
// The Prescription dialog's change is such a step, whatever groups the dialog holds: every
// section it touched goes into the one step.

#include <optional>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"

namespace dietorix {

// What a step may change, as the document holds it.
struct DocumentState {
  DocumentExtension extension;
  PrescriptionText prescription;
  AllowanceText allowance;
};

struct SectionChange {
  std::string tag, before, after;  // an empty payload: no such section
  bool operator==(const SectionChange&) const = default;
};

struct DocumentStep {
  std::vector<SectionChange> sections;               // only the sections that differ
  std::vector<std::string> orderBefore, orderAfter;  // the tags in file order
  PrescriptionText prescriptionBefore, prescriptionAfter;
  AllowanceText allowanceBefore, allowanceAfter;
};

DocumentState TakeDocumentState(const ChildDocument& doc);
// The step from `before` to the document as it is now; none when nothing changed.
std::optional<DocumentStep> MakeDocumentStep(const DocumentState& before, const ChildDocument& doc);
// The document as before the step (undo) or after it (redo); it is marked modified, since what
// it now holds may differ from its file either way.
void UndoDocumentStep(ChildDocument& doc, const DocumentStep& step);
void RedoDocumentStep(ChildDocument& doc, const DocumentStep& step);

}  // namespace dietorix
