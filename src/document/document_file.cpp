#include "document/document_file.h"

namespace dietorix {

// Not written yet: the foundation issue fills this in.
std::optional<DocumentStrings> DecodeDocument(std::string_view) { return std::nullopt; }
std::optional<std::string> EncodeDocument(const DocumentStrings&) { return std::nullopt; }
DocumentIoResult LoadDocument(const std::string&, CDietorixDoc&) { return {false, "Failed to open document."}; }
DocumentIoResult SaveDocument(const std::string&, const CDietorixDoc&) { return {false, "Failed to save document."}; }

}  // namespace dietorix
