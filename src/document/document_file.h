#pragma once
// Reading and writing .dtx files: the 37 strings, each with a 1-byte length (0..254) or 0xFF and
// a 16-bit little-endian length, nothing else.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "document/dietorix_doc.h"

namespace dietorix {

using DocumentStrings = std::array<std::string, doc::kStringCount>;

// ok, or the message the user is shown (e.g. "Unexpected file format.").
struct DocumentIoResult {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
};

// nullopt when the bytes end before the 37th string is complete; bytes after it are ignored.
std::optional<DocumentStrings> DecodeDocument(std::string_view bytes);
// nullopt when a string is 65,535 bytes or longer (the format cannot carry it).
std::optional<std::string> EncodeDocument(const DocumentStrings& strings);

// On failure the document is left as it was.
DocumentIoResult LoadDocument(const std::string& path, CDietorixDoc& document);
// Atomic: a temporary file beside the target, renamed over it only when fully written, so a
// failed save leaves the old file byte for byte.
DocumentIoResult SaveDocument(const std::string& path, const CDietorixDoc& document);

}  // namespace dietorix
