#pragma once
// What every dietorix-cli command shares: its arguments, the working copy of the document built
// as a document window builds it at its first paint, and the JSON written at the end.
//
// A command reads like this:
//
//   ParsedArgs args;
//   if (int usage = ParseArgs(raw, {"--menu", "--output"}, {}, args)) return usage;
//   CliRun run;
//   if (int failed = StartRun(run, args)) return failed;   // 1: the message is on stderr
//   ... plan answers with run.prompter.Plan(...), run the command's steps on *run.planner ...
//   return Finish(run, passes, plan);
//
// Exit status: 0 ran, 1 the document could not be read or written (message on stderr, nothing
// written), 2 usage error (UsageError: message and usage on stderr).

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "document/dietorix_doc.h"
#include "model/planner.h"
#include "platform/profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::cli {

// The arguments after the command name: positional ones in order, and options. An option that
// takes a value is given as "--name VALUE" or "--name=VALUE" and may repeat (e.g. --food).
struct ParsedArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::vector<std::string>> values;
  std::set<std::string> flags;

  bool Has(const std::string& option) const { return values.count(option) || flags.count(option); }
  // The value of an option given at most once (ParseSingle checks that).
  std::optional<std::string> Value(const std::string& option) const;
  // The document: the single positional argument. The menu and output from --menu / --output.
  const std::string& document() const { return positional.front(); }
  std::optional<int> menu() const;
  std::optional<std::string> output() const;
};

// Parses `args` knowing which options take a value and which are flags; nothing more. Returns 0,
// or the exit status of the usage error it reported (2).
int ParseOptions(const Args& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& flagOptions, ParsedArgs& parsed);
// ParseOptions for the document commands. Also checks the shape
// every command shares: exactly one positional argument (the document); --menu, when allowed
// and given, once and a whole number 1..21; --output at most once. Returns 0, or the exit status
// of the usage error it reported (2).
int ParseArgs(const Args& args, const std::set<std::string>& valueOptions,
              const std::set<std::string>& flagOptions, ParsedArgs& parsed);
// 2 (reported) when `option` was given more than once; else 0.
int RequireSingle(const ParsedArgs& parsed, const std::string& option);
// 2 (reported) when --menu was not given, for the commands that need it; else 0.
int RequireMenu(const ParsedArgs& parsed);
// The menu number in "N": 1..21, or nullopt.
std::optional<int> ParseMenuNumber(const std::string& text);

// One command's working copy of one document, built like a document window's at its first paint.
struct CliRun {
  ChildDocument document;
  ScriptedPrompter prompter;  // the command plans its answers; unplanned: the default button
  std::unique_ptr<Profile> profile;
  std::unique_ptr<Planner> planner;
  std::time_t now = std::time(nullptr);  // --today
  std::optional<std::string> output;     // --output: where Finish saves the document
};

// Loads the document (1 with the program's message on stderr when it cannot be read), opens the
// profile (DIETORIX_PROFILE or the standard place; a missing one reads as empty), builds the
// working copy as a form's first paint does, then changes to --menu N when given. Returns 0.
int StartRun(CliRun& run, const ParsedArgs& args);
// The same in two steps, for a command that needs to set up the run in between: OpenRun loads,
// InitializeRun builds the working copy and changes the menu.
int OpenRun(CliRun& run, const std::string& documentPath);
void InitializeRun(CliRun& run, std::optional<int> menu);

// What `balance --exact` adds to the output: whether the grams meet the prescription, and the
// sentence that says why not (or what they leave short).
struct ExactJson {
  bool met = false;
  std::string reason;  // Windows-1252
};

// What `balance --all --exact` adds: each menu that holds a food, whether its grams now meet
// the prescription, and Balance Exactly's sentence on it (Windows-1252).
struct MenuJson {
  int number = 0;
  bool met = false;
  std::string reason;
};

// Ends a command: saves to --output when given (1 with the message on stderr when that fails;
// then nothing is printed and no file is written), then prints the JSON object on stdout.
// `passes`: the pass budget left when balancing ran; `plan`: print the diet plan's figures;
// `exact`: the member "exact", only for balance --exact; `menus`: the member "menus", only for
// balance --all --exact.
int Finish(CliRun& run, std::optional<int> passes = std::nullopt, bool plan = false,
           const std::optional<ExactJson>& exact = std::nullopt,
           const std::optional<std::vector<MenuJson>>& menus = std::nullopt);

// The JSON object of the output, ending in a line break.
std::string OutputJson(const CliRun& run, std::optional<int> passes, bool plan,
                       const std::optional<ExactJson>& exact = std::nullopt,
                       const std::optional<std::vector<MenuJson>>& menus = std::nullopt);
// JSON pieces: a Windows-1252 text as a JSON string, and a double in the shortest form that
// reads back to the same value.
std::string JsonString(const std::string& ansi);
std::string JsonNumber(double value);

// A message text with its "\r" line breaks (and "\r\n") as "\n", as the output gives them.
std::string MessageText(const std::string& text);

// Prints a Windows-1252 message on standard error, as UTF-8, with a line break.
void PrintError(const std::string& ansiMessage);
// The same for a message already in UTF-8.
void PrintUtf8Error(const std::string& utf8Message);

}  // namespace dietorix::cli
