/*
 * Translates the program's settings to and from the text entries of a profile. The reading and
 * writing functions work on any Profile; OpenProfileFile supplies the one kept in an ini file.
 * Comma lists are read through ListScanner, which remembers its position, so fields must be asked
 * for in the order they were written. Entries that belong together, such as the header lines or a
 * font, are collected first and handed over in a single WriteProfileStrings call.
 */
#include "settings/profile_store.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include <pwd.h>
#include <unistd.h>

#include "diet/height_weight_table.h"
#include "diet/protein_floor.h"
#include "domain/number_text.h"
#include "platform/private_profile.h"

namespace dietorix {

namespace {

constexpr std::size_t kProfileChars = 259;
constexpr char kSettings[] = "Settings";
constexpr char kHeader[] = "Header";
constexpr char kFont[] = "Font";
constexpr char kRecent[] = "Recent File List";

// The comma lists are read the way the C library's scan reads them in the C locale, whatever
// locale the process runs in: each number skips leading white space, a literal comma must follow
// at once, and the scan stops at the first thing that does not match.
class ListScanner {
 public:
  // The scanner keeps a view, not a copy, so the text must outlive it. The temporary string that
  // ReadStartEntry passes on lives until that whole call has ended.
  explicit ListScanner(std::string_view text) : s_(text) {}

  // No white space is skipped here, only before a number: "1, 2" yields both numbers, while "1 ,2"
  // stops after the first.
  bool Comma() {
    if (pos_ < s_.size() && s_[pos_] == ',') {
      ++pos_;
      return true;
    }
    return false;
  }

  // %u: optional sign and decimal digits; a minus sign wraps around, as strtoul does.
  bool Unsigned(unsigned& out) {
    bool negative;
    std::uint64_t magnitude;
    if (!Integer(negative, magnitude)) return false;
    // The negation wraps in 64 bits and the cast then keeps the low bits: with a 32-bit unsigned,
    // "-1" becomes 4294967295 and "4294967296" becomes 0.
    std::uint64_t v = negative ? 0 - magnitude : magnitude;
    out = static_cast<unsigned>(v);
    return true;
  }

  // %d
  bool Signed(int& out) {
    bool negative;
    std::uint64_t magnitude;
    if (!Integer(negative, magnitude)) return false;
    // The magnitude is capped at the largest long long before the sign is applied, so the negation
    // cannot overflow. The cast to int then keeps the low bits.
    long long v = magnitude > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                      ? std::numeric_limits<long long>::max()
                      : static_cast<long long>(magnitude);
    if (negative) v = -v;
    out = static_cast<int>(static_cast<std::uint64_t>(v));
    return true;
  }

