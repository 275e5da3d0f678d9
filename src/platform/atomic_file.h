#pragma once
// Replacing a file so that a crash, a power cut or a full disk at any moment leaves either the
// old file or the new one, whole, and nothing else beside it that a user would have to clear up.
//
// The new content goes into a temporary file in the target's folder, named ".NAME.XXXXXX.tmp"
// (NAME the target's file name, XXXXXX six random letters or digits), which is written, synced
// and renamed over the target; then the folder is synced so that the new name survives a power
// cut too. On any failure the temporary file is removed. A process killed in the middle of a save
// cannot remove its temporary file: the next save of the same file removes those left in the
// folder once they are older than an hour (a younger one may belong to a save still running in
// another program).

#include <functional>
#include <string>
#include <string_view>

#include "platform/followed_path.h"

namespace dietorix {

// The stages of writing a file, for tests that simulate a failure at each one.
enum class WriteStep { CreateTemp, Write, Sync, Rename };
// Test seam: when set, called before each step; a non-zero errno fails that step as the system
// would (a failed Write has already written part of the temporary file).
using WriteFaultHook = std::function<int(WriteStep)>;
void SetWriteFaultHook(WriteFaultHook hook);

class ScopedWriteFault {
 public:
  explicit ScopedWriteFault(WriteFaultHook hook) { SetWriteFaultHook(std::move(hook)); }
  ~ScopedWriteFault() { SetWriteFaultHook(nullptr); }
  ScopedWriteFault(const ScopedWriteFault&) = delete;
  ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

// Where a replacement stopped.
enum class AtomicWriteStage {
  None,          // it did not: the file was replaced
  Link,          // a symbolic link on the way may not be followed: refusedLink says which
  CreateFolder,  // making the missing folders above the file
  Target,        // the target refuses: a folder, not a regular file, or not writable
  CreateTemp,
  Permissions,  // giving the temporary file the target's permissions
  Write,
  Sync,
  Rename,
};

struct AtomicWriteResult {
  AtomicWriteStage stage = AtomicWriteStage::None;
  int error = 0;            // the errno of the failure (EISDIR for a folder)
  bool notRegular = false;  // the target is a FIFO, a device node or a socket: error is EINVAL
  mode_t targetType = 0;    // the S_IFMT bits of a target refused for what it is
  RefusedLink refusedLink;
  std::string folder;  // the folder the temporary file goes into
  explicit operator bool() const { return stage == AtomicWriteStage::None; }
};

struct AtomicWriteOptions {
  bool createFolder = false;  // make the missing folders above the file first
};

// Replaces the file at `path` with `bytes`. A symbolic link stays a link: the file it points to
// is replaced; a link that may not be followed (see followed_path.h) is refused and nothing is
// written. A target that exists and is not a regular file (a folder, a FIFO, a device node)
// is refused and left alone, and so is one the user may not write (the folder may well allow
// replacing it). The new file keeps the old one's permissions (and, where the process may, its
// owner); a new file gets the usual permissions of the process's umask.
AtomicWriteResult AtomicWriteFile(const std::string& path, std::string_view bytes,
                                  const AtomicWriteOptions& options = {});

// The file a replacement of `path` writes: the file a symbolic link names, so that the link
// stays a link, with the links on the way replaced by what they name; `path` itself when it
// holds no link (a dangling link is replaced as it is). A link that may not be followed makes it
// `path` itself, and `refused` (when given) says which link it is.
std::string ReplacedFilePath(const std::string& path, RefusedLink* refused = nullptr);

// Whether `entry` is a name a replacement of the file named `fileName` gives its temporary file.
bool IsTemporaryFileName(std::string_view entry, std::string_view fileName);

// How old a temporary file must be before a later save of its file removes it.
inline constexpr int kStaleTemporarySeconds = 3600;

// Removes the temporary files of `fileName` in `folder` last modified more than an hour ago;
// what cannot be removed stays. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& folder, std::string_view fileName);

}  // namespace dietorix
