#include "domain/ansi_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace dietorix {
namespace {

TEST(AnsiText, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  auto back = Utf8ToAnsi(AnsiToUtf8(all));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(AnsiText, HighBytesMapToTheirCharacters) {
  struct Case {
    const char* ansi;
    const char* utf8;
  } cases[] = {
      {"\x80", "\u20AC"},         {"\x81", "\xC2\x81"}, {"\x8D", "\xC2\x8D"}, {"\x8F", "\xC2\x8F"},
      {"\x90", "\xC2\x90"},       {"\x9D", "\xC2\x9D"}, {"\x8A", "\u0160"},   {"\x96", "\u2013"},
      {"\x9F", "\u0178"},         {"\xA0", "\u00A0"},   {"\xE9", "\u00E9"},   {"\xFF", "\u00FF"},
      {"Cr\xE8me", "Cr\u00E8me"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToAnsi(c.utf8), std::string(c.ansi)) << c.utf8;
  }
}

TEST(AnsiText, RefusesWhatTheCodePageCannotHoldAndInvalidUtf8) {
  const char* refused[] = {
      "\u65E5",            // a CJK character
      "\u0100",            // Latin A with macron
      "\xC2\x80",          // U+0080: its byte means the euro sign
      "\xF0\x9F\x8D\x8E",  // an emoji
      "ab\xC3",            // cut short
      "\x80",              // lone continuation byte
      "\xC0\xAF",          // overlong
      "\xE0\x80\xAF",      // overlong, three bytes
      "\xED\xA0\x80",      // surrogate
      "\xF5\x80\x80\x80",  // beyond U+10FFFF
      "\xC3\x28",          // bad continuation
  };
  for (const char* text : refused) EXPECT_FALSE(Utf8ToAnsi(text).has_value()) << text;
  EXPECT_EQ(Utf8ToAnsi(""), std::string());
}

// What is typed into a document's text: the code page's characters but the controls a document
// may not hold, so that what is saved opens again.
TEST(AnsiText, StorableTextRefusesControlsButTabsAndLineBreaks) {
  EXPECT_EQ(Utf8ToStorableAnsi("Caf\u00E9\tone\r\ntwo\n"), std::string("Caf\xE9\tone\r\ntwo\n"));
  for (const char* text : {"a\x01", "\x1B[0m", "bell\x07", "del\x7F", "\x1F"})
    EXPECT_FALSE(Utf8ToStorableAnsi(text).has_value()) << text;
  EXPECT_FALSE(Utf8ToStorableAnsi(std::string("nul\0", 4)).has_value());
  EXPECT_FALSE(Utf8ToStorableAnsi("\u65E5").has_value());
  EXPECT_EQ(Utf8ToStorableAnsi("\xC2\x81"), std::string("\x81"));  // unassigned bytes are kept
}

TEST(AnsiText, ComparesWithoutRegardToCase) {
  // Windows-1252 capitals and their small letters: \xC9/\xE9 E acute, \x8A/\x9A S caron,
  // \x8C/\x9C OE, \x8E/\x9E Z caron, \x9F/\xFF Y diaeresis.
  const std::pair<const char*, const char*> equal[] = {
      {"EGG", "egg"},
      {"\xC9"
       "clair",
       "\xE9"
       "clair"},
      {"\x8A", "\x9A"},
      {"\x8C", "\x9C"},
      {"\x8E", "\x9E"},
      {"\x9F", "\xFF"},
      {"", ""},
  };
  for (const auto& [a, b] : equal) {
    EXPECT_TRUE(AnsiEqualIgnoringCase(a, b)) << a;
    EXPECT_FALSE(AnsiLessIgnoringCase(a, b) || AnsiLessIgnoringCase(b, a)) << a;
  }
  // The multiplication and division signs, and sharp s, have no other case.
  EXPECT_FALSE(AnsiEqualIgnoringCase("\xD7", "\xF7"));
  EXPECT_FALSE(AnsiEqualIgnoringCase("\xDF", "\xFF"));
  EXPECT_FALSE(AnsiEqualIgnoringCase("Egg", "Eggs"));

  EXPECT_TRUE(AnsiLessIgnoringCase("apple", "Butter"));
  EXPECT_TRUE(AnsiLessIgnoringCase("Egg", "eggplant"));
  EXPECT_FALSE(AnsiLessIgnoringCase("eggplant", "Egg"));
  EXPECT_TRUE(AnsiLessIgnoringCase("Zucchini",
                                   "\xE9"
                                   "clair"));  // accented letters sort after z

  EXPECT_TRUE(AnsiStartsWithIgnoringCase("Eggplant", "egg"));
  EXPECT_TRUE(AnsiStartsWithIgnoringCase("Egg", "EGG"));
  EXPECT_TRUE(AnsiStartsWithIgnoringCase("Egg", ""));
  EXPECT_FALSE(AnsiStartsWithIgnoringCase("Egg", "Eggplant"));
  EXPECT_FALSE(AnsiStartsWithIgnoringCase("Egg", "Eg "));
}

}  // namespace
}  // namespace dietorix
