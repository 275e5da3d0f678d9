#pragma once
// Another user on the same machine, for tests of what one user can do to another's files: a child
// process that takes a user id no account has (so it belongs to no group), runs its step and then
// stays, holding what the step took (an open file, a lock, a listening socket), until the test
// ends it. Only root can switch users: elsewhere the child does not start and the test skips.

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace dietorix::testing {

// A user id without an account, or 0 when there is none to have.
inline uid_t UnusedUserId() {
  for (uid_t uid = 64000; uid > 60000; --uid)
    if (!::getpwuid(uid) && !::getgrgid(uid)) return uid;
  return 0;
}

class OtherUserProcess {
 public:
  explicit OtherUserProcess(const std::function<bool()>& step) {
    uid_ = ::geteuid() == 0 ? UnusedUserId() : 0;
    int ready[2], hold[2];
    if (uid_ == 0 || ::pipe(ready) != 0) return;
    if (::pipe(hold) != 0) {
      ::close(ready[0]);
      ::close(ready[1]);
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(hold[1]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(uid_) != 0 || ::setuid(uid_) != 0) ::_exit(3);
      const char answer = step() ? '1' : '0';
      if (::write(ready[1], &answer, 1) != 1) ::_exit(4);
      char ignored;
      while (::read(hold[0], &ignored, 1) > 0) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    hold_ = hold[1];
    char answer = 0;
    if (pid_ > 0 && ::read(ready[0], &answer, 1) == 1) {
      started_ = true;
      stepSucceeded_ = answer == '1';
    }
    ::close(ready[0]);
  }
  ~OtherUserProcess() {
    if (hold_ >= 0) ::close(hold_);  // the child's read ends: it leaves
    if (pid_ > 0) {
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  OtherUserProcess(const OtherUserProcess&) = delete;
  OtherUserProcess& operator=(const OtherUserProcess&) = delete;

  // The child runs as the other user, and has run its step.
  bool Started() const { return started_; }
  bool StepSucceeded() const { return stepSucceeded_; }
  uid_t Uid() const { return uid_; }

 private:
  uid_t uid_ = 0;
  pid_t pid_ = -1;
  int hold_ = -1;
  bool started_ = false, stepSucceeded_ = false;
};

}  // namespace dietorix::testing
