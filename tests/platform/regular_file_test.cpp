// The readers look at a name before they open it; the check of the descriptor is what still
// holds when the name became a FIFO in between, so it is tried here on its own.

#include "platform/regular_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/scratch_folder.h"
#include "platform/watchdog.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

TEST(RegularFile, OnlyARegularFileIsOpenedAndItsDescriptorBlocksAgain) {
  ScratchFolder folder;
  WriteBytes(folder / "menu.dtx", "abc");
  std::filesystem::create_directory(folder / "folder");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
  const testing::Watchdog watchdog(20);  // an open that blocks on the FIFO ends the test program
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {folder / "menu.dtx", 0}, {folder / "folder", EISDIR},  {folder / "pipe", EINVAL},
      {"/dev/null", EINVAL},    {folder / "missing", ENOENT},
  };
  for (const Case& c : cases) {
    struct stat info {};
    int error = -1;
    const int fd = OpenRegularFileForReading(c.path, info, error);
    EXPECT_EQ(error, c.error) << c.path;
    EXPECT_EQ(fd >= 0, c.error == 0) << c.path;
    if (fd < 0) continue;
    EXPECT_EQ(info.st_size, 3);
    EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
    char bytes[4] = {};
    EXPECT_EQ(::read(fd, bytes, sizeof bytes), 3);
    ::close(fd);
  }
}

}  // namespace
}  // namespace dietorix
