/*
 * Shows what earlier runs left unsaved and carries out what the user decides about it.
 * OfferRecovery takes the records from the recovery folder, puts them in a presenter and hands
 * that to `ask`. It then acts on the choice `ask` returns, not on the presenter's own stored
 * choice. Old records are removed last, once the recovered documents have been written anew.
 */
#include "model/recover_dlg.h"

#include <ctime>

#include "document/document_manager.h"
#include "document/recovery_keeper.h"
#include "domain/ansi_text.h"

namespace dietorix {

// A time that cannot be converted gives an empty text, because the buffer starts empty and is then
// left alone.
std::string LocalTimeText(std::int64_t time) {
  const auto seconds = static_cast<std::time_t>(time);
  std::tm local{};
  char text[32] = "";
  if (::localtime_r(&seconds, &local) != nullptr)
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

std::vector<RecoverPresenter::Row> RecoverPresenter::Rows() const {
  std::vector<Row> rows;
  for (const LeftRecovery& left : left_) {
    const RecoveryRecord& record = left.record;
    rows.push_back({record.pathName.empty() ? record.title : record.pathName,
                    AnsiToUtf8(record.strings[0]), LocalTimeText(record.time)});
  }
  return rows;
}

bool RecoverPresenter::Accept() {
  choice_ = RecoverChoice::Recover;
  return true;
}

bool RecoverPresenter::Discard() {
  const Message question{
      left_.size() == 1 ? "Discard the unsaved changes of this document? They cannot be "
                          "recovered afterwards."
                        : "Discard the unsaved changes of these documents? They cannot be "
                          "recovered afterwards.",
      kApplicationCaption, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::No};
  // Any answer but Yes leaves the choice as it was.
  if (prompter_.Ask(question) != MessageAnswer::Yes) return false;
  choice_ = RecoverChoice::Discard;
  return true;
}

std::vector<DocumentEntry*> OfferRecovery(
    RecoveryKeeper& keeper, DocumentManager& documents, Prompter& prompter,
    const std::function<RecoverChoice(RecoverPresenter&)>& ask) {
  RecoveryFolder& folder = keeper.Folder();
  std::vector<LeftRecovery> left = folder.TakeLeftRecords();
  if (left.empty()) return {};
  RecoverPresenter presenter(std::move(left), prompter);
  const RecoverChoice choice = ask(presenter);
  std::vector<DocumentEntry*> recovered;
  // Leaving here skips the removal below, so the records remain for another start.
  if (choice == RecoverChoice::Later) return recovered;
  // Starts true so that Discard, which reopens nothing, also reaches the removal.
  bool kept = true;
  if (choice == RecoverChoice::Recover) {
    // Oldest first, so that the newest change ends in front.
    const std::vector<LeftRecovery>& all = presenter.Left();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
      DocumentEntry& entry =
          documents.Reopen(it->record.pathName, {it->record.strings, it->record.extension});
      // WriteNow stands left of && so that it runs for each document even after one has failed;
      // the other way round, the first failure would skip the rest.
      kept = keeper.WriteNow(entry, it->record.time) && kept;
      recovered.push_back(&entry);
    }
  }
  // Where this program could not keep a recovered document, the old files stay for the next
  // start: nothing is lost if it dies before the user saves.
  if (kept) folder.RemoveTakenRecords();
  return recovered;
}

}  // namespace dietorix
