// One sr.dat written by several programs at once, as a clinic's file server has it: no food is
// lost to another program's write, and a writer that cannot get the file in time says so and
// writes nothing.

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "food/food_database.h"
#include "platform/file_lock.h"
#include "platform/other_user.h"
#include "platform/private_profile.h"
#include "platform/scratch_folder.h"

extern char** environ;

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// The food_writer program running beside the test, its standard output and error in files.
class Writer {
 public:
  Writer(const ScratchFolder& folder, const std::string& name, std::vector<std::string> args)
      : out_(folder / (name + ".out")), err_(folder / (name + ".err")) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    args.insert(args.begin(), DIETORIX_FOOD_WRITER);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, DIETORIX_FOOD_WRITER, &actions, nullptr, argv.data(), environ) != 0)
      pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }
  // The exit status (-1: did not start or did not exit normally); errors() then holds stderr.
  int Wait() {
    if (pid_ < 0) return -1;
    int status = 0;
    pid_t waited;
    do waited = ::waitpid(pid_, &status, 0);
    while (waited < 0 && errno == EINTR);
    pid_ = -1;
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ~Writer() { Wait(); }
  std::string Output() const { return ReadBytes(out_); }
  std::string Errors() const { return ReadBytes(err_); }

 private:
  std::string out_, err_;
  pid_t pid_ = -1;
};

std::string FoodLine(const std::string& name) { return name + ",100,1.5,2,0.5,30"; }

// Checks that the section is whole: "0" = N and keys 1..N each hold one line, no other key.
// Gives the lines in key order.
std::vector<std::string> DenseFoods(const std::string& path, const std::string& section) {
  const IniDocument doc = IniDocument::Parse(ReadBytes(path));
  std::vector<std::string> lines;
  std::map<std::string, std::string> keys;
  doc.ForEachKey(section, [&](std::string_view key, std::string_view value) {
    EXPECT_TRUE(keys.emplace(std::string(key), std::string(value)).second) << "key twice: " << key;
  });
  const auto count = doc.Find(section, "0");
  EXPECT_TRUE(count.has_value());
  const unsigned n = count ? static_cast<unsigned>(std::stoul(std::string(*count))) : 0;
  EXPECT_EQ(keys.size(), n + 1) << "keys beside 0 to N";
  for (unsigned i = 1; i <= n; ++i) {
    auto it = keys.find(std::to_string(i));
    EXPECT_NE(it, keys.end()) << "key " << i << " of " << n << " is missing";
    if (it != keys.end()) lines.push_back(it->second);
  }
  return lines;
}

constexpr char kOtherCategory[] = "[Fish]\n0=1\n1=Cod,100,20,1,0,90\n";

TEST(SharedFoodFile, TwoProgramsAppendingAtOnceKeepEveryFood) {
  ScratchFolder folder;
  const std::string db = folder / "sr.dat";
  WriteBytes(db, kOtherCategory);
  Writer a(folder, "a", {"append", db, "Dairy", "Alpha ", "500"});
  Writer b(folder, "b", {"append", db, "Dairy", "Beta ", "500"});
  ASSERT_EQ(a.Wait(), 0) << a.Errors();
  ASSERT_EQ(b.Wait(), 0) << b.Errors();

  const std::vector<std::string> lines = DenseFoods(db, "Dairy");
  EXPECT_EQ(lines.size(), 1000u);
  std::set<std::string> expected, found(lines.begin(), lines.end());
  for (int i = 1; i <= 500; ++i) {
    expected.insert(FoodLine("Alpha " + std::to_string(i)));
    expected.insert(FoodLine("Beta " + std::to_string(i)));
  }
  EXPECT_EQ(found, expected);
  // Each program's foods stand in the order it saved them.
  std::vector<std::string> alpha;
  for (const std::string& line : lines)
    if (line.rfind("Alpha ", 0) == 0) alpha.push_back(line);
  for (std::size_t i = 0; i < alpha.size(); ++i)
    EXPECT_EQ(alpha[i], FoodLine("Alpha " + std::to_string(i + 1)));
  EXPECT_EQ(IniDocument::Parse(ReadBytes(db)).Find("Fish", "1").value_or(""), "Cod,100,20,1,0,90");
}

TEST(SharedFoodFile, AppendingWhileAnotherProgramRemovesLosesNothingAndLeavesNoGap) {
  ScratchFolder folder;
  const std::string db = folder / "sr.dat", stop = folder / "stop";
  WriteBytes(db, kOtherCategory);
  Writer remover(folder, "remover", {"remove", db, "Dairy", stop});
  Writer appender(folder, "appender", {"append", db, "Dairy", "Food ", "500"});
  ASSERT_EQ(appender.Wait(), 0) << appender.Errors();
  WriteBytes(stop, "");
  ASSERT_EQ(remover.Wait(), 0) << remover.Errors();

  std::multiset<std::string> removed;
  std::istringstream out(remover.Output());
  for (std::string line; std::getline(out, line);) removed.insert(line);
  const std::vector<std::string> left = DenseFoods(db, "Dairy");
  // Every food saved is either still there or was removed, once, whole.
  std::multiset<std::string> all(left.begin(), left.end());
  all.insert(removed.begin(), removed.end());
  std::multiset<std::string> expected;
  for (int i = 1; i <= 500; ++i) expected.insert(FoodLine("Food " + std::to_string(i)));
  EXPECT_EQ(all, expected);
  EXPECT_FALSE(removed.empty()) << "the remover removed nothing";
}

