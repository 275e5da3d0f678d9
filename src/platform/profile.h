#pragma once
// The application's profile (settings file) as the core reads and writes it: private-profile
// semantics, one key per call, every write on disk before it returns.

#include <string>
#include <string_view>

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
  virtual WriteResult WriteProfileInt(std::string_view section, std::string_view key, int value) = 0;
};

}  // namespace dietorix
