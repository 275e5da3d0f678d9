/*
 * Keeps the list of open documents and takes each from creation or opening through saving to the
 * closing of its last window. An entry with an empty pathName has no file yet, so saving it goes
 * through the file name dialog. Both Save and SaveAs end in SaveTo, which alone writes the file
 * and then updates the entry's name, title and modified flag. Documents are recognised by their
 * path text, which is why paths are made absolute before they are compared or stored. The free
 * functions prepare the titles, file names and message texts used on the way.
 */
#include "document/document_manager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "document/document_file.h"
#include "document/recovery_keeper.h"
#include "domain/ansi_text.h"
#include "domain/ui_text.h"
#include "platform/followed_path.h"

namespace dietorix {

CommandLine ParseCommandLine(std::string_view text) {
  if (text.empty()) return {CommandLine::Action::NewDocument, {}};
  if (text.size() >= 2 && (text[0] == '-' || text[0] == '/') && (text[1] == 'e' || text[1] == 'E'))
    return {CommandLine::Action::Nothing, {}};
  return {CommandLine::Action::Open, std::string(text)};
}

std::string UntitledTitle(int number) {
  return FormatText(Tr("Document", kDefaultDocumentName), {std::to_string(number)});
}

std::string ProposedFileName(const std::string& childName) {
  // A folder separator or a control character cannot stand in a file name; a name of dots
  // alone would name a folder. What is left of the name, blanks trimmed, is the file's name.
  std::string name;
  // The name is still one byte per character here, so single bytes can be dropped or replaced; the
  // conversion to UTF-8 comes last. "Ann/Lee" becomes "Ann-Lee".
  for (unsigned char c : childName) {
    if (c == '/')
      name += '-';
    else if (c >= 0x20 && c != 0x7f)
      name += static_cast<char>(c);
  }
  const std::size_t first = name.find_first_not_of(' ');
  name = first == std::string::npos ? std::string()
                                    : name.substr(first, name.find_last_not_of(' ') - first + 1);
  // An empty name has no character other than a dot either, so this one test covers both cases.
  if (name.find_first_not_of('.') == std::string::npos) return std::string(kUntitledFileName);
  return AnsiToUtf8(name) + std::string(kDefaultExtension);
}

// The window number shows only when there are several: window 2 of 3 gives the title followed by
// ":2".
std::string FrameTitle(const std::string& documentTitle, int window, int windowCount) {
  if (windowCount <= 1) return documentTitle;
  return documentTitle + ":" + std::to_string(window);
}

std::string WithDefaultExtension(const std::string& path) {
  std::filesystem::path p(path);
  // A path that ends in a separator has no file name to extend. A leading dot does not count as an
  // extension, so ".ann" still gets the default one.
  if (p.filename().empty() || p.has_extension()) return path;
  return path + std::string(kDefaultExtension);
}

std::string FileTitle(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

std::string AbsolutePath(const std::string& path) {
  // Links are followed only where that is safe: a refused one stays in the name, so that
  // opening or saving through it is refused with a message that names it.
  const FollowedPath followed = FollowLinks(path);
  if (!followed.path.empty())
    return std::filesystem::path(followed.path).lexically_normal().string();
  // Without a followed path, the name is made absolute against the current folder and tidied as
  // text only: "a/../b" becomes "b" without looking at the disk.
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(path, ec).lexically_normal();
  if (ec) return path;
  return p.string();
}

std::string MessageText(std::string_view utf8) {
  if (auto ansi = Utf8ToAnsi(utf8)) return *ansi;
  // Character by character: keep what Windows-1252 holds, mark the rest.
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells how long the UTF-8 character is: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte counts as one, so it costs one "?" and the loop moves on.
    std::size_t len = lead < 0x80           ? 1
                      : (lead >> 5) == 0x6  ? 2
                      : (lead >> 4) == 0xE  ? 3
                      : (lead >> 3) == 0x1E ? 4
                                            : 1;
    // A character cut off at the end of the text takes only the bytes that are left, at least one.
    len = std::min(len, utf8.size() - i);
    auto one = Utf8ToAnsi(utf8.substr(i, len));
    out += one ? *one : std::string("?");
    i += len;
  }
  return out;
}

void RecentFileList::Add(const std::string& path) {
  // Removing the path first keeps it in the list once and moves a known file to the front; the
  // oldest entry falls off the end.
  Remove(path);
  files_.insert(files_.begin(), path);
  if (files_.size() > static_cast<std::size_t>(kRecentFileCount)) files_.resize(kRecentFileCount);
}

void RecentFileList::Remove(const std::string& path) {
  files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
}

void RecentFileList::Assign(const std::vector<std::string>& paths) {
  files_.clear();
  // Add puts each path in front, so going backwards keeps the given order. From A, B, A the result
  // is A, B: a repeated path keeps its first place.
  for (auto it = paths.rbegin(); it != paths.rend(); ++it)
    if (!it->empty()) Add(*it);
}

DocumentManager::DocumentManager(Prompter& prompter, FileNamePrompter& fileNames)
    : prompter_(prompter), fileNames_(fileNames) {}

void DocumentManager::Tell(const std::string& text) {
  prompter_.Tell(text, std::string(kAppMessageCaption), MessageIcon::Exclamation);
}

DocumentEntry& DocumentManager::NewDocument() {
  auto entry = std::make_unique<DocumentEntry>();
  entry->title = UntitledTitle(++untitledCount_);
  documents_.push_back(std::move(entry));
  return *documents_.back();
}

DocumentEntry& DocumentManager::Reopen(const std::string& pathName,
                                       const DocumentContent& content) {
  // The path is kept only if no open document has it already; otherwise the content comes back as
  // an untitled document, so that two entries do not share one file.
  const bool named = !pathName.empty() && Find(pathName) == nullptr;
  DocumentEntry& entry =
      named ? *documents_.emplace_back(std::make_unique<DocumentEntry>()) : NewDocument();
  if (named) {
    entry.pathName = pathName;
    entry.title = FileTitle(pathName);
  }
  SetContent(entry.doc, content);
  // Marked as changed so that SaveModified asks before the reopened content is given up.
  entry.doc.SetModifiedFlag();
  return entry;
}

// Compares the text exactly, so the argument must be in the form AbsolutePath gives. Untitled
// documents are passed over.
DocumentEntry* DocumentManager::Find(const std::string& absolutePath) {
  for (auto& entry : documents_)
    if (!entry->pathName.empty() && entry->pathName == absolutePath) return entry.get();
  return nullptr;
}

DocumentManager::OpenResult DocumentManager::OpenDocumentFile(const std::string& path) {
  const std::string absolute = AbsolutePath(path);
  if (DocumentEntry* open = Find(absolute)) return {open, true};

  // The file is loaded into an entry outside the list, so a failed load leaves the open documents
  // and the recent files as they were. The caller still has to count its window with AddView.
  auto entry = std::make_unique<DocumentEntry>();
  DocumentIoResult result = LoadDocument(absolute, entry->doc);
  if (!result) {
    Tell(result.message);
    return {};
  }
  entry->doc.SetModifiedFlag(false);
  entry->pathName = absolute;
  entry->title = FileTitle(absolute);
  recent_.Add(absolute);
  documents_.push_back(std::move(entry));
  return {documents_.back().get(), false};
}

std::optional<std::string> DocumentManager::AskOpenFileName() {
  std::optional<std::string> path = fileNames_.OpenFileName();
  if (path && path->empty()) return std::nullopt;
  return path;
}

bool DocumentManager::SaveTo(DocumentEntry& entry, const std::string& path) {
  // The windows' pending edits must reach the document first, or the file would lack them. If the
  // write fails they stay in the document, while the entry keeps its name, title and modified
  // flag.
  entry.doc.StoreEdits();
  DocumentIoResult result = SaveDocument(path, entry.doc);
  if (!result) {
    Tell(result.message);
    return false;
  }
  entry.doc.SetModifiedFlag(false);
  if (recovery_ != nullptr) recovery_->Forget(entry);
  entry.pathName = path;
  entry.title = FileTitle(path);
  recent_.Add(path);
  return true;
}

bool DocumentManager::Save(DocumentEntry& entry) {
  if (entry.pathName.empty()) return SaveAs(entry);
  // SaveTo's path is then the entry's own pathName, which it assigns to itself without harm.
  return SaveTo(entry, entry.pathName);
}

bool DocumentManager::SaveAs(DocumentEntry& entry) {
  std::string proposed = entry.pathName;
  if (proposed.empty()) proposed = ProposedFileName(entry.doc.particulars.name);
  std::optional<std::string> chosen = fileNames_.SaveFileName(proposed);
  if (!chosen || chosen->empty()) return false;
  // The extension is added before links are followed, so that the path resolved is the one really
  // written.
  return SaveTo(entry, AbsolutePath(WithDefaultExtension(*chosen)));
}

// True means the caller may go on and drop the document. After "Yes" that depends on the save, so
// a cancelled file name dialog or a failed write holds the closing back just as "Cancel" does.
bool DocumentManager::SaveModified(DocumentEntry& entry) {
  if (!entry.doc.IsModified()) return true;
  const std::string name = entry.pathName.empty() ? entry.title : entry.pathName;
  Message question{"Save Changes to " + MessageText(name) + "?", std::string(kAppMessageCaption),
                   MessageIcon::Question, MessageButtons::YesNoCancel, MessageAnswer::Yes};
  switch (prompter_.Ask(question)) {
    case MessageAnswer::Yes: return Save(entry);
    case MessageAnswer::No: return true;
    default: return false;
  }
}

// Stops at the first document that is cancelled or fails to save; those saved before it stay
// saved.
bool DocumentManager::SaveAllModified() {
  for (auto& entry : documents_)
    if (!SaveModified(*entry)) return false;
  return true;
}

void DocumentManager::AddView(DocumentEntry& entry) { ++entry.views; }

// True means the last window is gone and the entry destroyed, so the caller must not use the
// reference again. Nothing is asked here: SaveModified has to come first.
bool DocumentManager::RemoveView(DocumentEntry& entry) {
  if (--entry.views > 0) return false;
  // Has to run while the entry still exists, before the list destroys it.
  if (recovery_ != nullptr) recovery_->Forget(entry);
  documents_.remove_if([&](const std::unique_ptr<DocumentEntry>& e) { return e.get() == &entry; });
  return true;
}

}  // namespace dietorix
