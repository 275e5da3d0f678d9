#pragma once
// The application's profile (settings file) as the core reads and writes it: private-profile
// semantics, every write on disk before it returns.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dietorix {

// Result of a write: ok, or a clear message for the user; on failure the file is unchanged.
struct WriteResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

class Profile {
 public:
  virtual ~Profile() = default;
  // At most 259 characters are returned; a missing key gives `def`.
  virtual std::string GetProfileString(std::string_view section, std::string_view key,
                                       std::string_view def = {}) = 0;
  virtual int GetProfileInt(std::string_view section, std::string_view key, int def) = 0;
  virtual WriteResult WriteProfileString(std::string_view section, std::string_view key,
                                         std::string_view value) = 0;
  virtual WriteResult WriteProfileInt(std::string_view section, std::string_view key,
                                      int value) = 0;
  // Several keys of one section that belong together (a list, a font). A profile on disk writes
  // them as one rewrite, so an interruption leaves all of them old or all of them new; this
  // fallback, for profiles without that guarantee, writes them in order and stops at the first
  // failure.
  virtual WriteResult WriteProfileStrings(
      std::string_view section, const std::vector<std::pair<std::string, std::string>>& entries) {
    for (const auto& [key, value] : entries)
      if (WriteResult r = WriteProfileString(section, key, value); !r) return r;
    return {};
  }
};

}  // namespace dietorix
