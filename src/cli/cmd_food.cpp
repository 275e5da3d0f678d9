// food list, add and remove: the food database edited as the Food Selection dialog edits it,
// through the dialog's own operations, so that a batch import meets the same checks, the same
// messages and the same file lock as a dietitian clicking Save or Delete.

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_common.h"
#include "domain/ansi_text.h"
#include "food/food_database.h"
#include "food/food_selection_dlg.h"

namespace dietorix::cli {

namespace {

constexpr char kDefaultDatabase[] = "sr.dat";

// The category's section, from its section name ("Fruit") or its button's caption ("Fresh
// Fruit"), in any case.
std::optional<std::string> SectionOf(const std::string& name) {
  for (const FoodCategoryInfo& info : FoodCategories())
    if (AnsiEqualIgnoringCase(name, info.section) || AnsiEqualIgnoringCase(name, info.caption))
      return std::string(info.section);
  return std::nullopt;
}

std::string UnknownCategory(const std::string& name) {
  std::string known;
  const auto& all = FoodCategories();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (i) known += i + 1 == all.size() ? " and " : ", ";
    known += all[i].section;
  }
  return "There is no food category \"" + name + "\". The categories are " + known + ".";
}

// A command argument as Windows-1252 text, the database's encoding; nothing (reported) when it
// holds a character Windows-1252 has not.
std::optional<std::string> AnsiArgument(const std::string& utf8, const char* what) {
  std::optional<std::string> ansi = Utf8ToAnsi(utf8);
  if (!ansi)  // the argument as given: already UTF-8
    std::fprintf(stderr, "%s %s: the text cannot be held in Windows-1252\n", what, utf8.c_str());
  return ansi;
}

std::optional<std::string> CategoryArgument(const std::string& utf8) {
  return FoodCategoryArgument(utf8);
}

// The six Food Label fields a line fills: the first five commas end the first five fields and
// the rest is the calories, so that a comma too many is refused as the dialog refuses a comma
// typed into a field. A short line leaves the later fields empty.
FoodFields LabelOf(const std::string& line) {
  FoodFields food;
  std::string* fields[6] = {&food.name, &food.serving,      &food.protein,
                            &food.fat,  &food.carbohydrate, &food.calories};
  std::size_t pos = 0;
  for (int k = 0; k < 6 && pos <= line.size(); ++k) {
    std::size_t end = k < 5 ? line.find(',', pos) : std::string::npos;
    if (end == std::string::npos) end = line.size();
    *fields[k] = line.substr(pos, end - pos);
    pos = end + 1;
  }
  return food;
}

// The messages the dialog told, from `first` on, on standard error.
void PrintTold(const ScriptedPrompter& prompter, std::size_t first) {
  const auto& records = prompter.Records();
  for (std::size_t i = first; i < records.size(); ++i)
    PrintError(MessageText(records[i].message.text));
}

struct FoodArgs {
  std::string database = kDefaultDatabase;
  std::vector<std::string> positional;  // after the subcommand
};

int ParseFoodArgs(const Args& raw, FoodArgs& out) {
  ParsedArgs args;
  if (int usage = ParseOptions(raw, {"--db"}, {}, args)) return usage;
  if (int usage = RequireSingle(args, "--db")) return usage;
  if (auto db = args.Value("--db")) {
    if (db->empty()) return UsageError("--db needs a file name");
    out.database = *db;
  }
  out.positional = args.positional;
  return 0;
}

// A database that is not there would list as empty and have nothing to remove, which a script
// could not tell from an empty one: it is reported.
bool DatabaseExists(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return true;
  PrintError("The food database " + path + " does not exist.");
  return false;
}

int RunFoodList(const FoodArgs& args) {
  if (args.positional.size() > 1) return UsageError("food list takes one category at most");
  std::vector<std::string> sections;
  if (args.positional.empty()) {
    for (const FoodCategoryInfo& info : FoodCategories()) sections.push_back(info.section);
  } else {
    std::optional<std::string> section = CategoryArgument(args.positional[0]);
    if (!section) return 1;
    sections.push_back(*section);
  }
  if (!DatabaseExists(args.database)) return 1;
  FoodDatabase db(args.database);
  std::string error;
  const FoodDatabase::View view = db.Read(&error);
  if (!error.empty()) {
    PrintError(error);
    return 1;
  }
  // Written as it is made: a million foods are not held a second time as JSON.
  constexpr std::size_t kChunk = 64 * 1024;
  std::string out = "{\n  \"categories\": [\n";
  for (std::size_t c = 0; c < sections.size(); ++c) {
    out += "    {\"name\": " + JsonString(sections[c]) + ", \"foods\": [";
    bool any = false;
    view.ForEachLine(sections[c], [&](std::string_view line) {
      out += any ? ",\n      " : "\n      ";
      AppendJsonString(out, line);
      any = true;
      if (out.size() >= kChunk) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
      }
    });
    out += any ? "\n    ]}" : "]}";
    out += c + 1 < sections.size() ? ",\n" : "\n";
  }
  out += "  ]\n}\n";
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
  return 0;
}

