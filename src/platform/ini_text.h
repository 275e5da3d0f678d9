#pragma once
// The text rules of private-profile files that the parser and the file both apply.

#include <string>
#include <string_view>

namespace dietorix::ini {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Names compare without regard to case, in ASCII only: the files hold Windows-1252 bytes and the
// C library's notion of case depends on the locale.
inline std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

inline bool IsQuote(char c) { return c == '"' || c == '\''; }

inline std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && IsQuote(v.front()) && v.front() == v.back())
    return v.substr(1, v.size() - 2);
  return v;
}

// A value that would not read back as written (white space at either end, matching outer
// quotes) is written in quotes.
inline bool NeedsQuotes(std::string_view value) {
  return !value.empty() &&
         (IsBlank(value.front()) || IsBlank(value.back()) ||
          (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()));
}

// The value text that reads back as `value`.
inline std::string EncodeValue(std::string_view value) {
  if (!NeedsQuotes(value)) return std::string(value);
  std::string out;
  out.reserve(value.size() + 2);
  out += '"';
  out += value;
  out += '"';
  return out;
}

}  // namespace dietorix::ini