  // %f: a decimal number (sign, digits with an optional point, optional exponent). Infinity,
  // NaN and hexadecimal forms are not numbers here, and a value out of the float range fails.
  bool Float(float& out) {
    SkipSpace();
    // The scan runs ahead on i, and pos_ moves past the number only on success. After a failure it
    // stands at the number's start, behind any white space.
    std::size_t start = pos_, i = pos_;
    bool negative = false;
    if (i < s_.size() && (s_[i] == '+' || s_[i] == '-')) negative = s_[i++] == '-';
    std::size_t digitsStart = i;
    std::size_t digits = 0;
    while (i < s_.size() && IsDigit(s_[i])) ++i, ++digits;
    if (i < s_.size() && s_[i] == '.') {
      ++i;
      while (i < s_.size() && IsDigit(s_[i])) ++i, ++digits;
    }
    // A sign or a point alone is no number, but "5." and ".5" are, since digits on either side of
    // the point count.
    if (digits == 0) {
      pos_ = start;
      return false;
    }
    // An exponent belongs to the number only if a digit follows it. "2.5e,1" gives 2.5 and leaves
    // the scan at the e, so the next Comma fails.
    if (i < s_.size() && (s_[i] == 'e' || s_[i] == 'E')) {
      std::size_t j = i + 1;
      if (j < s_.size() && (s_[j] == '+' || s_[j] == '-')) ++j;
      if (j < s_.size() && IsDigit(s_[j])) {
        while (j < s_.size() && IsDigit(s_[j])) ++j;
        i = j;
      }
    }
    float value = 0;
    // from_chars does not accept a leading plus sign, so it starts behind the sign, which is
    // applied afterwards. It must also consume exactly the characters scanned above.
    auto [ptr, ec] = std::from_chars(s_.data() + digitsStart, s_.data() + i, value);
    if (ec != std::errc() || ptr != s_.data() + i || !std::isfinite(value)) {
      pos_ = start;
      return false;
    }
    out = negative ? -value : value;
    pos_ = i;
    return true;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\n' ||
                                s_[pos_] == '\r' || s_[pos_] == '\v' || s_[pos_] == '\f'))
      ++pos_;
  }
  // Shared by Unsigned and Signed, which narrow the result each in its own way. Without a digit it
  // fails and leaves pos_ before any sign.
  bool Integer(bool& negative, std::uint64_t& magnitude) {
    SkipSpace();
    std::size_t i = pos_;
    negative = false;
    if (i < s_.size() && (s_[i] == '+' || s_[i] == '-')) negative = s_[i++] == '-';
    if (i >= s_.size() || !IsDigit(s_[i])) return false;
    magnitude = 0;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (; i < s_.size() && IsDigit(s_[i]); ++i) {
      unsigned d = static_cast<unsigned>(s_[i] - '0');
      // Too large a number sticks at kMax instead of wrapping. The test is made before
      // multiplying: 1844674407370955161 followed by a 5 still fits exactly, followed by a 6 it
      // does not. The remaining digits are still consumed, so a comma after them is found.
      magnitude = magnitude > (kMax - d) / 10 ? kMax : magnitude * 10 + d;
    }
    pos_ = i;
    return true;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// to_chars writes a decimal point in any locale, which the comma lists depend on; 2.5 with two
// decimals gives "2.50". A text that would not fit the buffer becomes "0".
std::string FixedText(double value, int decimals) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (ec != std::errc()) return "0";
  return std::string(buf, ptr);
}

std::string HeaderKey(int line) { return "Line" + std::to_string(line); }

class FileProfile : public Profile {
 public:
  explicit FileProfile(std::string path) : file_(std::move(path), /*createFolder=*/true) {}
  std::string GetProfileString(std::string_view section, std::string_view key,
                               std::string_view def) override {
    return file_.GetString(section, key, def, kProfileChars);
  }
  int GetProfileInt(std::string_view section, std::string_view key, int def) override {
    return file_.GetInt(section, key, def);
  }
  WriteResult WriteProfileString(std::string_view section, std::string_view key,
                                 std::string_view value) override {
    return file_.WriteString(section, key, value);
  }
  WriteResult WriteProfileInt(std::string_view section, std::string_view key, int value) override {
    return file_.WriteString(section, key, std::to_string(value));
  }
  WriteResult WriteProfileStrings(
      std::string_view section,
      const std::vector<std::pair<std::string, std::string>>& entries) override {
    // All entries are checked before the edit begins, so one bad entry turns down the whole group
    // and none of it is set.
    for (const auto& [key, value] : entries)
      if (std::string p = ProfileEntryProblem(section, key, value); !p.empty()) return {false, p};
    return file_.Edit([&](IniDocument& doc) {
      for (const auto& [key, value] : entries) doc.Set(section, key, value);
      return std::string();
    });
  }

 private:
  PrivateProfileFile file_;
};

}  // namespace

// Returns how many of the five fields were read. Fields behind the stopping point keep the
// caller's values: "0,1,x" returns 2, with sex and heightUnit set and the rest untouched.
int ScanStartEntry(std::string_view text, StartEntry& entry) {
  ListScanner scan(text);
  unsigned* fields[] = {&entry.sex, &entry.heightUnit, &entry.weightUnit, &entry.meals};
  int matched = 0;
  for (unsigned* field : fields) {
    if (matched > 0 && !scan.Comma()) return matched;
    if (!scan.Unsigned(*field)) return matched;
    ++matched;
  }
  if (!scan.Comma() || !scan.Float(entry.ratio)) return matched;
  return matched + 1;
}

// The count is ignored and a partial read stays in the entry, so the caller has to fill it with
// usable values first.
void ReadStartEntry(Profile& profile, StartEntry& entry) {
  ScanStartEntry(profile.GetProfileString(kSettings, "Start"), entry);
}

// The field order must match ScanStartEntry. The ratio is rounded to two decimals, so 3.456 is
// stored as 3.46.
std::string FormatStartEntry(const StartEntry& entry) {
  return std::to_string(entry.sex) + "," + std::to_string(entry.heightUnit) + "," +
         std::to_string(entry.weightUnit) + "," + std::to_string(entry.meals) + "," +
         FixedText(entry.ratio, 2);
}

WriteResult WriteStartEntry(Profile& profile, const StartEntry& entry) {
  return profile.WriteProfileString(kSettings, "Start", FormatStartEntry(entry));
}

