/*
 * Reads and writes meet in one map, and every lookup builds its index through Key, so a value
 * written under one spelling is found under another. Each write is also logged, even one that
 * repeats the stored value; reads leave no trace.
 */
#pragma once
// A profile held in memory, for tests of code that reads and writes settings. Section and key
// names compare without regard to case, as in the profile file.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile.h"

namespace dietorix {

class MemoryProfile : public Profile {
 public:
  std::string GetProfileString(std::string_view section, std::string_view key,
                               std::string_view def = {}) override {
    auto it = values_.find(Key(section, key));
    std::string value = it == values_.end() ? std::string(def) : it->second;
    // The cut applies to the default too, and only to the returned copy: a stored 300 characters
    // stay whole.
    if (value.size() > 259) value.resize(259);
    return value;
  }
  int GetProfileInt(std::string_view section, std::string_view key, int def) override {
    auto it = values_.find(Key(section, key));
    if (it == values_.end()) return def;
    // A key that is present but holds no leading number gives 0, not def; "12 g" gives 12.
    return std::atoi(it->second.c_str());
  }
  WriteResult WriteProfileString(std::string_view section, std::string_view key,
                                 std::string_view value) override {
    values_[Key(section, key)] = std::string(value);
    // The log keeps the caller's spelling, not the lower-case form.
    writes_.emplace_back(std::string(section) + "/" + std::string(key));
    return {};
  }
  WriteResult WriteProfileInt(std::string_view section, std::string_view key, int value) override {
    return WriteProfileString(section, key, std::to_string(value));
  }

  bool Has(std::string_view section, std::string_view key) const {
    return values_.count(Key(section, key)) != 0;
  }
  // "Section/Key" of every write, in order.
  const std::vector<std::string>& Writes() const { return writes_; }

 private:
  static std::string Key(std::string_view section, std::string_view key) {
    // The separator keeps "a" with "bc" apart from "ab" with "c".
    std::string k = std::string(section) + '\n' + std::string(key);
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
  }
  std::map<std::string, std::string> values_;
  std::vector<std::string> writes_;
};

}  // namespace dietorix
