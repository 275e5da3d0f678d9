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

// The parsed content of one INI file, editable in memory. The file's bytes are held once, in one
// buffer, and each line is a place in it (16 bytes a line, not a string of its own); a line that
// is changed or added gets its text from a store of its own, so that an edit moves no other
// line's text. Lookups are by key: a key that is a plain number ("0" to "999999999", as the food
// file numbers its foods) by its number in one table, any other through a hash, so reading or
// updating one key costs the same in a section of ten keys as in one of a million.
class IniDocument {
 public:
  static IniDocument Parse(std::string_view bytes);
  // Parses bytes that the document keeps as its own buffer: no copy of them is made.
  static IniDocument Adopt(std::string&& bytes);
  std::string Serialize() const;
  // The bytes Serialize gives, handed to `put` piece by piece in order, without building them in
  // one string; stops at the first piece for which `put` gives an errno, and returns that.
  int WriteTo(const std::function<int(std::string_view piece)>& put) const;
  std::uint64_t SerializedSize() const;
  // Whether `bytes` are those Serialize gives, compared piece by piece as they come.
  class Comparison {
   public:
    explicit Comparison(const IniDocument& doc);
    // false once a byte differs (or runs past the end); the later pieces are not looked at.
    bool Next(std::string_view bytes);
    bool Equal() const;  // every piece matched and nothing is missing

   private:
    const IniDocument& doc_;
    std::size_t last_;              // the last line kept
    std::size_t next_ = 0;          // the line the next pieces start at
    std::string_view rest_, then_;  // what is left of the pieces in hand
    std::uint64_t offset_ = 0;      // bytes matched, of a document as parsed
    bool differs_ = false;
  };

  // The value of a key (trimmed, quotes removed), or nothing when the section or key is missing.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;
  // Calls `visit` with every key of the section (trimmed, in lower case) and its value, in no
  // particular order; the values are valid until the document is written.
  void ForEachKey(
      std::string_view section,
      const std::function<void(std::string_view key, std::string_view value)>& visit) const;
  // A key line of a section as ForEachKeyInOrder gives it: the line, the name as it stands
  // (trimmed) and the value. `line` stays valid for SetValueAt until a line is added or the
  // document is written; the name and value until the document is written.
  struct KeyLine {
    std::size_t line;
    std::string_view name, value;
  };
  // Calls `visit` with the key lines of the section in file order (its first part, the one the
  // lookups see). A name may stand twice; the first is the one Find gives. One pass over the
  // lines, without a lookup per key.
  void ForEachKeyInOrder(std::string_view section,
                         const std::function<void(const KeyLine& key)>& visit) const;
  // The keys of the section that are the numbers 1 to n written plainly (digits, no leading
  // zero), in the order of their numbers, each as Find gives it. Costs what the keys there cost,
  // whatever n is.
  void ForEachNumberedKey(
      std::string_view section, std::uint64_t n,
      const std::function<void(std::uint64_t i, const KeyLine& key)>& visit) const;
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
  struct Line {
    std::uint64_t at = 0;  // the text: an offset in bytes_, or (edited) its address in edits_
    std::uint64_t size : 58 = 0;
    std::uint64_t kindBits : 2 = 0, eolBits : 2 = 0;
    std::uint64_t edited : 1 = 0;
    std::uint64_t bom : 1 = 0;  // the text begins with a byte order mark, not part of the syntax
    Kind GetKind() const { return static_cast<Kind>(kindBits); }
    Eol GetEol() const { return static_cast<Eol>(eolBits); }
    void SetKind(Kind kind) { kindBits = static_cast<std::uint64_t>(kind) & 3; }
    void SetEol(Eol eol) { eolBits = static_cast<std::uint64_t>(eol) & 3; }
  };
  struct Parts {
    std::string_view name, value;  // trimmed; the value unquoted
  };
  static constexpr std::uint32_t kNoLine = 0xFFFFFFFF;
  struct SectionIndex {
    std::size_t header = 0;               // line of the first header of that name
    std::size_t last = 0;                 // last line holding a key of this section (or the header)
    std::vector<std::uint32_t> numbered;  // key "i" -> line, kNoLine for none
    std::unordered_map<std::string, std::size_t> named;  // every other key, lower case -> line
    bool repeatsKeys = false;  // a key stands twice: removing one shows the next
    std::optional<std::size_t> Lookup(std::string_view key) const;  // trimmed, any case
    bool Add(std::string_view key, std::size_t line);               // false: already there
    void Erase(std::string_view key);
    void Shift();  // every key's line moves down by one
  };

  std::string_view Text(const Line& line) const;
  Parts PartsOf(const Line& line) const;
  std::string_view NameOf(std::size_t line) const { return PartsOf(lines_[line]).name; }
  std::string_view ValueOf(std::size_t line) const { return PartsOf(lines_[line]).value; }
  // Room for n bytes of text in edits_, and its place as Line::at gives it.
  char* EditSpace(std::size_t n, std::uint64_t& at);
  Line EditedLine(std::string_view text, Kind kind, Eol eol);
  Line KeyLineOf(std::string_view key, std::string_view value, Eol eol);
  void Reindex() const;
  // After a rewrite: the lines as a parse of what was written gives them, so the copy goes on
  // standing for the file.
  void SettleAfterWrite();
  const SectionIndex* FindSection(std::string_view section) const;
  static Kind KindOf(std::string_view text, std::size_t skip);
  static std::string_view EolText(Eol eol);
  // The line break Serialize writes after line i, which is the last line kept when it is `last`.
  std::string_view BreakAfter(std::size_t i, std::size_t last) const;
  std::size_t LastKept() const;
  // What Serialize writes from line i on, as one or two pieces, and the line after them: a run
  // of lines that stand in bytes_ as they are written is one piece, any other line its text and
  // its line break. Removed lines give nothing.
  std::size_t PiecesFrom(std::size_t i, std::size_t last, std::string_view& first,
                         std::string_view& second) const;

  std::string bytes_;  // the file as it was parsed
  // The texts of the lines changed or added since, in blocks that never move, so that a text
  // taken from one line stays valid while others are changed.
  std::vector<std::unique_ptr<char[]>> edits_;
  std::size_t editsBlock_ = 0;   // size of the last block
  std::size_t editsFree_ = 0;    // room left in it
  std::uint64_t editsSize_ = 0;  // bytes held by the blocks
  bool pristine_ = true;         // Serialize gives bytes_ as they are
  std::vector<Line> lines_;
  Eol defaultEol_ = Eol::Lf;
  bool changed_ = false;
  mutable bool indexDirty_ = true;
  mutable std::unordered_map<std::string, SectionIndex> index_;
  // The section found last: reading a whole category looks it up once a food.
  mutable const SectionIndex* lastFound_ = nullptr;
  mutable std::string_view lastName_;  // its name, lower case, in index_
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
  // Reads the open file whole into a buffer of its own; 0 or the errno.
  static int ReadWhole(int fd, std::size_t expected, std::string& bytes);
  // Whether the open file holds exactly what doc_ serializes to, read in pieces; -1 when it does
  // not, 0 when it does, an errno when it could not be read.
  int CompareWithCopy(int fd, std::uint64_t& read) const;

  std::string path_;
  bool createFolder_;
  IniDocument doc_;
  bool cached_ = false;
  bool trusted_ =
      false;  // the stamp is older than the clock's tick, so equal stamps mean equal files
  Stamp stamp_;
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
