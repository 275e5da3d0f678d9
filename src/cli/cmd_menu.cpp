#include "cli/cli_commands.h"

namespace dietorix::cli {

int RunBalance(const Args&) { return UsageError("this command is not available yet"); }
int RunReset(const Args&) { return UsageError("this command is not available yet"); }
int RunCompose(const Args&) { return UsageError("this command is not available yet"); }

}  // namespace dietorix::cli
