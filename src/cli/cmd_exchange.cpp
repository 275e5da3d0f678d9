// exchange: the foods that can take the place of one food of a menu, best first.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "domain/number_text.h"
#include "food/food_database.h"
#include "food/usda_table.h"
#include "model/exchange_list.h"

namespace dietorix::cli {

namespace {

// The USDA table where the program looks for it: the data folder installed beside the program,
// then the source tree it was built from.
std::optional<std::string> DefaultTablePath() {
  // Both filesystem calls take an error code, so neither throws. If the link cannot be read, the
  // installed candidate is left out and the source tree's path is still tried.
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::vector<std::string> paths;
  if (!ec)
    paths.push_back(
        (self.parent_path() / ".." / DIETORIX_INSTALLED_DATA / "usda-sr28" / "ABBREV.txt")
            .string());
  paths.push_back(DIETORIX_SOURCE_DATA "/usda-sr28/ABBREV.txt");
  // The first regular file wins, so an installed table hides the source tree's. With neither there
  // the result is nullopt, which RunExchange takes as having no table.
  for (const std::string& path : paths)
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return std::nullopt;
}

// Takes `row` as the user counts it, from 1, and keeps the offers in the order ListExchanges gave
// them. With no offers the member is an empty array, and the command still exits with 0.
std::string ExchangesJson(int menu, int row, const std::vector<ExchangeOffer>& offers) {
  std::string json = "{\"menu\": " + std::to_string(menu) + ", \"row\": " + std::to_string(row) +
                     ", \"exchanges\": [";
  for (std::size_t i = 0; i < offers.size(); ++i) {
    const Exchange& e = offers[i].exchange;
    json += i > 0 ? ", {\"food\": " : "{\"food\": ";
    AppendJsonString(json, offers[i].line);
    json += ", \"grams\": [";
    for (int r = 0; r < kRows; ++r) json += (r > 0 ? ", " : "") + JsonNumber(e.grams[r]);
    json += "], \"moved\": " + JsonNumber(e.moved) + ", \"protein\": " + JsonNumber(e.protein) +
            ", \"source\": " + (offers[i].fromTable ? "\"table\"}" : "\"database\"}");
  }
  return json + "]}\n";
}

}  // namespace

int RunExchange(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--menu", "--row", "--db", "--table"}, {"--database-only"}, args))
    return usage;
  // ParseArgs checks repetition for --menu and --output alone, so the options read through Value
  // further down are checked here.
  for (const char* option : {"--row", "--db", "--table"})
    if (int usage = RequireSingle(args, option)) return usage;
  if (int usage = RequireMenu(args)) return usage;
  const std::optional<std::string> rowText = args.Value("--row");
  // A missing --row and one that is not a whole number both end as nullopt, so a single test
  // covers them and the range. The range is tested on the long, before the cast to int below can
  // narrow it.
  const std::optional<long> row = rowText ? StrictTextToInteger(*rowText) : std::nullopt;
  if (!row || *row < 1 || *row > kRows) return UsageError("--row takes a row number from 1 to 6");
  if (args.Has("--table") && args.Has("--database-only"))
    return UsageError("--table and --database-only exclude each other");

  CliRun run;
  if (int failed = StartRun(run, args)) return failed;
  const Planner& p = *run.planner;
  const int r = static_cast<int>(*row);
  // Rows are stored from 0: --row 1 reads rows[0] and --row 6 reads rows[5]. The message keeps the
  // user's number.
  if (p.menu.rows[r - 1].empty()) {
    std::fprintf(stderr, "Row %d of menu %d holds no food.\n", r, *args.menu());
    return 1;
  }
  if (!HasMealAllowance(p)) {
    PrintError(NoMealAllowanceMessage().text);
    return 1;
  }
  // Only a table named with --table has to load. When the default one is missing or fails to load,
  // `table` stays empty and the exchanges come from the food database alone, with no message.
  std::optional<UsdaTable> table;
  if (!args.Has("--database-only")) {
    const std::optional<std::string> path =
        args.Has("--table") ? args.Value("--table") : DefaultTablePath();
    std::string error;
    if (path) table = UsdaTable::Load(*path, &error);
    if (args.Has("--table") && !table) {
      PrintUtf8Error(error);
      return 1;
    }
  }
  FoodDatabase database(args.Value("--db").value_or("sr.dat"));
  // A null table pointer stands for database foods only, whether --database-only asked for that or
  // no default table was loaded.
  const std::vector<ExchangeFood> foods = ExchangeFoods(database.Read(), table ? &*table : nullptr);
  const std::string json = ExchangesJson(*args.menu(), r, ListExchanges(p, r - 1, foods));
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}

}  // namespace dietorix::cli
