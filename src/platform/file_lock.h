#pragma once
// An exclusive advisory lock that several programs take before they rewrite one shared file (a
// clinic's food database on a file server, the profile).
//
// The lock is not on the file itself: a rewrite replaces the file by a rename, so a lock on the
// old file would no longer guard the new one. It is on a lock file beside it, ".NAME.lock", which
// is created the first time and never removed (removing it while another program waits on it
// would let two writers in at once). Only those who may write the file can open the lock file (a
// read lock would stop the writers as well as a write lock does), and the lock is a write lock on
// a descriptor opened for writing. The lock is fcntl's, which file servers (NFS) carry too:
// open-file-description locks where the system has them, so two threads or two objects of one
// program exclude each other as two programs do; classic per-process locks otherwise.
//
// Waiting is by polling: no signal is used. A program that writes in a tight loop would win the
// lock again and again against one that polls, so a waiter marks itself (a shared lock on a
// second byte of the lock file) and a newcomer that sees a waiter queues behind it instead of
// taking the free lock first.

#include <chrono>
#include <string>

namespace dietorix {

// How long a write waits for another program to finish its own.
inline constexpr std::chrono::milliseconds kFileLockWait{5000};

// The lock file of `path`: beside the file, or beside the file a symbolic link names, so that
// every program that reaches one file by whatever name takes the same lock.
std::string LockFilePathFor(const std::string& path);
// The lock file used instead, ".NAME.writers.lock", once the first one is readable by users who
// may not write the file.
std::string PrivateLockFilePathFor(const std::string& path);

enum class LockStatus {
  Held,        // the lock is taken
  Busy,        // another program held it for the whole wait
  NoLockFile,  // the lock file cannot be made or opened where no file can be made (no folder,
               // a folder that takes no new file, a read-only file system): no write can be
               // made there either
  Failed,      // the lock file is there but cannot be used (error() says why)
};

class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Takes the lock of the file at `path`, waiting up to `wait` while another program holds it.
  LockStatus Lock(const std::string& path, std::chrono::milliseconds wait = kFileLockWait);
  void Release();

  bool Held() const { return held_; }
  const std::string& LockPath() const { return lockPath_; }
  // The errno behind NoLockFile and Failed.
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  bool held_ = false;
  bool ofd_ = true;  // open-file-description locks; false after the system refused them
  int error_ = 0;
  std::string lockPath_;

  // Opens the lock file (making it first when `create`), keeping its permissions those of the
  // data file's writers where this process owns it; the errno of a failure, or 0.
  int Open(const std::string& lockPath, const std::string& path, bool create);
  int Set(short type, long start, bool query = false);
  bool OthersWaiting();
};

}  // namespace dietorix
