// Replacing files: what a save leaves in the folder besides the file itself, whichever of the
// program's files it is.

#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "document/document_file.h"
#include "food/food_database.h"
#include "platform/ordinary_user.h"
#include "platform/private_profile.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::AgeFile;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

std::set<std::string> Entries(const ScratchFolder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    names.insert(entry.path().filename().string());
  return names;
}

// The three kinds of file the program saves, each through its own caller; `text` differs from
// one save to the next, so that each one writes.
struct Writer {
  const char* name;
  const char* file;
  std::function<bool(const std::string& path, const std::string& text)> save;
  bool locks;  // keeps a lock file beside the file, which stays
};

// What a save leaves in the folder besides `others`: the file and, for a locking writer, its
// lock file.
std::set<std::string> After(const Writer& writer, std::set<std::string> others) {
  others.insert(writer.file);
  if (writer.locks) others.insert("." + std::string(writer.file) + ".lock");
  return others;
}

const Writer kWriters[] = {
    {"document", "anna.dtx",
     [](const std::string& path, const std::string& text) {
       ChildDocument doc;
       doc.particulars.name = text;
       return SaveDocument(path, doc).ok;
     },
     false},
    {"food database", "sr.dat",
     [](const std::string& path, const std::string& text) {
       return FoodDatabase(path).SaveFood("Fish", {"Cod", text, "18", "1", "0", "80"}).ok;
     },
     true},
    {"profile", "dietorix.ini",
     [](const std::string& path, const std::string& text) {
       return PrivateProfileFile(path).WriteString("General", "Ratio", text).ok;
     },
     true},
};

TEST(AtomicFile, TemporaryFileNames) {
  struct Case {
    const char* entry;
    bool ours;
  } cases[] = {
      {".sr.dat.aB3xY9.tmp", true},
      {".sr.dat.000000.tmp", true},
      {".sr.dat.aB3xY.tmp", false},
      {".sr.dat.aB3xY90.tmp", false},
      {".sr.dat.aB-xY9.tmp", false},
      {"sr.dat.aB3xY9.tmp", false},
      {".sr.dat.aB3xY9.tm", false},
      {".sr.dat.aB3xY9.tmpx", false},
      {".sr.dax.aB3xY9.tmp", false},
      {".xsr.dat.aB3xY9.tmp", false},
      {".sr.dat", false},
      {".sr.dat.lock", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryFileName(c.entry, "sr.dat"), c.ours) << c.entry;
  EXPECT_FALSE(IsTemporaryFileName("..aB3xY9.tmp", ""));
}

// A temporary file a killed save left behind goes with the next save of the same file once it
// is an hour old; a younger one may be another program's save in progress, and names that are
// not that file's temporaries are never touched.
TEST(AtomicFile, NextSaveRemovesOnlyStaleTemporariesOfThatFile) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    ScratchFolder folder;
    const std::string file = writer.file;
    const std::string stale = "." + file + ".Old123.tmp";
    const std::string young = "." + file + ".New456.tmp";  // 59 minutes old
    const std::string other = ".other." + file + ".Old123.tmp";
    const std::string userFile = "." + file + ".backup";
    const std::string folderLikeOne = "." + file + ".Dir789.tmp";
    for (const std::string& name : {stale, young, other, userFile}) WriteBytes(folder / name, "x");
    std::filesystem::create_directory(folder / folderLikeOne);
    for (const std::string& name : {stale, other, userFile, folderLikeOne})
      AgeFile(folder / name, 7200);
    AgeFile(folder / young, 3540);

    ASSERT_TRUE(writer.save(folder / file, "4"));
    EXPECT_EQ(Entries(folder), After(writer, {young, other, userFile, folderLikeOne}));

    AgeFile(folder / young, 120);  // now past the hour
    ASSERT_TRUE(writer.save(folder / file, "5"));
    EXPECT_EQ(Entries(folder), After(writer, {other, userFile, folderLikeOne}));
  }
}

// Whatever stage fails, the previous file stays byte for byte and nothing else is left beside it.
TEST(AtomicFile, FailureAtEveryStageLeavesTheOldFileAlone) {
  for (WriteStep step :
       {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    for (const Writer& writer : kWriters) {
      SCOPED_TRACE(std::string(writer.name) + " step " + std::to_string(static_cast<int>(step)));
      ScratchFolder folder;
      const std::string path = folder / writer.file;
      WriteBytes(path, "old content\n");
      {
        ScopedWriteFault fault([step](WriteStep s) { return s == step ? ENOSPC : 0; });
        EXPECT_FALSE(writer.save(path, "4"));
      }
      EXPECT_EQ(ReadBytes(path), "old content\n");
      EXPECT_EQ(Entries(folder), After(writer, {}));
    }
  }
}

// A folder the user may not write into: each save fails, and leaves the file as it was. Root
// writes anywhere, so the saves then run in a child process as an ordinary user.
TEST(AtomicFile, AFolderThatCannotBeWrittenKeepsTheOldFile) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    ScratchFolder folder;
    const std::string path = folder / writer.file;
    WriteBytes(path, "old content\n");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    const testing::AsUser refused =
        testing::RunAsOrdinaryUser([&] { return !writer.save(path, "4"); });
    ::chmod(folder.Path().c_str(), 0700);
    EXPECT_EQ(refused, testing::AsUser::Yes);
    EXPECT_EQ(ReadBytes(path), "old content\n");
    EXPECT_EQ(Entries(folder), std::set<std::string>{writer.file});
  }
}

TEST(AtomicFile, StagesAndErrorsAreReported) {
  ScratchFolder folder;
  const std::string path = folder / "f.dat";
  AtomicWriteResult r = AtomicWriteFile(path, "new");
  ASSERT_TRUE(r);
  EXPECT_EQ(ReadBytes(path), "new");
  EXPECT_EQ(r.folder, folder.Path());

  {
    ScopedWriteFault fault([](WriteStep s) { return s == WriteStep::Sync ? EIO : 0; });
    r = AtomicWriteFile(path, "newer");
  }
  EXPECT_EQ(r.stage, AtomicWriteStage::Sync);
  EXPECT_EQ(r.error, EIO);

  r = AtomicWriteFile(folder / "missing/f.dat", "x");
  EXPECT_EQ(r.stage, AtomicWriteStage::CreateTemp);
  EXPECT_EQ(r.error, ENOENT);
  r = AtomicWriteFile(folder / "made/f.dat", "x", {.createFolder = true});
  EXPECT_TRUE(r);
  EXPECT_EQ(ReadBytes(folder / "made/f.dat"), "x");

  std::filesystem::create_directory(folder / "taken");
  r = AtomicWriteFile(folder / "taken", "x");
  EXPECT_EQ(r.stage, AtomicWriteStage::Target);
  EXPECT_EQ(r.error, EISDIR);
  EXPECT_FALSE(r.notRegular);
}

// A rename over a FIFO would put a plain file where a program expects its pipe; writing into it
// would block. Neither happens: the save is refused and the FIFO stays.
TEST(AtomicFile, ATargetThatIsNotARegularFileIsRefused) {
  ScratchFolder folder;
  const std::string fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_symlink(fifo, folder / "link");
  for (const std::string& path : {fifo, folder / "link"}) {
    AtomicWriteResult r = AtomicWriteFile(path, "x");
    EXPECT_EQ(r.stage, AtomicWriteStage::Target) << path;
    EXPECT_TRUE(r.notRegular) << path;
  }
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(Entries(folder), (std::set<std::string>{"pipe", "link"}));
}

}  // namespace
}  // namespace dietorix
