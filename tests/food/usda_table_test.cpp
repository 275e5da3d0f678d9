// The USDA table reader over small copies of its two files, written as the USDA writes them
// (CRLF, blank lines between records, "~" around texts, empty fields for missing values).

#include "food/usda_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dietorix {
namespace {

// An ABBREV.txt line: number, short name, energy, protein, fat, carbohydrate, fibre, measures.
std::string Abbrev(const std::string& ndb, const std::string& name, const std::string& kcal,
                   const std::string& p, const std::string& f, const std::string& c,
                   const std::string& fibre, const std::string& measures = "^^^") {
  std::string line =
      "~" + ndb + "~^~" + name + "~^50.0^" + kcal + "^" + p + "^" + f + "^1.0^" + c + "^" + fibre;
  // Nine fields stand so far and 39 zeros bring them to 48; `measures` adds four (three carets
  // between two weight and text pairs) and the closing 0 makes the 53 the reader demands.
  for (int k = 10; k <= 48; ++k) line += "^0";
  return line + "^" + measures + "^0\r\n\r\n";
}

// The last three figures of a record are its protein, fat and carbohydrate factors. 01009 and
// 04058 have no record here and 99999 has no ABBREV line, so a food missing from either file is
// covered.
const std::string kDescriptions =
    "~01053~^~0100~^~Cream, fluid, heavy whipping~^~CREAM,FLUID,HVY WHIPPING~^^^~Y~^^0^^6.38^"
    "4.27^8.79^3.87\r\n"
    "~11233~^~1100~^~Kale, raw~^~KALE,RAW~^^^~Y~^^0^^6.25^2.44^8.37^3.57\r\n"
    "~99999~^~1100~^~Not in the table~^~NONE~^^^~Y~^^0^^^^^\r\n";

UsdaTable Fixture(std::vector<std::string>* problems = nullptr) {
  const std::string abbrev =
      Abbrev("01053", "CREAM,FLUID,HVY WHIPPING", "340", "2.84", "36.08", "2.74", "0.0",
             "14.9^~1 tbsp~^238^~1 cup, whipped~") +
      Abbrev("11233", "KALE,RAW", "49", "4.28", "0.93", "8.75", "3.6", "16^~1 cup 1\" pieces~^^") +
      Abbrev("01009", "CHEESE,CHEDDAR", "404", "22.87", "33.31", "3.09", "") +
      "~0200~^~TOO SHORT~^1^2\r\n" +
      Abbrev("04058", "OIL,SESAME,SALAD OR COOKING", "884", "0.00", "100.00", "", "");
  return UsdaTable::Parse(abbrev, kDescriptions, problems);
}

TEST(UsdaTable, ReadsFiguresMeasuresAndTheDescriptionsFactors) {
  std::vector<std::string> problems;
  const UsdaTable table = Fixture(&problems);
  ASSERT_EQ(table.Size(), 4u);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "ABBREV.txt line 7: 4 fields instead of 53");

  // A number without its leading zero finds the very same entry: the pointers are compared.
  const UsdaFood* cream = table.Find("1053");
  ASSERT_TRUE(cream);
  EXPECT_EQ(cream, table.Find("01053"));
  EXPECT_EQ(cream->name, "Cream, fluid, heavy whipping");
  EXPECT_EQ(cream->shortName, "CREAM,FLUID,HVY WHIPPING");
  EXPECT_EQ(cream->group, "0100");
  EXPECT_EQ(cream->fat, 36.08);
  ASSERT_EQ(cream->measures.size(), 2u);
  EXPECT_EQ(cream->measures[1].grams, 238);
  EXPECT_EQ(cream->measures[1].description, "1 cup, whipped");

  const UsdaFood* kale = table.Find("11233");
  ASSERT_TRUE(kale);
  EXPECT_DOUBLE_EQ(*kale->NetCarbohydrate(), 8.75 - 3.6);
  // Energy from TOTAL carbohydrate by the food's own factors: the table's 49 kcal, where
  // 4 x protein + 9 x fat + 4 x net carbohydrate gives 46.
  EXPECT_NEAR(kale->FactorEnergy(), 2.44 * 4.28 + 8.37 * 0.93 + 3.57 * 8.75, 1e-9);
  // 10.44 + 7.78 + 31.24 is 49.46, within one kcal of the table's whole figure.
  EXPECT_NEAR(kale->FactorEnergy(), 49, 1);
  ASSERT_EQ(kale->measures.size(), 1u);

