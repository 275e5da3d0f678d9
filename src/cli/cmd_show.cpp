#include "cli/cli_commands.h"

namespace dietorix::cli {

int RunShow(const Args&) { return UsageError("this command is not available yet"); }

}  // namespace dietorix::cli
