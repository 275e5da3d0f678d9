// A program killed at any moment of a save, as a crash or a power cut stops it: the file is then
// the old one or the new one, whole, and reads back; what the killed save left beside it is one
// of its own temporary files, which stays while it is young and goes with the next save once it
// is an hour old.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/save_loop.h"
#include "platform/scratch_folder.h"

extern char** environ;

namespace dietorix::testing {
namespace {

constexpr int kKills = 200;
constexpr int kMinMaxDelayMicroseconds = 12'000;

// The helper program, started with its standard output on a pipe; killed when it goes.
class SaveLoop {
 public:
  SaveLoop(const std::string& kind, const std::string& path) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    std::vector<std::string> args{DIETORIX_SAVE_LOOP, kind, path};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, DIETORIX_SAVE_LOOP, &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~SaveLoop() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) ::close(out_);
  }
  SaveLoop(const SaveLoop&) = delete;
  SaveLoop& operator=(const SaveLoop&) = delete;

  // true once the helper said it begins its loop (it is given a generous time: a loaded machine).
  bool WaitUntilSaving() {
    if (pid_ <= 0 || out_ < 0) return false;
    pollfd ready{out_, POLLIN, 0};
    char byte = 0;
    return ::poll(&ready, 1, 60'000) == 1 && ::read(out_, &byte, 1) == 1 && byte == 'r';
  }

  // The wait status after SIGKILL.
  int Kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

struct FileKind {
  const char* name;  // the helper's first argument
  const char* file;  // the file's name in the scratch folder
  std::function<void(const std::string& path)> prepare;
  // Every content the file may rightly hold, each with its name for messages.
  std::function<std::map<std::string, std::string>()> contents;
  // Reads the file through the program's own reader; the bytes are one of `contents`.
  std::function<void(const std::string& path, const std::string& bytes)> readBack;
  // One more save through the program's own writer.
  std::function<bool(const std::string& path)> saveOnce;
};

std::string DocumentBytes(int which) {
  return *EncodeDocument(StringsOf(save_loop::Document(which)));
}

const FileKind kDocument{
    "document",
    "anna.dtx",
    [](const std::string& path) { ASSERT_TRUE(SaveDocument(path, save_loop::Document(0))); },
    [] {
      return std::map<std::string, std::string>{{DocumentBytes(0), "the first document"},
                                                {DocumentBytes(1), "the second document"}};
    },
    [](const std::string& path, const std::string& bytes) {
      ChildDocument loaded;
      DocumentIoResult read = LoadDocument(path, loaded);
      ASSERT_TRUE(read) << read.message;
      EXPECT_EQ(EncodeDocument(StringsOf(loaded)), bytes);
    },
    [](const std::string& path) { return SaveDocument(path, save_loop::Document(1)).ok; },
};

const FileKind kFoodDatabase{
    "food",
    "sr.dat",
    [](const std::string& path) { WriteBytes(path, save_loop::FoodStart()); },
    [] {
      // Two rounds of the cycle on a copy, each state as the real writer leaves it.
      ScratchFolder copy;
      WriteBytes(copy / "sr.dat", save_loop::FoodStart());
      std::map<std::string, std::string> states{{save_loop::FoodStart(), "the start"}};
      FoodDatabase db(copy / "sr.dat");
      for (int step = 0; step < 2 * save_loop::kFoodSteps; ++step) {
        EXPECT_TRUE(save_loop::FoodStep(db, step)) << step;
        states.emplace(ReadBytes(copy / "sr.dat"), "after step " + std::to_string(step));
      }
      return states;
    },
    [](const std::string& path, const std::string&) {
      FoodDatabase db(path);
      EXPECT_EQ(db.ReadProblem(), "");
      const FoodDatabase::View view = db.Read();
      EXPECT_EQ(view.GetFoodCount("Misc"), 600u);
      EXPECT_EQ(view.ListFoods("Misc").size(), 600u);
      EXPECT_EQ(view.GetFood("Misc", 600).name, "Food number 600");
      EXPECT_EQ(view.ListFoods("Dairy").size(), view.GetFoodCount("Dairy"));
      EXPECT_EQ(view.ListFoods("Fish").size(), view.GetFoodCount("Fish"));
    },
    [](const std::string& path) {
      FoodDatabase db(path);
      return save_loop::FoodStep(db, save_loop::FoodStepFrom(db));
    },
};

class KillDuringSave : public ::testing::TestWithParam<const FileKind*> {};

TEST_P(KillDuringSave, LeavesTheOldOrTheNewFileAndOnlyItsOwnTemporaries) {
  const FileKind& kind = *GetParam();
  ScratchFolder folder;
  const std::string path = folder / kind.file;
  const std::string file = kind.file;
  const std::string lockFile = "." + file + ".lock";  // a lock file stays in place by design
  kind.prepare(path);
  const std::map<std::string, std::string> contents = kind.contents();

  // The kills spread over a few saves: on a slow disk a save takes longer.
  int maxDelay = kMinMaxDelayMicroseconds;
  {
    ScratchFolder copy;
    kind.prepare(copy / kind.file);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(kind.saveOnce(copy / kind.file));
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    maxDelay = std::max<int>(maxDelay, static_cast<int>(took.count()) * 2);
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, maxDelay);

  std::set<std::string> seen, strays;
  for (int kill = 0; kill < kKills; ++kill) {
    {
      SaveLoop loop(kind.name, path);
      ASSERT_TRUE(loop.WaitUntilSaving()) << "kill " << kill;
      std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
      const int status = loop.Kill();
      // A helper that ended by itself failed a save.
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;
    }
    const std::string bytes = ReadBytes(path);
    auto known = contents.find(bytes);
    ASSERT_NE(known, contents.end())
        << "kill " << kill << ": the file is neither old nor new (" << bytes.size() << " bytes)";
    seen.insert(known->second);
    kind.readBack(path, bytes);

    std::set<std::string> now;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = entry.path().filename().string();
      if (name == file || name == lockFile) continue;
      EXPECT_TRUE(IsTemporaryFileName(name, file)) << "kill " << kill << " left " << name;
      now.insert(name);
    }
    // The saves since did not remove them: they are younger than an hour.
    for (const std::string& name : strays)
      EXPECT_TRUE(now.count(name)) << name << " went too early";
    strays = now;
    if (HasFatalFailure() || HasFailure()) return;
  }
  std::printf("%s: %d kills within 0-%d us, %zu contents seen, %zu temporary files left behind\n",
              kind.name, kKills, maxDelay, seen.size(), strays.size());
  // The kills landed at different moments of the loop, not all before its first save.
  EXPECT_GE(seen.size(), 2u);

  // An hour later, the next save clears them up.
  for (const std::string& name : strays) AgeFile(folder / name, kStaleTemporarySeconds + 60);
  ASSERT_TRUE(kind.saveOnce(path));
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == file || name == lockFile) << name << " is still there";
  }
  kind.readBack(path, ReadBytes(path));
}

INSTANTIATE_TEST_SUITE_P(Files, KillDuringSave, ::testing::Values(&kDocument, &kFoodDatabase),
                         [](const ::testing::TestParamInfo<const FileKind*>& info) {
                           return std::string(info.param->name);
                         });

}  // namespace
}  // namespace dietorix::testing
