#pragma once
// The document rules of the application: naming new documents, opening, saving, the recent-file
// list and the question asked before a modified document is closed. Plain C++ so the rules can be
// tested without a window; the frames turn their commands into calls of this class.

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "platform/prompter.h"

namespace dietorix {

// Caption of the application's own message boxes (file messages, the save question).
inline constexpr std::string_view kAppMessageCaption = kApplicationCaption;
// The main window's title.
inline constexpr const char* kMainWindowTitle =
    DIETORIX_TEXT("Dialog", "Dietorix - The Ketogenic Diet Menu Planner");
// New documents are named from this, followed by a running number.
inline constexpr const char* kDefaultDocumentName = DIETORIX_TEXT("Document", "Untitled %1");
// The file name Save As proposes for a document of a child without a name.
inline constexpr std::string_view kUntitledFileName = "Untitled.dtx";
inline constexpr const char* kFileFilter = DIETORIX_TEXT("Document", "Dietorix Files(*.dtx)");
inline constexpr std::string_view kDefaultExtension = ".dtx";
inline constexpr int kRecentFileCount = 4;

// Asks the user for file names. Paths are in the file system's encoding (UTF-8).
class FileNamePrompter {
 public:
  virtual ~FileNamePrompter() = default;
  // The file to open; nullopt when the user cancels.
  virtual std::optional<std::string> OpenFileName() = 0;
  // The file to save to, starting from `proposed`; nullopt when the user cancels.
  virtual std::optional<std::string> SaveFileName(const std::string& proposed) = 0;
};

// What the command line asks for, taken as one text.
struct CommandLine {
  enum class Action { NewDocument, Nothing, Open };
  Action action = Action::NewDocument;
  std::string path;
};
CommandLine ParseCommandLine(std::string_view text);

// "Untitled 1", "Untitled 2", …
std::string UntitledTitle(int number);
// A document window's title: the document's, with ":n" when the document has several windows.
std::string FrameTitle(const std::string& documentTitle, int window, int windowCount);
// The file name Save As proposes for a document never saved: the child's name (Windows-1252) as
// a file name ("Lily Moss.dtx"), "Untitled.dtx" for a child without one.
std::string ProposedFileName(const std::string& childName);
// Adds ".dtx" when the file name has no extension.
std::string WithDefaultExtension(const std::string& path);
// The file name of a path, as a document opened from it is titled.
std::string FileTitle(const std::string& path);
// The absolute, normalised form of a path, so that one file has one name in the list of open
// documents and in the recent-file list.
std::string AbsolutePath(const std::string& path);
// A UTF-8 text (a path, a title) as message text; characters Windows-1252 cannot hold become "?".
std::string MessageText(std::string_view utf8);

// The four most recently opened or saved documents, most recent first.
class RecentFileList {
 public:
  void Add(const std::string& path);
  void Remove(const std::string& path);
  void Assign(const std::vector<std::string>& paths);
  const std::vector<std::string>& Files() const { return files_; }

 private:
  std::vector<std::string> files_;
};

class RecoveryKeeper;

struct DocumentEntry {
  ChildDocument doc;
  std::string pathName;  // absolute; empty until the document was opened or saved
  std::string title;     // UTF-8: "Untitled 1" or the file name
  int views = 0;
};

class DocumentManager {
 public:
  DocumentManager(Prompter& prompter, FileNamePrompter& fileNames);

  DocumentEntry& NewDocument();
  // A document brought back from its recovery file: modified, under its file's name, or a new
  // untitled document when it had none or that file is open already. Nothing is read or written.
  DocumentEntry& Reopen(const std::string& pathName, const DocumentContent& content);
  // The recovery files of the documents: each goes when its document is saved or released.
  void SetRecovery(RecoveryKeeper* keeper) { recovery_ = keeper; }

  struct OpenResult {
    DocumentEntry* entry = nullptr;  // null when the file could not be opened (message shown)
    bool alreadyOpen = false;        // the file was open already; nothing was read
  };
  OpenResult OpenDocumentFile(const std::string& path);
  // The file the user chooses to open; nullopt when cancelled.
  std::optional<std::string> AskOpenFileName();

  // Save: to the document's file, or as Save As when it has none; the edits its working copies
  // hold are stored into it first. false when not saved.
  bool Save(DocumentEntry& entry);
  bool SaveAs(DocumentEntry& entry);
  // Before a close: true when the document may be closed (unmodified, saved, or discarded).
  bool SaveModified(DocumentEntry& entry);
  // Before the program closes: false when the user stopped it.
  bool SaveAllModified();

  void AddView(DocumentEntry& entry);
  // A view closed; the document is released with its last view. `entry` is invalid afterwards
  // when this returns true.
  bool RemoveView(DocumentEntry& entry);

  DocumentEntry* Find(const std::string& absolutePath);
  const std::list<std::unique_ptr<DocumentEntry>>& Documents() const { return documents_; }
  RecentFileList& RecentFiles() { return recent_; }

 private:
  bool SaveTo(DocumentEntry& entry, const std::string& path);
  void Tell(const std::string& text);

  Prompter& prompter_;
  FileNamePrompter& fileNames_;
  std::list<std::unique_ptr<DocumentEntry>> documents_;
  RecentFileList recent_;
  int untitledCount_ = 0;
  RecoveryKeeper* recovery_ = nullptr;
};

}  // namespace dietorix
