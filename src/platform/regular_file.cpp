#include "platform/regular_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace dietorix {

int OpenRegularFileForReading(const std::string& path, struct stat& info, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

}  // namespace dietorix
