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

struct CalendarDate {
  int year = 0, month = 0, day = 0;
};

// The check of the text as it stands after a key: children are born from 1980 up to `today`.
// A one-digit month or day ("4/1/2019") is taken as the date it stands for.
BirthDateCheck CheckTypedBirthDate(std::string typed, const CalendarDate& today);

// What the check says of a text that is no date: the form to type, month first (as documents
// store the date) or day first (as the user's language may write it).
std::string DateFormMessage(bool dayFirst);

// "4/1/2019" as "04/01/2019": a month or day of one digit with its separator gets its zero;
// anything else stays as it is.
std::string ExpandOneDigitParts(const std::string& typed);

}  // namespace dietorix
