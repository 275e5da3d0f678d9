#include "platform/private_profile.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/file_lock.h"
#include "platform/ini_text.h"
#include "platform/regular_file.h"

namespace dietorix {

using namespace ini;

namespace {

std::string ErrnoText(int err) { return std::generic_category().message(err); }

std::int64_t Nanoseconds(const timespec& ts) {
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// File times come from a clock that advances in ticks; two writes within one tick can leave the
// same time on the file. A parse is only trusted once the file's times lie clearly in the past.
bool StampIsSettled(std::int64_t mtimeNs, std::int64_t ctimeNs) {
  timespec now{}, res{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::int64_t margin = 20'000'000;
  if (clock_getres(CLOCK_REALTIME_COARSE, &res) == 0)
    margin = std::max(margin, 2 * Nanoseconds(res));
  return std::max(mtimeNs, ctimeNs) + margin < Nanoseconds(now);
}

std::string NameProblem(std::string_view section, std::string_view key) {
  auto bad = [](std::string_view s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
  };
  if (Trim(section).empty() || bad(section) || section.find(']') != std::string_view::npos)
    return "The section name \"" + std::string(section) + "\" cannot be stored in a profile file.";
  std::string_view k = Trim(key);
  if (k.empty() || bad(key) || key.find('=') != std::string_view::npos || k.front() == '[' ||
      k.front() == ';' || k.front() == '#')
    return "The key name \"" + std::string(key) + "\" cannot be stored in a profile file.";
  return {};
}

std::string ValueProblem(std::string_view value) {
  if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos)
    return "The text cannot be stored in a profile file: it holds a line break.";
  return {};
}

}  // namespace

std::string ProfileEntryProblem(std::string_view section, std::string_view key,
                                std::string_view value) {
  if (std::string p = NameProblem(section, key); !p.empty()) return p;
  return ValueProblem(value);
}

int ProfileTextToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

namespace {

struct ReadOutcome {
  bool exists = false;
  int err = 0;
  std::string message;
};

// Writes `bytes` to `path` through a temporary file in the same folder; the original stays as it
// was unless the rename succeeded. Returns empty text, or why the file could not be written.
std::string ReplaceFile(const std::string& path, std::string_view bytes, bool createFolder) {
  const AtomicWriteResult written = AtomicWriteFile(path, bytes, {.createFolder = createFolder});
  std::string action;
  switch (written.stage) {
    case AtomicWriteStage::None: return {};
    case AtomicWriteStage::Link: return RefusedLinkText(written.refusedLink) + ".";
    case AtomicWriteStage::CreateFolder: action = "create the folder " + written.folder; break;
    case AtomicWriteStage::Target:
      // A FIFO or a device node: a rename would put a plain file in its place.
      if (written.notRegular) return "it is " + std::string(FileKindName(written.targetType)) + ".";
      action = written.error == EISDIR ? "replace it" : "write it";
      break;
    case AtomicWriteStage::CreateTemp:
      action = "create a temporary file in " + written.folder;
      break;
    case AtomicWriteStage::Permissions: action = "set the permissions of the new file"; break;
    case AtomicWriteStage::Write: action = "write it"; break;
    case AtomicWriteStage::Sync: action = "save it to the disk"; break;
    case AtomicWriteStage::Rename: action = "replace it"; break;
  }
  return "cannot " + action + " (" + ErrnoText(written.error) + ").";
}

}  // namespace

PrivateProfileFile::PrivateProfileFile(std::string path, bool createFolder)
    : path_(std::move(path)), createFolder_(createFolder) {}

PrivateProfileFile::Stamp PrivateProfileFile::StampOf(const struct ::stat& st) {
  return Stamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
               static_cast<std::int64_t>(st.st_size), Nanoseconds(st.st_mtim),
               Nanoseconds(st.st_ctim)};
}

bool PrivateProfileFile::Refresh(std::string* error) {
  auto failWith = [&](int err, const std::string& what) {
    doc_ = IniDocument{};
    bytes_.clear();
    cached_ = false;
    readError_ = "Could not read \"" + path_ + "\": " + what + (err ? ErrnoText(err) : "") + ".";
    if (error) *error = readError_;
    return false;
  };
  struct stat st {};
  ++checkCount_;
  if (::stat(path_.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      // A missing file reads as empty; the first write creates it (or says why it cannot).
      if (!(cached_ && stamp_.size == kMissing)) {
        doc_ = IniDocument{};
        bytes_.clear();
        stamp_ = Stamp{};
        cached_ = true;
        trusted_ = false;
      }
      return true;
    }
    return failWith(errno, "");
  }
  if (S_ISDIR(st.st_mode)) return failWith(0, "it is a folder");
  // A FIFO would block the open (or the read) for as long as no one writes into it, a device
  // may never end: neither is a profile file.
  if (!S_ISREG(st.st_mode)) return failWith(0, "it is " + std::string(FileKindName(st.st_mode)));
  if (cached_ && trusted_ && StampOf(st) == stamp_) return true;

  struct stat fst {};
  int openError = 0;
  RefusedLink refused;
  int fd = OpenRegularFileForReading(path_, fst, openError, &refused);
  if (refused) return failWith(0, RefusedLinkText(refused));
  if (openError == EISDIR || openError == EINVAL)
    return failWith(0, "it is " + std::string(FileKindName(fst.st_mode)));
  if (fd < 0) return failWith(openError, "");
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(std::max<off_t>(fst.st_size, 0)));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() + 4096);  // the file may have grown
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      return failWith(e, "");
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  // Reading is cheap beside parsing: the copy in hand stays when the bytes are the same.
  if (!(cached_ && bytes == bytes_)) {
    doc_ = IniDocument::Parse(bytes);
    bytes_ = std::move(bytes);
    ++parseCount_;
  }
  stamp_ = StampOf(fst);
  // The stamp describes what was read only if nothing wrote between fstat and the end of read.
  trusted_ = static_cast<std::int64_t>(done) == stamp_.size &&
             StampIsSettled(stamp_.mtimeNs, stamp_.ctimeNs);
  cached_ = true;
  readError_.clear();
  return true;
}

