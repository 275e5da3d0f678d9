#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "platform/atomic_file.h"

namespace dietorix {

namespace {

// Byte 0 is the lock; shared locks on byte 1 mark the programs waiting for it.
constexpr long kLockByte = 0, kWaitByte = 1;

// Short enough that a waiter takes a freed lock soon, long enough that a file server is not
// asked hundreds of times a second. Each waiter draws its own pauses, so that two of them do not
// keep asking at the same moments.
constexpr int kMinPauseMs = 3, kMaxPauseMs = 10;

bool IsConflict(int err) { return err == EAGAIN || err == EACCES; }

}  // namespace

std::string LockFilePathFor(const std::string& path) {
  // Beside the very file the write replaces, whichever name it is reached by.
  const std::filesystem::path target(ReplacedFilePath(path));
  return (target.parent_path() / ("." + target.filename().string() + ".lock")).string();
}

int FileLock::Set(short type, long start, bool query) {
  for (;;) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = 1;
    fl.l_pid = 0;  // required of open-file-description locks
    int cmd = query ? (ofd_ ? F_OFD_GETLK : F_GETLK) : (ofd_ ? F_OFD_SETLK : F_SETLK);
    if (::fcntl(fd_, cmd, &fl) == 0) {
      if (query) return fl.l_type == F_UNLCK ? 0 : EAGAIN;
      return 0;
    }
    int err = errno;
    if (err == EINTR) continue;
    if (err == EINVAL && ofd_) {
      ofd_ = false;  // a system or file system without them: per-process locks
      continue;
    }
    return err;
  }
}

bool FileLock::OthersWaiting() { return Set(F_WRLCK, kWaitByte, /*query=*/true) != 0; }

namespace {

// The lock file's permissions for a data file of permissions `fileMode`: reading and writing for
// each class of users that may write the data file, nothing for the others, so that nobody who
// may only read the data can hold the lock (a read lock needs no more than reading). The owner
// always both.
mode_t LockModeFor(mode_t fileMode) {
  mode_t mode = S_IRUSR | S_IWUSR;
  if (fileMode & S_IWGRP) mode |= S_IRGRP | S_IWGRP;
  if (fileMode & S_IWOTH) mode |= S_IROTH | S_IWOTH;
  return mode;
}

// Whether a class of users may read the lock file without writing it: a lock file made before
// lock files were private, which a reader may still hold open however its mode is changed now.
bool ReadableByNonWriters(mode_t lockMode) {
  return ((lockMode & S_IRGRP) && !(lockMode & S_IWGRP)) ||
         ((lockMode & S_IROTH) && !(lockMode & S_IWOTH));
}

}  // namespace

std::string PrivateLockFilePathFor(const std::string& path) {
  std::string lockPath = LockFilePathFor(path);
  lockPath.insert(lockPath.size() - std::string_view(".lock").size(), ".writers");
  return lockPath;
}

int FileLock::Open(const std::string& lockPath, const std::string& path, bool create) {
  bool created = false;
  if (create) {
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    created = fd_ >= 0;
  }
  if (fd_ < 0 && (!create || errno == EEXIST))
    fd_ = ::open(lockPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) return errno;
  struct stat data {};
  struct stat lock {};
  if (::stat(path.c_str(), &data) != 0 || !S_ISREG(data.st_mode) || ::fstat(fd_, &lock) != 0)
    return 0;
  // A new lock file belongs to the data file's owner (where this process may give it away: root
  // writing a user's file) and group, so that they can go on locking it.
  if (created && ::fchown(fd_, data.st_uid, data.st_gid) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(fd_, static_cast<uid_t>(-1), data.st_gid);
  }
  // Its owner keeps its permissions those of the data file's writers as the file's permissions
  // change.
  const mode_t wanted = LockModeFor(data.st_mode);
  if ((created || lock.st_uid == ::geteuid()) && !ReadableByNonWriters(lock.st_mode) &&
      (lock.st_mode & 07777) != wanted)
    ::fchmod(fd_, wanted);
  return 0;
}

LockStatus FileLock::Lock(const std::string& path, std::chrono::milliseconds wait) {
  Release();
  error_ = 0;
  // A lock file readable by those who may not write (one made before lock files were private)
  // could be held by any of them, and tightening it would not take back a descriptor already
  // open: every writer then locks the private one beside it instead, which, once it is there, is
  // the lock for good. The old one stays as it is, as no lock file is ever removed.
  lockPath_ = PrivateLockFilePathFor(path);
  int err = Open(lockPath_, path, /*create=*/false);
  if (err == ENOENT) {
    lockPath_ = LockFilePathFor(path);
    err = Open(lockPath_, path, /*create=*/true);
    // Judged by its permissions whether or not this user may open it (a lock file another user
    // made before the file was shared with the group), so that every writer goes the same way.
    struct stat st {};
    if ((err == 0 ? ::fstat(fd_, &st) : ::lstat(lockPath_.c_str(), &st)) == 0 &&
        S_ISREG(st.st_mode) && ReadableByNonWriters(st.st_mode)) {
      Release();
      lockPath_ = PrivateLockFilePathFor(path);
      err = Open(lockPath_, path, /*create=*/true);
    }
  }
  if (err != 0) {
    error_ = err;
    // Where no file can be made (no folder, a folder that takes no new file, a read-only file
    // system) the write's temporary file cannot be made either, and the write says so in its
    // own words. A lock file that is there but cannot be opened in a folder that would take the
    // write is a fault of its own.
    struct stat st {};
    const bool missing = ::lstat(lockPath_.c_str(), &st) != 0;
    std::string folder = std::filesystem::path(lockPath_).parent_path().string();
    if (folder.empty()) folder = ".";
    const bool folderRefuses = ::access(folder.c_str(), W_OK | X_OK) != 0;
    Release();
    if (error_ == EROFS || ((error_ == ENOENT || error_ == ENOTDIR) && missing) ||
        ((error_ == EACCES || error_ == EPERM) && (missing || folderRefuses)))
      return LockStatus::NoLockFile;
    return LockStatus::Failed;
  }

  // One try: held, failed, or nothing yet while another program holds the lock.
  auto attempt = [this]() -> std::optional<LockStatus> {
    int err = Set(F_WRLCK, kLockByte);
    if (err == 0) {
      held_ = true;
      return LockStatus::Held;
    }
    if (IsConflict(err)) return std::nullopt;
    error_ = err;
    Release();
    return LockStatus::Failed;
  };

  const auto deadline = std::chrono::steady_clock::now() + wait;
  if (!OthersWaiting())
    if (std::optional<LockStatus> done = attempt()) return *done;

  // Queue: mark this program as waiting, then ask again after short pauses.
  Set(F_RDLCK, kWaitByte);
  std::minstd_rand random(std::random_device{}());
  std::uniform_int_distribution<int> pause(kMinPauseMs, kMaxPauseMs);
  for (;;) {
    if (std::optional<LockStatus> done = attempt()) {
      if (*done == LockStatus::Held) Set(F_UNLCK, kWaitByte);
      return *done;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      Release();
      return LockStatus::Busy;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
  }
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing lets go of every lock taken through it
  fd_ = -1;
  held_ = false;
}

}  // namespace dietorix
