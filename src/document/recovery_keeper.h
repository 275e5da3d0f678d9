#pragma once
// Keeps a recovery file for every open document with unsaved changes: written a few seconds
// after the last change, and at the latest two minutes after the first change it does not hold
// yet (typing that never pauses is kept too); removed when the document is saved, no longer
// modified, or closed. The program looks at its documents about once a second (Tick); what a
// recovery file takes is what a save would write at that moment, every window's edits included.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "document/recovery_file.h"

namespace dietorix {

class DocumentManager;
struct DocumentEntry;

struct RecoveryTiming {
  std::chrono::milliseconds quiet{3000};      // after the last change
  std::chrono::milliseconds longest{120000};  // after the first change not written yet
};

// What a recovery file of the entry would hold now (time left 0).
RecoveryRecord RecordOf(const DocumentEntry& entry);

class RecoveryKeeper {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RecoveryKeeper(RecoveryFolder& folder, RecoveryTiming timing = {})
      : folder_(folder), timing_(timing) {}

  // `now` measures the delays; `wallTime` (seconds since 1970) is the time a file records.
  void Tick(const DocumentManager& documents, Clock::time_point now, std::int64_t wallTime);
  // Writes the entry's file at once (a document just brought back from a recovery file).
  bool WriteNow(const DocumentEntry& entry, std::int64_t changeTime);
  // The entry was saved or closed: its file goes.
  void Forget(const DocumentEntry& entry);

  RecoveryFolder& Folder() { return folder_; }

 private:
  struct Kept {
    int slot = 0;
    std::string seen;     // the record last looked at, its time left 0
    std::string written;  // the record in the file; empty while there is none
    bool pending = false;
    Clock::time_point firstChange, lastChange;
    std::int64_t changeTime = 0;
  };
  bool Write(Kept& kept, const RecoveryRecord& record, std::string bytes);
  Kept& KeptOf(const DocumentEntry& entry);

  RecoveryFolder& folder_;
  RecoveryTiming timing_;
  std::map<const DocumentEntry*, Kept> kept_;
  int nextSlot_ = 1;
};

}  // namespace dietorix
