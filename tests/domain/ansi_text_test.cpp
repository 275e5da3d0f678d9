#include "domain/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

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
      {"\x80", "\u20AC"},  {"\x81", "\xC2\x81"}, {"\x8D", "\xC2\x8D"}, {"\x8F", "\xC2\x8F"},
      {"\x90", "\xC2\x90"}, {"\x9D", "\xC2\x9D"}, {"\x8A", "\u0160"},   {"\x96", "\u2013"},
      {"\x9F", "\u0178"},  {"\xA0", "\u00A0"},   {"\xE9", "\u00E9"},   {"\xFF", "\u00FF"},
      {"Cr\xE8me", "Cr\u00E8me"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToAnsi(c.utf8), std::string(c.ansi)) << c.utf8;
  }
}

TEST(AnsiText, RefusesWhatTheCodePageCannotHoldAndInvalidUtf8) {
  const char* refused[] = {
      "\u65E5",             // a CJK character
      "\u0100",             // Latin A with macron
      "\xC2\x80",           // U+0080: its byte means the euro sign
      "\xF0\x9F\x8D\x8E",   // an emoji
      "ab\xC3",             // cut short
      "\x80",               // lone continuation byte
      "\xC0\xAF",           // overlong
      "\xE0\x80\xAF",       // overlong, three bytes
      "\xED\xA0\x80",       // surrogate
      "\xF5\x80\x80\x80",   // beyond U+10FFFF
      "\xC3\x28",           // bad continuation
  };
  for (const char* text : refused) EXPECT_FALSE(Utf8ToAnsi(text).has_value()) << text;
  EXPECT_EQ(Utf8ToAnsi(""), std::string());
}

}  // namespace
}  // namespace dietorix
