#include "platform/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dietorix {

int OpenRegularFileForReading(const std::string& path, struct stat& info, int& error,
                              RefusedLink* refused) {
  FollowedPath followed = FollowLinks(path);
  if (followed.refused) {
    error = EACCES;
    if (refused) *refused = std::move(followed.refused);
    return -1;
  }
  // The path without its links, whose last name is then not followed should it have become a
  // link since; the path as given when it cannot be followed, for the system to say why.
  const bool physical = !followed.path.empty();
  const int fd = ::open(physical ? followed.path.c_str() : path.c_str(),
                        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (physical ? O_NOFOLLOW : 0));
  if (fd < 0) {
    error = errno;
    return -1;
  }
  error = ::fstat(fd, &info) != 0  ? errno
          : S_ISDIR(info.st_mode)  ? EISDIR
          : !S_ISREG(info.st_mode) ? EINVAL
                                   : 0;
  if (error) {
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

std::string_view FileKindName(mode_t mode) {
  switch (mode & S_IFMT) {
    case S_IFDIR: return "a folder";
    case S_IFIFO: return "a named pipe";
    case S_IFCHR:
    case S_IFBLK: return "a device";
    case S_IFSOCK: return "a socket";
    default: return "a file";
  }
}

}  // namespace dietorix
