#include "platform/file_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/other_user.h"
#include "platform/private_profile.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using ::testing::HasSubstr;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

TEST(FileLock, TheLockFileStandsBesideTheFileOrTheFileALinkNames) {
  ScratchFolder dir;
  EXPECT_EQ(LockFilePathFor(dir / "sr.dat"), dir / ".sr.dat.lock");
  EXPECT_EQ(LockFilePathFor("sr.dat"), ".sr.dat.lock");
  std::filesystem::create_directory(dir / "shared");
  WriteBytes(dir / "shared/foods.dat", "");
  std::filesystem::create_symlink(dir / "shared/foods.dat", dir / "sr.dat");
  EXPECT_EQ(LockFilePathFor(dir / "sr.dat"),
            std::filesystem::canonical(dir / "shared").string() + "/.foods.dat.lock");
}

TEST(FileLock, ExcludesASecondHolderUntilReleasedAndStaysInPlace) {
  ScratchFolder dir;
  const std::string path = dir / "p.ini";
  FileLock first, second;
  ASSERT_EQ(first.Lock(path), LockStatus::Held);
  EXPECT_EQ(second.Lock(path, std::chrono::milliseconds(50)), LockStatus::Busy);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_EQ(second.Lock(path, std::chrono::milliseconds(50)), LockStatus::Held);
  second.Release();
  // Removing the lock file would let a writer in beside one still waiting on the old one.
  EXPECT_TRUE(std::filesystem::exists(dir / ".p.ini.lock"));
}

// Only those who may write the file can open its lock file: a read lock, which needs no more
// than reading, would stop every writer. Its owner keeps it so as the file's permissions change.
TEST(FileLock, OnlyThoseWhoMayWriteTheFileMayOpenItsLockFile) {
  struct Case {
    mode_t file, lock;
  } const cases[] = {{0644, 0600}, {0664, 0660}, {0640, 0600}, {0666, 0666}, {0600, 0600}};
  const mode_t old = ::umask(022);
  for (const Case& c : cases) {
    ScratchFolder dir;
    const std::string path = dir / "sr.dat";
    WriteBytes(path, "");
    ASSERT_EQ(::chmod(path.c_str(), c.file), 0);
    FileLock lock;
    ASSERT_EQ(lock.Lock(path), LockStatus::Held);
    lock.Release();
    struct stat st {};
    ASSERT_EQ(::stat((dir / ".sr.dat.lock").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.lock) << std::oct << c.file;
    // The group loses its right to write: the owner's next lock takes its access to the lock.
    ASSERT_EQ(::chmod(path.c_str(), c.file & ~0020), 0);
    ASSERT_EQ(lock.Lock(path), LockStatus::Held);
    EXPECT_EQ(lock.LockPath(), dir / ".sr.dat.lock");
    ASSERT_EQ(::stat(lock.LockPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.lock & ~0070) << std::oct << c.file;
  }
  ::umask(old);
}

// Another user who may write the file goes on locking it: root writing a user's file makes the
// lock file the user's, and a writer who cannot open a lock file left readable by others (made
// before the file was shared) locks the private one as the others do.
TEST(FileLock, AnotherUserWhoMayWriteTheFileGoesOnLockingIt) {
  const uid_t user = testing::UnusedUserId();
  if (::geteuid() != 0 || user == 0) GTEST_SKIP() << "giving a file away needs root";
  ScratchFolder dir;
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
  const std::string path = dir / "sr.dat";
  WriteBytes(path, "");
  ASSERT_EQ(::chown(path.c_str(), user, user), 0);
  {
    FileLock lock;
    ASSERT_EQ(lock.Lock(path), LockStatus::Held);
  }
  testing::OtherUserProcess owner([&] {
    FileLock lock;
    return lock.Lock(path, std::chrono::milliseconds(0)) == LockStatus::Held;
  });
  ASSERT_TRUE(owner.Started());
  EXPECT_TRUE(owner.StepSucceeded());

  const std::string shared = dir / "shared.dat";
  WriteBytes(shared, "");
  ASSERT_EQ(::chmod(shared.c_str(), 0666), 0);
  WriteBytes(LockFilePathFor(shared), "");
  ASSERT_EQ(::chmod(LockFilePathFor(shared).c_str(), 0644), 0);
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);  // a folder the writers share
  testing::OtherUserProcess writer([&] {
    static FileLock lock;  // held until the process ends
    return lock.Lock(shared, std::chrono::milliseconds(0)) == LockStatus::Held;
  });
  ASSERT_TRUE(writer.Started());
  EXPECT_TRUE(writer.StepSucceeded());
  FileLock mine;
  EXPECT_EQ(mine.Lock(shared, std::chrono::milliseconds(0)), LockStatus::Busy)
      << "the other user holds the private lock";
}

TEST(FileLock, AWriteWhoseLockFileCannotBeUsedWritesNothing) {
  ScratchFolder dir;
  const std::string path = dir / "p.ini";
  WriteBytes(path, "[S]\nk=1\n");
  std::filesystem::create_directory(dir / ".p.ini.lock");
  PrivateProfileFile file(path);
  const WriteResult r = file.WriteString("S", "k", "2");
  EXPECT_FALSE(r);
  EXPECT_THAT(r.error, HasSubstr(dir / ".p.ini.lock"));
  EXPECT_THAT(r.error, HasSubstr("The file was not changed."));
  EXPECT_EQ(ReadBytes(path), "[S]\nk=1\n");
}

TEST(FileLock, AMissingFolderHasNoLockFileAndTheWriteSaysWhyItFails) {
  ScratchFolder dir;
  FileLock lock;
  EXPECT_EQ(lock.Lock(dir / "none/p.ini"), LockStatus::NoLockFile);
  const WriteResult r = PrivateProfileFile(dir / "none/p.ini").WriteString("S", "k", "v");
  EXPECT_FALSE(r);
  EXPECT_THAT(r.error, HasSubstr("cannot create a temporary file in"));
}

}  // namespace
}  // namespace dietorix
