/*
 * Runs one command of the dietorix-cli program: main looks up the first argument in a table of
 * functions, hands that function the remaining arguments and returns its result as the exit
 * status. UsageError serves both main and the commands, printing a message with the usage text and
 * giving 2. An exception derived from std::exception that escapes a command becomes a message and
 * status 1.
 */
#include <cstdio>
#include <exception>
#include <map>
#include <string>

#include "cli/cli_commands.h"

namespace dietorix::cli {

namespace {
const char kUsage[] =
    "usage:\n"
    "  dietorix-cli show    DOC.dtx [--menu N]\n"
    "  dietorix-cli balance DOC.dtx (--menu N [--exact] | --all --exact) [--output OUT.dtx]\n"
    "  dietorix-cli reset   DOC.dtx --menu N [--output OUT.dtx]\n"
    "  dietorix-cli compose DOC.dtx --menu N --food LINE [--food LINE]... [--exact]\n"
    "                       [--output OUT.dtx]\n"
    "  dietorix-cli plan    DOC.dtx [--today YYYY-MM-DD] [--answer ok|cancel] [--output OUT.dtx]\n"
    "  dietorix-cli print   DOC.dtx (--menu N | --all | --week) --pdf OUT.pdf\n"
    "  dietorix-cli shopping-list DOC.dtx [--days N] [--csv]\n"
    "  dietorix-cli export  DOC.dtx (--csv OUT.csv | --ods OUT.ods)\n"
    "  dietorix-cli plan-menus DOC.dtx --foods FILE [--menus LIST] [--per-day K]\n"
    "                       [--per-week K] [--output OUT.dtx]\n"
    "  dietorix-cli food    list [CATEGORY] [--db SR.DAT]\n"
    "  dietorix-cli food    add CATEGORY LINE [--db SR.DAT]\n"
    "  dietorix-cli food    remove CATEGORY NAME [--db SR.DAT]\n"
    "  dietorix-cli food    import ABBREV.txt --ndb NUMBER... --category C [--serving G]\n"
    "                       [--carbohydrate total|net] [--db SR.DAT]\n"
    "  dietorix-cli food    import TABLE.csv --category C [--serving G]\n"
    "                       [--carbohydrate total|net] [--db SR.DAT]\n"
    "  dietorix-cli visits  DOC.dtx\n"
    "  dietorix-cli diary   DOC.dtx [--csv] [--import FILE.csv --output OUT.dtx]\n"
    "  dietorix-cli exchange DOC.dtx --menu N --row R [--db SR.DAT]\n"
    "                       [--table ABBREV.txt | --database-only]\n";
}  // namespace

// Returns 2 so that a caller can report and leave in one return statement. An empty message prints
// the usage text alone.
int UsageError(const std::string& message) {
  if (!message.empty()) std::fprintf(stderr, "dietorix-cli: %s\n", message.c_str());
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace dietorix::cli

int main(int argc, char** argv) {
  using namespace dietorix::cli;
  // A new command needs an entry here and a line in kUsage; nothing ties the two together.
  static const std::map<std::string, int (*)(const Args&)> kCommands{
      {"show", RunShow},        {"balance", RunBalance},
      {"reset", RunReset},      {"compose", RunCompose},
      {"plan", RunPlan},        {"print", RunPrint},
      {"food", RunFood},        {"shopping-list", RunShoppingList},
      {"export", RunExport},    {"plan-menus", RunPlanMenus},
      {"visits", RunVisits},    {"diary", RunDiary},
      {"exchange", RunExchange}};
  if (argc < 2) return UsageError("no command given");
  auto it = kCommands.find(argv[1]);
  if (it == kCommands.end()) return UsageError(std::string("unknown command: ") + argv[1]);
  // Drops the program and command names: "dietorix-cli show a.dtx --menu 3" leaves a.dtx, --menu
  // and 3. The argc test above keeps argv + 2 from passing the end.
  Args args(argv + 2, argv + argc);
  try {
    return it->second(args);
  } catch (const std::exception& e) {  // out of memory and the like: fail without writing
    std::fprintf(stderr, "dietorix-cli: %s\n", e.what());
    return 1;
  }
}
