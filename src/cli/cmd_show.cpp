#include "cli/cli_common.h"

namespace dietorix::cli {

// Shows the document and menu N (default 1) as a freshly opened window would; changes nothing.
int RunShow(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--menu"}, {}, args)) return usage;
  CliRun run;
  if (int failed = StartRun(run, args)) return failed;
  return Finish(run);
}

}  // namespace dietorix::cli
