/*
 * Checks undo and redo of document changes, covering both the extension's sections and the
 * allowance texts. The state is taken before an edit and the step is made afterwards from that
 * state and the edited document, so the order of the two calls matters. The step can then be
 * undone and redone on the same document. An edit that leaves everything equal yields no step.
 */
#include "model/document_step.h"

#include <gtest/gtest.h>

namespace dietorix {
namespace {

// Appends the sections in the order given, which matters because the encoded bytes follow that
// order.
DocumentExtension Sections(std::initializer_list<std::pair<const char*, const char*>> sections) {
  DocumentExtension extension;
  for (const auto& [tag, payload] : sections) extension.sections.push_back({tag, payload});
  return extension;
}

// Each change of a dialog's sections undone and redone: the extension's bytes (its sections in
// file order) and the texts come back exactly as they were on either side.
TEST(DocumentStep, UndoAndRedoGiveBackTheExtensionByteForByte) {
  struct Case {
    const char* what;
    DocumentExtension before, after;
  };
  // Undoing the removal from the middle must put "kind" back between "visits" and "diary";
  // appended at the end, it would change the bytes.
  const Case cases[] = {
      {"a section changed",
       Sections({{"visits", "v1"}, {"kind", "version=1\nkind=mct"}, {"diary", "d"}}),
       Sections({{"visits", "v1"}, {"kind", "version=1\nkind=atkins"}, {"diary", "d"}})},
      {"a section removed from the middle",
       Sections({{"visits", "v1"}, {"kind", "k"}, {"diary", "d"}}),
       Sections({{"visits", "v1"}, {"diary", "d"}})},
      {"sections added to an empty extension", Sections({}),
       Sections({{"kind", "k"}, {"medicines", "Syrup\t1.2"}})},
  };
  for (const Case& c : cases) {
    ChildDocument doc;
    doc.extension = c.before;
    doc.allowance = {"6.66", "44.32", "4.42", "443.26"};
    const DocumentState before = TakeDocumentState(doc);
    doc.extension = c.after;
    doc.allowance.carbohydrate = "4.02";
    const std::optional<DocumentStep> step = MakeDocumentStep(before, doc);
    ASSERT_TRUE(step.has_value()) << c.what;
    // Cleared after the step is made, so the flag checked below can only have been set by the
    // undo.
    doc.SetModifiedFlag(false);

    UndoDocumentStep(doc, *step);
    EXPECT_EQ(EncodeExtension(doc.extension), EncodeExtension(c.before)) << c.what;
    EXPECT_EQ(doc.allowance.carbohydrate, "4.42") << c.what;
    EXPECT_TRUE(doc.IsModified()) << c.what;

    RedoDocumentStep(doc, *step);
    EXPECT_EQ(EncodeExtension(doc.extension), EncodeExtension(c.after)) << c.what;
    EXPECT_EQ(doc.allowance.carbohydrate, "4.02") << c.what;
  }
}

TEST(DocumentStep, NothingChangedIsNoStep) {
  ChildDocument doc;
  doc.extension = Sections({{"kind", "k"}});
  const DocumentState before = TakeDocumentState(doc);
  // Writing the same payload again is no change, since the step depends on content and not on
  // whether Set was called.
  doc.extension.Set("kind", "k");
  EXPECT_FALSE(MakeDocumentStep(before, doc).has_value());
}

// A section another feature changed after the step (the weighing core) is left alone by its undo.
TEST(DocumentStep, UndoTouchesOnlyTheSectionsTheStepChanged) {
  ChildDocument doc;
  doc.extension = Sections({{"kind", "k1"}, {"weighing", "w1"}});
  const DocumentState before = TakeDocumentState(doc);
  doc.extension.Set("kind", "k2");
  const DocumentStep step = *MakeDocumentStep(before, doc);
  // Comes after the step was made, so the step knows nothing of "w2"; an undo that restored the
  // whole earlier state would bring back "w1".
  doc.extension.Set("weighing", "w2");
  UndoDocumentStep(doc, step);
  EXPECT_EQ(doc.extension, Sections({{"kind", "k1"}, {"weighing", "w2"}}));
}

}  // namespace
}  // namespace dietorix
