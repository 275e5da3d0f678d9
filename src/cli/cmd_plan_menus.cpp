// plan-menus: Plan Menus without a window. The foods come from a file of food lines, each with
// the role it plays in a meal; the planned menus go into the document only with --output.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "document/document_file.h"
#include "domain/ansi_text.h"
#include "domain/number_text.h"
#include "food/food_database.h"
#include "menu/menu_planner.h"
#include "model/plan_menus.h"

namespace dietorix::cli {

namespace {

// The foods of FILE: one food line a line, optionally followed by ",ROLE". The reason, in
// UTF-8 and naming the line, when one cannot be used.
std::optional<std::string> ReadPlanFoods(const std::string& path, std::vector<PlanFood>& foods) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "Unable to read " + path + ".";
  std::string typed;
  // The count goes up for blank lines too, since continue still runs ++number, so a message names
  // the line an editor shows.
  for (int number = 1; std::getline(in, typed); ++number) {
    if (!typed.empty() && typed.back() == '\r') typed.pop_back();
    if (typed.find_first_not_of(" \t") == std::string::npos) continue;
    const std::string where = path + " line " + std::to_string(number) + ": ";
    const std::optional<std::string> ansi = Utf8ToAnsi(typed);
    if (!ansi) return where + "the text cannot be held in Windows-1252";
    std::string line = *ansi;
    PlanFood food;
    // Six fields need five commas, so a sixth one marks a role. "Butter,10,0,8,0,72,fat" gives the
    // role word "fat" and leaves "Butter,10,0,8,0,72" to be split; with five commas the line is
    // taken whole and the role stays as PlanFood sets it.
    if (std::count(line.begin(), line.end(), ',') == 6) {
      const std::size_t comma = line.rfind(',');
      if (!RoleFromWord(line.substr(comma + 1), food.role))
        return where + "the role is fat, protein, produce or any";
      line.erase(comma);
    }
    const FoodFields fields = SplitFoodLine(line);
    if (fields.calories.empty()) return where + "expected name,serving,protein,fat,carb,calories";
    if (std::optional<std::string> refused = ValidateFoodLabel(fields))
      return where + AnsiToUtf8(*refused);
    // Names must differ by more than case: after "Milk", a later "milk" refuses the whole file,
    // not just its own line.
    for (const PlanFood& earlier : foods)
      if (AnsiEqualIgnoringCase(earlier.label.name, fields.name))
        return where + "a food named " + AnsiToUtf8(fields.name) + " is already given";
    food.label = LabelOf(fields);
    foods.push_back(food);
  }
  if (foods.empty()) return path + " holds no food.";
  return std::nullopt;
}

// A count option of 1..21; 2 (reported) when it is given otherwise.
int CountOption(const ParsedArgs& args, const std::string& option, int& count) {
  // When the option is absent, count is left alone and 0 is returned, so the default in the
  // caller's PlanRules stands. Zero therefore means go on, not that a count was read.
  if (int usage = RequireSingle(args, option)) return usage;
  const std::optional<std::string> text = args.Value(option);
  if (!text) return 0;
  const std::optional<long> n = StrictTextToInteger(*text);
  // The range is tested on the long, so the narrowing below cannot change the value. The message
  // spells out 21, so it has to change along with kMenus.
  if (!n || *n < 1 || *n > kMenus) return UsageError(option + " takes a whole number from 1 to 21");
  count = static_cast<int>(*n);
  return 0;
}

// Builds one line of JSON; the totals carry no keys, so their order is part of the format:
// protein, fat, carbohydrate, calories.
std::string PlanJson(const PlanResult& result) {
  std::string json = "{\"planned\": [";
  for (std::size_t i = 0; i < result.planned.size(); ++i) {
    const Menu& menu = result.planned[i].menu;
    json += std::string(i > 0 ? ", " : "") +
            "{\"number\": " + std::to_string(result.planned[i].number) + ", \"rows\": [";
    // Empty rows are skipped, so the loop index could not tell where a comma belongs: with the
    // first row empty, the food in the second is still the first one written.
    bool first = true;
    for (const MenuRow& row : menu.rows) {
      if (row.empty()) continue;
      json += std::string(first ? "" : ", ") + "{\"food\": " + JsonString(row.label.name) +
              ", \"grams\": " + JsonNumber(row.grams) + "}";
      first = false;
    }
    json += "], \"totals\": [" + JsonNumber(menu.totalProtein) + ", " + JsonNumber(menu.totalFat) +
            ", " + JsonNumber(menu.totalCarbohydrate) + ", " + JsonNumber(menu.totalCalories) +
            "], \"actualRatio\": " + JsonNumber(menu.actualRatio) + "}";
  }
  json += "], \"unfilled\": [";
  for (std::size_t i = 0; i < result.unfilled.size(); ++i)
    json += std::string(i > 0 ? ", " : "") +
            "{\"number\": " + std::to_string(result.unfilled[i].number) +
            ", \"reason\": " + JsonString(result.unfilled[i].reason) + "}";
  return json + "]}\n";
}

}  // namespace

int RunPlanMenus(const Args& raw) {
  ParsedArgs args;
  if (int usage =
          ParseArgs(raw, {"--foods", "--menus", "--per-day", "--per-week", "--output"}, {}, args))
    return usage;
  for (const char* single : {"--foods", "--menus"})
    if (int usage = RequireSingle(args, single)) return usage;
  const std::optional<std::string> foodsFile = args.Value("--foods");
  if (!foodsFile || foodsFile->empty()) return UsageError("plan-menus needs --foods FILE");
  std::vector<int> menus;
  if (const std::optional<std::string> list = args.Value("--menus")) {
    const std::optional<std::vector<int>> parsed = ParseMenuList(*list);
    if (!parsed) return UsageError("--menus takes menus 1 to 21 such as 1-7,9");
    menus = *parsed;
  }
  PlanRules rules;
  if (int usage = CountOption(args, "--per-day", rules.perDay)) return usage;
  if (int usage = CountOption(args, "--per-week", rules.perWeek)) return usage;

  // The foods are read before the document is opened, so an unusable food file ends the run with 1
  // before any planning starts.
  std::vector<PlanFood> foods;
  if (std::optional<std::string> unusable = ReadPlanFoods(*foodsFile, foods)) {
    PrintUtf8Error(*unusable);
    return 1;
  }
  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  InitializeRun(run, std::nullopt);
  Planner& planner = *run.planner;
  const PlanResult result = PlanMenus(PlanRequestOf(planner, foods, rules, menus));
  // A plan that fills some menus goes on and can still return 0, with the others under "unfilled".
  // With none filled, the first unfilled menu's reason is shown if the outcome is Planned,
  // otherwise the reason of the whole result.
  if (result.planned.empty()) {
    PrintError(result.outcome == PlanOutcome::Planned && !result.unfilled.empty()
                   ? "Menu " + std::to_string(result.unfilled.front().number) + ": " +
                         result.unfilled.front().reason
                   : result.reason);
    return 1;
  }
  if (const std::optional<std::string> out = args.output()) {
    // ApplyPlan hands its changes to the callback as functions; with no window here, each is
    // simply run at once. StoreEdits follows it and precedes SaveDocument, so that the saved
    // document has the new menus.
    ApplyPlan(planner, result, [](const std::function<void()>& edit) { edit(); });
    run.document.StoreEdits();
    if (auto saved = SaveDocument(*out, run.document); !saved) {
      PrintError(saved.message);
      return 1;
    }
  }
  // Printed after the save, so a run whose file could not be written puts no plan on standard
  // output.
  const std::string json = PlanJson(result);
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}

}  // namespace dietorix::cli
