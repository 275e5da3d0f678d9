/*
 * Checks number and text conversion in both directions, including where values are cut, rounded,
 * clamped or refused. The round-trip test joins the main path: TruncateTo cuts a value to whole
 * numbers or hundredths, NumberText prints it, and TextToDouble must return the same double. The
 * lenient readers take a leading number and give zero or a limit for what they cannot hold, while
 * the strict ones return an empty optional unless the whole text is one number in range. The tests
 * share no changing state, so their order does not matter.
 */
#include "domain/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

namespace dietorix {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

// Compares representations, not values: 0.0 and -0.0 are equal under == but differ here, so a lost
// or gained minus sign is caught.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The results are compared exactly, so a cut value must be the very double that the decimal
// literal gives. Negative values move up toward zero: -1.239 at scale 100 becomes -123 and then
// -1.23, not -1.24.
TEST(TruncateTo, CutsTowardZeroAndNeverRounds) {
  struct Case {
    double x, scale, expected;
  } cases[] = {
      {12.349, 100, 12.34},
      {12.999, 100, 12.99},
      {12.9, 1, 12},
      {2.285, 100, 2.28},
      {0.29, 100, 0.28},  // 0.29 * 100 is 28.999999999999996
      {-1.239, 100, -1.23},
      {-12.9, 1, -12},
      {4.57 * 50 / 100, 100, 2.28},
      {7, 1, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TruncateTo(c.x, c.scale), c.expected) << c.x << " @ " << c.scale;
}

TEST(TruncateTo, GivesPlusZeroAndNothingNonFinite) {
  // -0.001 * 100 is -0.1, which truncates to minus zero. EXPECT_EQ would accept that as 0, so the
  // sign bit is tested by itself.
  EXPECT_FALSE(std::signbit(TruncateTo(-0.001, 100)));
  EXPECT_EQ(TruncateTo(std::nan(""), 100), 0);
  EXPECT_EQ(TruncateTo(std::numeric_limits<double>::infinity(), 100), 0);
  // A zero scale has no meaningful quotient; the result is 0 instead of the NaN that 0 / 0 would
  // give.
  EXPECT_EQ(TruncateTo(1, 0), 0);
  // x * s overflows, but such a value is a whole number already.
  EXPECT_EQ(TruncateTo(kMax, 100), kMax);
  EXPECT_EQ(TruncateTo(-kMax, 100), -kMax);
}

// The form is chosen after rounding to ten digits: fixed from 0.1 up to ten digits before the
// point, otherwise an exponent of at least three digits. Trailing zeros go but the point stays, as
// in "100.". So 9999999999.5 rounds to 10000000000, which has eleven digits, and prints as
// "1.e+010".
TEST(NumberText, TenDigitGeneralForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {100, "100."},
      {0, "0."},
      {12.5, "12.5"},
      {0.5, "0.5"},
      {123.4567, "123.4567"},
      {0.05, "5.e-002"},
      {1.5e11, "1.5e+011"},
      {-12.5, "-12.5"},
      {-0.05, "-5.e-002"},
      {-0.0, "0."},
      {101.6, "101.6"},
      {40, "40."},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333"},
      {2.0 / 3, "0.6666666667"},           // rounded to nearest, not cut
      {1234567890, "1234567890."},         // p = 10: still fixed
      {12345678901.0, "1.23456789e+010"},  // p = 11
      {9999999999.5, "1.e+010"},           // rounding carries into a new digit
      {0.099999999996, "0.1"},             // ... and back into the fixed form
      {0.0999999, "9.99999e-002"},
      {1e-300, "1.e-300"},
      {5e-324, "4.940656458e-324"},
      {kMax, "1.797693135e+308"},
      {-kMax, "-1.797693135e+308"},
      {0.29, "0.29"},
      {28.999999999999996, "29."},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

// The same form with other digit counts. A whole number with one digit more than the limit already
// switches to an exponent: 1234567 has seven digits, so at six it becomes 1.23457e+006.
TEST(NumberText, FifteenAndSixDigits) {
  EXPECT_EQ(ControlNumberText(0), "0.");
  EXPECT_EQ(ControlNumberText(12.5), "12.5");
  EXPECT_EQ(ControlNumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(ControlNumberText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(ControlNumberText(123456789012345.0), "123456789012345.");
  EXPECT_EQ(ControlNumberText(1234567890123456.0), "1.23456789012346e+015");
  EXPECT_EQ(FloatNumberText(4.0f), "4.");
  EXPECT_EQ(FloatNumberText(0.1f), "0.1");
  EXPECT_EQ(FloatNumberText(16.7f), "16.7");
  EXPECT_EQ(FloatNumberText(1234567), "1.23457e+006");
}

// Digits lost to rounding are filled with zeros in place of an exponent: 1234567 at six digits is
// 1.23457e+006, shown as 1234570.
TEST(NumberText, ShownTextsHaveTheSameDigitsWithoutExponentOrBarePoint) {
  struct Case {
    double value;
    int digits;
    const char* shown;
  };
  const Case cases[] = {
      {4, 15, "4"},
      {105, 15, "105"},
      {19.5, 15, "19.5"},
      {0.06, 15, "0.06"},
      {0, 15, "0"},
      {-0.0, 15, "0"},
      {-2.5e-3, 15, "-0.0025"},
      {1234567890123456.0, 15, "1234567890123460"},
      {1.0 / 3, 15, "0.333333333333333"},
      {0.01 * 10160, 15, "101.6"},
      {4.0f, 6, "4"},
      {1234567, 6, "1234570"},
      {0.05, 10, "0.05"},
  };
  for (const Case& c : cases) {
    const std::string shown = ShownNumberText(c.value, c.digits);
    EXPECT_EQ(shown, c.shown) << c.value;
    // Read back, the shown text and the number text are the same number.
    EXPECT_EQ(TextToDouble(shown), TextToDouble(NumberText(c.value, c.digits))) << c.value;
  }
}

TEST(NumberText, NonFiniteValuesNeverReachText) {
  EXPECT_EQ(NumberText(std::nan("")), "0.");
  EXPECT_EQ(NumberText(std::numeric_limits<double>::infinity()), "0.");
  EXPECT_EQ(NumberText(-std::numeric_limits<double>::infinity(), 15), "0.");
}

// Grams are whole and nutrients hundredths, as TruncateTo leaves them: ten digits carry those
// values exactly, so a document read back holds the same doubles.
TEST(NumberText, WholeGramsAndHundredthsReadBackBitForBit) {
  for (long long k = -100000; k <= 3000000; k += 37) {
    // The small addition keeps division error from costing a hundredth: 29 / 100.0 alone would be
    // cut to 0.28. For negative k it pushes toward zero instead, so the first k, -100000, gives
    // -999.99, which is still a hundredth and serves the test equally well.
    double hundredths = TruncateTo(k / 100.0 + 1e-9, 100);
    double whole = TruncateTo(static_cast<double>(k), 1);
    EXPECT_TRUE(SameBits(TextToDouble(NumberText(hundredths)), hundredths)) << hundredths;
    EXPECT_TRUE(SameBits(TextToDouble(NumberText(whole)), whole)) << whole;
    // Stops at the first failing k, since one fault could otherwise be reported for tens of
    // thousands of values.
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(NumberText, ArbitraryDoublesAreNotBitExactInTenDigits) {
  double third = 1.0 / 3;
  EXPECT_NE(TextToDouble(NumberText(third)), third);
  EXPECT_EQ(TextToDouble(NumberText(third)), 0.3333333333);
}

TEST(DecimalText, PlainBaseTen) {
  EXPECT_EQ(DecimalText(3), "3");
  EXPECT_EQ(DecimalText(-2), "-2");
  EXPECT_EQ(DecimalText(0), "0");
  // The smallest long long has no positive counterpart, so code that negated it before taking
  // digits would overflow.
  EXPECT_EQ(DecimalText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// An unfinished exponent is dropped and the number before it kept, so "1e+" is 1; "0x1A" ends
// after its 0. Overflow clamps to kMax with the sign kept, and underflow gives 0. The clamp also
// lets kMax survive its own ten-digit text, 1.797693135e+308, which rounding has lifted past the
// range.
TEST(TextToDouble, LongestNumericPrefixOrZero) {
  // These leave the range by digit count alone, with no exponent to reveal it: 10 to the 400th and
  // 10 to the -401st.
  const std::string hugeDigits = "1" + std::string(400, '0');
  const std::string tinyDigits = "0." + std::string(400, '0') + "1";
  struct Case {
    std::string text;
    double expected;
  } cases[] = {
      {"12.5", 12.5},
      {"  12.5abc", 12.5},
      {"\t\n\r\v\f7", 7},
      {"-3", -3},
      {"+4", 4},
      {"1e3", 1000},
      {"1E-2", 0.01},
      {"1e", 1},
      {"1e+", 1},
      {"2e-x", 2},
      {".5", 0.5},
      {"5.", 5},
      {"5.e-002", 0.05},
      {"1,5", 1},
      {"1.2.3", 1.2},
      {"", 0},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      {"+.e5", 0},
      {"inf", 0},
      {"-infinity", 0},
      {"nan", 0},
      {"0x1A", 0},
      {"1e999", kMax},
      {"-1e999", -kMax},
      {"1e-999", 0},
      {hugeDigits, kMax},
      {tinyDigits, 0},
      {"1e99999999999999999999", kMax},
      {"4.9e-324", 5e-324},
      {"1.797693135e+308", kMax},  // just above the largest double: clamped   {"- 5", 0},
  };
  for (const Case& c : cases) {
    double value = TextToDouble(c.text);
    EXPECT_TRUE(std::isfinite(value)) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
  }
}

// Text beyond the range gives the nearest limit, the same result as the limit written out, so a
// caller cannot tell the two apart.
TEST(TextToInteger, DigitsUpToTheFirstOtherCharacterSaturating) {
  struct Case {
    const char* text;
    long expected;
  } cases[] = {
      {"3", 3},
      {" -2x", -2},
      {"+7", 7},
      {"12.7", 12},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"0012", 12},
      {"\t 42", 42},
      {"99999999999999999999999", std::numeric_limits<long>::max()},
      {"-99999999999999999999999", std::numeric_limits<long>::min()},
      {"-9223372036854775808", std::numeric_limits<long>::min()},
      {"9223372036854775807", std::numeric_limits<long>::max()},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToInteger(c.text), c.expected) << c.text;
}

// Blanks here are spaces and tabs; a line break is refused, though TextToDouble skips one in
// front. Out-of-range text is refused instead of clamped, and that includes underflow: "1e-999" is
// empty here but 0 there. The tiny 4.9e-324 is still representable and so accepted.
TEST(StrictTextToDouble, OneNumberWithBlanksAround) {
  struct Case {
    const char* text;
    double expected;
  } accepted[] = {
      {"12.5", 12.5},   {" 12.5\t", 12.5}, {"1.", 1}, {".5", 0.5},          {"+3", 3},
      {"-4.25", -4.25}, {"1e5", 100000},   {"0", 0},  {"4.9e-324", 5e-324},
  };
  for (const Case& c : accepted) {
    auto value = StrictTextToDouble(c.text);
    // Must stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.expected) << c.text;
  }
  auto zero = StrictTextToDouble("-0");
  ASSERT_TRUE(zero.has_value());
  EXPECT_FALSE(std::signbit(*zero));

  const char* refused[] = {"",      "   ",    "abc",    "12a", "1 2", "\n5", "5\n",
                           "1e",    "1e+",    ".",      "-",   "inf", "nan", "0x10",
                           "1e999", "-1e999", "1e-999", "1,5", "--1"};
  for (const char* text : refused) EXPECT_FALSE(StrictTextToDouble(text).has_value()) << text;
}

// The spelling counts, not the value: "3.0" and "1e2" are whole numbers yet refused. Too many
// digits give an empty result, where TextToInteger would saturate.
TEST(StrictTextToInteger, OneIntegerWithBlanksAround) {
  EXPECT_EQ(StrictTextToInteger(" 3 "), 3);
  EXPECT_EQ(StrictTextToInteger("-21"), -21);
  EXPECT_EQ(StrictTextToInteger("+21\t"), 21);
  const char* refused[] = {"",   " ", "+", "-", "3.0", "1e2", "12a", "1 2", "99999999999999999999",
                           "0x1"};
  for (const char* text : refused) EXPECT_FALSE(StrictTextToInteger(text).has_value()) << text;
}

}  // namespace
}  // namespace dietorix
