#include "platform/icon_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace dietorix {
namespace {

// The file is big-endian: a header (major and minor version, the offsets of the hash table and of
// the folder list), then the hash table (bucket count, then one offset per bucket to a chain of
// icons, each: next in chain, name, image list), the names and folders as NUL-ended texts.
class CacheFile {
 public:
  explicit CacheFile(std::string bytes) : bytes_(std::move(bytes)) {}

  std::size_t Size() const { return bytes_.size(); }

  bool Read32(std::uint32_t offset, std::uint32_t& value) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + offset;
    value = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
            std::uint32_t{p[3]};
    return true;
  }
  bool Read16(std::uint32_t offset, std::uint32_t& value) const {
    if (offset > bytes_.size() || bytes_.size() - offset < 2) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data()) + offset;
    value = (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]};
    return true;
  }
  // The NUL-ended text at `offset`; false when it runs past the end.
  bool Text(std::uint32_t offset, std::string& text) const {
    if (offset >= bytes_.size()) return false;
    const std::size_t end = bytes_.find('\0', offset);
    if (end == std::string::npos) return false;
    text = bytes_.substr(offset, end - offset);
    return true;
  }

 private:
  std::string bytes_;
};

// A character as the cache's writer adds it to a hash: signed, widened with its sign.
std::uint32_t Widened(char c) {
  const std::uint32_t byte = static_cast<unsigned char>(c);
  return byte & 0x80u ? byte | 0xffffff00u : byte;
}

std::uint32_t NameHash(const std::string& name) {
  if (name.empty()) return 0;
  std::uint32_t h = Widened(name[0]);
  for (std::size_t i = 1; i < name.size(); ++i) h = (h << 5) - h + Widened(name[i]);
  return h;
}

bool Modified(const std::string& path, timespec& when) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  when = info.st_mtim;
  return true;
}

// The whole file, read without a stream: the first window asks this for its toolbar, and a stream
// would set up the C++ library's locales for it alone. Empty when it cannot be read.
std::string ReadAll(const std::string& path) {
  std::string bytes;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0)
    bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(got + 4096);
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(got);
  return bytes;
}

bool Later(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

}  // namespace

bool IconCacheMayHold(const std::string& themeDir, const std::vector<std::string>& names) {
  const std::string path = themeDir + "/icon-theme.cache";
  timespec cacheTime{}, dirTime{};
  if (!Modified(path, cacheTime) || !Modified(themeDir, dirTime) || Later(dirTime, cacheTime))
    return true;
  const CacheFile cache(ReadAll(path));
  std::uint32_t major = 0, hashOffset = 0, dirListOffset = 0, dirCount = 0, buckets = 0;
  if (!cache.Read16(0, major) || major != 1 || !cache.Read32(4, hashOffset) ||
      !cache.Read32(8, dirListOffset) || !cache.Read32(dirListOffset, dirCount) ||
      !cache.Read32(hashOffset, buckets) || buckets == 0)
    return true;
  for (std::uint32_t i = 0; i < dirCount; ++i) {
    std::uint32_t offset = 0;
    std::string dir;
    timespec when{};
    if (!cache.Read32(dirListOffset + 4 + 4 * i, offset) || !cache.Text(offset, dir) ||
        (Modified(themeDir + "/" + dir, when) && Later(when, cacheTime)))
      return true;
  }
  for (const std::string& name : names) {
    std::uint32_t icon = 0;
    if (!cache.Read32(hashOffset + 4 + 4 * (NameHash(name) % buckets), icon)) return true;
    // A chain ends at an offset of all ones; one with more icons than the file has room for
    // goes round in a circle.
    for (std::size_t steps = 0; icon != 0xffffffffu; ++steps) {
      std::uint32_t nameOffset = 0;
      std::string found;
      if (steps > cache.Size() / 12 || !cache.Read32(icon + 4, nameOffset) ||
          !cache.Text(nameOffset, found))
        return true;
      if (found == name) return true;
      if (!cache.Read32(icon, icon)) return true;
    }
  }
  return false;
}

}  // namespace dietorix
