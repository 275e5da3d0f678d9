// The starter food database shipped in data/sr.dat, read through the same FoodDatabase the
// dialog uses: every line must be one the editor would accept, and its calories must agree with
// its protein, fat and carbohydrate, so a figure typed wrong is caught here and not on a menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "food/food_database.h"

namespace dietorix {
namespace {

const std::string kStarter = std::string(DIETORIX_TEST_DATA) + "/../data/sr.dat";

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(StarterDatabase, EveryLineIsValidAndItsCaloriesMatchItsNutrients) {
  ASSERT_TRUE(std::ifstream(kStarter).good()) << kStarter;
  FoodDatabase db(kStarter);
  unsigned total = 0;
  for (const auto& info : FoodCategories()) {
    unsigned n = db.GetFoodCount(info.section);
    EXPECT_GE(n, 5u) << info.section << " holds too few foods to start from";
    std::set<std::string> names;
    for (unsigned i = 1; i <= n; ++i) {
      FoodFields f = db.GetFood(info.section, i);
      std::string where =
          std::string(info.section) + " " + std::to_string(i) + ": " + ComposeFoodLine(f);
      EXPECT_FALSE(ValidateFoodLabel(f)) << where << ": " << ValidateFoodLabel(f).value_or("");
      EXPECT_FALSE(f.calories.empty()) << where;
      EXPECT_TRUE(names.insert(f.name).second) << where << ": name used twice";
      double kcal = Number(f.calories);
      double atwater = 4 * Number(f.protein) + 9 * Number(f.fat) + 4 * Number(f.carbohydrate);
      if (kcal > 5) {
        EXPECT_LE(std::abs(kcal - atwater), 0.15 * atwater)
            << where << ": 4P + 9F + 4C gives " << atwater;
      }
    }
    total += n;
  }
  EXPECT_GE(total, 200u);
  // The counts are the file's foods: no line beyond a count, none missing below it.
  std::ifstream in(kStarter);
  unsigned lines = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] >= '1' && line[0] <= '9' && line.find(',') != std::string::npos)
      ++lines;
  }
  EXPECT_EQ(lines, total);
  EXPECT_EQ(db.CountAllFoods(), total);
}

}  // namespace
}  // namespace dietorix
