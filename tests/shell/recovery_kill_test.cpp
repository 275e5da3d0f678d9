// The real program killed at random moments after edits, as a crash or a power cut stops it: the
// next start offers the document, and Recover gives back the last edit the recovery file had
// time to take (an edit followed by a pause longer than the file's delay at least), name and
// grams of one and the same moment, under the document's own name; its file is untouched until
// the user saves.
//
// The program is the dev build's, driven through its test driver (shell/test_driver_ui.h).

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "document/document_file.h"
#include "document/menu_record.h"
#include "menu/menu_rig.h"
#include "platform/scratch_folder.h"

namespace dietorix::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRounds = 6;
constexpr auto kQuiet = 400ms;
// What the program needs beyond the quiet to notice the change and write the file (a third of
// the quiet between looks), with room for a loaded machine running sanitizers.
constexpr auto kSure = kQuiet + kQuiet / 3 + 1500ms;

// The program with its standard input and output on pipes; killed when it goes.
class Program {
 public:
  Program(const std::string& folder, const std::vector<std::string>& args) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<std::string> env{
        "DIETORIX_TEST_DRIVER=1",
        "DIETORIX_TEST_RECOVERY_QUIET_MS=" + std::to_string(kQuiet.count()),
        "QT_QPA_PLATFORM=offscreen",
        "ASAN_OPTIONS=detect_leaks=0",
        "DIETORIX_PROFILE=" + folder + "/dietorix.ini",
        "XDG_STATE_HOME=" + folder + "/state",
        "XDG_RUNTIME_DIR=" + folder + "/run",
        "HOME=" + folder};
    if (const char* path = std::getenv("PATH")) env.push_back(std::string("PATH=") + path);
    std::vector<std::string> argv{DIETORIX_GUI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp, envp;
    for (std::string& a : argv) argp.push_back(a.data());
    for (std::string& e : env) envp.push_back(e.data());
    argp.push_back(nullptr);
    envp.push_back(nullptr);
    if (posix_spawn(&pid_, DIETORIX_GUI, &actions, nullptr, argp.data(), envp.data()) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~Program() {
    if (pid_ > 0) Kill();
    ::close(in_);
    ::close(out_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The next line it answers; empty when none comes within a minute (a loaded machine).
  std::string Line() {
    for (;;) {
      const std::size_t end = received_.find('\n');
      if (end != std::string::npos) {
        std::string line = received_.substr(0, end);
        received_.erase(0, end + 1);
        return line;
      }
      pollfd ready{out_, POLLIN, 0};
      char buffer[512];
      if (::poll(&ready, 1, 60'000) != 1) return {};
      const ssize_t got = ::read(out_, buffer, sizeof buffer);
      if (got <= 0) return {};
      received_.append(buffer, static_cast<std::size_t>(got));
    }
  }
  std::string Ask(const std::string& line) {
    Send(line);
    return Line();
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  std::string received_;
};

// The document the rounds edit: child 0, 50 g of cream in menu 1's first row.
void WriteChild(const std::string& path) {
  ChildDocument doc;
  doc.particulars.name = "Child 0";
  Menu menu;
  menu.number = 1;
  test::SetRow(menu, 1, {"Heavy cream", 100, 2.1, 36.1, 2.8, 340}, 50);
  UpdateMenuTotals(menu);
  doc.MenuRecord(1) = EncodeMenuRecord(menu);
  ASSERT_TRUE(SaveDocument(path, doc));
}

// The edit the saved child holds: k of "Child k" where its first row holds 50 + k grams too;
// nullopt for a mix of two moments.
std::optional<int> EditOf(const std::string& path) {
  ChildDocument doc;
  if (!LoadDocument(path, doc)) return std::nullopt;
  Menu menu;
  RecordGrams grams{};
  DecodeMenuRecord(doc.MenuRecord(1), menu, grams);
  const int k = std::atoi(doc.particulars.name.substr(6).c_str());
  if (doc.particulars.name != "Child " + std::to_string(k) || menu.rows[0].grams != 50 + k)
    return std::nullopt;
  return k;
}

TEST(RecoveryKillTest, AKilledProgramsLastKeptEditComesBack) {
  if (!DIETORIX_GUI_DRIVEN) GTEST_SKIP() << "the program is built without its test driver";
  ScratchFolder folder;
  ::mkdir((folder / "run").c_str(), 0700);
  WriteBytes(folder / "sr.dat", "[Dairy]\r\n0=1\r\n1=Heavy cream,100,2.1,36.1,2.8,340\r\n");
  const std::string child = folder / "child.dtx";
  WriteChild(child);

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pause(0, 2500), edits(1, 4);
  int next = 1, kept = 0, lost = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string before = ReadBytes(child);
    const int first = next;
    int sure = -1;  // the last edit the file must hold: one followed by a long enough pause
    {
      Program program(folder.Path(), {child});
      ASSERT_EQ(program.Line(), "ready");
      for (int n = edits(random); n > 0; --n, ++next) {
        ASSERT_EQ(program.Ask("edit " + std::to_string(next)), "edited " + std::to_string(next));
        const auto edited = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        if (Clock::now() - edited >= kSure) sure = next;
      }
    }  // killed
    Program restarted(folder.Path(), {});
    // A start without anything to recover may be ready before it reads the question.
    std::string offered = restarted.Ask("recover");
    const bool readyFirst = offered == "ready";
    if (readyFirst) offered = restarted.Line();
    if (offered == "none") {
      EXPECT_EQ(sure, -1) << "edit " << sure << " had time to be kept, and nothing was";
      if (!readyFirst) {
        ASSERT_EQ(restarted.Line(), "ready");
      }
      ++lost;
      continue;
    }
    ASSERT_EQ(offered, "recovered 1");
    ASSERT_FALSE(readyFirst);
    ASSERT_EQ(restarted.Line(), "ready");
    const std::string state = restarted.Ask("state");
    EXPECT_EQ(state.rfind("state child.dtx|1|Child ", 0), 0u) << state;
    EXPECT_EQ(ReadBytes(child), before) << "the recovery replaced the document's file";
    ASSERT_EQ(restarted.Ask("save"), "saved 1");
    const std::optional<int> edit = EditOf(child);
    ASSERT_TRUE(edit) << "the recovered document is no single moment's";
    EXPECT_GE(*edit, std::max(first, sure));
    EXPECT_LT(*edit, next);
    ++kept;
  }
  std::printf("%d rounds: %d recovered, %d killed before their edits were kept\n", kRounds, kept,
              lost);
}

}  // namespace
}  // namespace dietorix::testing
