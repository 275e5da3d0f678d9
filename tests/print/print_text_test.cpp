// The texts the page prints for numbers and for the age.
#include "print/print_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace dietorix {
namespace {

struct NumberCase {
  const char* name;
  double value;
  const char* wholePart;
  const char* padded;  // PadToTwoDecimals of the page's number text
  const char* ratio;
};

// The Part's table; 0.05 (and other exponent forms) print as plain decimals on the page.
const NumberCase kNumbers[] = {
    {"TwelveAndAHalf", 12.5, "12", "12.50", "12.5"},
    {"Twenty", 20, "20", "20.00", "20.0"},
    {"Zero", 0, "0", "0.00", "0.00"},
    {"Four", 4, "4", "4.00", "4.00"},
    {"ThreeAndAHalf", 3.5, "3", "3.50", "3.50"},
    {"TwoSeventyFive", 2.75, "2", "2.75", "2.75"},
    {"ThreeDecimals", 12.125, "12", "12.125", "12.125"},
    {"SeventyFiveSix", 75.6, "75", "75.60", "75.6"},
    {"FiveHundredths", 0.05, "0", "0.05", "0.05"},
    {"SmallFraction", 0.00015, "0", "0.00015", "0.00015"},
    {"TenDigitsAndMore", 12500000000.0, "12500000000", "12500000000.00", "12500000000"},
    {"NegativeSmall", -0.05, "-0", "-0.05", "-0.05"},
};

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTexts, WholePartPaddingAndRatio) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(WholePartText(c.value), c.wholePart);
  EXPECT_EQ(PadToTwoDecimals(PrintNumberText(c.value)), c.padded);
  EXPECT_EQ(RatioText(c.value), c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Page, NumberTexts, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintNumberText, NeverShowsAnExponent) {
  for (double v : {0.05, 0.0999, 1e-9, 123456789012.0, 9.87654321e15})
    EXPECT_EQ(PrintNumberText(v).find('e'), std::string::npos) << v;
  EXPECT_EQ(PrintNumberText(1e-9), "0.000000001");
  EXPECT_EQ(PrintNumberText(9.87654321e15), "9876543210000000.");
  // Values the number text writes in fixed form are left exactly as it writes them.
  EXPECT_EQ(PrintNumberText(105.5), "105.5");
  EXPECT_EQ(PrintNumberText(0.5), "0.5");
}

TEST(ActualRatioText, CutsToHundredthsWithoutLosingOne) {
  EXPECT_EQ(ActualRatioText(3.987), "3.98");
  EXPECT_EQ(ActualRatioText(4), "4.00");
  EXPECT_EQ(ActualRatioText(0), "0.00");
  EXPECT_EQ(ActualRatioText(3.5), "3.50");
  // Ratios the menu holds cut to hundredths print as the form shows them: cutting the double
  // 0.28999999999999998 once more by x 100 would give 0.28.
  for (int k : {29, 58, 116, 205, 410, 414, 439, 464}) {
    const double ratio = k * 0.01;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%d.%02d", k / 100, k % 100);
    EXPECT_EQ(ActualRatioText(ratio), expected) << k;
  }
}

class PrintedAgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    tzset();
  }
  // Noon UTC, `days` whole days after 2020-03-01 00:00 UTC.
  static std::time_t DaysAfterBirth(long long days) { return 1583020800 + days * 86400 + 43200; }
};

TEST_F(PrintedAgeTest, YearsFromTheBirthDate) {
  const std::string birth = "03/01/2020";
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(0)), "<1 year");
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(364)), "<1 year");
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(365)), "1 years");
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(729)), "1 years");
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(730)), "2 years");
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(12 * 365 + 3)), "12 years");
  // A birth date still to come.
  EXPECT_EQ(PrintedAge(birth, DaysAfterBirth(-40)), "<1 year");
  // Other separators the form accepts.
  EXPECT_EQ(PrintedAge("03.01.2020", DaysAfterBirth(800)), "2 years");
  EXPECT_EQ(PrintedAge("03-01-2020", DaysAfterBirth(800)), "2 years");
}

TEST_F(PrintedAgeTest, NoAgeForADateThatIsNoDate) {
  for (const char* text : {"", "03/01/20", "13/01/2020", "00/10/2020", "02/30/2020", "02/29/2019",
                           "04/31/2020", "ab/cd/efgh", "03/01/0000", " 3/01/2020"})
    EXPECT_EQ(PrintedAge(text, DaysAfterBirth(800)), "") << '"' << text << '"';
  EXPECT_EQ(PrintedAge("02/29/2020", DaysAfterBirth(800)), "2 years");
}

}  // namespace
}  // namespace dietorix
