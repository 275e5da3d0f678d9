#include "diet/birth_date_check.h"

#include <utility>
#include "domain/ui_text.h"

namespace dietorix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDateSeparator(char c) { return c == '/' || c == '.' || c == '-'; }
int TwoDigits(char tens, char units) { return (tens - '0') * 10 + (units - '0'); }

}  // namespace

namespace {

BirthDateCheck CheckTypedText(std::string typed, const CalendarDate& today) {
  const int lastBirthYear = today.year;
  BirthDateCheck result{std::move(typed), {}};
  // The date is checked as it is typed, one character at a time: the steps tied to an exact
  // length see each separator and the month as they arrive. Positions count from 1.
  std::string& s = result.text;
  auto l = [&s] { return s.size(); };
  auto at = [&s](std::size_t position) { return s[position - 1]; };
  auto cutTo = [&s](std::size_t n) {
    if (s.size() > n) s.resize(n);
  };
  int status = 0;

  if (!s.empty() && (at(1) == '0' || at(1) == '1'))
    status = 1;
  else
    s.clear();

  if (l() >= 2) {
    status = 0;
    if (IsDigit(at(2)))
      status = 1;
    else
      cutTo(1);
  }

  if (l() == 2) {
    const int month = TwoDigits(at(1), at(2));
    if (month == 0 || month > 12) {
      status = 3;
      cutTo(1);
    }
  }

  if (l() == 3) {
    if (IsDateSeparator(at(3))) {
      status = 1;
    } else {
      status = 0;
      cutTo(2);
    }
  }

  if (l() >= 4 && status == 1) {
    status = 0;
    const char dayTens = at(4);
    const bool valid = dayTens >= '0' && dayTens <= '3';
    if (!valid) cutTo(3);
    if (dayTens == '3' && at(1) == '0' && at(2) == '2') {
      status = 6;
      cutTo(3);
    } else {
      status = valid ? 1 : 0;
    }
  }

  if (l() >= 5 && status == 1) {
    if (!IsDigit(at(5))) {
      cutTo(4);
      status = 0;
    } else {
      const int day = TwoDigits(at(4), at(5));
      const int month = TwoDigits(at(1), at(2));
      const bool shortMonth = month == 4 || month == 6 || month == 9 || month == 11;
      int result = 1;
      if (day == 0 || (day > 31 && !shortMonth)) {
        cutTo(4);
        result = 4;
      }
      if (day == 0 || (day > 30 && shortMonth)) {
        cutTo(4);
        result = 5;
      }
      if (day == 0) {
        cutTo(4);
        status = 6;
      } else if (day <= 29) {
        status = result;
      } else {
        status = result;
        if (month == 2) {
          cutTo(4);
          status = 6;
        }
      }
    }
  }

  if (l() == 6) {
    if (IsDateSeparator(at(6))) {
      status = 1;
    } else {
      status = 0;
      cutTo(5);
    }
  }

  if (l() >= 7 && status == 1) {
    status = 0;
    if (at(7) == '1' || at(7) == '2')
      status = 1;
    else
      cutTo(6);
  }

  if (l() >= 8 && status == 1) {
    // The year must begin 19 or 20.
    const bool badSecond = at(8) != '0' && at(8) != '9';
    const bool badPair = (at(7) == '1' && at(8) == '0') || (at(7) == '2' && at(8) == '9');
    if (badSecond || badPair) {
      cutTo(7);
      status = 0;
    } else {
      status = 1;
    }
  }

  if (l() >= 9 && status == 1) {
    status = 0;
    if (IsDigit(at(9)))
      status = 1;
    else
      cutTo(8);
  }

  if (l() >= 10 && status == 1) {
    status = 0;
    if (IsDigit(at(10)))
      status = 1;
    else
      cutTo(9);
  }

  // Children are born up to this year, not beyond it, and not after today either: a date to
  // come would give an infant's allowance.
  if (l() == 10 && status == 1) {
    const int year = TwoDigits(at(7), at(8)) * 100 + TwoDigits(at(9), at(10));
    const int month = TwoDigits(at(1), at(2)), day = TwoDigits(at(4), at(5));
    if (year < kFirstBirthYear || year > lastBirthYear) {
      cutTo(8);
      status = 2;
    } else if (year == today.year &&
               (month > today.month || (month == today.month && day > today.day))) {
      cutTo(8);
      status = 7;
    }
  }

  const bool tooLong = l() > 10;
  std::string& message = result.message;
  if (status == 0 || tooLong) message = DateFormMessage(false);
  if (status == 2)
    message = FormatText(Tr("BirthDate", "The year is out of range:\r\r%1 to %2 only."),
                         {std::to_string(kFirstBirthYear), std::to_string(lastBirthYear)});
  if (status == 3) message = Tr("BirthDate", "The month is out of range:\r\r01 to 12 only.");
  if (status == 4) message = Tr("BirthDate", "The day is out of range:\r\r01 to 31 only.");
  if (status == 5) message = Tr("BirthDate", "The day is out of range:\r\r01 to 30 only.");
  if (status == 6) message = Tr("BirthDate", "The day is out of range:\r\r01 to 29 only.");
  if (status == 7) message = Tr("BirthDate", "The birth date is after today.");

  return result;
}

}  // namespace

std::string DateFormMessage(bool dayFirst) {
  return dayFirst
             ? Tr("BirthDate",
                  "Date must be in the form dd.mm.yyyy:\r\r01.04.1995, 30.06.2000 or 25.10.2001")
             : Tr("BirthDate",
                  "Date must be in the form mm/dd/yyyy:\r\r04/01/1995, 06.30.2000 or 10-25-2001");
}

std::string ExpandOneDigitParts(const std::string& typed) {
  std::string s = typed;
  // A lone 2 to 9 is a month already: no month begins with it.
  if ((s.size() >= 2 && IsDigit(s[0]) && IsDateSeparator(s[1])) ||
      (s.size() == 1 && s[0] >= '2' && s[0] <= '9'))
    s.insert(0, "0");
  if (s.size() >= 3 && IsDateSeparator(s[2])) {
    // Nor does a day begin with 4 to 9.
    if ((s.size() >= 5 && IsDigit(s[3]) && IsDateSeparator(s[4])) ||
        (s.size() == 4 && s[3] >= '4' && s[3] <= '9'))
      s.insert(3, "0");
  }
  return s;
}

BirthDateCheck CheckTypedBirthDate(std::string typed, const CalendarDate& today) {
  const std::string expanded = ExpandOneDigitParts(typed);
  if (expanded == typed) return CheckTypedText(std::move(typed), today);
  // A one-digit month or day is the beginning of a date: the field keeps what was typed while
  // it is right, and shows the date with its zeros where the check cuts it. The check works as
  // keys arrive, so the expanded text is checked as if typed key by key.
  for (std::size_t n = 1; n <= expanded.size(); ++n) {
    BirthDateCheck check = CheckTypedText(expanded.substr(0, n), today);
    if (!check.message.empty() || check.text.size() != n) return check;
  }
  return {std::move(typed), {}};
}

}  // namespace dietorix