// Category and food (line or name) of add and remove; 0, or the exit status already reported.
int FoodTarget(const FoodArgs& args, const char* command, const char* what, std::string& section,
               std::string& food) {
  if (args.positional.size() != 2)
    return UsageError(std::string("food ") + command + " needs CATEGORY and " + what);
  std::optional<std::string> known = CategoryArgument(args.positional[0]);
  if (!known) return 1;
  std::optional<std::string> text = AnsiArgument(args.positional[1], what);
  if (!text) return 1;
  section = *known;
  food = *text;
  return 0;
}

int RunFoodAdd(const FoodArgs& args) {
  std::string section, line;
  if (int failed = FoodTarget(args, "add", "LINE", section, line)) return failed;
  FoodDatabase db(args.database);
  ScriptedPrompter prompter;
  FoodSelectionPresenter dialog(db, prompter);
  dialog.ShowNoChoices();
  dialog.ShowCategory(section);
  const FoodFields label = LabelOf(line);
  const std::string* texts[6] = {&label.name, &label.serving,      &label.protein,
                                 &label.fat,  &label.carbohydrate, &label.calories};
  for (int k = 0; k < 6; ++k) dialog.EditLabel(static_cast<LabelField>(k), *texts[k]);
  if (dialog.SaveLabel()) return 0;
  PrintTold(prompter, 0);
  return 1;
}

int RunFoodRemove(const FoodArgs& args) {
  std::string section, name;
  if (int failed = FoodTarget(args, "remove", "NAME", section, name)) return failed;
  if (!DatabaseExists(args.database)) return 1;
  FoodDatabase db(args.database);
  ScriptedPrompter prompter;
  FoodSelectionPresenter dialog(db, prompter);
  dialog.ShowNoChoices();
  dialog.ShowCategory(section);
  dialog.SetChoice(name);
  prompter.Plan(MessageAnswer::Ok);  // "Are you sure you want to delete …?"
  if (dialog.DeleteFood()) return 0;
  if (prompter.Records().size() > 1) {
    PrintTold(prompter, 1);  // the write failed
  } else {
    PrintError("There is no food named \"" + name + "\" in the " + section + " category of " +
               args.database + ".");
  }
  return 1;
}

}  // namespace

std::optional<std::string> FoodCategoryArgument(const std::string& utf8) {
  std::optional<std::string> category = AnsiArgument(utf8, "category");
  if (!category) return std::nullopt;
  std::optional<std::string> section = SectionOf(*category);
  if (!section) PrintError(UnknownCategory(*category));
  return section;
}

int RunFood(const Args& raw) {
  if (raw.empty()) return UsageError("food needs list, add or remove");
  const std::string& command = raw.front();
  if (command == "import") return RunFoodImport(Args(raw.begin() + 1, raw.end()));
  int (*run)(const FoodArgs&) = command == "list"     ? RunFoodList
                                : command == "add"    ? RunFoodAdd
                                : command == "remove" ? RunFoodRemove
                                                      : nullptr;
  if (!run) return UsageError("unknown food command: " + command);
  FoodArgs args;
  if (int usage = ParseFoodArgs(Args(raw.begin() + 1, raw.end()), args)) return usage;
  return run(args);
}

}  // namespace dietorix::cli
