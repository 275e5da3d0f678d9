// The week's menus for others: the shopping list, and the menus as a spreadsheet.

#include <cstdio>
#include <string>

#include "cli/cli_common.h"
#include "document/document_file.h"
#include "domain/number_text.h"
#include "model/menu_export.h"
#include "model/shopping_list.h"
#include "platform/atomic_file.h"

namespace dietorix::cli {

namespace {

// Dereferences run.planner without a test, so both commands call it after OpenRun and
// InitializeRun.
Week WeekOf(const CliRun& run) {
  const Planner& plan = *run.planner;
  return ReadWeek(plan.document, plan.prescription.mealsPerDay, plan.allowance);
}

// The day count is the list's own figure, not the option's, so the output has one even when --days
// was absent.
std::string ShoppingJson(const ShoppingList& list) {
  std::string json = "{\"days\": " + std::to_string(list.days) + ", \"foods\": [";
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const ShoppingItem& item = list.items[i];
    json += std::string(i > 0 ? ", " : "") +
            "{\"category\": " + JsonString(CategoryName(item.category)) +
            ", \"food\": " + JsonString(item.food) + ", \"grams\": " + JsonNumber(item.grams) +
            ", \"gramsPerDay\": " + JsonNumber(item.gramsPerDay) +
            ", \"servings\": " + JsonNumber(item.servings) + "}";
  }
  return json + "]}\n";
}

// Turns the write result into the exit code, 0 or 1, so RunExport can return it directly.
int WriteOrFail(const std::string& path, const std::string& bytes) {
  const AtomicWriteResult written = AtomicWriteFile(path, bytes);
  if (written) return 0;
  PrintError(WriteFailureMessage(written, path));
  return 1;
}

}  // namespace

// The foods of the planned days with their grams, per day and in servings.
int RunShoppingList(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--days"}, {"--csv"}, args)) return usage;
  if (int usage = RequireSingle(args, "--days")) return usage;
  // 0 stands for no --days given; it cannot be confused with a typed value, as those run from 1 to
  // 366. MakeShoppingList receives it as it is.
  int days = 0;
  if (const std::optional<std::string> text = args.Value("--days")) {
    const std::optional<long> n = StrictTextToInteger(*text);
    if (!n || *n < 1 || *n > 366) return UsageError("--days takes a whole number from 1 to 366");
    days = static_cast<int>(*n);
  }
  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  InitializeRun(run, std::nullopt);
  // The database supplies the categories; the foods and their amounts come from the document's
  // week.
  FoodDatabase foods;
  const ShoppingList list = MakeShoppingList(WeekOf(run), IndexFoodCategories(foods.Read()), days);
  const std::string text =
      args.flags.count("--csv") ? ExportCsv(ShoppingListTable(list)) : ShoppingJson(list);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

// One row per food per menu, with the menu and day totals, as CSV or as an ODS spreadsheet.
int RunExport(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--csv", "--ods"}, {}, args)) return usage;
  // Has gives the same answer twice when both options are present or when neither is, so one
  // comparison rejects both cases.
  if (args.Has("--csv") == args.Has("--ods"))
    return UsageError("--csv OUT.csv or --ods OUT.ods is needed");
  const std::string format = args.Has("--csv") ? "--csv" : "--ods";
  if (int usage = RequireSingle(args, format)) return usage;
  // Exactly one of the two options is present here and format names it, so Value has something to
  // return.
  const std::string out = *args.Value(format);
  if (out.empty()) return UsageError(format + " needs a file name");

  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  InitializeRun(run, std::nullopt);
  const Week week = WeekOf(run);
  // Tested before any output is made, so a week without food leaves a file already at that path as
  // it was.
  if (!week.AnyFood()) {
    std::fprintf(stderr, "No menu of %s holds a food: there is nothing to export.\n",
                 args.document().c_str());
    return 1;
  }
  std::string error;
  // The whole export is built in memory first; writing to the target path starts once the bytes
  // are complete.
  const std::optional<std::string> bytes = ExportBytes(
      MenuExportTable(week), format == "--csv" ? ExportFormat::Csv : ExportFormat::Ods, &error);
  if (!bytes) {
    std::fprintf(stderr, "Unable to write to %s: %s\n", out.c_str(), error.c_str());
    return 1;
  }
  return WriteOrFail(out, *bytes);
}

}  // namespace dietorix::cli