// Returns the number of fields read, 0 to 10: two unsigned ones, then eight signed ones, since a
// coordinate may be negative. The order must match FormatWindowPos.
int ScanWindowPos(std::string_view text, WindowPlacement& p) {
  ListScanner scan(text);
  if (!scan.Unsigned(p.flags)) return 0;
  if (!scan.Comma() || !scan.Unsigned(p.showCmd)) return 1;
  int* fields[] = {&p.minX, &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom};
  int matched = 2;
  for (int* field : fields) {
    if (!scan.Comma() || !scan.Signed(*field)) return matched;
    ++matched;
  }
  return matched;
}

std::string FormatWindowPos(const WindowPlacement& p) {
  std::string out = std::to_string(p.flags) + "," + std::to_string(p.showCmd);
  for (int v : {p.minX, p.minY, p.maxX, p.maxY, p.left, p.top, p.right, p.bottom})
    out += "," + std::to_string(v);
  return out;
}

bool ReadWindowPos(Profile& profile, WindowPlacement& placement) {
  // The scan fills a copy, and only a complete set of ten fields reaches the caller. A list cut
  // off after nine leaves the placement as it was.
  WindowPlacement read = placement;
  if (ScanWindowPos(profile.GetProfileString(kSettings, "WindowPos"), read) != 10) return false;
  placement = read;
  return true;
}

WriteResult WriteWindowPos(Profile& profile, const WindowPlacement& placement) {
  return profile.WriteProfileString(kSettings, "WindowPos", FormatWindowPos(placement));
}

int ReadShowCmd(Profile& profile) { return profile.GetProfileInt(kSettings, "ShowCmd", 3); }

WriteResult WriteShowCmd(Profile& profile, int showCmd) {
  return profile.WriteProfileInt(kSettings, "ShowCmd", showCmd);
}

int ReadZoom(Profile& profile) {
  const int percent = profile.GetProfileInt(kSettings, "Zoom", kFitZoom);
  // The range is enforced here on reading, as WriteZoom stores whatever it is given; a percentage
  // outside the limits falls back to kFitZoom.
  return percent >= kMinZoom && percent <= kMaxZoom ? percent : kFitZoom;
}

WriteResult WriteZoom(Profile& profile, int percent) {
  return profile.WriteProfileInt(kSettings, "Zoom", percent);
}

// A missing entry counts as on; a stored 0 turns it off.
bool ReadExactAfterFoods(Profile& profile) {
  return profile.GetProfileInt(kSettings, kExactAfterFoodsKey, 1) != 0;
}

// The default stands in both for text that does not parse as a number and for a number that
// ProteinFloorProblem objects to.
double ReadProteinFloor(Profile& profile) {
  const std::optional<double> floor =
      StrictTextToDouble(profile.GetProfileString(kSettings, kProteinFloorKey));
  return floor && ProteinFloorProblem(*floor).empty() ? *floor : kDefaultProteinFloor;
}

// Empty slots are skipped and the gap closes: with File1 and File3 filled, the result has two
// elements.
std::vector<std::string> ReadRecentFiles(Profile& profile) {
  std::vector<std::string> files;
  for (int i = 1; i <= 4; ++i) {
    std::string f = profile.GetProfileString(kRecent, "File" + std::to_string(i));
    if (!f.empty()) files.push_back(std::move(f));
  }
  return files;
}

WriteResult WriteRecentFiles(Profile& profile, const std::vector<std::string>& files) {
  std::vector<std::pair<std::string, std::string>> entries;
  // All four slots are written each time, unused ones as empty text, so a shorter list leaves no
  // old names behind. Files past the fourth are not stored.
  for (std::size_t i = 0; i < 4; ++i)
    entries.emplace_back("File" + std::to_string(i + 1),
                         i < files.size() ? files[i] : std::string());
  return profile.WriteProfileStrings(kRecent, entries);
}

std::string ReadHeaderLine(Profile& profile, int line) {
  if (line < 1 || line > kHeaderLineCount) return {};
  return profile.GetProfileString(kHeader, HeaderKey(line));
}

WriteResult WriteHeaderLine(Profile& profile, int line, std::string_view text) {
  if (line < 1 || line > kHeaderLineCount)
    return {false, "There is no header line " + std::to_string(line) + "."};
  return profile.WriteProfileString(kHeader, HeaderKey(line), text);
}

