// food import: foods from a reference table into the food database, each through the food
// dialog's own check, the rows that cannot be food lines named by their line and skipped, the
// rest saved in one locked write of the database.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "cli/cli_common.h"
#include "food/food_database.h"
#include "food/food_import.h"

namespace dietorix::cli {

namespace {

// `section` holds the database's own section name, not the category as typed. `numbers` stays
// empty when --ndb was not given.
struct ImportArgs {
  std::string table, section, database = "sr.dat";
  std::vector<std::string> numbers;
  ImportOptions options;
};

// "--ndb N1 N2 ..." takes every argument up to the next option; "--ndb N" may also be repeated.
Args SpreadNumbers(const Args& raw) {
  // Puts "--ndb" before each number so that ParseOptions sees a repeated option: "--ndb 1001 1002
  // --db x" becomes "--ndb 1001 --ndb 1002 --db x". A TABLE written straight after the numbers
  // would be taken as one more number, so it has to come before --ndb or after another option's
  // value.
  Args out;
  bool numbers = false;
  for (const std::string& arg : raw) {
    const bool option = arg.size() > 2 && arg.compare(0, 2, "--") == 0;
    // Any other option ends the run of numbers. That includes the form "--ndb=1001", which is
    // passed on unchanged and does not gather the arguments after it.
    if (option) numbers = arg == "--ndb";
    if (numbers && !option) out.push_back("--ndb");
    if (!(option && arg == "--ndb")) out.push_back(arg);
  }
  return out;
}

// Returns 2 for a usage error and 1 for an unknown category, both already reported, so the caller
// only passes the status on.
int ParseImportArgs(const Args& raw, ImportArgs& out) {
  ParsedArgs args;
  if (int usage =
          ParseOptions(SpreadNumbers(raw),
                       {"--ndb", "--category", "--serving", "--carbohydrate", "--db"}, {}, args))
    return usage;
  for (const char* single : {"--category", "--serving", "--carbohydrate", "--db"})
    if (int usage = RequireSingle(args, single)) return usage;
  if (args.positional.size() != 1) return UsageError("food import needs one TABLE");
  out.table = args.positional[0];
  if (auto ndb = args.values.find("--ndb"); ndb != args.values.end()) {
    out.numbers = ndb->second;
  }
  // SpreadNumbers drops an --ndb that no number follows, so the parsed options no longer show it.
  // The raw arguments are searched instead, or "--ndb --db x" would pass as if no numbers had been
  // asked for.
  if (raw.end() != std::find(raw.begin(), raw.end(), "--ndb") && out.numbers.empty())
    return UsageError("--ndb needs NDB numbers");
  std::optional<std::string> category = args.Value("--category");
  if (!category) return UsageError("food import needs --category");
  if (auto serving = args.Value("--serving")) {
    // An empty text means the serving was accepted; otherwise the text is the reason shown after
    // the option's name.
    if (std::string problem = ServingProblem(*serving, out.options.servingGrams); !problem.empty())
      return UsageError("--serving: " + problem);
  }
  if (auto basis = args.Value("--carbohydrate")) {
    if (*basis == "total") {
      out.options.carbohydrate = CarbohydrateBasis::Total;
    } else if (*basis == "net") {
      out.options.carbohydrate = CarbohydrateBasis::Net;
    } else {
      return UsageError("--carbohydrate takes total or net, not " + *basis);
    }
  }
  if (auto db = args.Value("--db")) {
    if (db->empty()) return UsageError("--db needs a file name");
    out.database = *db;
  }
  // Resolved last, so that every usage error is reported before the category lookup, whose failure
  // ends with 1. FoodCategoryArgument has then printed its own message.
  std::optional<std::string> section = FoodCategoryArgument(*category);
  if (!section) return 1;
  out.section = *section;
  return 0;
}

// `replaced` runs parallel to plan.foods by index. A food beyond its end is written as not
// replaced, so a shorter or empty list is never read out of range.
std::string Json(const ImportArgs& args, const ImportPlan& plan,
                 const std::vector<bool>& replaced) {
  std::string out = "{\n  \"category\": " + JsonString(args.section) + ",\n  \"imported\": [";
  for (std::size_t i = 0; i < plan.foods.size(); ++i) {
    const ImportedFood& food = plan.foods[i];
    out += i ? ",\n    " : "\n    ";
    out += "{\"line\": " + std::to_string(food.line) +
           ", \"ndb\": " + (food.ndb.empty() ? "null" : JsonString(food.ndb)) +
           ", \"food\": " + JsonString(ComposeFoodLine(food.food)) +
           ", \"replaced\": " + (i < replaced.size() && replaced[i] ? "true" : "false") + "}";
  }
  out += plan.foods.empty() ? "],\n" : "\n  ],\n";
  out += "  \"refused\": [";
  for (std::size_t i = 0; i < plan.refused.size(); ++i) {
    const RefusedRow& row = plan.refused[i];
    out += i ? ",\n    " : "\n    ";
    out += "{\"line\": " + (row.line ? std::to_string(row.line) : std::string("null")) +
           ", \"ndb\": " + (row.ndb.empty() ? "null" : JsonString(row.ndb)) +
           ", \"reason\": " + JsonString(row.reason) + "}";
  }
  out += plan.refused.empty() ? "]\n}\n" : "\n  ]\n}\n";
  return out;
}

}  // namespace

int RunFoodImport(const Args& raw) {
  ImportArgs args;
  if (int failed = ParseImportArgs(raw, args)) return failed;
  FoodDatabase db(args.database);
  const ImportResult result = ImportFoods(db, args.section, args.table, args.numbers, args.options);
  // Refusals are printed before the write is checked, so they are seen even when the write fails.
  // They do not change the exit status, and on success the JSON lists them again under "refused".
  for (const RefusedRow& row : result.plan.refused)
    PrintError(args.table + ": " + DescribeRefusal(row));
  // A failed write ends here with nothing on standard output, so a script never reads foods as
  // imported that were not saved.
  if (!result.written) {
    PrintError(MessageText(result.written.error));
    return 1;
  }
  const std::string out = Json(args, result.plan, result.replaced);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace dietorix::cli
