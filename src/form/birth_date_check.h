#pragma once
// The birth date as it is typed, one character at a time: each step tied to an exact length sees
// its separator or digit as it arrives, and text that cannot begin a date is cut back.

#include <string>

namespace dietorix {

inline constexpr int kFirstBirthYear = 1980;

struct BirthDateCheck {
  std::string text;     // what the field keeps
  std::string message;  // empty when the text is a date or the beginning of one
};

// `lastBirthYear`: children are born up to this year (the current one), not beyond it.
BirthDateCheck CheckTypedBirthDate(std::string typed, int lastBirthYear);

}  // namespace dietorix
