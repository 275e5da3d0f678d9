#include "platform/followed_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace dietorix {

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

// The names of `path` in reverse order, so that the next one to visit is at the back and a
// link's own names can be put in front of those still to come.
void PushNames(const std::string& path, std::vector<std::string>& pending) {
  std::size_t end = path.size();
  while (end > 0) {
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    if (end > begin) pending.push_back(path.substr(begin, end - begin));
    if (slash == std::string::npos) break;
    end = slash;
  }
}

std::string ReadLink(const std::string& path) {
  std::string target(PATH_MAX, '\0');
  const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
  if (length < 0 || static_cast<std::size_t>(length) >= target.size()) return {};
  target.resize(static_cast<std::size_t>(length));
  return target;
}

}  // namespace

bool MayFollowLink(const struct stat& folder, uid_t linkOwner, uid_t follower) {
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  return !shared || linkOwner == follower || linkOwner == folder.st_uid;
}

FollowedPath FollowLinks(const std::string& path) {
  FollowedPath followed;
  if (path.empty()) return followed;
  // `resolved` holds no link and no "." or "..": "" is the root.
  std::string resolved;
  if (path.front() != '/') {
    std::string here(PATH_MAX, '\0');
    if (!::getcwd(here.data(), here.size())) return followed;
    resolved = here.c_str();
    if (resolved == "/") resolved.clear();
  }
  std::vector<std::string> pending;
  PushNames(path, pending);
  const uid_t follower = ::geteuid();
  while (!pending.empty()) {
    const std::string name = std::move(pending.back());
    pending.pop_back();
    if (name == ".") continue;
    if (name == "..") {
      if (!resolved.empty()) resolved.erase(resolved.rfind('/'));
      continue;
    }
    const std::string entry = resolved + "/" + name;
    struct stat info {};
    if (::lstat(entry.c_str(), &info) != 0) {
      if (errno != ENOENT) return followed;
      // Nothing further down exists to be a link.
      resolved = entry;
      while (!pending.empty()) {
        resolved += "/" + pending.back();
        pending.pop_back();
      }
      followed.path = resolved;
      return followed;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = entry;
      continue;
    }
    if (++followed.linksFollowed > kMaxLinks) return followed;
    struct stat folder {};
    if (::stat(resolved.empty() ? "/" : resolved.c_str(), &folder) != 0) return followed;
    if (!MayFollowLink(folder, info.st_uid, follower)) {
      followed.refused = {entry, info.st_uid};
      return followed;
    }
    const std::string target = ReadLink(entry);
    if (target.empty()) return followed;
    if (target.front() == '/') resolved.clear();
    PushNames(target, pending);
  }
  followed.path = resolved.empty() ? "/" : resolved;
  followed.exists = true;
  return followed;
}

std::string UserName(uid_t user) {
  struct passwd entry {};
  struct passwd* found = nullptr;
  std::string buffer(16384, '\0');
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_name && *found->pw_name)
    return found->pw_name;
  return std::to_string(user);
}

std::string RefusedLinkText(const RefusedLink& refused) {
  return refused.link + " is a symbolic link owned by another user (" + UserName(refused.owner) +
         ") in a shared folder";
}

std::string RefusedSaveText(const RefusedLink& refused) {
  return RefusedLinkText(refused) +
         ": saving through it could replace someone else's file, so nothing was written.";
}

}  // namespace dietorix
