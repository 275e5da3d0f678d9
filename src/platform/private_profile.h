#pragma once
// Private-profile (INI) files with the rules Windows gives them: section and key names compare
// without regard to case, white space around names and values is ignored, a value in matching
// quotes reads without them, and lines the reader does not understand (comments among them) are
// kept when the file is rewritten, with the file's own line endings.
//
// Every write reaches the disk before it returns and replaces the file atomically (a temporary
// file in the same folder, flushed, then renamed over the original), so another program reading
// the file sees either the old or the new content. Reads are always current: a parsed copy is
// reused while the file on disk still has the inode, size, modification and change times it had
// when it was read, once those times lie clearly in the past; before that (a clock tick can hold
// two writes) the file is read again and its bytes compared with those the copy came from.
//
// Several programs may write one file (a clinic's food database on a file server): every write
// takes the file's lock (file_lock.h), reads the file again under it, changes it and replaces
// it, so no program's write is lost to another's. A write that waits five seconds for the lock
// in vain writes nothing and says which file is busy. Reads take no lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/profile.h"

struct stat;

namespace dietorix {

// The parsed content of one INI file, editable in memory. Lookups are by hash, so reading or
// updating one key costs the same in a section of ten keys as in one of ten thousand.
class IniDocument {
 public:
  static IniDocument Parse(std::string_view bytes);
  std::string Serialize() const;

  // The value of a key (trimmed, quotes removed), or nothing when the section or key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // Calls `visit` with every key of the section (trimmed, in lower case) and its value, in no
  // particular order; the values are valid until the next change.
  void ForEachKey(
      std::string_view section,
      const std::function<void(std::string_view key, std::string_view value)>& visit) const;
  // A key line of a section as ForEachKeyInOrder gives it: the line, the name as it stands
  // (trimmed) and the value. `line` stays valid for SetValueAt until a line is added or the
  // document is written.
  struct KeyLine {
    std::size_t line;
    std::string_view name, value;
  };
  // Calls `visit` with the key lines of the section in file order (its first part, the one the
  // lookups see). A name may stand twice; the first is the one Find gives. One pass over the
  // lines, without a lookup per key.
  void ForEachKeyInOrder(std::string_view section,
                         const std::function<void(const KeyLine& key)>& visit) const;
  // Lines in the file, of every kind.
  std::size_t LineCount() const { return lines_.size(); }

  // Sets a key, adding the section (at the end of the file) and the key (after the section's last
  // key) when missing. Values that would not read back as written (leading or trailing white
  // space, matching outer quotes) are stored in quotes.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // Set on a key line that ForEachKeyInOrder gave, without looking the key up.
  void SetValueAt(std::size_t line, std::string_view value);
  // Removes a key; nothing happens when it is missing.
  void Delete(std::string_view section, std::string_view key);
  // Removes the section header and every line up to the next section.
  void DeleteSection(std::string_view section);

  // true once Set or Delete changed anything since parsing.
  bool Changed() const { return changed_; }

 private:
  friend class PrivateProfileFile;
  enum class Kind : std::uint8_t { Other, Section, Key, Removed };
  enum class Eol : std::uint8_t { None, Lf, CrLf, Cr };  // None: the last line, without a break
  // The name and the value are parts of the text (a file of 100,000 foods is 100,000 lines:
  // one allocation and 56 bytes each).
  struct Line {
    std::string text;  // the line as it stands in the file, without its line break
    std::uint32_t nameAt = 0, nameSize = 0;    // section or key name, trimmed
    std::uint32_t valueAt = 0, valueSize = 0;  // key value, trimmed and unquoted
    Kind kind = Kind::Other;
    Eol eol = Eol::None;
    std::string_view Name() const { return std::string_view(text).substr(nameAt, nameSize); }
    std::string_view Value() const { return std::string_view(text).substr(valueAt, valueSize); }
  };
  struct SectionIndex {
    std::size_t header = 0;  // line of the first header of that name
    std::size_t last = 0;    // last line holding a key of this section (or the header)
    std::unordered_map<std::string, std::size_t> keys;  // lower-case key -> line
    bool repeatsKeys = false;  // a key stands twice: removing one shows the next
  };

  void Reindex() const;
  // After a rewrite: the lines as a parse of what was written gives them, so the copy goes on
  // standing for the file.
  void SettleAfterWrite();
  const SectionIndex* FindSection(std::string_view section) const;
  static Line ParseLine(std::string_view text, std::size_t skip);
  static Line KeyLineOf(std::string_view key, std::string_view value, Eol eol);
  static std::string_view EolText(Eol eol);

  std::vector<Line> lines_;
  Eol defaultEol_ = Eol::Lf;
  bool changed_ = false;
  mutable bool indexDirty_ = true;
  mutable std::unordered_map<std::string, SectionIndex> index_;
};

// One INI file on disk. Never throws; failures come back as a WriteResult with a message.
class PrivateProfileFile {
 public:
  // `createFolder`: a write also creates the missing folders above the file.
  explicit PrivateProfileFile(std::string path, bool createFolder = false);

  const std::string& Path() const { return path_; }

  // At most `maxChars` characters of the value; `def` when the key is missing.
  std::string GetString(std::string_view section, std::string_view key, std::string_view def,
                        std::size_t maxChars);
  // The whole value, or nothing when missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key);
  // Optional white space, optional sign, decimal digits; `def` when the key is missing, 0 when
  // the value does not begin with a number.
  int GetInt(std::string_view section, std::string_view key, int def);

  WriteResult WriteString(std::string_view section, std::string_view key, std::string_view value);
  WriteResult DeleteKey(std::string_view section, std::string_view key);
  WriteResult DeleteSection(std::string_view section);

  // Reads the current file, lets `edit` change it, and writes the result as one atomic rewrite
  // (nothing is written when nothing changed). `edit` returns an empty string to go ahead, or a
  // message to abandon the change.
  WriteResult Edit(const std::function<std::string(IniDocument&)>& edit);

  // The current content, parsed (shared with the cache; valid until the next call).
  // `error` receives a message when the file exists but cannot be read.
  const IniDocument& Current(std::string* error = nullptr);

  // How many times the file was parsed, and looked at on disk (one stat each): the cache at work.
  std::uint64_t ParseCount() const { return parseCount_; }
  std::uint64_t CheckCount() const { return checkCount_; }

 private:
  // A stamp's size for a file that is not there, and for one this object wrote and has not read
  // since.
  static constexpr std::int64_t kMissing = -1, kWrittenNotRead = -2;
  struct Stamp {
    std::uint64_t dev = 0, ino = 0;
    std::int64_t size = kMissing;
    std::int64_t mtimeNs = 0, ctimeNs = 0;
    bool operator==(const Stamp&) const = default;
  };
  static Stamp StampOf(const struct ::stat& st);
  bool Refresh(std::string* error);

  std::string path_;
  bool createFolder_;
  IniDocument doc_;
  bool cached_ = false;
  bool trusted_ =
      false;  // the stamp is older than the clock's tick, so equal stamps mean equal files
  Stamp stamp_;
  std::string bytes_;  // the file content the parsed copy stands for
  std::string readError_;
  std::uint64_t parseCount_ = 0, checkCount_ = 0;
};

// Why the entry cannot be stored (a line break in the value, a name the syntax cannot carry), or
// empty when it can. The write operations check this themselves; callers of Edit check first.
std::string ProfileEntryProblem(std::string_view section, std::string_view key,
                                std::string_view value);

// Windows' GetPrivateProfileInt reading of a value.
int ProfileTextToInt(std::string_view text);

}  // namespace dietorix
