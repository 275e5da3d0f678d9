/*
 * Checks the height-to-ideal-weight tables from three sides: looking a weight up by sex and
 * height, writing a table as a comma-separated line and reading it back, and loading both tables
 * from a profile. Most expected weights follow from the default entries, which the text tests
 * spell out in full. Parser and loader write into a table the caller supplies, so the tests
 * prefill it with marker values to tell written entries from untouched ones.
 */
#include "diet/height_weight_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_profile.h"

namespace dietorix {
namespace {

constexpr std::int16_t kBoy = 0, kGirl = 1;

struct LookupCase {
  std::int16_t sex;
  double heightCm;
  double expectedKg;
};

class IdealWeightLookup : public testing::TestWithParam<LookupCase> {};

// The result starts at -1, a weight no case expects, so a lookup that reported success without
// storing anything would fail.
TEST_P(IdealWeightLookup, InterpolatesAndCutsToHundredths) {
  const LookupCase& c = GetParam();
  double ideal = -1;
  ASSERT_TRUE(LookupIdealWeight(c.sex, c.heightCm, DefaultBoysTable(), DefaultGirlsTable(), ideal));
  EXPECT_DOUBLE_EQ(ideal, c.expectedKg) << (c.sex == kBoy ? "boy " : "girl ") << c.heightCm;
}

// Entries stand 5 cm apart from 50 to 150 cm, and a height between two is weighted linearly. A boy
// of 102.5 cm lies halfway between 15.50 and 17.25, which gives 16.375 and is cut to 16.37. At 149
// cm the weight is 37 + 0.8 × 3.75 = 40.00.
INSTANTIATE_TEST_SUITE_P(
    DefaultTables, IdealWeightLookup,
    testing::Values(LookupCase{kBoy, 50, 3.25}, LookupCase{kGirl, 150, 41.00},
                    // the single-precision 4.35 lies just below 4.35
                    LookupCase{kBoy, 52.5, 3.79}, LookupCase{kGirl, 52.5, 4.00},
                    LookupCase{kBoy, 55, 4.34}, LookupCase{kBoy, 57, 4.80},
                    LookupCase{kGirl, 57, 5.00}, LookupCase{kBoy, 149, 40.00},
                    // within 1e-14 of a hundredth: the extended-precision chain gives 40.30
                    LookupCase{kGirl, 149, 40.30},
                    // cut, not rounded
                    LookupCase{kBoy, 102.5, 16.37}, LookupCase{kGirl, 102.5, 16.00},
                    LookupCase{kBoy, 110, 18.75}, LookupCase{kBoy, 150, 40.75},
                    LookupCase{kGirl, 50, 3.50}));

TEST(IdealWeightLookupRange, OutsideTheTableIsRefusedAndLeavesTheResultAlone) {
  // The first two heights miss the table's ends by a hundredth. 1e300 is beyond any integer index,
  // so the range has to be checked before the height is turned into one.
  for (double h : {49.99, 150.01, 0.0, -50.0, 1e300}) {
    double ideal = 12.34;
    EXPECT_FALSE(LookupIdealWeight(kBoy, h, DefaultBoysTable(), DefaultGirlsTable(), ideal)) << h;
    EXPECT_EQ(ideal, 12.34);
  }
}

// With every entry of a table equal, interpolation cannot change the value, so the result shows
// only which table was read.
TEST(IdealWeightLookupRange, UsesTheTableOfTheChildsSex) {
  HeightWeightTable boys{}, girls{};
  boys.fill(10.0f);
  girls.fill(20.0f);
  double ideal = 0;
  ASSERT_TRUE(LookupIdealWeight(kBoy, 100, boys, girls, ideal));
  EXPECT_EQ(ideal, 10.0);
  ASSERT_TRUE(LookupIdealWeight(kGirl, 100, boys, girls, ideal));
  EXPECT_EQ(ideal, 20.0);
}

TEST(HeightWeightTableText, DefaultLinesInBothForms) {
  EXPECT_EQ(FormatHeightWeightTable(DefaultBoysTable(), 2),
            "3.25,4.35,5.50,7.00,8.50,9.75,11.00,12.00,13.00,14.25,15.50,17.25,18.75,20.50,"
            "22.25,24.50,26.75,29.50,33.00,37.00,40.75");
  EXPECT_EQ(FormatHeightWeightTable(DefaultGirlsTable(), 2),
            "3.50,4.50,5.75,7.50,8.50,9.50,10.50,11.50,12.50,13.75,15.25,16.75,18.25,20.00,"
            "21.75,24.00,26.75,30.00,34.00,37.50,41.00");
  std::string six = FormatHeightWeightTable(DefaultBoysTable(), 6);
  EXPECT_EQ(six.substr(0, 18), "3.250000,4.350000,");
  EXPECT_EQ(six.substr(six.size() - 19), "37.000000,40.750000");
}

TEST(HeightWeightTableText, BothFormsReadBackToTheSameEntries) {
  HeightWeightTable odd{};
  // Entries run from 3.3 to about 41.3 in single-precision steps, so most are not exact binary
  // fractions, and the comparison below is exact.
  for (int i = 0; i < kTableEntries; ++i) odd[i] = 3.3f + 1.9f * static_cast<float>(i);
  // The list needs one element type: the cast makes the pointer to the non-const table match the
  // other two.
  for (const HeightWeightTable* t :
       {&DefaultBoysTable(), &DefaultGirlsTable(), static_cast<const HeightWeightTable*>(&odd)}) {
    HeightWeightTable read{};
    EXPECT_EQ(ParseHeightWeightTable(FormatHeightWeightTable(*t, 6), read), kTableEntries);
    EXPECT_EQ(read, *t);
  }
  // Two decimals suffice here because the default entries are whole hundredths.
  for (const HeightWeightTable* t : {&DefaultBoysTable(), &DefaultGirlsTable()}) {
    HeightWeightTable read{};
    EXPECT_EQ(ParseHeightWeightTable(FormatHeightWeightTable(*t, 2), read), kTableEntries);
    EXPECT_EQ(read, *t);
  }
}

struct PartialCase {
  std::string line;
  // Count of leading entries the parser should fill, which is also its return value.
  int written;
};

class PartialLine : public testing::TestWithParam<PartialCase> {};

// Entry i is expected to hold i + 1, so the accepted part of every line must count up from 1. The
// 99 marks entries the parser must not touch.
TEST_P(PartialLine, FillsLeadingEntriesAndLeavesTheRest) {
  const PartialCase& c = GetParam();
  HeightWeightTable table{};
  table.fill(99.0f);
  EXPECT_EQ(ParseHeightWeightTable(c.line, table), c.written) << c.line;
  for (int i = 0; i < kTableEntries; ++i) {
    if (i < c.written) {
      EXPECT_EQ(table[i], static_cast<float>(i + 1)) << c.line << " entry " << i;
    } else {
      EXPECT_EQ(table[i], 99.0f) << c.line << " entry " << i;
    }
  }
}

// Reading ends at the first bad entry instead of skipping it: in "1,2,x,4" the 4 is never stored.
// The last line offers 23 numbers and stops at 21, the table's size.
INSTANTIATE_TEST_SUITE_P(
    Lines, PartialLine,
    testing::Values(PartialCase{"1,2,3,4,5,6,7,8,9,10", 10}, PartialCase{"", 0},
                    PartialCase{"1,2,x,4", 2}, PartialCase{"1,2,,4", 2},
                    PartialCase{"1,2 ,3", 2},      // the comma must follow the number
                    PartialCase{"1, 2,  3", 3},    // blanks before a number are skipped
                    PartialCase{"1,2,inf,4", 2},   // never infinity
                    PartialCase{"1,2,nan", 2},     // never NaN
                    PartialCase{"1,2,1e99,4", 2},  // beyond single precision
                    PartialCase{"1.0,2.00,3e0,+4,5", 5},
                    PartialCase{"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23",
                                21}));

TEST(HeightWeightTableText, ZeroEntryAfterAHexPrefixIsZero) {
  HeightWeightTable table{};
  table.fill(5.0f);
  // Only the 0 before the x counts as a number. Since no comma follows it, reading ends there and
  // the third entry keeps its 5.
  ParseHeightWeightTable("1,0x3", table);
  EXPECT_EQ(table[1], 0.0f);
  EXPECT_EQ(table[2], 5.0f);
}

TEST(HeightWeightTableText, NegativeAndFractionalEntriesParse) {
  HeightWeightTable table{};
  EXPECT_EQ(ParseHeightWeightTable("-1.5,.25,4.35", table), 3);
  EXPECT_EQ(table[0], -1.5f);
  EXPECT_EQ(table[1], 0.25f);
  EXPECT_EQ(table[2], 4.35f);
}

TEST(LoadTables, MissingKeysGiveTheDefaults) {
  MemoryProfile profile;
  HeightWeightTable boys{}, girls{};
  LoadHeightWeightTables(profile, boys, girls);
  EXPECT_EQ(boys, DefaultBoysTable());
  EXPECT_EQ(girls, DefaultGirlsTable());
}

TEST(LoadTables, APartialLineOverlaysTheDefaults) {
  MemoryProfile profile;
  profile.WriteProfileString("Settings", "Boys", "1,2,3,4,5,6,7,8,9,10");
  // The girls' key is given the boys' figures, so a match with the boys' table below proves the
  // line was read and not replaced by the girls' defaults.
  profile.WriteProfileString("Settings", "Girls", FormatHeightWeightTable(DefaultBoysTable(), 2));
  HeightWeightTable boys{}, girls{};
  boys.fill(77.0f);  // whatever the view held before does not survive the load
  LoadHeightWeightTables(profile, boys, girls);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(boys[i], static_cast<float>(i + 1));
  for (int i = 10; i < kTableEntries; ++i) EXPECT_EQ(boys[i], DefaultBoysTable()[i]);
  EXPECT_EQ(girls, DefaultBoysTable());
}

}  // namespace
}  // namespace dietorix
