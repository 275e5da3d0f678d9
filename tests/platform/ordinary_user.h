#pragma once
// Root writes into any folder, so a test of a folder the user may not write runs its step as an
// ordinary user: in a child process that gives up root first.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace dietorix::testing {

enum class AsUser { Yes, No, CouldNotSwitch };

// `step`'s answer, from a child process running as "nobody" when the tests run as root.
inline AsUser RunAsOrdinaryUser(const std::function<bool()>& step) {
  if (::geteuid() != 0) return step() ? AsUser::Yes : AsUser::No;
  pid_t child = ::fork();
  if (child < 0) return AsUser::CouldNotSwitch;
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    ::_exit(step() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 3)
    return AsUser::CouldNotSwitch;
  return WEXITSTATUS(status) == 0 ? AsUser::Yes : AsUser::No;
}

}  // namespace dietorix::testing