  // No description line: the short name serves, 4/9/4, a missing fibre figure is no fibre and
  // a missing carbohydrate figure no net carbohydrate.
  const UsdaFood* cheddar = table.Find("1009");
  ASSERT_TRUE(cheddar);
  EXPECT_EQ(cheddar->name, "CHEESE,CHEDDAR");
  EXPECT_FALSE(cheddar->fibre);
  EXPECT_DOUBLE_EQ(*cheddar->NetCarbohydrate(), 3.09);
  EXPECT_DOUBLE_EQ(cheddar->FactorEnergy(), 4 * 22.87 + 9 * 33.31 + 4 * 3.09);
  EXPECT_FALSE(table.Find("04058")->NetCarbohydrate());

  // 99999 is only described, so it is no food. The whole text must be a number: reading up to the
  // first non-digit would take 1053x for the cream.
  for (const char* absent : {"99999", "", "1053x", "-1053"}) EXPECT_FALSE(table.Find(absent));
}

TEST(UsdaTable, SearchFindsEveryWordInAnyOrderAndCase) {
  const UsdaTable table = Fixture();
  struct Case {
    const char* query;
    std::vector<std::string> found;
  };
  // A word may be part of a longer one, but all words must occur in the same food, so "cream kale"
  // finds nothing. Results come in file order, hence 11233 before 01009 for "e".
  const Case cases[] = {
      {"cream heavy", {"01053"}},
      {"HEAVY  Cream", {"01053"}},
      {"hvy", {"01053"}},  // the short name counts too
      {"whip", {"01053"}},
      {"cream kale", {}},
      {"raw", {"11233"}},
      {"e", {"01053", "11233", "01009", "04058"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const UsdaFood* food : table.Search(c.query)) found.push_back(food->ndb);
    EXPECT_EQ(found, c.found) << "\"" << c.query << "\"";
  }
  EXPECT_EQ(table.Search("e", 2).size(), 2u);
}

TEST(UsdaTable, NamesAndLinesAFoodLineCanHold) {
  struct Case {
    const char* name;
    const char* line;
  };
  // Commas separate the fields of a food line, so they become spaces. The Beef name ends at 34
  // characters because the 35th would be a trailing space; the single long word is cut after 35
  // letters.
  const Case names[] = {
      {"Cream, fluid, heavy whipping", "Cream fluid heavy whipping"},
      {"  Kale,,raw ^ x ", "Kale raw x"},
      {"Beef, chuck, arm pot roast, separable lean and fat, trimmed to 0\" fat",
       "Beef chuck arm pot roast separable"},
      {"Abcdefghijklmnopqrstuvwxyzabcdefghijklmnop qr", "Abcdefghijklmnopqrstuvwxyzabcdefghi"},
  };
  for (const Case& c : names) {
    EXPECT_EQ(FoodLineName(c.name), c.line) << c.name;
    EXPECT_LE(FoodLineName(c.name).size(), kFoodNameChars);
  }
  // The figures are per 100 g, here halved: 2.14 gives 2.1, 0.465 gives 0.5, 2.575 gives 2.6, and
  // 24.5 kcal goes up to 25, where rounding halves to even would give 24.
  const FoodFields line = ScaledFoodLine("Kale raw", 50, 4.28, 0.93, 5.15, 49);
  EXPECT_EQ(line, (FoodFields{"Kale raw", "50", "2.1", "0.5", "2.6", "25"}));
  EXPECT_FALSE(ValidateFoodLabel(line));
  // The serving keeps its decimal, and a nutrient too small to show, 0.0005 g here, still prints
  // as 0.0.
  EXPECT_EQ(ScaledFoodLine("x", 12.5, 0, 0.004, 0, 0),
            (FoodFields{"x", "12.5", "0.0", "0.0", "0.0", "0"}));
}

}  // namespace
}  // namespace dietorix
