// The birth date field on the form: each key typed runs the check, a cut text is shown with its
// message and the focus kept, and the document takes the date only when the field is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diet/birth_date_cases.h"
#include "form/form_fixture.h"

namespace dietorix::testing {
namespace {

class BirthDateTest : public FormTest {
 protected:
  BirthDateTest() { Show(); }

  // Types the keys one at a time at the end of the field, each edit notifying the check.
  void Type(const std::string& keys) {
    for (char key : keys)
      controls_.UserEdit(ctl::kBirthDate, controls_.GetText(ctl::kBirthDate) + key);
  }
  void Backspace() {
    std::string text = controls_.GetText(ctl::kBirthDate);
    text.pop_back();
    controls_.UserEdit(ctl::kBirthDate, text);
  }
  std::string Field() const { return controls_.GetText(ctl::kBirthDate); }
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
    controls_.SetText(ctl::kBirthDate, "");
    form_.plan.child.birthDate.clear();
    prompter_.Clear();
    controls_.SetFocus(0);
    Type(c.typed);
    EXPECT_EQ(Field(), c.kept);
    EXPECT_EQ(form_.plan.child.birthDate, c.kept);
    EXPECT_EQ(MessageTexts(),
              c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    for (const auto& record : prompter_.Records()) {
      EXPECT_EQ(record.message.caption, "Stop!");
      EXPECT_EQ(record.message.icon, MessageIcon::Stop);
    }
    EXPECT_EQ(controls_.Focus(), c.message.empty() ? 0 : ctl::kBirthDate);
  }
  // The check only shows; the document takes the date when the field is left.
  EXPECT_EQ(doc_.particulars.birthDate, "");
  EXPECT_FALSE(doc_.IsModified());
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
  now_ = 1909137600;  // 2030-07-01
  Type("04/01/2030");
  EXPECT_TRUE(prompter_.Records().empty());
  controls_.SetText(ctl::kBirthDate, "");
  Type("04/01/2031");
  EXPECT_EQ(Field(), "04/01/20");
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The year is out of range:\r\r1980 to 2030 only."});
}

TEST_F(BirthDateTest, AnEmptiedDateShowsTheFormatWhenLeftNotWhileTyping) {
  Type("04/01/2020");
  ASSERT_TRUE(form_.BirthDateLeft());
  for (int i = 0; i < 10; ++i) Backspace();
  EXPECT_EQ(Field(), "");
  EXPECT_TRUE(prompter_.Records().empty());  // the user is about to type the date again
  EXPECT_EQ(doc_.particulars.birthDate, "04/01/2020");
  // Left empty: the format, the focus back in the field, and the date gone from the document.
  form_.BirthDateLeft();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kFormat});
  EXPECT_EQ(controls_.Focus(), ctl::kBirthDate);
  EXPECT_EQ(doc_.particulars.birthDate, "");
  // Leaving it empty once more says nothing again.
  prompter_.Clear();
  form_.BirthDateLeft();
  EXPECT_TRUE(prompter_.Records().empty());
  // A wrong character is still refused where it is typed.
  Type("x");
  EXPECT_EQ(Field(), "");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kFormat});
}

TEST_F(BirthDateTest, TextEnteredInOnePieceSkipsTheSeparatorAndMonthChecks) {
  // Pasted whole: separators and month are not looked at; the rest is, the year range too.
  controls_.UserEdit(ctl::kBirthDate, "13x01x1995");
  EXPECT_EQ(Field(), "13x01x1995");
  EXPECT_TRUE(prompter_.Records().empty());
  controls_.UserEdit(ctl::kBirthDate, "13x01x1975");
  EXPECT_EQ(Field(), "13x01x19");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kYear2026});
  prompter_.Clear();
  controls_.UserEdit(ctl::kBirthDate, "04/41/1995");
  EXPECT_EQ(Field(), "04/");
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{kFormat});
}

}  // namespace
}  // namespace dietorix::testing
