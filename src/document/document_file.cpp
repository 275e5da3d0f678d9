#include "document/document_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "domain/ansi_text.h"
#include "domain/number_text.h"
#include "domain/records.h"
#include "domain/ui_text.h"
#include "platform/atomic_file.h"
#include "platform/regular_file.h"

namespace dietorix {

namespace {

constexpr char kUnexpectedFormat[] = DIETORIX_TEXT("Document", "Unexpected file format.");
constexpr char kFailedToOpen[] = DIETORIX_TEXT("Document", "Failed to open document.");
constexpr char kFailedToSave[] = DIETORIX_TEXT("Document", "Failed to save document.");

// The largest file the decoder can need: 37 strings of the longest length with 3-byte prefixes,
// and the largest extension block.
constexpr std::size_t kMaxDocumentBytes = kDocumentStringCount * (3 + 0xFFFF) + kMaxExtensionBytes;

constexpr int kFirstMenuString = 15, kNotesString = 36;

// The strings that hold a code ("0" or "1", empty while never set) and those that hold a figure.
constexpr int kCodeStrings[] = {1, 4, 6};
constexpr int kNumberStrings[] = {3, 5, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kMenuRecordFields = 49, kRowFields = 8, kRowNameField = 2;

bool IsNumberOrEmpty(std::string_view text) { return text.empty() || IsNumberText(text); }

// The figures of a menu record: every field of a row but its name, as far as the record has
// complete fields (the reader leaves what comes after the last "^", and after the 49th, alone).
bool MenuRecordFiguresAreNumbers(std::string_view record) {
  std::size_t from = 0;
  for (int field = 0; field < kMenuRecordFields - 1; ++field) {
    const std::size_t end = record.find('^', from);
    if (end == std::string_view::npos) return true;
    if (field % kRowFields != kRowNameField && !IsNumberOrEmpty(record.substr(from, end - from)))
      return false;
    from = end + 1;
  }
  return true;
}

}  // namespace

bool IsDocumentContent(const DocumentStrings& strings) {
  for (const std::string& s : strings)
    if (HoldsRefusedControl(s)) return false;
  for (int i : kCodeStrings)
    if (!strings[i].empty() && strings[i] != "0" && strings[i] != "1") return false;
  for (int i : kNumberStrings)
    if (!IsNumberOrEmpty(strings[i])) return false;
  for (int i = kFirstMenuString; i < kFirstMenuString + kMenus; ++i)
    if (!MenuRecordFiguresAreNumbers(strings[i])) return false;
  return true;
}

namespace {

// Every text of the document with its position in the file.
template <class Document, class Visit>
void ForEachString(Document& d, Visit visit) {
  auto& p = d.particulars;
  auto& r = d.prescription;
  auto& a = d.allowance;
  int i = 0;
  for (auto* text : {&p.name, &p.sex, &p.birthDate, &p.height, &p.heightUnit, &p.weight,
                     &p.weightUnit, &r.ratio, &r.meals, &r.caloriesPerKg, &r.caloriesPerDay,
                     &a.protein, &a.fat, &a.carbohydrate, &a.calories})
    visit(i++, *text);
  for (auto& menu : d.menus) visit(i++, menu);
  visit(i, d.notes);
}

std::string ReplaceFirst(std::string text, std::string_view placeholder, const std::string& with) {
  std::size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), with);
  return text;
}

// File names are UTF-8 on this system, messages Windows-1252: what the code page cannot show
// becomes "?".
std::string PathForMessage(const std::string& path) {
  if (auto ansi = Utf8ToAnsi(path)) return *ansi;
  std::string shown;
  for (char c : path) shown += static_cast<unsigned char>(c) < 0x80 ? c : '?';
  return shown;
}

// "The notes are", "Menu 3 is", ...: the subject of the message about a text too long to save.
std::string TooLongSubject(int index) {
  if (index == kNotesString) return "The notes are";
  if (index >= kFirstMenuString && index < kFirstMenuString + kMenus)
    return "Menu " + std::to_string(index - kFirstMenuString + 1) + " is";
  if (index == 0) return "The name is";
  return "Document text " + std::to_string(index) + " is";
}

// A folder, a FIFO or a device where a document should be: the message says which.
std::string NotADocumentMessage(const std::string& path, mode_t type) {
  return PathForMessage(path) + " is " + std::string(FileKindName(type)) + ", not a document.";
}

std::string RefusedLinkMessage(const RefusedLink& refused, bool saving) {
  return PathForMessage(saving
                            ? RefusedSaveText(refused)
                            : RefusedLinkText(refused) + ": a document is not opened through it.");
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string FileErrorMessage(int error, bool saving, const std::string& path) {
  const std::string shown = PathForMessage(path);
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ReplaceFirst(
          Tr("Document",
             "%1\nCannot find this file.\nPlease verify that the correct path and file name are "
             "given."),
          "%1", shown);
    case ENOSPC:
    case EDQUOT: return Tr("Document", "Destination disk drive is full.");
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return saving ? ReplaceFirst(
                          Tr("Document",
                             "Unable to write to %1, it is read-only or opened by someone else."),
                          "%1", shown)
                    : ReplaceFirst(
                          Tr("Document", "Unable to read from %1, it is opened by someone else."),
                          "%1", shown);
    case EISDIR: return NotADocumentMessage(path, S_IFDIR);
    case EIO:
    case EFBIG:
      return saving ? ReplaceFirst(Tr("Document", "An unexpected error occured while writing %1."),
                                   "%1", shown)
                    : ReplaceFirst(Tr("Document", "An unexpected error occured while reading %1."),
                                   "%1", shown);
    default: return Tr("Document", saving ? kFailedToSave : kFailedToOpen);
  }
}

namespace {

// The 37 strings at the start of `bytes`; `at` ends just after the last one.
std::optional<DocumentStrings> DecodeStrings(std::string_view bytes, std::size_t& at) {
  DocumentStrings strings;
  for (std::string& s : strings) {
    if (at >= bytes.size()) return std::nullopt;
    std::size_t length = static_cast<unsigned char>(bytes[at++]);
    if (length == 0xFF) {
      if (bytes.size() - at < 2) return std::nullopt;
      length = static_cast<unsigned char>(bytes[at]) |
               (static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8);
      at += 2;
    }
    if (bytes.size() - at < length) return std::nullopt;
    s.assign(bytes.substr(at, length));
    at += length;
  }
  return strings;
}

}  // namespace

std::optional<DocumentStrings> DecodeDocument(std::string_view bytes) {
  std::size_t at = 0;
  std::optional<DocumentStrings> strings = DecodeStrings(bytes, at);
  if (at != bytes.size()) return std::nullopt;
  return strings;
}

std::optional<DocumentContent> DecodeDocumentContent(std::string_view bytes) {
  std::size_t at = 0;
  std::optional<DocumentStrings> strings = DecodeStrings(bytes, at);
  if (!strings) return std::nullopt;
  std::optional<DocumentExtension> extension = DecodeExtension(bytes.substr(at));
  if (!extension) return std::nullopt;
  return DocumentContent{std::move(*strings), std::move(*extension)};
}

std::optional<std::string> EncodeDocumentContent(const DocumentContent& content) {
  std::optional<std::string> bytes = EncodeDocument(content.strings);
  const std::optional<std::string> extension = EncodeExtension(content.extension);
  if (!bytes || !extension) return std::nullopt;
  return *bytes + *extension;
}

std::optional<std::string> EncodeDocument(const DocumentStrings& strings) {
  std::string bytes;
  for (const std::string& s : strings) {
    if (s.size() > kMaxDocumentString) return std::nullopt;
    if (s.size() < 0xFF) {
      bytes += static_cast<char>(s.size());
    } else {
      bytes += static_cast<char>(0xFF);
      bytes += static_cast<char>(s.size() & 0xFF);
      bytes += static_cast<char>(s.size() >> 8);
    }
    bytes += s;
  }
  return bytes;
}

DocumentIoResult LoadDocument(const std::string& path, ChildDocument& document) {
  const FollowedPath followed = FollowLinks(path);
  if (followed.refused) return {false, RefusedLinkMessage(followed.refused, false)};
  const std::string& physical = followed.path.empty() ? path : followed.path;
  // A FIFO would block the open until someone writes into it and a device may never end, so
  // neither is opened as a document; a device is not even opened (that alone may act on it).
  struct stat info {};
  if (::stat(physical.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
    return {false, NotADocumentMessage(path, info.st_mode)};
  int error = 0;
  RefusedLink refused;  // the path changed since it was followed
  FileDescriptor file(OpenRegularFileForReading(physical, info, error, &refused));
  if (refused) return {false, RefusedLinkMessage(refused, false)};
  if (error == EINVAL || error == EISDIR) return {false, NotADocumentMessage(path, info.st_mode)};
  if (file.Get() < 0) return {false, FileErrorMessage(error, false, path)};

  // Nothing past the longest possible document is ever needed, so an endless or huge input
  // cannot exhaust memory; what is read beyond it makes the file no document.
  std::string bytes;
  char buffer[65536];
  while (bytes.size() <= kMaxDocumentBytes) {
    ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return {false, FileErrorMessage(errno, false, path)};
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }

  std::optional<DocumentContent> content =
      bytes.size() > kMaxDocumentBytes ? std::nullopt : DecodeDocumentContent(bytes);
  if (!content || !IsDocumentContent(content->strings))
    return {false, Tr("Document", kUnexpectedFormat)};
  SetContent(document, std::move(*content));
  document.SetModifiedFlag(false);
  return {};
}

DocumentStrings StringsOf(const ChildDocument& document) {
  DocumentStrings strings;
  ForEachString(document, [&](int i, const std::string& text) { strings[i] = text; });
  return strings;
}

void SetStrings(ChildDocument& document, DocumentStrings strings) {
  ForEachString(document, [&](int i, std::string& text) { text = std::move(strings[i]); });
}

DocumentContent ContentOf(const ChildDocument& document) {
  return {StringsOf(document), document.extension};
}

void SetContent(ChildDocument& document, DocumentContent content) {
  SetStrings(document, std::move(content.strings));
  document.extension = std::move(content.extension);
}

DocumentIoResult SaveDocument(const std::string& path, const ChildDocument& document) {
  const DocumentContent content = ContentOf(document);
  const DocumentStrings& strings = content.strings;
  for (int i = 0; i < kDocumentStringCount; ++i) {
    if (strings[i].size() > kMaxDocumentString)
      return {false, Tr("Document", kFailedToSave) + "\n" + TooLongSubject(i) +
                         " too long: a Dietorix document cannot store 65,535 characters or more "
                         "in one text.\nShorten it and save again; nothing was written."};
  }
  auto bytes = EncodeDocumentContent(content);
  if (!bytes) return {false, Tr("Document", kFailedToSave)};

  const AtomicWriteResult written = AtomicWriteFile(path, *bytes);
  if (written) return {};
  return {false, WriteFailureMessage(written, path)};
}

std::string WriteFailureMessage(const AtomicWriteResult& written, const std::string& path) {
  if (written.stage == AtomicWriteStage::Link) return RefusedLinkMessage(written.refusedLink, true);
  // Replacing a FIFO or a device node with a regular file would break whatever relies on it.
  if (written.targetType) return NotADocumentMessage(path, written.targetType);
  return FileErrorMessage(written.error, true, path);
}

}  // namespace dietorix
