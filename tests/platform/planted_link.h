#pragma once
// The trap another user sets in a shared folder: in a sticky folder everyone may write to (as
// /tmp is), a link made by "nobody" under the name of a file about to be saved, pointing at a
// file of root's outside that folder. Only root can act as another user, so without root the
// trap cannot be set and the test skips.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/ordinary_user.h"
#include "platform/scratch_folder.h"

namespace dietorix::testing {

class PlantedLink {
 public:
  static constexpr const char* kVictimBytes = "root's own file: never to be replaced\n";

  // Makes shared/NAME, nobody's link to the victim file. False when it cannot be made.
  bool Plant(const std::string& name) {
    if (::geteuid() != 0 || folder_.Path().empty()) return false;
    // nobody must reach the shared folder to plant the link in it.
    if (::chmod(folder_.Path().c_str(), 0755) != 0) return false;
    if (::mkdir(shared_.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (::chmod(shared_.c_str(), 01777) != 0) return false;
    WriteBytes(victim_, kVictimBytes);
    link_ = shared_ + "/" + name;
    return RunAsOrdinaryUser([&] { return ::symlink(victim_.c_str(), link_.c_str()) == 0; }) ==
           AsUser::Yes;
  }

  const ScratchFolder& Folder() const { return folder_; }
  const std::string& Shared() const { return shared_; }
  const std::string& Victim() const { return victim_; }
  const std::string& Link() const { return link_; }
  // How the messages name the link and its owner.
  std::string LinkText() const {
    return link_ + " is a symbolic link owned by another user (nobody) in a shared folder";
  }

 private:
  ScratchFolder folder_;
  std::string shared_ = folder_ / "shared";
  std::string victim_ = folder_ / "victim.txt";
  std::string link_;
};

}  // namespace dietorix::testing
