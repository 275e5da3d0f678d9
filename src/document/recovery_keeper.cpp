/*
 * Decides when a modified document's contents go to its recovery slot and when that slot is
 * cleared. Tick encodes each modified entry, compares the bytes with those last seen and last
 * written, and passes a due record to Write; WriteNow skips the delays. The state per document
 * sits in a map keyed by the entry's address, so Forget has to run before that address can be
 * reused.
 */
#include "document/recovery_keeper.h"

#include <optional>
#include <utility>

#include "document/document_manager.h"

namespace dietorix {

RecoveryRecord RecordOf(const DocumentEntry& entry) {
  // The time stays 0 so that encoded records differ only when the contents do; Write stamps the
  // real time on a copy.
  DocumentContent content = ContentOf(entry.doc.WithEdits());
  return {entry.pathName, entry.title, 0, std::move(content.strings), std::move(content.extension)};
}

RecoveryKeeper::Kept& RecoveryKeeper::KeptOf(const DocumentEntry& entry) {
  auto [it, added] = kept_.try_emplace(&entry);
  // Slot numbers only rise, so a document forgotten and then modified again gets a new slot.
  if (added) it->second.slot = nextSlot_++;
  return it->second;
}

bool RecoveryKeeper::Write(Kept& kept, const RecoveryRecord& record, std::string bytes) {
  RecoveryRecord timed = record;
  timed.time = kept.changeTime;
  // Leaving before pending is cleared lets the next Tick try a due record again.
  if (!folder_.Write(kept.slot, timed)) return false;
  kept.written = std::move(bytes);
  kept.pending = false;
  return true;
}

void RecoveryKeeper::Tick(const DocumentManager& documents, Clock::time_point now,
                          std::int64_t wallTime) {
  for (const auto& owned : documents.Documents()) {
    const DocumentEntry& entry = *owned;
    if (!entry.doc.IsModified()) {
      Forget(entry);
      continue;
    }
    Kept& kept = KeptOf(entry);
    const RecoveryRecord record = RecordOf(entry);
    // A text too long for the format cannot be kept; the file keeps the last one that fitted.
    std::optional<std::string> bytes = EncodeRecovery(record);
    if (!bytes) continue;
    if (*bytes != kept.seen) {
      kept.seen = *bytes;
      kept.lastChange = now;
      kept.changeTime = wallTime;
      // Set only for the first unwritten change: with an edit every second the quiet delay never
      // passes, and the longest delay of 120 s forces the write.
      if (!kept.pending) kept.firstChange = now;
      kept.pending = true;
    }
    // Undone back to what the file holds: nothing to write.
    if (*bytes == kept.written) kept.pending = false;
    if (kept.pending &&
        (now - kept.lastChange >= timing_.quiet || now - kept.firstChange >= timing_.longest))
      Write(kept, record, std::move(*bytes));
  }
}

bool RecoveryKeeper::WriteNow(const DocumentEntry& entry, std::int64_t changeTime) {
  Kept& kept = KeptOf(entry);
  const RecoveryRecord record = RecordOf(entry);
  std::optional<std::string> bytes = EncodeRecovery(record);
  if (!bytes) return false;
  kept.seen = *bytes;
  kept.changeTime = changeTime;
  return Write(kept, record, std::move(*bytes));
}

void RecoveryKeeper::Forget(const DocumentEntry& entry) {
  auto it = kept_.find(&entry);
  if (it == kept_.end()) return;
  // An empty written means this slot never received a file, so there is nothing to remove.
  if (!it->second.written.empty()) folder_.Remove(it->second.slot);
  kept_.erase(it);
}

}  // namespace dietorix
