/*
 * Turns a modified document into one self-contained file and back, and shares the folder of such
 * files between running programs through file locks. The constructor claims a session by locking a
 * fresh lock file; without that lock, writing, removing and collecting do nothing. Collecting
 * takes the lock of each session it can get, decodes its files and keeps the lock in `taken_`
 * until the records are removed or the object ends. Files are removed while their session's lock
 * is still held, so another start cannot collect them halfway.
 */
#include "document/recovery_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <random>

#include "platform/atomic_file.h"

namespace dietorix {

namespace {

constexpr std::string_view kMagic = "DIETORIX RECOVERY 1\n";
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kRecordSuffix = ".recover";
constexpr std::size_t kSessionChars = 12;
// A header text longer than any path the system takes is no header.
constexpr std::size_t kMaxHeaderText = 65536;

// Writes a text as its byte count, a newline, the bytes and a newline: "anna.dtx" becomes
// "8\nanna.dtx\n". With the count in front, the text may itself hold newlines.
void AppendText(std::string& out, std::string_view text) {
  out += std::to_string(text.size());
  out += '\n';
  out += text;
  out += '\n';
}

// Reads "<digits>\n" at `at`.
std::optional<std::int64_t> ReadNumber(std::string_view bytes, std::size_t& at) {
  const std::size_t end = bytes.find('\n', at);
  // Nineteen digits are the most a 64-bit signed value can have; nineteen nines still overflow,
  // which from_chars reports below. On every failure `at` stays where it was.
  if (end == std::string_view::npos || end == at || end - at > 19) return std::nullopt;
  std::int64_t value = 0;
  const char* first = bytes.data() + at;
  const auto [ptr, ec] = std::from_chars(first, bytes.data() + end, value);
  // from_chars stops at the first character that is no digit, so "12x" is caught by the pointer
  // check. It does accept a minus sign, hence the test for a negative value.
  if (ec != std::errc() || ptr != bytes.data() + end || value < 0) return std::nullopt;
  at = end + 1;
  return value;
}

std::optional<std::string> ReadText(std::string_view bytes, std::size_t& at) {
  const std::optional<std::int64_t> length = ReadNumber(bytes, at);
  if (!length || static_cast<std::size_t>(*length) > kMaxHeaderText) return std::nullopt;
  const auto n = static_cast<std::size_t>(*length);
  // ReadNumber leaves `at` no further than the end of the bytes, so the subtraction cannot wrap.
  // The extra one is the closing newline: a text of 8 bytes needs 9 left.
  if (bytes.size() - at < n + 1 || bytes[at + n] != '\n') return std::nullopt;
  std::string text(bytes.substr(at, n));
  at += n + 1;
  return text;
}

std::string RandomSession() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string id;
  // The terminating zero of the array is left out, which gives 36 characters. None is a dot, and
  // SessionOf relies on that when it cuts a file name at its first dot.
  for (std::size_t i = 0; i < kSessionChars; ++i) id += kChars[random() % (sizeof kChars - 1)];
  return id;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The session a file of the folder belongs to ("<session>.lock", "<session>.<slot>.recover");
// empty for anything else.
std::string SessionOf(std::string_view name) {
  // Names with a leading dot are the folder's own "." and ".." and the temporary files that
  // RemoveSessionFiles clears by their prefix.
  if (name.empty() || name[0] == '.') return {};
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos || dot == 0) return {};
  const std::string_view rest = name.substr(dot);
  // For "abc.0.recover" the rest is ".0.recover" and the session "abc". The lock suffix must be
  // the whole rest, so "abc.0.lock" belongs to no session.
  if (rest == kLockSuffix || EndsWith(rest, kRecordSuffix)) return std::string(name.substr(0, dot));
  return {};
}

// Gathers all names before returning, so callers can delete files without disturbing a directory
// scan. A folder that cannot be opened looks like an empty one.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
  ::closedir(dir);
  return names;
}

// The folder, made where it is missing (with the folders above it, each 0700 as the state home is
// made), when it is a folder of the user's own that only the user can enter.
bool PrivateFolder(const std::string& folder) {
  if (folder.empty() || folder[0] != '/') return false;
  // Makes "/home", then "/home/u", then the whole path: at the last step `slash` is npos, substr
  // takes everything, and the loop ends only after that mkdir.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info {};
  // EEXIST above says only that something has the name. lstat does not follow a link in the last
  // part, so a link there fails the directory test.
  if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
    return false;
  // Mode 0755 leaves 055 under the mask, so the folder is narrowed to 0700; if that fails, it is
  // not used.
  return (info.st_mode & 077) == 0 || ::chmod(folder.c_str(), 0700) == 0;
}

