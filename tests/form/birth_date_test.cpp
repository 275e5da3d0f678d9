#include "diet/birth_date_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "form_fixture.h"

namespace dietorix::testing {
namespace {

const std::string kFormat =
    "Date must be in the form mm/dd/yyyy:\r\r04/01/1995, 06.30.2000 or 10-25-2001";
const std::string kYear2026 = "The year is out of range:\r\r1980 to 2026 only.";
const std::string kMonth = "The month is out of range:\r\r01 to 12 only.";
const std::string kDay31 = "The day is out of range:\r\r01 to 31 only.";
const std::string kDay30 = "The day is out of range:\r\r01 to 30 only.";
const std::string kDay29 = "The day is out of range:\r\r01 to 29 only.";

const std::string kFuture = "The birth date is after today.";

struct Case {
  std::string typed;
  int year;  // the current one (today is its last day unless `today` says otherwise)
  std::string kept, message;
  CalendarDate today{};
};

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
      {"4/31", 2026, "04/3", kDay30},    // cut as the date it stands for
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

class BirthDateTest : public FormTest {
 protected:
  BirthDateTest() { Show(); }

  // Types the keys one at a time at the end of the field, each edit notifying the check.
  void Type(const std::string& keys) {
    for (char key : keys)
      controls.UserEdit(ctl::kBirthDate, controls.GetText(ctl::kBirthDate) + key);
  }
  void Backspace() {
    std::string text = controls.GetText(ctl::kBirthDate);
    text.pop_back();
    controls.UserEdit(ctl::kBirthDate, text);
  }
  std::string Field() const { return controls.GetText(ctl::kBirthDate); }
};

TEST_F(BirthDateTest, EachKeyIsCheckedAndACutDateShownWithItsMessage) {
  const Case cases[] = {
      {"13", 2026, "1", kMonth},
      {"04/01/1995", 2026, "04/01/1995", ""},
      {"04/01/2031", 2026, "04/01/20", kYear2026},
      {"04/01/19955", 2026, "04/01/19955", kFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typing " + c.typed);
    controls.SetText(ctl::kBirthDate, "");
    form.plan.child.birthDate.clear();
    prompter.Clear();
    controls.SetFocus(0);
    Type(c.typed);
    EXPECT_EQ(Field(), c.kept);
    EXPECT_EQ(form.plan.child.birthDate, c.kept);
    EXPECT_EQ(MessageTexts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    for (const auto& record : prompter.records()) {
      EXPECT_EQ(record.message.caption, "Stop!");
      EXPECT_EQ(record.message.icon, MessageIcon::Stop);
    }
    EXPECT_EQ(controls.focus(), c.message.empty() ? 0 : ctl::kBirthDate);
  }
  // The check only shows; the document takes the date when the field is left.
  EXPECT_EQ(doc.particulars.birthDate, "");
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(BirthDateTest, TypingGoesOnFromTheCutTextWithoutASecondMessage) {
  Type("13");
  EXPECT_EQ(Field(), "1");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMonth});
  Type("2/15/2010");
  EXPECT_EQ(Field(), "12/15/2010");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMonth});
}

TEST_F(BirthDateTest, TheLatestYearIsTheCurrentOne) {
  now = 1909137600;  // 2030-07-01
  Type("04/01/2030");
  EXPECT_TRUE(prompter.records().empty());
  controls.SetText(ctl::kBirthDate, "");
  Type("04/01/2031");
  EXPECT_EQ(Field(), "04/01/20");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The year is out of range:\r\r1980 to 2030 only."});
}

TEST_F(BirthDateTest, DeletingTheLastCharacterShowsTheFormat) {
  Type("0");
  EXPECT_TRUE(prompter.records().empty());
  Backspace();
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kFormat});
}

TEST_F(BirthDateTest, TextEnteredInOnePieceSkipsTheSeparatorAndMonthChecks) {
  // Pasted whole: separators and month are not looked at; the rest is, the year range too.
  controls.UserEdit(ctl::kBirthDate, "13x01x1995");
  EXPECT_EQ(Field(), "13x01x1995");
  EXPECT_TRUE(prompter.records().empty());
  controls.UserEdit(ctl::kBirthDate, "13x01x1975");
  EXPECT_EQ(Field(), "13x01x19");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kYear2026});
  prompter.Clear();
  controls.UserEdit(ctl::kBirthDate, "04/41/1995");
  EXPECT_EQ(Field(), "04/");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kFormat});
}

}  // namespace
}  // namespace dietorix::testing