const IniDocument& PrivateProfileFile::Current(std::string* error) {
  Refresh(error);
  return doc_;
}

std::optional<std::string> PrivateProfileFile::Find(std::string_view section,
                                                    std::string_view key) {
  Refresh(nullptr);
  auto v = doc_.Find(section, key);
  if (!v) return std::nullopt;
  return std::string(*v);
}

std::string PrivateProfileFile::GetString(std::string_view section, std::string_view key,
                                          std::string_view def, std::size_t maxChars) {
  Refresh(nullptr);
  auto v = doc_.Find(section, key);
  std::string_view text = v ? *v : def;
  return std::string(text.substr(0, std::min(maxChars, text.size())));
}

int PrivateProfileFile::GetInt(std::string_view section, std::string_view key, int def) {
  Refresh(nullptr);
  auto v = doc_.Find(section, key);
  return v ? ProfileTextToInt(*v) : def;
}

WriteResult PrivateProfileFile::Edit(const std::function<std::string(IniDocument&)>& edit) {
  // Another program may rewrite the file between our read and our write, and one of the two
  // changes would be lost: the whole read-change-write runs under the file's lock.
  // A target that is not a regular file is refused first (the read refuses it), before a lock
  // file would be made beside it (a device's folder is no place for one). Writing over a file
  // that could not be read would lose what it holds.
  std::string error;
  auto unreadable = [&] { return WriteResult{false, error + " Nothing was written."}; };
  if (struct stat st{}; ::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !Refresh(&error))
    return unreadable();
  FileLock lock;
  LockStatus locked = lock.Lock(path_);
  if (locked == LockStatus::NoLockFile && createFolder_) {
    // The lock file goes into the folder the write would create: it is made first. A folder
    // that cannot be made is reported by the write below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(lock.LockPath()).parent_path(),
                                        ignored);
    locked = lock.Lock(path_);
  }
  switch (locked) {
    case LockStatus::Held:
    case LockStatus::NoLockFile:
      // The folder takes no new file, so the temporary file cannot be made either: the write
      // below fails and says why, as it always has.
      break;
    case LockStatus::Busy:
      return {false, "The file \"" + path_ + "\" is in use by another program, so nothing was " +
                         "written. Try again in a moment."};
    case LockStatus::Failed:
      return {false, "Could not save \"" + path_ + "\": cannot use its lock file \"" +
                         lock.LockPath() + "\" (" + ErrnoText(lock.Error()) +
                         "). The file was not changed."};
  }
  // Under the lock the file is read again, whatever the copy in hand: its stamp may look
  // unchanged after another program's write (a file server's clock, a reused inode). The bytes
  // are compared, so an unchanged file is not parsed again.
  trusted_ = false;
  if (!Refresh(&error)) return unreadable();
  doc_.changed_ = false;
  std::string refusal = edit(doc_);
  if (!refusal.empty()) {
    cached_ = false;
    return {false, refusal};
  }
  if (!doc_.changed_) return {};
  std::string written = doc_.Serialize();
  if (std::string failed = ReplaceFile(path_, written, createFolder_); !failed.empty()) {
    cached_ = false;  // the edit stays in memory only; the next read takes the file as it is
    return {false, "Could not save \"" + path_ + "\": " + failed + " The file was not changed."};
  }
  // The edited copy stands for the file just written: no parse of it. Its stamp is not known to
  // be settled (another program may write within the same clock tick), so the next read
  // compares the bytes.
  if (written.find('\n') == std::string::npos) {
    doc_ = IniDocument::Parse(written);  // a file without line feeds splits at carriage returns
    ++parseCount_;
  } else {
    doc_.SettleAfterWrite();
  }
  bytes_ = std::move(written);
  stamp_ = Stamp{};
  stamp_.size = kWrittenNotRead;
  cached_ = true;
  trusted_ = false;
  return {};
}

WriteResult PrivateProfileFile::WriteString(std::string_view section, std::string_view key,
                                            std::string_view value) {
  if (std::string p = ProfileEntryProblem(section, key, value); !p.empty()) return {false, p};
  return Edit([&](IniDocument& doc) {
    doc.Set(section, key, value);
    return std::string();
  });
}

WriteResult PrivateProfileFile::DeleteKey(std::string_view section, std::string_view key) {
  return Edit([&](IniDocument& doc) {
    doc.Delete(section, key);
    return std::string();
  });
}

WriteResult PrivateProfileFile::DeleteSection(std::string_view section) {
  return Edit([&](IniDocument& doc) {
    doc.DeleteSection(section);
    return std::string();
  });
}

}  // namespace dietorix
