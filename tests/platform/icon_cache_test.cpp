// The icon cache says "none of these" only when it is current and names none of the icons.

#include "platform/icon_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/icon_cache_writer.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::AgeFile;
using testing::ScratchFolder;
using testing::WriteBytes;
using testing::WriteIconCache;

class IconCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(theme_ / "16x16/actions");
    std::filesystem::create_directories(theme_ / "24x24/apps");
    // The folders are older than the cache, as after the cache writer ran.
    for (const char* dir : {"16x16/actions", "24x24/apps"}) AgeFile(theme_ / dir, 60);
    AgeFile(theme_.Path(), 60);
  }
  std::string Cache() const { return theme_ / "icon-theme.cache"; }
  // One bucket puts every icon on one chain.
  void Write(std::uint32_t buckets = 7) {
    WriteIconCache(Cache(), {"16x16/actions", "24x24/apps"},
                   {{"document-new", {0}}, {"edit-undo", {0}}, {"dietorix", {1}}}, buckets);
  }

  ScratchFolder theme_;
};

TEST_F(IconCacheTest, ACurrentCacheAnswersForItsIcons) {
  for (std::uint32_t buckets : {1u, 7u, 64u}) {
    Write(buckets);
    EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"edit-undo"})) << buckets;
    EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"go-next", "dietorix"})) << buckets;
    EXPECT_FALSE(IconCacheMayHold(theme_.Path(), {"go-next", "edit", "edit-undo-rtl"})) << buckets;
    EXPECT_FALSE(IconCacheMayHold(theme_.Path(), {})) << buckets;
  }
}

TEST_F(IconCacheTest, ACacheThatCannotBeTrustedMayHoldAnything) {
  EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"go-next"})) << "no cache";

  Write();
  AgeFile(Cache(), 120);
  EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"go-next"})) << "older than the theme's folder";

  Write();
  WriteBytes(theme_ / "24x24/apps/go-next.png", "");  // the folder changes after the cache
  AgeFile(Cache(), 10);
  AgeFile(theme_.Path(), 30);
  EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"go-next"})) << "older than a folder it lists";
}

TEST_F(IconCacheTest, ABrokenCacheMayHoldAnything) {
  Write();
  const std::string whole = testing::ReadBytes(Cache());
  const struct {
    const char* what;
    std::string bytes;
  } kCases[] = {
      {"empty", ""},
      {"cut in the header", whole.substr(0, 6)},
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"another version", std::string("\0\2", 2) + whole.substr(2)},
  };
  for (const auto& broken : kCases) {
    WriteBytes(Cache(), broken.bytes);
    EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"go-next"})) << broken.what;
  }
  // A chain that leads back to itself ends the search.
  WriteIconCache(Cache(), {"16x16/actions"}, {{"edit-undo", {0}}}, 1);
  std::string looped = testing::ReadBytes(Cache());
  const std::size_t entry = looped.size() - 8 - 12;  // the one icon, before the table
  looped.replace(entry, 4, looped.substr(looped.size() - 4, 4));
  WriteBytes(Cache(), looped);
  EXPECT_TRUE(IconCacheMayHold(theme_.Path(), {"go-next"}));
}

}  // namespace
}  // namespace dietorix
