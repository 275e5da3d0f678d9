#include "diet/birth_date_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diet/birth_date_cases.h"

namespace dietorix::testing {
namespace {

CalendarDate TodayOf(const Case& c) {
  return c.today.year != 0 ? c.today : CalendarDate{c.year, 12, 31};
}

TEST(CheckTypedBirthDate, TypedOneKeyAtATime) {
  // Every text here is reached key by key: each shorter beginning of it passes unchanged and
  // silently, so the last key alone decides what is kept and what is said.
  const Case cases[] = {
      {"13", 2026, "1", kMonth},
      {"00", 2026, "0", kMonth},
      {"04/01/1995", 2026, "04/01/1995", ""},
      {"06.30.2000", 2026, "06.30.2000", ""},
      {"10-25-2001", 2026, "10-25-2001", ""},
      {"02/29/2024", 2026, "02/29/2024", ""},
      {"02/3", 2026, "02/", kDay29},
      {"04/31", 2026, "04/3", kDay30},
      {"01/32", 2026, "01/3", kDay31},
      {"01/00", 2026, "01/0", kDay29},
      // A one-digit day or month stands for the date with its zero.
      {"04/4", 2026, "04/4", ""},
      {"4/1/2019", 2026, "4/1/2019", ""},
      {"12/5/2019", 2026, "12/5/2019", ""},
      {"4/31", 2026, "04/3", kDay30},  // cut as the date it stands for
      {"2/3", 2026, "02/", kDay29},
      {"0/", 2026, "0", kMonth},
      {"04/01/18", 2026, "04/01/1", kFormat},
      {"04/01/3", 2026, "04/01/", kFormat},
      {"04/01/29", 2026, "04/01/2", kFormat},
      {"04/01/10", 2026, "04/01/1", kFormat},
      {"04/01/1979", 2026, "04/01/19", kYear2026},
      {"04/01/2031", 2026, "04/01/20", kYear2026},
      {"04/01/2027", 2026, "04/01/20", kYear2026},
      {"04/01/2026", 2026, "04/01/2026", ""},
      {"04/01/1980", 2026, "04/01/1980", ""},
      {"04:", 2026, "04", kFormat},
      {"04/01:", 2026, "04/01", kFormat},
      {"04/01/19x", 2026, "04/01/19", kFormat},
      {"5", 2026, "5", ""},
      {"5x", 2026, "", kFormat},
      {"04/01/19955", 2026, "04/01/19955", kFormat},
      // The latest year is the current one.
      {"04/01/2030", 2030, "04/01/2030", ""},
      {"04/01/2031", 2030, "04/01/20", "The year is out of range:\r\r1980 to 2030 only."},
      // Not after today.
      {"07/01/2026", 2026, "07/01/2026", "", {2026, 7, 1}},
      {"07/02/2026", 2026, "07/02/20", kFuture, {2026, 7, 1}},
      {"08/01/2026", 2026, "08/01/20", kFuture, {2026, 7, 1}},
      {"7/2/2026", 2026, "07/02/20", kFuture, {2026, 7, 1}},
      {"12/31/2025", 2026, "12/31/2025", "", {2026, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typing " + c.typed + " in " + std::to_string(c.year));
    for (std::size_t n = 1; n < c.typed.size(); ++n) {
      const BirthDateCheck step = CheckTypedBirthDate(c.typed.substr(0, n), TodayOf(c));
      ASSERT_EQ(step.text, c.typed.substr(0, n));
      ASSERT_EQ(step.message, "");
    }
    const BirthDateCheck last = CheckTypedBirthDate(c.typed, TodayOf(c));
    EXPECT_EQ(last.text, c.kept);
    EXPECT_EQ(last.message, c.message);
  }
}

}  // namespace
}  // namespace dietorix::testing
