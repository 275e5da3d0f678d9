#pragma once
// The "Recover Documents" dialog without its widgets, and the offer at start around it: the
// documents a program that is gone left in recovery files, each with its name, the child's name
// and the time of its last change kept, newest first. Recover opens each as a modified document
// under its file's name (an untitled one as a new untitled document); nothing is written to a
// document's file until the user saves it. Discard, once confirmed, removes the recovery files.
// Later leaves them for the next start.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/recovery_file.h"
#include "platform/prompter.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

class DocumentManager;
class RecoveryKeeper;
struct DocumentEntry;

inline constexpr char kRecoverDialogTitle[] = DIETORIX_TEXT("Dialog", "Recover Documents");

namespace recoverctl {
inline constexpr int kRecover = kIdOk, kLater = kIdCancel;
inline constexpr int kDiscard = 3, kList = 100;
}  // namespace recoverctl

enum class RecoverChoice { Later, Recover, Discard };

class RecoverPresenter {
 public:
  RecoverPresenter(std::vector<LeftRecovery> left, Prompter& prompter)
      : left_(std::move(left)), prompter_(prompter) {}

  struct Row {
    std::string document;  // UTF-8: the file's path, or the untitled document's title
    std::string child;     // UTF-8: the child's name in the document
    std::string changed;   // the local date and time of the last change kept
  };
  std::vector<Row> Rows() const;

  void Initialize() {}
  // Recover (the dialog's OK).
  bool Accept();
  // Discard: asks first; false (the dialog stays) when the user says no.
  bool Discard();
  // Later, Escape, the close box.
  void Cancel() { choice_ = RecoverChoice::Later; }

  RecoverChoice Choice() const { return choice_; }
  const std::vector<LeftRecovery>& Left() const { return left_; }

 private:
  std::vector<LeftRecovery> left_;
  Prompter& prompter_;
  RecoverChoice choice_ = RecoverChoice::Later;
};

// "2026-12-25 14:05" in local time.
std::string LocalTimeText(std::int64_t time);

// At start: what programs that are gone left, offered through `ask` (the dialog) when there is
// any. Returns the documents recovered, each with its recovery file written anew for this
// program before the old one goes.
std::vector<DocumentEntry*> OfferRecovery(
    RecoveryKeeper& keeper, DocumentManager& documents, Prompter& prompter,
    const std::function<RecoverChoice(RecoverPresenter&)>& ask);

}  // namespace dietorix
