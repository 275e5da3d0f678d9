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

TEST_F(BirthDateTest, TypedCharacterByCharacter) {
  struct Case {
    std::string keys, left;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"13", "1", {kMonth}},
      {"00", "0", {kMonth}},
      {"04/01/1995", "04/01/1995", {}},
      {"06.30.2000", "06.30.2000", {}},
      {"10-25-2001", "10-25-2001", {}},
      {"02/29/2024", "02/29/2024", {}},
      {"02/3", "02/", {kDay29}},
      {"04/31", "04/3", {kDay30}},
      {"01/32", "01/3", {kDay31}},
      {"01/00", "01/0", {kDay29}},
      {"04/4", "04/", {kFormat}},
      {"04/01/18", "04/01/1", {kFormat}},
      {"04/01/3", "04/01/", {kFormat}},
      {"04/01/29", "04/01/2", {kFormat}},
      {"04/01/10", "04/01/1", {kFormat}},
      {"04/01/1979", "04/01/19", {"The year is out of range:\r\r1980 to 2026 only."}},
      {"04/01/2031", "04/01/20", {kYear2026}},
      {"04/01/2027", "04/01/20", {kYear2026}},
      {"04/01/2026", "04/01/2026", {}},
      {"04/01/1980", "04/01/1980", {}},
      {"04:", "04", {kFormat}},
      {"04/01:", "04/01", {kFormat}},
      {"04/01/19x", "04/01/19", {kFormat}},
      {"5", "", {kFormat}},
      {"04/01/19955", "04/01/19955", {kFormat}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("typing " + c.keys);
    controls.SetText(ctl::kBirthDate, "");
    form.m_strBirthDate.clear();
    prompter.Clear();
    controls.SetFocus(0);
    Type(c.keys);
    EXPECT_EQ(Field(), c.left);
    EXPECT_EQ(form.m_strBirthDate, c.left);
    EXPECT_EQ(MessageTexts(), c.messages);
    for (const auto& record : prompter.records()) {
      EXPECT_EQ(record.message.caption, "Stop!");
      EXPECT_EQ(record.message.icon, MessageIcon::Stop);
    }
    EXPECT_EQ(controls.focus(), c.messages.empty() ? 0 : ctl::kBirthDate);
  }
  // The check only shows; the document takes the date when the field is left.
  EXPECT_EQ(doc.m_strData[doc::kBirthDate], "");
  EXPECT_FALSE(doc.IsModified());
}

TEST_F(BirthDateTest, CutTextIsNotifiedAgainWithoutASecondMessage) {
  Type("13");
  EXPECT_GE(controls.renotifications, 1);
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
