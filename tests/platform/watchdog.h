#pragma once
// For tests of code that must not block: should it block after all, SIGALRM ends the test
// program after `seconds`, so the test fails instead of hanging the whole run.

#include <unistd.h>

namespace dietorix::testing {

class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) { ::alarm(seconds); }
  ~Watchdog() { ::alarm(0); }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace dietorix::testing
