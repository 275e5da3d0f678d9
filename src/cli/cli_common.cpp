/*
 * Takes a command of the command line tool from its arguments to its printed JSON. ParseArgs sorts
 * the arguments, StartRun loads the document and sets up a planner on it, and Finish saves the
 * document if an output was named and then prints the result. CliRun carries the document,
 * planner, profile and recorded messages between these steps. Functions returning int give 0 to go
 * on; another value is the exit status the caller should pass back.
 */
#include "cli/cli_common.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/document_file.h"
#include "domain/ansi_text.h"
#include "platform/memory_profile.h"
#include "settings/profile_store.h"

namespace dietorix::cli {

// Gives the first value only, so options that must not repeat need RequireSingle as well. An
// option given as "--output=" yields an empty text, which is not the same as nothing.
std::optional<std::string> ParsedArgs::Value(const std::string& option) const {
  auto it = values.find(option);
  if (it == values.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

// Nothing can mean either that the option is missing or that its text is no menu number; ParseArgs
// refuses the second, so after it only the first is left.
std::optional<int> ParsedArgs::menu() const {
  auto text = Value("--menu");
  return text ? ParseMenuNumber(*text) : std::nullopt;
}

std::optional<std::string> ParsedArgs::output() const { return Value("--output"); }

std::optional<int> ParseMenuNumber(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "7" gives 7, while "7a", "+7", " 7" and an empty text give
  // nothing, as does a number too large for an int.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < 1 || value > kMenus) return std::nullopt;
  return value;
}

// ParseOptions keeps every value of a repeated option, since some may be repeated; this refuses it
// for one that may not.
int RequireSingle(const ParsedArgs& parsed, const std::string& option) {
  auto it = parsed.values.find(option);
  if (it != parsed.values.end() && it->second.size() > 1)
    return UsageError(option + " given more than once");
  return 0;
}

int RequireMenu(const ParsedArgs& parsed) {
  return parsed.menu() ? 0 : UsageError("--menu N is needed");
}

// Sorts the arguments into values, flags and positional ones without judging what the values mean.
// `parsed` is emptied first, but after a usage error it may be partly filled and should not be
// used.
int ParseOptions(const Args& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& flagOptions, ParsedArgs& parsed) {
  parsed = {};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A bare "--" is too short for this branch and ends up as an unknown option.
    if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
      std::string name = arg, value;
      bool inlineValue = false;
      // Only the first "=" splits: "--name=a=b" gives the name "--name" and the value "a=b".
      if (auto equals = arg.find('='); equals != std::string::npos) {
        name = arg.substr(0, equals);
        value = arg.substr(equals + 1);
        inlineValue = true;
      }
      if (valueOptions.count(name)) {
        if (!inlineValue) {
          if (i + 1 >= args.size()) return UsageError(name + " needs a value");
          // Moves past the value so that it is not read again as an argument. It is taken as it
          // stands, even when it starts with "-".
          value = args[++i];
        }
        parsed.values[name].push_back(value);
      } else if (flagOptions.count(name) && !inlineValue) {
        parsed.flags.insert(name);
      } else {
        // Also reached by a flag with a value attached, such as "--flag=1".
        return UsageError("unknown option: " + arg);
      }
    } else if (arg == "-" || arg.empty() || arg[0] != '-') {
      // A lone "-" and an empty argument count as positional, not as options.
      parsed.positional.push_back(arg);
    } else {
      return UsageError("unknown option: " + arg);
    }
  }
  return 0;
}

// Adds the rules for commands that work on one document: exactly one positional argument, and at
// most one menu and one output.
int ParseArgs(const Args& args, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flagOptions, ParsedArgs& parsed) {
  if (int usage = ParseOptions(args, valueOptions, flagOptions, parsed)) return usage;
  if (parsed.positional.empty()) return UsageError("no document given");
  if (parsed.positional.size() > 1) return UsageError("one document only: " + parsed.positional[1]);
  for (const char* option : {"--menu", "--output"})
    if (int usage = RequireSingle(parsed, option)) return usage;
  // Checked here because menu() alone would turn a wrong number into "not given", and the command
  // would go on without the menu that was asked for.
  if (auto text = parsed.Value("--menu"); text && !ParseMenuNumber(*text))
    return UsageError("--menu takes a menu number from 1 to 21, not " + *text);
  if (auto output = parsed.output(); output && output->empty())
    return UsageError("--output needs a file name");
  return 0;
}

// For messages in the ANSI code page; text that is already UTF-8 goes to PrintUtf8Error, or it
// would be converted twice.
void PrintError(const std::string& ansiMessage) { PrintUtf8Error(AnsiToUtf8(ansiMessage)); }

void PrintUtf8Error(const std::string& utf8Message) {
  std::string text = utf8Message + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

// Loads the document and creates the planner but does not fill it; InitializeRun does that. When
// loading fails, the run has neither profile nor planner, so the caller must stop on the status 1.
int OpenRun(CliRun& run, const std::string& documentPath) {
  if (auto loaded = LoadDocument(documentPath, run.document); !loaded) {
    PrintError(loaded.message);
    return 1;
  }
  run.profile = OpenProfileFile(DefaultProfilePath());
  if (!run.profile) run.profile = std::make_unique<MemoryProfile>();  // reads as empty
  run.planner = std::make_unique<Planner>(run.document);
  return 0;
}

void InitializeRun(CliRun& run, std::optional<int> menu) {
  InitializeFromDocument(*run.planner, *run.profile);
  // Showing a document for the first time is not an edit.
  run.document.SetModifiedFlag(false);
  // Comes after the flag is cleared, so an edit this change may record is not wiped out.
  if (menu) ChangeToMenu(*run.planner, *menu);
}

int StartRun(CliRun& run, const ParsedArgs& args) {
  if (int failed = OpenRun(run, args.document())) return failed;
  run.output = args.output();
  InitializeRun(run, args.menu());
  return 0;
}

std::string JsonNumber(double value) {
  // Members never hold NaN or infinity; should one slip through, null shows it plainly rather
  // than a number that is not there.
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  // Writes the shortest digits that read back to the same double, and a decimal point whatever the
  // locale.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "null";
  return std::string(buffer, end);
}

// Works byte by byte, so `ansi` must be in the ANSI code page: each byte from 0x80 up is converted
// to UTF-8 by itself.
void AppendJsonString(std::string& out, std::string_view ansi) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  for (char c : ansi) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u >= 0x80) {
          out += AnsiToUtf8(std::string_view(&c, 1));  // never a character to escape
        } else if (u < 0x20 || u == 0x7F) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string JsonString(const std::string& ansi) {
  std::string out;
  AppendJsonString(out, ansi);
  return out;
}

// Turns both "\r\n" and a lone "\r" into "\n", so "a\r\nb\rc" becomes three lines; a "\n" on its
// own stays.
std::string MessageText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

namespace {

// A message without a caption of its own carries the program's name in its box; the JSON names
// that caption as it always has, so scripts that read the captions keep working.
constexpr const char* kRecordedDefaultCaption = "DIETORIX Windows Application";

std::string JsonInteger(long long value) { return std::to_string(value); }

std::string NumberList(std::initializer_list<double> values) {
  std::string out = "[";
  bool first = true;
  for (double v : values) {
    if (!first) out += ", ";
    out += JsonNumber(v);
    first = false;
  }
  return out + "]";
}

const char* AnswerName(MessageAnswer answer) {
  switch (answer) {
    case MessageAnswer::Ok: return "ok";
    case MessageAnswer::Cancel: return "cancel";
    case MessageAnswer::Yes: return "yes";
    case MessageAnswer::No: return "no";
  }
  return "ok";
}

}  // namespace

// Writes the run's state as JSON by hand, in a fixed order of members, and changes nothing in the
// run. The strings come from the document, the menu and the plan from the planner. `passes` and
// `plan` appear as null when absent, while `exact` and `menus` are left out altogether.
std::string OutputJson(const CliRun& run, std::optional<int> passes, bool plan,
                       const std::optional<ExactJson>& exact,
                       const std::optional<std::vector<MenuJson>>& menus) {
  const Menu& m = run.planner->menu;
  const DocumentStrings strings = StringsOf(run.document);
  std::string out = "{\n  \"strings\": [\n";
  for (int i = 0; i < kDocumentStringCount; ++i) {
    out += "    " + JsonString(strings[i]);
    // JSON allows no comma after the last element, so each list here tests for its end.
    out += i + 1 < kDocumentStringCount ? ",\n" : "\n";
  }
  out += "  ],\n  \"menu\": {\n";
  out += "    \"number\": " + JsonInteger(m.number) + ",\n";
  out += "    \"name\": " + JsonString(m.name) + ",\n";
  out += "    \"rows\": [\n";
  for (int i = 0; i < kRows; ++i) {
    const MenuRow& r = m.rows[i];
    out += "      {\"food\": " + JsonString(r.label.name);
    out += ", \"grams\": " + JsonNumber(r.grams);
    out += ", \"servingGrams\": " + JsonNumber(r.label.servingGrams);
    out += ", \"reserved\": " + JsonInteger(r.reserved);
    out += ", \"perServing\": " +
           NumberList({r.label.protein, r.label.fat, r.label.carbohydrate, r.label.calories});
    out += ", \"values\": " + NumberList({r.protein, r.fat, r.carbohydrate, r.calories});
    out += i + 1 < kRows ? "},\n" : "}\n";
  }
  out += "    ],\n";
  out += "    \"totals\": " +
         NumberList({m.totalProtein, m.totalFat, m.totalCarbohydrate, m.totalCalories}) + ",\n";
  out += "    \"actualRatio\": " + JsonNumber(m.actualRatio) + "\n";
  out += "  },\n";
  out += "  \"passes\": " + (passes ? JsonInteger(*passes) : std::string("null")) + ",\n";
  if (plan) {
    const DietPrescription& rx = run.planner->prescription;
    const MealAllowance& a = run.planner->allowance;
    out += "  \"plan\": {\"caloriesPerKg\": " + JsonNumber(rx.caloriesPerKg) +
           ", \"caloriesPerDay\": " + JsonNumber(rx.caloriesPerDay) +
           ", \"mealProtein\": " + JsonNumber(a.protein) + ", \"mealFat\": " + JsonNumber(a.fat) +
           ", \"mealCarb\": " + JsonNumber(a.carbohydrate) +
           ", \"mealCalories\": " + JsonNumber(a.calories) + "},\n";
  } else {
    out += "  \"plan\": null,\n";
  }
  const auto& records = run.prompter.Records();
  // Only balance --exact has these members, so every other output stays as it was.
  const std::string last = exact || menus ? ",\n" : "\n";
  if (records.empty()) {
    out += "  \"messages\": []" + last;
  } else {
    out += "  \"messages\": [\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
      const std::string& caption = records[i].message.caption;
      out += "    {\"caption\": " +
             JsonString(MessageText(caption.empty() ? kRecordedDefaultCaption : caption)) +
             ", \"text\": " + JsonString(MessageText(records[i].message.text)) +
             ", \"answer\": \"" + AnswerName(records[i].answer) + "\"}";
      out += i + 1 < records.size() ? ",\n" : "\n";
    }
    out += "  ]" + last;
  }
  if (exact) {
    // The comma depends on whether `menus` follows.
    out += "  \"exact\": {\"met\": " + std::string(exact->met ? "true" : "false") +
           ", \"reason\": " + JsonString(exact->reason) + "}" + (menus ? ",\n" : "\n");
  }
  if (menus) {
    out += "  \"menus\": [";
    for (std::size_t i = 0; i < menus->size(); ++i) {
      const MenuJson& m = (*menus)[i];
      // The line break goes before each entry, so an empty list closes at once as "[]".
      out += std::string(i == 0 ? "\n" : ",\n") + "    {\"number\": " + JsonInteger(m.number) +
             ", \"met\": " + (m.met ? "true" : "false") + ", \"reason\": " + JsonString(m.reason) +
             "}";
    }
    out += menus->empty() ? "]\n" : "\n  ]\n";
  }
  out += "}\n";
  return out;
}

int Finish(CliRun& run, std::optional<int> passes, bool plan, const std::optional<ExactJson>& exact,
           const std::optional<std::vector<MenuJson>>& menus) {
  // Without an output name nothing is saved. Saving comes before printing, so a failed save leaves
  // standard output empty and returns 1.
  if (run.output) {
    // As File Save in the program: a command that changed the menu without storing it (Food
    // Selections leaving one food) must not save the document without that change.
    run.document.StoreEdits();
    if (auto saved = SaveDocument(*run.output, run.document); !saved) {
      PrintError(saved.message);
      return 1;
    }
  }
  // Built after StoreEdits, so that when saving, the printed strings are those of the saved
  // document.
  std::string json = OutputJson(run, passes, plan, exact, menus);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace dietorix::cli
