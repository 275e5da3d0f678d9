// Recovery files and the folder they live in: a record reads back as written and nothing else
// reads as one; a running program's records are never offered, a gone program's are offered to
// one start only, and settling them leaves the folder clean.

#include "document/recovery_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

RecoveryRecord Record(const std::string& name, std::int64_t time, const std::string& path = {}) {
  RecoveryRecord record;
  record.pathName = path;
  record.title = path.empty() ? "Untitled 1" : std::filesystem::path(path).filename().string();
  record.time = time;
  record.strings[0] = name;
  record.strings[3] = "101.6";
  record.strings[36] = std::string(300, 'n') + "\r\n";
  record.extension.Set("medicines", "Keppra\t0.3\n");
  return record;
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(RecoveryRecordTest, ReadsBackWhatWasWrittenAndNothingTornOrForeign) {
  // A path may hold a line break: it is counted, not ended by one.
  const RecoveryRecord record = Record("Anna", 1766700000, "/home/a/odd\nname.dtx");
  const std::string bytes = *EncodeRecovery(record);
  EXPECT_EQ(DecodeRecovery(bytes), record);

  // The last cut is inside the extension.
  for (std::size_t cut : {std::size_t{0}, std::size_t{5}, std::size_t{25}, std::size_t{60},
                          bytes.size() - 301, bytes.size() - 1})
    EXPECT_FALSE(DecodeRecovery(bytes.substr(0, cut))) << "cut at " << cut;
  EXPECT_FALSE(DecodeRecovery(bytes + "x"));
  std::string otherMagic = bytes;
  otherMagic[0] = 'X';
  EXPECT_FALSE(DecodeRecovery(otherMagic));
  // A plain document is no recovery file.
  EXPECT_FALSE(DecodeRecovery(std::string(37, '\0')));
  // Nor one whose document part is some other file's content.
  RecoveryRecord foreign = record;
  foreign.strings[1] = "male";
  EXPECT_FALSE(DecodeRecovery(*EncodeRecovery(foreign)));
  // A text the format cannot carry cannot be kept.
  RecoveryRecord tooLong = record;
  tooLong.strings[36] = std::string(65535, 'n');
  EXPECT_FALSE(EncodeRecovery(tooLong));
}

TEST(RecoveryFolderTest, DefaultFolderFollowsTheStateHome) {
  const char* saved = std::getenv("XDG_STATE_HOME");
  const std::string before = saved ? saved : "";
  ::setenv("XDG_STATE_HOME", "/srv/state", 1);
  EXPECT_EQ(DefaultRecoveryFolder(), "/srv/state/dietorix");
  // A relative value is not a state home.
  ::setenv("XDG_STATE_HOME", "state", 1);
  if (std::getenv("HOME") != nullptr) {
    EXPECT_EQ(DefaultRecoveryFolder(), std::string(std::getenv("HOME")) + "/.local/state/dietorix");
  }
  if (saved)
    ::setenv("XDG_STATE_HOME", before.c_str(), 1);
  else
    ::unsetenv("XDG_STATE_HOME");
}

TEST(RecoveryFolderTest, MadePrivateAndRefusedWhenALinkStandsInItsPlace) {
  ScratchFolder scratch;
  {
    RecoveryFolder folder(scratch / "state/dietorix");
    ASSERT_TRUE(folder.Usable());
    struct stat info {};
    ASSERT_EQ(::stat((scratch / "state/dietorix").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  // One that others may enter is tightened.
  ASSERT_EQ(::chmod((scratch / "state/dietorix").c_str(), 0755), 0);
  {
    RecoveryFolder folder(scratch / "state/dietorix");
    EXPECT_TRUE(folder.Usable());
    struct stat info {};
    ::stat((scratch / "state/dietorix").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  // A link, wherever it points, is not used: nothing is written through it.
  std::filesystem::create_directory(scratch / "elsewhere");
  std::filesystem::create_directory_symlink(scratch / "elsewhere", scratch / "linked");
  RecoveryFolder linked(scratch / "linked");
  EXPECT_FALSE(linked.Usable());
  EXPECT_FALSE(linked.Write(1, Record("Anna", 1)));
  EXPECT_TRUE(Names(scratch / "elsewhere").empty());
  EXPECT_FALSE(RecoveryFolder("relative/folder").Usable());
}

TEST(RecoveryFolderTest, ARunningProgramsRecordsAreNeverOffered) {
  ScratchFolder scratch;
  RecoveryFolder running(scratch.Path());
  ASSERT_TRUE(running.Write(1, Record("Anna", 100)));
  RecoveryFolder other(scratch.Path());
  EXPECT_TRUE(other.TakeLeftRecords().empty());
  // Nor to itself.
  EXPECT_TRUE(running.TakeLeftRecords().empty());
  // Its own record is replaced, not added to.
  ASSERT_TRUE(running.Write(1, Record("Anna B", 101)));
  EXPECT_EQ(DecodeRecovery(ReadBytes(running.FileOf(1)))->strings[0], "Anna B");
  // Removed by its program, it is gone.
  running.Remove(1);
  EXPECT_FALSE(std::filesystem::exists(running.FileOf(1)));
}

TEST(RecoveryFolderTest, AGoneProgramsRecordsGoToOneStartNewestFirst) {
  ScratchFolder scratch;
  std::string goneSession;
  {
    // A program that ends with records left behaves as one that was killed: its lock goes with
    // it, its files stay.
    RecoveryFolder gone(scratch.Path());
    ASSERT_TRUE(gone.Write(1, Record("Older", 100, "/docs/older.dtx")));
    ASSERT_TRUE(gone.Write(2, Record("Newer", 200)));
    goneSession = gone.Session();
  }
  // What does not read as a record is not offered, and stays.
  WriteBytes(scratch / (goneSession + ".7.recover"), "not a record");
  // What a killed session left without any record is cleared away.
  WriteBytes(scratch / "deadsession1.lock", "");
  WriteBytes(scratch / ".deadsession1.3.recover.Ab12Cd.tmp", "half");

  RecoveryFolder first(scratch.Path());
  const std::vector<LeftRecovery> left = first.TakeLeftRecords();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].record.strings[0], "Newer");
  EXPECT_EQ(left[1].record.strings[0], "Older");
  EXPECT_EQ(left[1].record.pathName, "/docs/older.dtx");
  EXPECT_EQ(left[0].session, goneSession);
  EXPECT_FALSE(Names(scratch.Path()).count("deadsession1.lock"));
  EXPECT_FALSE(Names(scratch.Path()).count(".deadsession1.3.recover.Ab12Cd.tmp"));

  // A second start meanwhile (the user chose Later in the first) is not offered them too.
  auto second = std::make_unique<RecoveryFolder>(scratch.Path());
  EXPECT_TRUE(second->TakeLeftRecords().empty());
  second.reset();

  WriteBytes(scratch / ("." + goneSession + ".2.recover.Xy34Zw.tmp"), "half");
  first.RemoveTakenRecords();
  const std::set<std::string> after = Names(scratch.Path());
  EXPECT_EQ(after, (std::set<std::string>{first.Session() + ".lock", goneSession + ".7.recover",
                                          goneSession + ".lock"}));
}

TEST(RecoveryFolderTest, LaterLeavesTheRecordsForTheNextStart) {
  ScratchFolder scratch;
  { RecoveryFolder(scratch.Path()).Write(1, Record("Anna", 100)); }
  {
    RecoveryFolder later(scratch.Path());
    EXPECT_EQ(later.TakeLeftRecords().size(), 1u);
  }
  RecoveryFolder next(scratch.Path());
  ASSERT_EQ(next.TakeLeftRecords().size(), 1u);
  next.RemoveTakenRecords();
  EXPECT_EQ(Names(scratch.Path()), (std::set<std::string>{next.Session() + ".lock"}));
}

TEST(RecoveryFolderTest, ACleanEndLeavesNothing) {
  ScratchFolder scratch;
  {
    RecoveryFolder folder(scratch.Path());
    ASSERT_TRUE(folder.Write(1, Record("Anna", 100)));
    folder.Remove(1);
  }
  EXPECT_TRUE(Names(scratch.Path()).empty());
}

}  // namespace
}  // namespace dietorix
