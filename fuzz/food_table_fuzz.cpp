// A food table as a user brings it in: the first byte chooses the table and the options. An odd
// byte: the USDA table, the abbreviated file's text and the descriptions' text separated by a
// 0x01 byte; an even byte: a CSV table, with the serving and the carbohydrate choice taken from
// the byte. Every food planned must be a food line the dialog's check accepts, named once, of
// the serving asked; every refused row names a line of the table; the table's foods are found by
// their number and by a word of their name.

#include <algorithm>
#include <set>
#include <string>

#include "food/food_import.h"
#include "food/usda_table.h"
#include "fuzz_check.h"

using namespace dietorix;

namespace {

void CheckPlan(const ImportPlan& plan, const ImportOptions& options, std::size_t lines) {
  if (!plan.problem.empty())
    FUZZ_CHECK(plan.foods.empty() && plan.refused.empty(), "a table refused whole plans nothing");
  std::set<std::string> names;
  std::size_t previous = 0;
  for (const ImportedFood& food : plan.foods) {
    FUZZ_CHECK(!ValidateFoodLabel(food.food), "every food planned passes the food check");
    FUZZ_CHECK(names.insert(food.food.name).second, "no name is planned twice");
    FUZZ_CHECK(food.food.serving == std::to_string(static_cast<int>(options.servingGrams)),
               "the serving is the one asked");
    FUZZ_CHECK(food.line >= 1 && food.line <= lines, "a food comes from a line of the table");
    FUZZ_CHECK(food.line > previous, "the foods keep the table's order");
    previous = food.line;
  }
  for (const RefusedRow& row : plan.refused)
    FUZZ_CHECK(row.line <= lines && (row.line > 0 || !row.ndb.empty()),
               "a refused row names its line, or the number the table lacks");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  std::string_view rest = fuzz::BytesOf(data + 1, size - 1);
  ImportOptions options;
  options.servingGrams = 1 + (mode >> 1) % 250;
  options.carbohydrate = static_cast<CarbohydrateBasis>((mode >> 4) % 3);
  const std::size_t lines =
      static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n')) + 1;
  if (mode % 2 == 0) {
    const ImportPlan plan = PlanCsvImport(rest, options);
    for (const ImportedFood& food : plan.foods) FUZZ_CHECK(food.line >= 2, "the header is no food");
    CheckPlan(plan, options, lines);
    return 0;
  }
  const std::string_view abbrev = fuzz::TakeField(rest, '\x01');
  const UsdaTable table = UsdaTable::Parse(abbrev, rest);
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < table.Size() && i < 16; ++i) {
    const UsdaFood& food = table.Foods()[i];
    FUZZ_CHECK(table.Find(food.ndb) == &food, "a food is found by its number");
    const std::vector<std::string> words = SearchWords(food.name);
    if (!words.empty()) {
      const std::vector<const UsdaFood*> found = table.Search(words.front());
      FUZZ_CHECK(std::find(found.begin(), found.end(), &food) != found.end(),
                 "a food is found by a word of its name");
    }
    numbers.push_back(food.ndb);
  }
  numbers.push_back("99999999");
  const std::size_t abbrevLines =
      static_cast<std::size_t>(std::count(abbrev.begin(), abbrev.end(), '\n')) + 1;
  ImportPlan plan = PlanUsdaImport(table, numbers, options);
  // The foods come in the order of the numbers given, which is the table's order here.
  CheckPlan(plan, options, abbrevLines);
  return 0;
}
