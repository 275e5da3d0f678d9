// Following a path link by link: it must land where the system's own resolution lands (a save
// replaces that very file), and stop at a link in a shared folder that another user made.

#include "platform/followed_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ScratchFolder;
using testing::WriteBytes;

std::string RealPath(const std::string& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return {};
  std::string result(resolved);
  std::free(resolved);
  return result;
}

TEST(FollowLinks, LandsWhereTheSystemDoes) {
  ScratchFolder folder;
  namespace fs = std::filesystem;
  fs::create_directories(folder / "real/dir");
  WriteBytes(folder / "real/dir/anna.dtx", "x");
  fs::create_symlink(folder / "real/dir/anna.dtx", folder / "absolute");
  fs::create_symlink("real/dir", folder / "relative");
  fs::create_symlink("../dir/anna.dtx", folder / "real/dir/up");  // from inside the link's folder
  fs::create_symlink("absolute", folder / "chain");
  fs::create_symlink(".", folder / "real/dir/self");

  const std::string existing[] = {
      folder / "absolute",
      folder / "relative/anna.dtx",
      folder / "real/dir/up",
      folder / "chain",
      folder / "relative/self/self/../dir/anna.dtx",  // ".." after a link leaves what it named
      folder / "relative//./anna.dtx",
      folder / "real/dir/anna.dtx",
  };
  for (const std::string& path : existing) {
    const FollowedPath followed = FollowLinks(path);
    EXPECT_EQ(followed.path, RealPath(path)) << path;
    EXPECT_TRUE(followed.exists) << path;
    EXPECT_FALSE(followed.refused) << path;
  }
  EXPECT_EQ(FollowLinks(folder / "real/dir/anna.dtx").linksFollowed, 0);
  EXPECT_EQ(FollowLinks(folder / "chain").linksFollowed, 2);

  // A new file behind a link to its folder; a dangling link names the file it would create.
  FollowedPath fresh = FollowLinks(folder / "relative/new.dtx");
  EXPECT_EQ(fresh.path, RealPath(folder / "real/dir") + "/new.dtx");
  EXPECT_FALSE(fresh.exists);
  fs::create_symlink("gone/x.dtx", folder / "dangling");
  EXPECT_EQ(FollowLinks(folder / "dangling").path, RealPath(folder.Path()) + "/gone/x.dtx");

  // A path relative to the working folder.
  const fs::path was = fs::current_path();
  fs::current_path(folder / "real");
  EXPECT_EQ(FollowLinks("dir/up").path, RealPath(folder / "real/dir/anna.dtx"));
  fs::current_path(was);

  // What cannot be followed is left to the system, which says why.
  fs::create_symlink("loop-b", folder / "loop-a");
  fs::create_symlink("loop-a", folder / "loop-b");
  EXPECT_EQ(FollowLinks(folder / "loop-a").path, "");
  EXPECT_EQ(FollowLinks(folder / "real/dir/anna.dtx/inside").path, "");
  EXPECT_EQ(FollowLinks("").path, "");
}

// Which links are followed in which folder. Root gives the links and folders their owners.
TEST(FollowLinks, ALinkInASharedFolderIsFollowedOnlyWhenItsOwnerIsTheUserOrTheFolders) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders other owners";
  ScratchFolder folder;
  const uid_t kNobody = 65534, kRoot = 0;
  WriteBytes(folder / "target.dtx", "x");
  const std::string target = RealPath(folder / "target.dtx");
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool followed;
  } cases[] = {
      {"sticky-everyones-root", 01777, kRoot, kNobody, false},
      {"sticky-everyones-nobodys", 01777, kNobody, kNobody, true},  // the folder's owner's link
      {"sticky-everyones-own-link", 01777, kRoot, kRoot, true},     // the user's own link
      {"everyones-not-sticky", 0777, kRoot, kNobody, true},
      {"sticky-groups", 01770, kRoot, kNobody, true},
  };
  for (const Case& c : cases) {
    const std::string shared = folder / c.name;
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, 0), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
    const std::string link = shared + "/report.dtx";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);

    const FollowedPath followed = FollowLinks(link);
    EXPECT_EQ(followed.path, c.followed ? target : "") << c.name;
    EXPECT_EQ(followed.refused.link, c.followed ? "" : RealPath(shared) + "/report.dtx") << c.name;
    EXPECT_EQ(followed.refused.owner, c.followed ? 0u : kNobody) << c.name;
  }

  // The rule holds for every link on the way: a folder reached through a refused link, and a
  // link of the user's own that leads to a refused one.
  const std::string shared = RealPath(folder / "sticky-everyones-root");
  const std::string via = shared + "/folder";
  ASSERT_EQ(::symlink(folder.Path().c_str(), via.c_str()), 0);
  ASSERT_EQ(::lchown(via.c_str(), kNobody, 0), 0);
  EXPECT_EQ(FollowLinks(via + "/target.dtx").refused.link, via);
  const std::string own = folder / "own.dtx";
  ASSERT_EQ(::symlink((shared + "/report.dtx").c_str(), own.c_str()), 0);
  EXPECT_EQ(FollowLinks(own).refused.link, shared + "/report.dtx");
}

}  // namespace
}  // namespace dietorix
