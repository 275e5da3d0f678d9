// balance, reset and compose: the menu commands that end in a balancing.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_common.h"
#include "domain/ansi_text.h"
#include "food/food_database.h"
#include "model/balance_all.h"
#include "model/menu_verdict.h"

namespace dietorix::cli {

namespace {

// The pass budget left when the command balanced the menu; none for fewer than two foods.
std::optional<int> PassesIfBalanced(bool balanced, const Planner& p) {
  if (!balanced) return std::nullopt;
  return p.balancePasses;
}

// Runs one of the commands on the current menu with no arguments of its own.
int RunMenuCommand(const Args& raw, bool (*command)(Planner&)) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--menu", "--output"}, {}, args)) return usage;
  if (!args.menu()) return UsageError("--menu N is required");
  CliRun run;
  if (int failed = StartRun(run, args)) return failed;
  const bool balanced = command(*run.planner);
  return Finish(run, PassesIfBalanced(balanced, *run.planner));
}

// The --food lines as the Selections list would hold them, or the reason they cannot be used.
// The refusal comes back in UTF-8 and names the line as it was typed (a line that Windows-1252
// cannot hold has no other form); bytes that are not UTF-8 are shown as Windows-1252 would show
// them, so the message itself stays readable text.
std::optional<std::string> ReadFoodLines(const std::vector<std::string>& lines,
                                         std::vector<FoodFields>& foods) {
  if (lines.size() > 6) return "at most six --food lines can be given";
  for (const std::string& typed : lines) {
    const std::string utf8 = IsValidUtf8(typed) ? typed : AnsiToUtf8(typed);
    const std::optional<std::string> line = Utf8ToAnsi(typed);
    if (!line) return "--food " + utf8 + ": the text cannot be held in Windows-1252";
    FoodFields food = SplitFoodLine(*line);
    if (food.calories.empty())
      return "--food " + utf8 + ": expected name,serving,protein,fat,carb,calories";
    if (std::optional<std::string> refused = ValidateFoodLabel(food))
      return "--food " + utf8 + ": " + AnsiToUtf8(*refused);
    for (const FoodFields& earlier : foods)
      if (AnsiEqualIgnoringCase(earlier.name, food.name))
        return "--food " + utf8 + ": a food named " + AnsiToUtf8(earlier.name) +
               " is already given";
    foods.push_back(std::move(food));
  }
  // Done puts the selections in the list's order.
  std::stable_sort(foods.begin(), foods.end(), [](const FoodFields& a, const FoodFields& b) {
    return AnsiLessIgnoringCase(a.name, b.name);
  });
  return std::nullopt;
}

// balance --all --exact: Balance All Menus Exactly, each menu's verdict in "menus".
int BalanceAll(CliRun& run) {
  Planner& planner = *run.planner;
  if (!HasMealAllowance(planner)) run.prompter.Ask(NoMealAllowanceMessage());
  std::vector<MenuJson> menus;
  for (const MenuExactVerdict& v : BalanceAllMenusExactly(planner))
    menus.push_back({v.number, v.met, v.reason});
  return Finish(run, std::nullopt, false, std::nullopt, menus);
}

}  // namespace

int RunBalance(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--menu", "--output"}, {"--exact", "--all"}, args)) return usage;
  const bool all = args.Has("--all");
  if (all && !args.Has("--exact")) return UsageError("--all is given with --exact");
  if (!all && !args.menu()) return UsageError("--menu N is required");
  CliRun run;
  if (int failed = StartRun(run, args)) return failed;
  if (all) return BalanceAll(run);
  Planner& planner = *run.planner;
  if (!args.Has("--exact"))
    return Finish(run, PassesIfBalanced(RecalculateBalance(planner), planner));
  // Balance Exactly runs no passes; what the form would tell the user is the command's message.
  const ExactBalanceRun exact = BalanceExactly(planner);
  if (exact.message) run.prompter.Ask(*exact.message);
  return Finish(run, std::nullopt, false, ExactJson{exact.result.Met(), exact.result.reason});
}
int RunReset(const Args& raw) { return RunMenuCommand(raw, ResetMenu); }

int RunCompose(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--menu", "--output", "--food"}, {"--exact"}, args)) return usage;
  if (!args.menu()) return UsageError("--menu N is required");
  const auto given = args.values.find("--food");
  if (given == args.values.end()) return UsageError("compose needs at least one --food LINE");

  std::vector<FoodFields> foods;
  if (std::optional<std::string> unusable = ReadFoodLines(given->second, foods)) {
    PrintUtf8Error(*unusable);
    return 1;
  }

  CliRun run;
  if (int failed = StartRun(run, args)) return failed;
  Planner& planner = *run.planner;
  // Food Selections checks the allowance before its dialog opens.
  if (!HasMealAllowance(planner)) {
    run.prompter.Ask(NoMealAllowanceMessage());
    return Finish(run);
  }

  FoodSelections selections{};
  for (std::size_t k = 0; k < foods.size() && k < selections.size(); ++k)
    selections[k] = LabelOf(foods[k]);
  // The check box "Balance exactly after choosing foods" as the option says, whatever the profile.
  const bool exact = args.Has("--exact");
  planner.exactAfterChoosing = exact;
  const bool balanced = ApplyFoodSelections(planner, selections);
  if (!exact) return Finish(run, PassesIfBalanced(balanced, planner));
  const ExactJson verdict{CurrentMenuVerdict(planner).within, BalanceOutcomeText(planner)};
  return Finish(run, PassesIfBalanced(balanced, planner), false, verdict);
}

}  // namespace dietorix::cli
