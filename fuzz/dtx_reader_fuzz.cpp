// A document file as it may arrive (damaged, cut short, made up, with or without an extension
// block after its strings): read, written back, and loaded
// into a working copy the way a document window builds one, every menu visited and the diet plan
// worked out. Nothing may crash, and what reads back must write back. A document opened and
// saved once (its first menu stored) does not change when it is opened and saved again, and one
// the program opens it saves so that it opens again. Strings that are no document's still go
// through the working copy: it has to stand whatever a file holds.

#include <string>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "fuzz_check.h"
#include "model/planner.h"
#include "platform/memory_profile.h"

using namespace dietorix;

namespace {

// Open and save: the working copy built, its current menu stored, what a save writes.
DocumentContent OpenAndSave(const DocumentContent& content) {
  ChildDocument document;
  SetContent(document, content);
  MemoryProfile profile;
  Planner planner(document);
  InitializeFromDocument(planner, profile);
  StoreCurrentMenu(planner);
  return ContentOf(document);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<DocumentContent> content = DecodeDocumentContent(fuzz::BytesOf(data, size));
  FUZZ_CHECK(!DecodeDocument(fuzz::BytesOf(data, size)) || (content && content->extension.empty()),
             "a file of 37 strings alone reads with an empty extension");
  if (!content) return 0;
  const DocumentStrings* strings = &content->strings;

  bool fits = true;
  for (const std::string& s : *strings) fits = fits && s.size() <= kMaxDocumentString;
  const std::optional<std::string> encoded = EncodeDocumentContent(*content);
  FUZZ_CHECK(encoded.has_value() == fits,
             "a document read from a file writes back unless a text is too long");
  if (encoded) {
    FUZZ_CHECK(fuzz::BytesOf(data, size).ends_with(*EncodeExtension(content->extension)),
               "an extension writes back the bytes it was read from");
    const std::optional<DocumentContent> again = DecodeDocumentContent(*encoded);
    FUZZ_CHECK(again && *again == *content, "a written document reads back as it was");
  }

  ChildDocument document;
  SetContent(document, *content);
  FUZZ_CHECK(ContentOf(document) == *content, "the document holds the file's texts");

  MemoryProfile profile;
  Planner planner(document);
  InitializeFromDocument(planner, profile);
  for (int menu = 2; menu <= kMenus; ++menu) ChangeToMenu(planner, menu);
  ChangeToMenu(planner, 1);
  const DietPlanPrompts prompts{[] {}, [](const DietPlanInputs&, double, double) { return true; }};
  CalculateDietPlan(planner, 1782907200, prompts);
  StoreCurrentMenu(planner);

  const DocumentContent saved = OpenAndSave(*content);
  FUZZ_CHECK(saved.extension == content->extension, "opening and saving keeps the extension");
  FUZZ_CHECK(OpenAndSave(saved) == saved, "a saved document saved again stays as it is");
  if (IsDocumentContent(*strings))
    FUZZ_CHECK(IsDocumentContent(saved.strings), "a document opened and saved opens again");
  return 0;
}
