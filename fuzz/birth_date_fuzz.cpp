// The birth date field's check after each key. Input: three bytes for today's date (years 1980 to
// 2100), then the text as it stands in the field. The field keeps what it shows or a beginning of
// it; text it keeps without a message is kept whole, and a whole date kept without a message lies
// between 1980 and today.

#include <string>

#include "diet/birth_date_check.h"
#include "fuzz_check.h"

using namespace dietorix;

namespace {

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}
bool Digit(char c) { return c >= '0' && c <= '9'; }
int Two(const std::string& s, std::size_t at) { return (s[at] - '0') * 10 + (s[at + 1] - '0'); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const CalendarDate today{kFirstBirthYear + data[0] % 121, 1 + data[1] % 12, 1 + data[2] % 28};
  const std::string typed(fuzz::BytesOf(data + 3, size - 3));

  const BirthDateCheck check = CheckTypedBirthDate(typed, today);
  const std::string expanded = ExpandOneDigitParts(typed);
  FUZZ_CHECK(StartsWith(typed, check.text) || StartsWith(expanded, check.text),
             "the field keeps a beginning of what it showed");
  if (!check.message.empty()) return 0;
  FUZZ_CHECK(check.text == typed, "text without a message is kept as typed");

  const std::string& date = expanded;
  if (date.size() == 10 && Digit(date[0]) && Digit(date[1]) && Digit(date[3]) && Digit(date[4]) &&
      Digit(date[6]) && Digit(date[7]) && Digit(date[8]) && Digit(date[9])) {
    const int month = Two(date, 0), day = Two(date, 3), year = Two(date, 6) * 100 + Two(date, 8);
    FUZZ_CHECK(year >= kFirstBirthYear && year <= today.year,
               "a whole date lies from 1980 to this year");
    FUZZ_CHECK(
        year < today.year || month < today.month || (month == today.month && day <= today.day),
        "a whole date is not after today");
    FUZZ_CHECK(day >= 1 && day <= 31, "a whole date's day is 01 to 31");
  }
  return 0;
}
