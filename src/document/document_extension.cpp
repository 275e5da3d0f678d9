/*
 * Turns a document's tagged sections into one block of bytes and back, and looks up or changes
 * single sections in memory. Encoding and decoding apply the same rules to tags, payloads and
 * total size, so what one writes the other can read. Decoding walks the input with one position
 * that each read moves on, and a failed check gives nullopt, not a partly filled extension. Set
 * checks neither the tag nor the characters of the payload, so a bad section comes to light only
 * on encoding.
 */
#include "document/document_extension.h"

#include <algorithm>
#include <cstdint>

#include "domain/ansi_text.h"

namespace dietorix {

namespace {

// The section count is stored in two bytes, so it can go no higher than this.
constexpr std::size_t kMaxSections = 0xFFFF;

bool IsTagCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

// Lowest byte first: 300 (0x012C) in two bytes gives 0x2C, then 0x01. Higher bits are dropped, so
// the value must fit.
void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads `bytes` bytes little-endian at `at`; nullopt when the input ends first.
std::optional<std::uint32_t> ReadLittleEndian(std::string_view in, std::size_t& at, int bytes) {
  // Needs at <= in.size(), or the unsigned subtraction would wrap; on failure `at` stays where it
  // was.
  if (in.size() - at < static_cast<std::size_t>(bytes)) return std::nullopt;
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  at += bytes;
  return value;
}

template <class Iterator>
bool HoldsTag(Iterator first, Iterator last, std::string_view tag) {
  return std::any_of(first, last, [&](const ExtensionSection& s) { return s.tag == tag; });
}

}  // namespace

// The pointer leads into the section itself, so a later Set may leave it dangling.
const std::string* DocumentExtension::Find(std::string_view tag) const {
  for (const ExtensionSection& section : sections)
    if (section.tag == tag) return &section.payload;
  return nullptr;
}

void DocumentExtension::Set(std::string tag, std::string payload) {
  auto it = std::find_if(sections.begin(), sections.end(),
                         [&](const ExtensionSection& s) { return s.tag == tag; });
  if (payload.empty()) {
    if (it != sections.end()) sections.erase(it);
  } else if (it != sections.end()) {
    it->payload = std::move(payload);
  } else {
    sections.push_back({std::move(tag), std::move(payload)});
  }
}

bool IsExtensionTag(std::string_view tag) {
  return !tag.empty() && tag.size() <= kMaxExtensionTag &&
         std::all_of(tag.begin(), tag.end(), IsTagCharacter);
}

std::optional<std::string> EncodeExtension(const DocumentExtension& extension) {
  if (extension.empty()) return std::string();
  if (extension.sections.size() > kMaxSections) return std::nullopt;
  std::string out(kExtensionMark);
  out += static_cast<char>(kExtensionVersion);
  AppendLittleEndian(out, static_cast<std::uint32_t>(extension.sections.size()), 2);
  for (auto it = extension.sections.begin(); it != extension.sections.end(); ++it) {
    const ExtensionSection& section = *it;
    // The tag is sought only among the sections before this one, which is enough to catch a
    // repeat.
    if (!IsExtensionTag(section.tag) || section.payload.empty() ||
        HoldsRefusedControl(section.payload) ||
        HoldsTag(extension.sections.begin(), it, section.tag))
      return std::nullopt;
    // The check that ends each round keeps out.size() within the limit, so this subtraction cannot
    // wrap. Testing before the append also keeps the length within its four bytes.
    if (section.payload.size() > kMaxExtensionBytes - out.size()) return std::nullopt;
    out += static_cast<char>(section.tag.size());
    out += section.tag;
    AppendLittleEndian(out, static_cast<std::uint32_t>(section.payload.size()), 4);
    out += section.payload;
    if (out.size() > kMaxExtensionBytes) return std::nullopt;
  }
  return out;
}

std::optional<DocumentExtension> DecodeExtension(std::string_view bytes) {
  DocumentExtension extension;
  if (bytes.empty()) return extension;
  if (bytes.size() > kMaxExtensionBytes || !bytes.starts_with(kExtensionMark)) return std::nullopt;
  std::size_t at = kExtensionMark.size();
  const std::optional<std::uint32_t> version = ReadLittleEndian(bytes, at, 1);
  // An absent version compares unequal too, so input that ends right after the mark is refused
  // here.
  if (version != kExtensionVersion) return std::nullopt;
  const std::optional<std::uint32_t> count = ReadLittleEndian(bytes, at, 2);
  // An empty extension is written as no bytes at all, so a block with zero sections is refused.
  if (!count || *count == 0) return std::nullopt;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::optional<std::uint32_t> tagLength = ReadLittleEndian(bytes, at, 1);
    if (!tagLength || bytes.size() - at < *tagLength) return std::nullopt;
    std::string_view tag = bytes.substr(at, *tagLength);
    at += *tagLength;
    if (!IsExtensionTag(tag) || HoldsTag(extension.sections.begin(), extension.sections.end(), tag))
      return std::nullopt;
    const std::optional<std::uint32_t> length = ReadLittleEndian(bytes, at, 4);
    if (!length || *length == 0 || bytes.size() - at < *length) return std::nullopt;
    std::string_view payload = bytes.substr(at, *length);
    at += *length;
    if (HoldsRefusedControl(payload)) return std::nullopt;
    extension.sections.push_back({std::string(tag), std::string(payload)});
  }
  if (at != bytes.size()) return std::nullopt;
  return extension;
}

}  // namespace dietorix
