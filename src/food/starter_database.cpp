#include "food/starter_database.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/atomic_file.h"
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
  // The copy holds the file's lock, so that another program saving its first food waits for the
  // whole starter instead of reading half of it and writing that back; without the lock (none
  // can be had) the copy goes ahead and fails or succeeds on its own. A file that appeared
  // meanwhile is kept, not replaced. The copy is written whole or not at all: a half-copied
  // database would be taken for the user's own at the next start, a food's figures cut short.
  FileLock lock;
  lock.Lock(foodPath);
  auto failed = [&](const std::string& reason) {
    prompter.Tell(
        "The starter food database could not be copied to " + foodPath + ": " + reason + ".",
        kApplicationCaption, MessageIcon::Exclamation);
    return StarterOutcome::Failed;
  };
  if (fs::exists(foodPath, ec) || ec) return failed(ec ? ec.message() : "the file exists");
  std::ifstream in(starter, std::ios::binary);
  if (!in) return failed(std::generic_category().message(errno ? errno : EIO));
  std::string bytes;
  char block[65536];
  while (in.read(block, sizeof block) || in.gcount() > 0)
    bytes.append(block, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return failed(std::generic_category().message(EIO));
  if (const AtomicWriteResult written = AtomicWriteFile(foodPath, bytes); !written)
    return failed(std::generic_category().message(written.error));
  return StarterOutcome::Copied;
}

}  // namespace dietorix
