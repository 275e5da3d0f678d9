#pragma once
// Reading and writing .dtx files: the 37 strings, each with a 1-byte length (0..254) or 0xFF and
// a 16-bit little-endian length, then the extension block when the document has one
// (document_extension.h), nothing else.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "document/dietorix_doc.h"
#include "document/document_extension.h"
#include "platform/atomic_file.h"

namespace dietorix {

// The file holds 37 texts in this order: the seven particulars (name, sex, birth date, height,
// its unit, weight, its unit), the four of the prescription (ratio, meals, calories per kg and
// per day), the four of the meal allowance (protein, fat, carbohydrate, calories), menus 1 to 21,
// the notes.
inline constexpr int kDocumentStringCount = 37;
using DocumentStrings = std::array<std::string, kDocumentStringCount>;

// The document's texts in file order, and back (the unsaved parts are left as they are).
DocumentStrings StringsOf(const ChildDocument& document);
void SetStrings(ChildDocument& document, DocumentStrings strings);

// The longest string the format carries: a 16-bit length of 0xFFFF would read back differently
// in other readers of the format, so 65,535 bytes and more are refused.
inline constexpr std::size_t kMaxDocumentString = 65534;

// ok, or the message the user is shown (e.g. "Unexpected file format."). Messages are
// Windows-1252 like every core text; their line breaks are "\n".
struct DocumentIoResult {
  bool ok = true;
  std::string message;
  explicit operator bool() const { return ok; }
};

// nullopt when the bytes end before the 37th string is complete, or go on after it.
std::optional<DocumentStrings> DecodeDocument(std::string_view bytes);

// Everything a file holds: the 37 strings and the extension after them.
struct DocumentContent {
  DocumentStrings strings{};
  DocumentExtension extension;
  bool operator==(const DocumentContent&) const = default;
};
// nullopt when the strings do not decode or what follows them is not an extension block.
std::optional<DocumentContent> DecodeDocumentContent(std::string_view bytes);
// nullopt when a string is too long or the extension cannot be written; with an empty extension
// the bytes are EncodeDocument's.
std::optional<std::string> EncodeDocumentContent(const DocumentContent& content);
DocumentContent ContentOf(const ChildDocument& document);
void SetContent(ChildDocument& document, DocumentContent content);
// Whether 37 strings are what this program (and the one the format comes from) writes: a sex or
// unit string "", "0" or "1", every figure of the particulars, the prescription, the allowance
// and the menus' rows empty or a number, no control character but tabs and line breaks in any
// text. Anything else is some other file that happens to parse as 37 strings.
bool IsDocumentContent(const DocumentStrings& strings);
// nullopt when a string is 65,535 bytes or longer (the format cannot carry it).
std::optional<std::string> EncodeDocument(const DocumentStrings& strings);

// A file that does not decode, or whose strings are not a document's, is refused with
// "Unexpected file format."; a folder, a FIFO or a device with a message saying which it is, and
// a link that may not be followed with one naming it. On failure the document is left as it
// was. On success the 37 strings and the extension are the file's and the modified flag is
// cleared.
DocumentIoResult LoadDocument(const std::string& path, ChildDocument& document);
// Atomic: a temporary file beside the target, flushed to disk and renamed over it only when
// fully written, so a failed save leaves the old file byte for byte and no temporary file
// behind. A symbolic link as target is kept: the file it points to is replaced, unless the link
// may not be followed (another user's in a shared folder, see platform/followed_path.h), which is
// refused with a message naming it. A target that is not a regular file (the message says what
// it is), or that the user may not write, is refused and left alone. The document
// (and its modified flag) is not touched; clearing the flag is the caller's business.
DocumentIoResult SaveDocument(const std::string& path, const ChildDocument& document);

// The message for a file error (an errno value) while opening/reading (saving = false) or
// writing a document at `path` (which fills the %1 of the message).
std::string FileErrorMessage(int error, bool saving, const std::string& path);
// Why the atomic writer did not replace the file at `path` (a document, or any file a save or an
// export writes), in the words of a document's save.
std::string WriteFailureMessage(const AtomicWriteResult& written, const std::string& path);

}  // namespace dietorix
