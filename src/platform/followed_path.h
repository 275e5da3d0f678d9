#pragma once
// Following symbolic links only where it is safe, whether or not the system itself enforces it:
// a link that sits in a sticky folder everyone may write to (/tmp, a shared drop folder) is
// followed only by its own owner, or when the folder's owner made it. Anyone else who reaches it
// may be walking into a trap another user set: a link named like the file about to be saved,
// pointing at a file of the one who saves, so that the save would replace that file with the
// document (and the document's texts are almost raw bytes). This is the rule Linux applies with
// fs.protected_symlinks; realpath() and readlink() do not apply it, so a path is followed here
// link by link, each link checked against the folder it sits in.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace dietorix {

// A link that is not followed, and who made it.
struct RefusedLink {
  std::string link;  // its path as it was reached; empty when no link was refused
  uid_t owner = 0;
  explicit operator bool() const { return !link.empty(); }
};

struct FollowedPath {
  // Absolute, every link replaced by what it names, ".", ".." and repeated slashes resolved;
  // from the first name that does not exist on, the rest as given. Empty when the path cannot be
  // followed (a loop of links, a folder that cannot be searched, a file where a folder should
  // be): using the path as given then fails with the system's own reason.
  std::string path;
  bool exists = false;    // every name on the way exists, the last one too
  int linksFollowed = 0;  // 0: the path holds no link at all
  RefusedLink refused;    // set when a link on the way may not be followed; `path` is then empty
};

// Whether `follower` may follow a link made by `linkOwner` in the folder described by `folder`.
bool MayFollowLink(const struct stat& folder, uid_t linkOwner, uid_t follower);

// Follows `path` as the process's effective user, refusing the first link the rule forbids.
FollowedPath FollowLinks(const std::string& path);

// The user's login name, or the number when the system knows no name for it.
std::string UserName(uid_t user);

// "LINK is a symbolic link owned by another user (NAME) in a shared folder", for messages.
std::string RefusedLinkText(const RefusedLink& refused);
// The same, with why a save through it is refused.
std::string RefusedSaveText(const RefusedLink& refused);

}  // namespace dietorix
