#pragma once
// What a document holds beyond its 37 strings: per-document data of the features that came after
// the format (the prescription's details, the medicines, ...). It is written after the 37
// strings only when it holds something, so a document that uses none of it keeps the bytes it
// always had, and a build that does not know a section keeps it and writes it back unchanged.
//
// The block after the 37 strings:
//   "DTXEXT"                 6 bytes, the mark of the block
//   version                  1 byte, 1
//   section count            2 bytes little-endian, 1 or more
//   per section, in order:
//     tag length             1 byte, 1..32; the tag's bytes, lower-case letters, digits and '-'
//     payload length         4 bytes little-endian, 1 or more; the payload's bytes
// A payload is Windows-1252 text like the 37 strings, with no control character but tabs and
// line breaks. Its length has four bytes rather than the strings' two because a feature's rows
// (a diary, the visits) may outgrow 65,534 bytes. The block ends the file. A block of another
// version is refused rather than read in part: a later build's data is never dropped by a save.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dietorix {

// One tagged section of the extension: the tag names the feature ("prescription",
// "medicines", "weighing", "visits", "diary", ...), the payload is that feature's own bytes
// (Windows-1252 text, "key=value" lines or tab-separated rows, its own version inside if it
// needs one). Sections this build does not know are kept and written back unchanged.
struct ExtensionSection {
  std::string tag;
  std::string payload;
  bool operator==(const ExtensionSection&) const = default;
};

struct DocumentExtension {
  std::vector<ExtensionSection> sections;               // file order
  const std::string* Find(std::string_view tag) const;  // nullptr when absent
  // Replaces or appends; an empty payload removes the section.
  void Set(std::string tag, std::string payload);
  bool empty() const { return sections.empty(); }
  bool operator==(const DocumentExtension&) const = default;
};

inline constexpr std::string_view kExtensionMark = "DTXEXT";
inline constexpr unsigned char kExtensionVersion = 1;
inline constexpr std::size_t kMaxExtensionTag = 32;
// The most the block may take; a file that claims more is no document.
inline constexpr std::size_t kMaxExtensionBytes = std::size_t{16} << 20;

bool IsExtensionTag(std::string_view tag);
// The block's bytes; "" for an empty extension. nullopt when a tag is not one, a tag appears
// twice, a payload holds a control character other than tabs and line breaks, or the block
// would outgrow kMaxExtensionBytes: such an extension cannot be written.
std::optional<std::string> EncodeExtension(const DocumentExtension& extension);
// The extension the bytes after the 37 strings hold: "" is an empty one; nullopt for anything
// EncodeExtension would not have written.
std::optional<DocumentExtension> DecodeExtension(std::string_view bytes);

}  // namespace dietorix
