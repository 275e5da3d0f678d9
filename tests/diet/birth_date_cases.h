#pragma once
// The messages of the birth-date check and the shape of a case typed against it, shared by the
// check's own table and the form's field that runs it.

#include <string>

#include "diet/birth_date_check.h"

namespace dietorix::testing {

inline const std::string kFormat =
    "Date must be in the form mm/dd/yyyy:\r\r04/01/1995, 06.30.2000 or 10-25-2001";
inline const std::string kYear2026 = "The year is out of range:\r\r1980 to 2026 only.";
inline const std::string kMonth = "The month is out of range:\r\r01 to 12 only.";
inline const std::string kDay31 = "The day is out of range:\r\r01 to 31 only.";
inline const std::string kDay30 = "The day is out of range:\r\r01 to 30 only.";
inline const std::string kDay29 = "The day is out of range:\r\r01 to 29 only.";

inline const std::string kFuture = "The birth date is after today.";

struct Case {
  std::string typed;
  int year;  // the current one (today is its last day unless `today` says otherwise)
  std::string kept, message;
  CalendarDate today{};
};

}  // namespace dietorix::testing
