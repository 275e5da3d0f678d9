#pragma once
// Recovery files: what a document with unsaved changes held, kept in a private folder of the
// user's so that a program that dies (a crash, a kill, a power cut) loses nothing.
//
// Every running program is one session in the folder: a lock file "<session>.lock" it holds
// locked for as long as it runs, and one recovery file "<session>.<slot>.recover" for each of
// its documents with unsaved changes. The kernel drops the lock with the process, however it
// ends, so the files of a session whose lock nobody holds were left by a program that is gone.
// A program that finds such a session takes its lock, so that no other start offers the same
// documents meanwhile, and keeps it until the files are recovered or discarded, or until it ends
// (the user chose to decide later).
//
// A recovery file is a short header (the document's file name, its title, the time of the last
// change it holds) followed by the document's bytes, written through the atomic writer.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_file.h"

namespace dietorix {

struct RecoveryRecord {
  std::string pathName;   // the document's file, absolute; empty for a document never saved
  std::string title;      // UTF-8, as the window showed it ("Untitled 1", "anna.dtx")
  std::int64_t time = 0;  // seconds since 1970 (UTC) of the last change the record holds
  DocumentStrings strings{};
  DocumentExtension extension;
  bool operator==(const RecoveryRecord&) const = default;
};

// nullopt when a text is too long for the document format.
std::optional<std::string> EncodeRecovery(const RecoveryRecord& record);
// nullopt for anything but a whole recovery file holding a document's texts.
std::optional<RecoveryRecord> DecodeRecovery(std::string_view bytes);

// $XDG_STATE_HOME/dietorix, or ~/.local/state/dietorix; empty when neither can be named.
std::string DefaultRecoveryFolder();

// A record left by a program that is gone, and where it lies.
struct LeftRecovery {
  RecoveryRecord record;
  std::string session;
  std::string file;  // full path
};

// This program's session in the recovery folder.
class RecoveryFolder {
 public:
  // Makes the folder (mode 0700) where it is missing and starts the session. A folder that is
  // a symbolic link, or not the user's own, is not used: Usable() is then false and nothing is
  // ever written or read there.
  explicit RecoveryFolder(std::string folder);
  ~RecoveryFolder();
  RecoveryFolder(const RecoveryFolder&) = delete;
  RecoveryFolder& operator=(const RecoveryFolder&) = delete;

  bool Usable() const { return lock_ >= 0; }
  const std::string& Folder() const { return folder_; }
  const std::string& Session() const { return session_; }

  // The record of one of this session's documents, replacing the one written before.
  bool Write(int slot, const RecoveryRecord& record);
  void Remove(int slot);
  std::string FileOf(int slot) const;

  // The records of sessions whose program is gone, newest first; their sessions are this
  // program's to settle from now on. A file that does not read as a record is left alone. What a
  // session that left no record has in the folder (its lock file, an interrupted write) goes.
  std::vector<LeftRecovery> TakeLeftRecords();
  // Removes the records TakeLeftRecords gave, and with the last record of a session its lock
  // file and what its interrupted writes left behind.
  void RemoveTakenRecords();

 private:
  struct TakenSession {
    int lock = -1;  // held
    std::vector<std::string> files;
  };
  void RemoveSessionFiles(const std::string& session);

  std::string folder_;
  std::string session_;
  int lock_ = -1;
  std::map<std::string, TakenSession> taken_;
};

}  // namespace dietorix
