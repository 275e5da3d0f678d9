// The starter food database shipped in data/sr.dat, read through the same FoodDatabase the
// dialog uses, against the USDA table it is generated from: every line must be one the editor
// would accept, every food the generator takes from the table must hold the table's figures
// scaled to its serving, and its energy must agree with its nutrients by the food's own energy
// factors, so that a figure typed wrong or a food named after the wrong entry shows here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "food/food_database.h"
#include "food/usda_table.h"

namespace dietorix {
namespace {

const std::string kData = std::string(DIETORIX_TEST_DATA) + "/../data";
const std::string kStarter = kData + "/sr.dat";

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// The generator's standard output with `options`.
std::string RunGenerator(const std::string& options) {
  const std::string command =
      std::string(DIETORIX_PYTHON) + " " + kData + "/starter_foods.py " + options;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string out;
  char block[4096];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, pipe)) > 0;) out.append(block, n);
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return out;
}

// Where each food comes from, as the generator lists it: "category^name^NDB^grams" and, for the
// foods not in the table, "^protein factor^fat factor^carbohydrate factor".
struct Source {
  std::string ndb;
  double grams = 0;
  double factors[3] = {4, 9, 4};
};

std::map<std::string, Source> Sources() {
  std::map<std::string, Source> sources;
  std::istringstream lines(RunGenerator("--sources"));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    for (std::size_t pos = 0;;) {
      std::size_t end = line.find('^', pos);
      cells.push_back(line.substr(pos, end - pos));
      if (end == std::string::npos) break;
      pos = end + 1;
    }
    if (cells.size() != 4 && cells.size() != 7) {
      ADD_FAILURE() << "generator source line: " << line;
      continue;
    }
    Source s;
    s.ndb = cells[2];
    s.grams = Number(cells[3]);
    for (std::size_t k = 4; k < cells.size(); ++k) s.factors[k - 4] = Number(cells[k]);
    sources[cells[0] + "/" + cells[1]] = s;
  }
  return sources;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(StarterDatabase, IsWhatTheGeneratorWritesEveryTime) {
  const std::string first = RunGenerator("");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(RunGenerator(""), first) << "the generator must write the same bytes on every run";
  EXPECT_EQ(ReadFile(kStarter), first) << "data/sr.dat is not what data/starter_foods.py writes";
}

TEST(StarterDatabase, EveryFoodHoldsTheTableFiguresScaledToItsServing) {
  std::string error;
  const std::optional<UsdaTable> table = UsdaTable::Load(kData + "/usda-sr28/ABBREV.txt", &error);
  ASSERT_TRUE(table) << error;
  const std::map<std::string, Source> sources = Sources();
  FoodDatabase db(kStarter);
  unsigned total = 0, fromTable = 0;
  for (const auto& info : FoodCategories()) {
    const unsigned n = db.GetFoodCount(info.section);
    EXPECT_GE(n, 5u) << info.section << " holds too few foods to start from";
    std::set<std::string> names;
    for (unsigned i = 1; i <= n; ++i) {
      const FoodFields f = db.GetFood(info.section, i);
      const std::string where =
          std::string(info.section) + " " + std::to_string(i) + ": " + ComposeFoodLine(f);
      EXPECT_FALSE(ValidateFoodLabel(f)) << where << ": " << ValidateFoodLabel(f).value_or("");
      EXPECT_TRUE(names.insert(f.name).second) << where << ": name used twice";
      auto source = sources.find(std::string(info.section) + "/" + f.name);
      ASSERT_NE(source, sources.end()) << where << ": not a food of the generator";
      const Source& s = source->second;
      EXPECT_EQ(Number(f.serving), s.grams) << where;
      const double k = s.grams / 100;
      const double values[4] = {Number(f.protein), Number(f.fat), Number(f.carbohydrate),
                                Number(f.calories)};
      double fibre = 0;
      double factors[3] = {s.factors[0], s.factors[1], s.factors[2]};
      if (!s.ndb.empty()) {
        ++fromTable;
        const UsdaFood* food = table->Find(s.ndb);
        ASSERT_TRUE(food) << where << ": NDB " << s.ndb << " is not in the table";
        const double expected[4] = {food->protein.value_or(0) * k, food->fat.value_or(0) * k,
                                    food->NetCarbohydrate().value_or(0) * k,
                                    food->energy.value_or(0) * k};
        // One decimal for the nutrients, whole kcal: half a unit of the last digit either way.
        for (int v = 0; v < 4; ++v)
          EXPECT_LE(std::abs(values[v] - expected[v]), (v < 3 ? 0.05 : 0.5) + 1e-9)
              << where << ": figure " << v << " should be " << expected[v];
        fibre = food->fibre.value_or(0) * k;
        factors[0] = food->proteinFactor.value_or(4);
        factors[1] = food->fatFactor.value_or(9);
        factors[2] = food->carbohydrateFactor.value_or(4);
      }
      // The energy of protein, fat and TOTAL carbohydrate by the food's own factors; the slack
      // covers the rounding of three figures to one decimal and of the energy to whole kcal.
      const double energy =
          factors[0] * values[0] + factors[1] * values[1] + factors[2] * (values[2] + fibre);
      EXPECT_LE(std::abs(values[3] - energy), 0.05 * energy + 1.5)
          << where << ": protein, fat and carbohydrate give " << energy << " kcal";
    }
    total += n;
  }
  EXPECT_GE(total, 300u);
  EXPECT_EQ(sources.size(), total) << "a food of the generator is missing from sr.dat";
  EXPECT_GT(fromTable, total - 5) << "only the products the table lacks may be typed figures";
  EXPECT_EQ(db.CountAllFoods(), total);
  // The counts are the file's foods: no line beyond a count, none missing below it.
  std::ifstream in(kStarter);
  unsigned lines = 0;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] >= '1' && line[0] <= '9' && line.find(',') != std::string::npos)
      ++lines;
  }
  EXPECT_EQ(lines, total);
}

}  // namespace
}  // namespace dietorix