TEST(SharedFoodFile, AWriteWaitsForAnotherProgramThatFinishes) {
  ScratchFolder folder;
  const std::string db = folder / "sr.dat", profile = folder / "dietorix.ini";
  WriteBytes(db, kOtherCategory);
  // An open-file-description lock taken here excludes this process's own later opens of the
  // lock file, as another program's would.
  FileLock foods, settings;
  ASSERT_EQ(foods.Lock(db), LockStatus::Held);
  ASSERT_EQ(settings.Lock(profile), LockStatus::Held);
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    foods.Release();
    settings.Release();
  });
  const auto started = std::chrono::steady_clock::now();
  FoodDatabase database(db);
  const WriteResult saved = database.SaveFood("Dairy", {"Brie", "30", "6", "8", "0", "100"});
  PrivateProfileFile file(profile);
  const WriteResult written = file.WriteString("Settings", "Zoom", "120");
  holder.join();
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250))
      << "wrote while the other program held the file";
  EXPECT_TRUE(saved) << saved.error;
  EXPECT_TRUE(written) << written.error;
  EXPECT_EQ(database.GetFood("Dairy", 1).name, "Brie");
  EXPECT_EQ(ReadBytes(profile), "[Settings]\nZoom=120\n");
}

TEST(SharedFoodFile, AWriteGivesUpAfterFiveSecondsNamingTheBusyFileAndWritesNothing) {
  ScratchFolder folder;
  const std::string db = folder / "sr.dat";
  WriteBytes(db, kOtherCategory);
  FileLock other;
  ASSERT_EQ(other.Lock(db), LockStatus::Held);

  FoodDatabase database(db);
  const auto started = std::chrono::steady_clock::now();
  const WriteResult saved = database.SaveFood("Dairy", {"Brie", "30", "6", "8", "0", "100"});
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(saved);
  EXPECT_EQ(saved.error, "The file \"" + db +
                             "\" is in use by another program, so nothing was "
                             "written. Try again in a moment.");
  EXPECT_GE(waited, std::chrono::milliseconds(4900));
  EXPECT_EQ(ReadBytes(db), kOtherCategory);
  EXPECT_EQ(folder.EntryCount(), 2);  // sr.dat and its lock file: no temporary file

  other.Release();
  EXPECT_TRUE(database.SaveFood("Dairy", {"Brie", "30", "6", "8", "0", "100"}));
}

// Another user, who may read the food database and the profile but not write them, tries to
// hold their locks with read locks: on lock files this program makes, which that user cannot
// open, and on ones an earlier program left readable by everybody, which that user holds open.
// The owner's writes go ahead at once: a write held back would give up after five seconds.
TEST(SharedFoodFile, AUserWhoMayOnlyReadCannotHoldBackAWrite) {
  for (const bool readableLockFiles : {false, true}) {
    SCOPED_TRACE(readableLockFiles ? "lock files readable by all" : "lock files made here");
    ScratchFolder folder;
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0755), 0);
    const std::string db = folder / "sr.dat", profile = folder / "dietorix.ini";
    for (const std::string& path : {db, profile}) {
      WriteBytes(path, kOtherCategory);
      ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
      if (readableLockFiles) {
        WriteBytes(LockFilePathFor(path), "");
        ASSERT_EQ(::chmod(LockFilePathFor(path).c_str(), 0644), 0);
      } else {
        FileLock lock;
        ASSERT_EQ(lock.Lock(path), LockStatus::Held);
      }
    }
    testing::OtherUserProcess reader([&] {
      int held = 0;
      for (const std::string& path : {db, profile})
        for (const std::string& lockPath : {LockFilePathFor(path), PrivateLockFilePathFor(path)}) {
          const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
          struct flock whole {};
          whole.l_type = F_RDLCK;
          whole.l_whence = SEEK_SET;
          if (fd >= 0 && ::fcntl(fd, F_SETLK, &whole) == 0) ++held;  // kept open, kept held
        }
      return held > 0;
    });
    if (!reader.Started()) GTEST_SKIP() << "acting as another user needs root";
    EXPECT_EQ(reader.StepSucceeded(), readableLockFiles);

    FoodDatabase database(db);
    const WriteResult saved = database.SaveFood("Dairy", {"Brie", "30", "6", "8", "0", "100"});
    EXPECT_TRUE(saved) << saved.error;
    const WriteResult written = PrivateProfileFile(profile).WriteString("Settings", "Zoom", "120");
    EXPECT_TRUE(written) << written.error;
    // The writers, for their part, still exclude each other on the lock they now share.
    FileLock first, second;
    ASSERT_EQ(first.Lock(db), LockStatus::Held);
    EXPECT_EQ(second.Lock(db, std::chrono::milliseconds(50)), LockStatus::Busy);
    struct stat st {};
    ASSERT_EQ(::stat(first.LockPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
  }
}

}  // namespace
}  // namespace dietorix