WriteResult WriteHeaderLines(Profile& profile,
                             const std::array<std::string, kHeaderLineCount>& lines) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (int n = 1; n <= kHeaderLineCount; ++n) entries.emplace_back(HeaderKey(n), lines[n - 1]);
  // A page never prints half an old and half a new header.
  return profile.WriteProfileStrings(kHeader, entries);
}

// A height of 0 stands for no stored font; the remaining fields then keep what the caller had in
// them.
void ReadFontEntry(Profile& profile, FontEntry& font) {
  font.height = profile.GetProfileInt(kFont, "Height", 0);
  if (font.height == 0) return;
  font.weight = profile.GetProfileInt(kFont, "Weight", 0);
  font.italic = static_cast<unsigned char>(profile.GetProfileInt(kFont, "Italic", 0));
  font.underline = static_cast<unsigned char>(profile.GetProfileInt(kFont, "Underline", 0));
  font.pitchAndFamily =
      static_cast<unsigned char>(profile.GetProfileInt(kFont, "PitchAndFamily", 0));
  font.faceName = profile.GetProfileString(kFont, "FaceName", "System").substr(0, kFaceNameChars);
}

// Writes only what differs from stored, the caller's record of what the profile holds. That record
// is replaced only after a successful write, so after a failure the next call finds the same
// differences again. If just the weight goes from 400 to 700, one entry is written.
WriteResult WriteFontEntry(Profile& profile, const FontEntry& font, FontEntry& stored) {
  FontEntry now = stored;
  std::vector<std::pair<std::string, std::string>> entries;
  // Takes int and unsigned char fields alike: it compares them as int and converts the new value
  // back to the field's own type.
  auto addInt = [&](const char* key, int value, auto& nowField) {
    if (value == static_cast<int>(nowField)) return;
    entries.emplace_back(key, std::to_string(value));
    nowField = static_cast<std::remove_reference_t<decltype(nowField)>>(value);
  };
  addInt("Height", font.height, now.height);
  // With a height of 0 the other keys are left alone, because ReadFontEntry stops at that height
  // and does not read them.
  if (font.height != 0) {
    addInt("Weight", font.weight, now.weight);
    addInt("Italic", font.italic, now.italic);
    addInt("Underline", font.underline, now.underline);
    addInt("PitchAndFamily", font.pitchAndFamily, now.pitchAndFamily);
    // The name is cut to the length ReadFontEntry keeps before it is compared; otherwise an
    // overlong name would look changed on every call.
    std::string face = font.faceName.substr(0, kFaceNameChars);
    if (face != now.faceName) {
      entries.emplace_back("FaceName", face);
      now.faceName = std::move(face);
    }
  }
  if (entries.empty()) return {};
  // A font half written would read back as a font nobody chose.
  WriteResult r = profile.WriteProfileStrings(kFont, entries);
  if (r) stored = std::move(now);
  return r;
}

// Stops at the first write that fails and returns its result; defaults written before it stay in
// the profile.
WriteResult WriteMissingDefaults(Profile& profile) {
  struct Default {
    const char* section;
    const char* key;
    std::string value;
  };
  const Default defaults[] = {
      {kSettings, "Boys", FormatHeightWeightTable(DefaultBoysTable(), 2)},
      {kSettings, "Girls", FormatHeightWeightTable(DefaultGirlsTable(), 2)},
      {kSettings, "Start", kDefaultStartText},
      {kHeader, "Line1", kDefaultHeaderLine1},
  };
  for (const Default& d : defaults) {
    // Existing entries stay as they are, even when they do not scan.
    if (!profile.GetProfileString(d.section, d.key).empty()) continue;
    if (WriteResult r = profile.WriteProfileString(d.section, d.key, d.value); !r) return r;
  }
  return {};
}

// The first usable source wins: DIETORIX_PROFILE as a complete path, then XDG_CONFIG_HOME, HOME,
// the user's passwd entry, and finally a bare file name in the working directory. An empty
// variable counts as unset. HOME=/home/u gives /home/u/.config/dietorix.ini.
std::string DefaultProfilePath() {
  if (const char* p = std::getenv("DIETORIX_PROFILE"); p && *p) return p;
  // Only an absolute XDG_CONFIG_HOME counts; a relative one would follow the working directory.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/')
    return std::string(x) + "/dietorix.ini";
  std::string home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    home = pw->pw_dir;
  }
  if (home.empty()) return "dietorix.ini";
  return home + "/.config/dietorix.ini";
}

// The caller owns the returned profile and reaches the file only through the Profile interface.
std::unique_ptr<Profile> OpenProfileFile(const std::string& path) {
  return std::make_unique<FileProfile>(path);
}

}  // namespace dietorix
