#include "food/starter_database.h"

#include <filesystem>
#include <system_error>

#include "platform/file_lock.h"

namespace dietorix {

StarterOutcome OfferStarterDatabase(const std::string& foodPath,
                                    const std::vector<std::string>& starters, Prompter& prompter) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists(foodPath, ec) || ec) return StarterOutcome::Present;
  std::string starter;
  for (const std::string& candidate : starters) {
    if (fs::is_regular_file(candidate, ec)) {
      starter = candidate;
      break;
    }
  }
  if (starter.empty()) return StarterOutcome::NoStarter;
  const MessageAnswer answer = prompter.Ask(Message{
      "There is no food database (sr.dat) in this folder.\rStart from the starter food database "
      "that comes with Dietorix? Its figures are typical values: check them against the labels "
      "of the products the child eats.",
      kApplicationCaption, MessageIcon::Question, MessageButtons::YesNo, MessageAnswer::Yes});
  if (answer != MessageAnswer::Yes) return StarterOutcome::Declined;
  // copy_file without overwrite: a file that appeared meanwhile is kept, not replaced. The copy
  // holds the file's lock, so that another program saving its first food waits for the whole
  // starter instead of reading half of it and writing that back. Without the lock (none can be
  // had) the copy goes ahead: it fails or succeeds on its own.
  FileLock lock;
  lock.Lock(foodPath);
  if (!fs::copy_file(starter, foodPath, fs::copy_options::none, ec) || ec) {
    prompter.Tell("The starter food database could not be copied to " + foodPath + ": " +
                      (ec ? ec.message() : std::string("the file exists")) + ".",
                  kApplicationCaption, MessageIcon::Exclamation);
    return StarterOutcome::Failed;
  }
  return StarterOutcome::Copied;
}

}  // namespace dietorix
