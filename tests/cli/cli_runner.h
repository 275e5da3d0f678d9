#pragma once
// Runs the dietorix-cli binary with arguments and collects its exit status and output.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/scratch_folder.h"

extern char** environ;

namespace dietorix::testing {

struct CliResult {
  int status = -1;        // exit status, or -1 when the program did not exit normally
  bool timedOut = false;  // still running after the time given: killed
  std::string out, err;
};

// Standard output and error go to files in `folder`, so neither can block the other. With
// `timeoutSeconds`, a program that has not ended by then is killed: a test of something that
// must not block fails instead of hanging.
inline CliResult RunCli(const ScratchFolder& folder, const std::vector<std::string>& args,
                        int timeoutSeconds = 0) {
  const std::string outFile = folder / ".cli-stdout", errFile = folder / ".cli-stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<std::string> argvStrings{DIETORIX_CLI};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  argv.reserve(argvStrings.size() + 1);
  for (std::string& a : argvStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  CliResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, DIETORIX_CLI, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    pid_t waited = 0;
    for (int waitedMs = 0; timeoutSeconds > 0; waitedMs += 10) {
      waited = waitpid(pid, &status, WNOHANG);
      if (waited != 0) break;
      if (waitedMs >= timeoutSeconds * 1000) {
        result.timedOut = true;
        kill(pid, SIGKILL);
        break;
      }
      usleep(10'000);
    }
    if (timeoutSeconds <= 0 || result.timedOut || waited < 0) {
      do {
        waited = waitpid(pid, &status, 0);
      } while (waited < 0 && errno == EINTR);
    }
    if (waited == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = ReadBytes(outFile);
  result.err = ReadBytes(errFile);
  std::remove(outFile.c_str());
  std::remove(errFile.c_str());
  return result;
}

}  // namespace dietorix::testing
