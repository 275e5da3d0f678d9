#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace dietorix {

namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomChars = 6;

WriteFaultHook& FaultHook() {
  static WriteFaultHook hook;
  return hook;
}

int Fault(WriteStep step) {
  auto& hook = FaultHook();
  return hook ? hook(step) : 0;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomPart() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::string part;
  for (std::size_t i = 0; i < kRandomChars; ++i) part += kChars[random() % (sizeof kChars - 1)];
  return part;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) { FaultHook() = std::move(hook); }

std::string ReplacedFilePath(const std::string& path, RefusedLink* refused) {
  FollowedPath followed = FollowLinks(path);
  if (followed.refused) {
    if (refused) *refused = std::move(followed.refused);
    return path;
  }
  if (followed.path.empty() || followed.linksFollowed == 0) return path;
  // A dangling link: replace the link itself, not create the file it names.
  struct stat info {};
  if (!followed.exists && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return path;
  return followed.path;
}

bool IsTemporaryFileName(std::string_view entry, std::string_view fileName) {
  const std::size_t expected = 1 + fileName.size() + 1 + kRandomChars + kTemporarySuffix.size();
  if (fileName.empty() || entry.size() != expected || entry.front() != '.') return false;
  entry.remove_prefix(1);
  if (entry.substr(0, fileName.size()) != fileName) return false;
  entry.remove_prefix(fileName.size());
  if (entry.front() != '.') return false;
  entry.remove_prefix(1);
  for (std::size_t i = 0; i < kRandomChars; ++i)
    if (!IsNameChar(entry[i])) return false;
  return entry.substr(kRandomChars) == kTemporarySuffix;
}

int RemoveStaleTemporaryFiles(const std::string& folder, std::string_view fileName) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryFileName(entry->d_name, fileName)) continue;
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // A link or a folder of that name is not one of ours; a file written to within the hour
    // may be a save another program is still making.
    if (!S_ISREG(info.st_mode) || info.st_mtim.tv_sec > now.tv_sec - kStaleTemporarySeconds)
      continue;
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

AtomicWriteResult AtomicWriteFile(const std::string& path, std::string_view bytes,
                                  const AtomicWriteOptions& options) {
  AtomicWriteResult result;
  const std::string target = ReplacedFilePath(path, &result.refusedLink);
  const std::string name = FileNameOf(target);
  result.folder = FolderOf(target);
  auto stop = [&](AtomicWriteStage stage, int error) {
    result.stage = stage;
    result.error = error;
    return result;
  };
  if (result.refusedLink) return stop(AtomicWriteStage::Link, EACCES);

  if (options.createFolder) {
    std::error_code ec;
    std::filesystem::create_directories(result.folder, ec);
    if (ec) return stop(AtomicWriteStage::CreateFolder, ec.value());
  }

  // The rename would replace anything, so what a plain write could not change is refused here.
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) result.targetType = old.st_mode & S_IFMT;
    if (S_ISDIR(old.st_mode)) return stop(AtomicWriteStage::Target, EISDIR);
    if (!S_ISREG(old.st_mode)) {
      result.notRegular = true;
      return stop(AtomicWriteStage::Target, EINVAL);
    }
    if (::access(target.c_str(), W_OK) != 0) return stop(AtomicWriteStage::Target, errno);
  }

  // Before this save adds its own: on a full disk the space they hold may be what it needs.
  RemoveStaleTemporaryFiles(result.folder, name);

  if (int e = Fault(WriteStep::CreateTemp)) return stop(AtomicWriteStage::CreateTemp, e);
  // Created with no more permissions than the file it replaces has, so that no one may read the
  // new content who could not read the old; a new file gets those of the process's umask.
  const mode_t createMode = exists ? (old.st_mode & 0666) : 0666;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = result.folder + "/." + name + "." + RandomPart() + std::string(kTemporarySuffix);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd < 0 && errno != EEXIST) return stop(AtomicWriteStage::CreateTemp, errno);
  }
  if (fd < 0) return stop(AtomicWriteStage::CreateTemp, EEXIST);
  auto fail = [&](AtomicWriteStage stage, int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    return stop(stage, error);
  };

  if (exists) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      // Best effort: only root can give the file back to another owner.
      [[maybe_unused]] int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(AtomicWriteStage::Permissions, errno);
  }

  std::string_view toWrite = bytes;
  const int injected = Fault(WriteStep::Write);
  if (injected) toWrite = toWrite.substr(0, toWrite.size() / 2);
  if (int e = WriteAll(fd, toWrite)) return fail(AtomicWriteStage::Write, e);
  if (injected) return fail(AtomicWriteStage::Write, injected);

  if (int e = Fault(WriteStep::Sync)) return fail(AtomicWriteStage::Sync, e);
  if (::fsync(fd) != 0) return fail(AtomicWriteStage::Sync, errno);
  // A delayed write error (a network file system) shows up at close.
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail(AtomicWriteStage::Sync, errno);

  int e = Fault(WriteStep::Rename);
  if (e == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) e = errno;
  if (e) return fail(AtomicWriteStage::Rename, e);

  // The new name reaches the disk with the folder.
  int folderFd = ::open(result.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return result;
}

}  // namespace dietorix