// Creates the file when missing, so records whose lock file is gone can still be claimed.
// Close-on-exec matters because a flock lasts while any copy of its descriptor is open.
int OpenLock(const std::string& path) {
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// Locks a session's lock file when no running program holds it; -1 otherwise.
int TakeLock(const std::string& path) {
  const int fd = OpenLock(path);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<std::string> ReadSmallFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer; the regular-file test below
  // then turns it away.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::string bytes;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    char buffer[65536];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
  }
  ::close(fd);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EncodeRecovery(const RecoveryRecord& record) {
  std::optional<std::string> document = EncodeDocumentContent({record.strings, record.extension});
  if (!document) return std::nullopt;
  std::string out(kMagic);
  AppendText(out, record.pathName);
  AppendText(out, record.title);
  // A negative time is stored as 0, since ReadNumber refuses negative values and the whole record
  // would be lost.
  out += std::to_string(std::max<std::int64_t>(record.time, 0));
  out += '\n';
  return out + *document;
}

std::optional<RecoveryRecord> DecodeRecovery(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) return std::nullopt;
  std::size_t at = kMagic.size();
  RecoveryRecord record;
  std::optional<std::string> path = ReadText(bytes, at);
  if (!path) return std::nullopt;
  std::optional<std::string> title = ReadText(bytes, at);
  if (!title) return std::nullopt;
  const std::optional<std::int64_t> time = ReadNumber(bytes, at);
  if (!time) return std::nullopt;
  // The document has no length of its own in the header: it is everything after the time line, so
  // it must come last.
  std::optional<DocumentContent> content = DecodeDocumentContent(bytes.substr(at));
  if (!content || !IsDocumentContent(content->strings)) return std::nullopt;
  record.pathName = std::move(*path);
  record.title = std::move(*title);
  record.time = *time;
  record.strings = std::move(content->strings);
  record.extension = std::move(content->extension);
  return record;
}

std::string DefaultRecoveryFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative or empty value is passed over and HOME is tried next.
  if (state != nullptr && state[0] == '/') return std::string(state) + "/dietorix";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/dietorix";
  return {};
}

RecoveryFolder::RecoveryFolder(std::string folder) : folder_(std::move(folder)) {
  while (!folder_.empty() && folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
  if (!PrivateFolder(folder_)) return;
  // A session name taken already (by chance) would share another program's files.
  for (int attempt = 0; attempt < 8 && lock_ < 0; ++attempt) {
    session_ = RandomSession();
    const std::string path = folder_ + "/" + session_ + std::string(kLockSuffix);
    // O_EXCL makes a name that exists already fail, and the loop draws another.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      lock_ = fd;
    else
      ::close(fd);
  }
  if (lock_ < 0) session_.clear();
}

RecoveryFolder::~RecoveryFolder() {
  // Closing these locks without deleting anything leaves undecided records for the next start to
  // find.
  for (const auto& [session, taken] : taken_) ::close(taken.lock);
  if (lock_ < 0) return;
  // The lock file goes once nothing of the session is left to recover.
  RemoveSessionFiles(session_);
  ::close(lock_);
}

std::string RecoveryFolder::FileOf(int slot) const {
  return folder_ + "/" + session_ + "." + std::to_string(slot) + std::string(kRecordSuffix);
}

bool RecoveryFolder::Write(int slot, const RecoveryRecord& record) {
  if (!Usable()) return false;
  const std::optional<std::string> bytes = EncodeRecovery(record);
  return bytes && static_cast<bool>(AtomicWriteFile(FileOf(slot), *bytes));
}

void RecoveryFolder::Remove(int slot) {
  if (Usable()) ::unlink(FileOf(slot).c_str());
}

std::vector<LeftRecovery> RecoveryFolder::TakeLeftRecords() {
  std::vector<LeftRecovery> found;
  if (!Usable()) return found;
  std::vector<std::string> names = Entries(folder_);
  std::sort(names.begin(), names.end());
  std::map<std::string, std::vector<std::string>> records;
  for (const std::string& name : names) {
    const std::string session = SessionOf(name);
    if (session.empty() || session == session_ || taken_.count(session)) continue;
    // The entry is created even for a lone lock file, so that a session without records reaches
    // the cleanup below.
    std::vector<std::string>& files = records[session];
    if (EndsWith(name, kRecordSuffix)) files.push_back(name);
  }
  for (const auto& [session, files] : records) {
    const int fd = TakeLock(folder_ + "/" + session + std::string(kLockSuffix));
    if (fd < 0) continue;  // its program runs
    if (files.empty()) {
      RemoveSessionFiles(session);
      ::close(fd);
      continue;
    }
    // The session stays locked even if none of its files decodes. Only decoded files are listed
    // for removal, and an unreadable one later keeps its lock file in place.
    TakenSession& taken = taken_[session];
    taken.lock = fd;
    for (const std::string& name : files) {
      const std::string file = folder_ + "/" + name;
      if (std::optional<std::string> bytes = ReadSmallFile(file))
        if (std::optional<RecoveryRecord> record = DecodeRecovery(*bytes)) {
          found.push_back({std::move(*record), session, file});
          taken.files.push_back(file);
        }
    }
  }
  // Records of equal time keep the order of session and file name.
  std::stable_sort(found.begin(), found.end(), [](const LeftRecovery& a, const LeftRecovery& b) {
    return a.record.time > b.record.time;
  });
  return found;
}

// Each caller holds the session's lock. Any recovery file still present, readable or not, keeps
// the lock file.
void RecoveryFolder::RemoveSessionFiles(const std::string& session) {
  const std::string temporaryStart = "." + session + ".";
  bool recordsLeft = false;
  for (const std::string& name : Entries(folder_)) {
    if (SessionOf(name) == session && EndsWith(name, kRecordSuffix)) recordsLeft = true;
    if (name.rfind(temporaryStart, 0) == 0 && EndsWith(name, ".tmp"))
      ::unlink((folder_ + "/" + name).c_str());
  }
  if (!recordsLeft) ::unlink((folder_ + "/" + session + std::string(kLockSuffix)).c_str());
}

void RecoveryFolder::RemoveTakenRecords() {
  for (const auto& [session, taken] : taken_) {
    // The records must go first: RemoveSessionFiles would otherwise still see them and leave the
    // lock file behind.
    for (const std::string& file : taken.files) ::unlink(file.c_str());
    RemoveSessionFiles(session);
    ::close(taken.lock);
  }
  taken_.clear();
}

}  // namespace dietorix
