/*
 * Records both sides of a change to a document so that either can be put back. The caller takes a
 * DocumentState, lets the change happen and has MakeDocumentStep compare the two. Undo and redo
 * share PutBack, which sets whole texts rather than differences, so steps have to be undone and
 * redone in sequence or later changes to the same texts are lost.
 */
#include "model/document_step.h"

#include <algorithm>
#include <set>

namespace dietorix {
namespace {

// A missing section and an empty one both give "", which is how a step records that a section was
// added or removed.
std::string PayloadOf(const DocumentExtension& extension, const std::string& tag) {
  const std::string* payload = extension.Find(tag);
  return payload == nullptr ? std::string() : *payload;
}

void PutBack(ChildDocument& doc, const DocumentStep& step, bool undo) {
  for (const SectionChange& change : step.sections)
    doc.extension.Set(change.tag, undo ? change.before : change.after);
  // A section put back takes its place in the file again, not the end: the file is then the
  // one it was byte for byte.
  const std::vector<std::string>& order = undo ? step.orderBefore : step.orderAfter;
  // A tag the order does not list ranks after all the listed ones, and the stable sort keeps such
  // sections in their present sequence.
  const auto rank = [&order](const ExtensionSection& section) {
    return std::find(order.begin(), order.end(), section.tag) - order.begin();
  };
  std::stable_sort(
      doc.extension.sections.begin(), doc.extension.sections.end(),
      [&rank](const ExtensionSection& a, const ExtensionSection& b) { return rank(a) < rank(b); });
  doc.prescription = undo ? step.prescriptionBefore : step.prescriptionAfter;
  doc.allowance = undo ? step.allowanceBefore : step.allowanceAfter;
  doc.SetModifiedFlag(true);
}

}  // namespace

DocumentState TakeDocumentState(const ChildDocument& doc) {
  return {doc.extension, doc.prescription, doc.allowance};
}

std::optional<DocumentStep> MakeDocumentStep(const DocumentState& before,
                                             const ChildDocument& doc) {
  DocumentStep step;
  // Tags from both sides, each once, so that a section present on only one of them is compared
  // too.
  std::set<std::string> tags;
  for (const DocumentExtension* extension : {&before.extension, &doc.extension})
    for (const ExtensionSection& section : extension->sections) tags.insert(section.tag);
  for (const std::string& tag : tags) {
    SectionChange change{tag, PayloadOf(before.extension, tag), PayloadOf(doc.extension, tag)};
    if (change.before != change.after) step.sections.push_back(std::move(change));
  }
  for (const ExtensionSection& section : before.extension.sections)
    step.orderBefore.push_back(section.tag);
  for (const ExtensionSection& section : doc.extension.sections)
    step.orderAfter.push_back(section.tag);
  step.prescriptionBefore = before.prescription;
  step.prescriptionAfter = doc.prescription;
  step.allowanceBefore = before.allowance;
  step.allowanceAfter = doc.allowance;
  // The order of the sections is recorded but does not by itself make a step.
  if (step.sections.empty() && before.prescription == doc.prescription &&
      before.allowance == doc.allowance)
    return std::nullopt;
  return step;
}

void UndoDocumentStep(ChildDocument& doc, const DocumentStep& step) { PutBack(doc, step, true); }
void RedoDocumentStep(ChildDocument& doc, const DocumentStep& step) { PutBack(doc, step, false); }

}  // namespace dietorix
