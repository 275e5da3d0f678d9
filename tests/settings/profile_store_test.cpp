/*
 * Checks the functions that carry settings between a profile and plain values: the Start entry,
 * window position, zoom, recent files, header lines, font and first-start defaults. Tests on
 * parsing and on which keys get written mostly run on MemoryProfile, whose Writes list shows the
 * keys in order. Tests on file format, failures and rewrites use a real file in a scratch folder
 * and compare its bytes or its inode. Two of them make one chosen rename fail, to show that a list
 * or a font is stored whole or not at all.
 */
#include "settings/profile_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "diet/height_weight_table.h"
#include "platform/env_guard.h"
#include "platform/memory_profile.h"
#include "platform/private_profile.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Each text is scanned into an entry preset to 9,9,9,9 and 7.5, and the return value counts the
// fields read. For 2,1,2 that is 3, with meals still 9 and ratio still 7.5.
TEST(ScanStartEntry, FieldsBeyondTheLastMatchKeepTheirValues) {
  // Scanning stops at the first mismatch and keeps what it has: in " 1, 2 ,1" a blank stands where
  // the second comma should be, so 2 fields count. Text after the ratio is ignored, so .5x gives
  // 0.5.
  struct Case {
    const char* text;
    int matched;
    StartEntry expected;
  } cases[] = {
      {"1,2,1,4,3.5", 5, {1, 2, 1, 4, 3.5f}},
      {"0,0,0,3,4.00", 5, {0, 0, 0, 3, 4.0f}},
      {"2,1,2", 3, {2, 1, 2, 9, 7.5f}},
      {"", 0, {9, 9, 9, 9, 7.5f}},
      {" 1, 2 ,1", 2, {1, 2, 9, 9, 7.5f}},  // a number skips white space, a comma does not
      {"1,2,1,4,+2.5e1", 5, {1, 2, 1, 4, 25.0f}},
      {"1,2,1,4,.5x", 5, {1, 2, 1, 4, 0.5f}},
      {"1,2,1,4,inf", 4, {1, 2, 1, 4, 7.5f}},  // no infinity from outside
      {"1,2,1,4,nan", 4, {1, 2, 1, 4, 7.5f}},
      {"1,2,1,4,1e999", 4, {1, 2, 1, 4, 7.5f}},
      {"1,2,1,4,3,5", 5, {1, 2, 1, 4, 3.0f}},  // a decimal comma is not a decimal point
      {"1;2", 1, {1, 9, 9, 9, 7.5f}},
      {"-1,2", 2, {4294967295u, 2, 9, 9, 7.5f}},  // as the C library's %u reads it
  };
  for (const auto& c : cases) {
    StartEntry e{9, 9, 9, 9, 7.5f};
    EXPECT_EQ(ScanStartEntry(c.text, e), c.matched) << c.text;
    EXPECT_EQ(e.sex, c.expected.sex) << c.text;
    EXPECT_EQ(e.heightUnit, c.expected.heightUnit) << c.text;
    EXPECT_EQ(e.weightUnit, c.expected.weightUnit) << c.text;
    EXPECT_EQ(e.meals, c.expected.meals) << c.text;
    EXPECT_EQ(e.ratio, c.expected.ratio) << c.text;
  }
}

TEST(StartEntry, WrittenWithTwoDecimals) {
  EXPECT_EQ(FormatStartEntry({0, 0, 0, 3, 4.0f}), kDefaultStartText);
  EXPECT_EQ(FormatStartEntry({1, 2, 1, 6, 3.5f}), "1,2,1,6,3.50");
  // The float's exact value, 2.67499995..., rounds down as printf("%.2f") rounds it.
  EXPECT_EQ(FormatStartEntry({2, 1, 1, 3, 2.675f}), "2,1,1,3,2.67");
  MemoryProfile p;
  ASSERT_TRUE(WriteStartEntry(p, {1, 1, 1, 4, 3.25f}));
  StartEntry e;
  ReadStartEntry(p, e);
  EXPECT_EQ(e.meals, 4u);
  EXPECT_EQ(e.ratio, 3.25f);
}

TEST(WindowPos, UsedOnlyWithAllTenNumbers) {
  MemoryProfile p;
  const WindowPlacement before{2, 1, 10, 20, 30, 40, 50, 60, 70, 80};
  WindowPlacement w = before;
  EXPECT_FALSE(ReadWindowPos(p, w));  // missing
  // Nine numbers are one short, so the read fails. Comparing the formatted texts covers the fields
  // of w in one step.
  p.WriteProfileString("Settings", "WindowPos", "0,3,-1,-1,-8,-8,10,20,800");
  EXPECT_FALSE(ReadWindowPos(p, w));
  EXPECT_EQ(FormatWindowPos(w), FormatWindowPos(before));  // untouched, not partly read
  p.WriteProfileString("Settings", "WindowPos", "0,3,-1,-1,-8,-8,10,20,800,600");
  ASSERT_TRUE(ReadWindowPos(p, w));
  EXPECT_EQ(w.showCmd, 3u);
  EXPECT_EQ(w.maxX, -8);
  EXPECT_EQ(w.bottom, 600);
  ASSERT_TRUE(WriteWindowPos(p, w));
  EXPECT_EQ(p.GetProfileString("Settings", "WindowPos"), "0,3,-1,-1,-8,-8,10,20,800,600");
}

TEST(ProfileStore, SimpleEntries) {
  MemoryProfile p;
  EXPECT_EQ(ReadShowCmd(p), 3);
  ASSERT_TRUE(WriteShowCmd(p, 1));
  EXPECT_EQ(ReadShowCmd(p), 1);

  // The zoom: missing, out of range or not a number reads as "fit the window".
  EXPECT_EQ(ReadZoom(p), kFitZoom);
  ASSERT_TRUE(WriteZoom(p, 125));
  EXPECT_EQ(p.GetProfileString("Settings", "Zoom"), "125");
  EXPECT_EQ(ReadZoom(p), 125);
  // 74 and 251 lie just outside the range; 250, tested below, still counts. Such values fall back
  // to kFitZoom and are not moved to the nearest limit.
  for (const char* stored : {"74", "251", "-100", "big", "0"}) {
    p.WriteProfileString("Settings", "Zoom", stored);
    EXPECT_EQ(ReadZoom(p), kFitZoom) << stored;
  }
  p.WriteProfileString("Settings", "Zoom", "250");
  EXPECT_EQ(ReadZoom(p), 250);

  EXPECT_TRUE(ReadRecentFiles(p).empty());
  ASSERT_TRUE(WriteRecentFiles(p, {"/a.dtx", "/b.dtx"}));
  EXPECT_EQ(ReadRecentFiles(p), (std::vector<std::string>{"/a.dtx", "/b.dtx"}));
  ASSERT_TRUE(WriteRecentFiles(p, {"/c.dtx"}));  // the shorter list replaces the longer one
  EXPECT_EQ(ReadRecentFiles(p), (std::vector<std::string>{"/c.dtx"}));

  EXPECT_EQ(ReadHeaderLine(p, 3), "");
  ASSERT_TRUE(WriteHeaderLine(p, 3, "Clinic"));
  EXPECT_EQ(ReadHeaderLine(p, 3), "Clinic");
  EXPECT_EQ(p.GetProfileString("Header", "Line3"), "Clinic");
  EXPECT_FALSE(WriteHeaderLine(p, 5, "x"));
}

// Height decides whether the stored font counts. While it is missing it reads as 0, and
// ReadFontEntry leaves weight and face name as the caller set them, although the profile has both.
TEST(FontEntry, OtherKeysAreReadOnlyWhenHeightIsNotZero) {
  MemoryProfile p;
  p.WriteProfileString("Font", "Weight", "700");
  p.WriteProfileString("Font", "FaceName", "Courier");
  FontEntry f;
  f.weight = 5;
  f.faceName = "kept";
  ReadFontEntry(p, f);
  EXPECT_EQ(f.height, 0);
  EXPECT_EQ(f.weight, 5);
  EXPECT_EQ(f.faceName, "kept");

  p.WriteProfileString("Font", "Height", "-52");
  // 257 is 256 + 1, so 1 is left. The face name is cut as well, from 40 characters to 31.
  p.WriteProfileString("Font", "Italic", "257");  // cut to its low byte
  p.WriteProfileString("Font", "FaceName", std::string(40, 'F'));
  ReadFontEntry(p, f);
  EXPECT_EQ(f.height, -52);
  EXPECT_EQ(f.weight, 700);
  EXPECT_EQ(f.italic, 1);
  EXPECT_EQ(f.underline, 0);
  EXPECT_EQ(f.faceName, std::string(31, 'F'));

  MemoryProfile empty;
  empty.WriteProfileString("Font", "Height", "10");
  FontEntry g;
  ReadFontEntry(empty, g);
  EXPECT_EQ(g.faceName, "System");
}

// stored mirrors what the profile holds: WriteFontEntry writes the keys in which font differs from
// it and then brings it up to date. The caller must pass the same stored entry again, or the
// comparison is made against old values.
TEST(FontEntry, WritesOnlyWhatChanged) {
  MemoryProfile p;
  FontEntry stored;
  FontEntry font = stored;
  font.height = -52;
  font.weight = 400;
  font.faceName = "Arial";
  ASSERT_TRUE(WriteFontEntry(p, font, stored));
  EXPECT_EQ(p.Writes(), (std::vector<std::string>{"Font/Height", "Font/Weight", "Font/FaceName"}));
  EXPECT_EQ(stored.faceName, "Arial");
  ASSERT_TRUE(WriteFontEntry(p, font, stored));
  EXPECT_EQ(p.Writes().size(), 3u);
  font.italic = 1;
  ASSERT_TRUE(WriteFontEntry(p, font, stored));
  EXPECT_EQ(p.Writes().back(), "Font/Italic");

  FontEntry none;
  ASSERT_TRUE(WriteFontEntry(p, none, stored));  // height back to 0: only Height written
  EXPECT_EQ(p.Writes().back(), "Font/Height");
  // Three writes from the first call, one for Italic and one for Height make five. Weight and face
  // name differ from stored too, but are not written at height 0.
  EXPECT_EQ(p.Writes().size(), 5u);
}

TEST(WriteMissingDefaults, FirstStartWritesFourDefaultsInOrder) {
  MemoryProfile p;
  ASSERT_TRUE(WriteMissingDefaults(p));
  EXPECT_EQ(p.Writes(), (std::vector<std::string>{"Settings/Boys", "Settings/Girls",
                                                  "Settings/Start", "Header/Line1"}));
  EXPECT_EQ(p.GetProfileString("Settings", "Boys"), FormatHeightWeightTable(DefaultBoysTable(), 2));
  EXPECT_EQ(p.GetProfileString("Settings", "Girls"),
            FormatHeightWeightTable(DefaultGirlsTable(), 2));
  EXPECT_EQ(p.GetProfileString("Settings", "Start"), "0,0,0,3,4.00");
  EXPECT_EQ(p.GetProfileString("Header", "Line1"), "Ketogenic Diet Menu");
}

// Presence alone counts: a text that is no entry and tables of one or two numbers are kept. The
// test's own writes are in the list too, hence the comparison with before.
TEST(WriteMissingDefaults, KeepsEntriesThatAreThereEvenWhenMalformed) {
  MemoryProfile p;
  p.WriteProfileString("Settings", "Start", "garbage");
  p.WriteProfileString("Header", "Line1", "My clinic");
  p.WriteProfileString("Settings", "Boys", "1,2");
  p.WriteProfileString("Settings", "Girls", "3");
  const std::size_t before = p.Writes().size();
  ASSERT_TRUE(WriteMissingDefaults(p));
  EXPECT_EQ(p.Writes().size(), before);
  EXPECT_EQ(p.GetProfileString("Settings", "Start"), "garbage");
}

// Each block opens and closes its own profile, as two program runs would, so the second has to
// find the entries in the file.
TEST(WriteMissingDefaults, SecondStartWritesNothing) {
  ScratchFolder dir;
  std::string path = dir / "config/dietorix.ini";  // the folder does not exist yet
  {
    auto profile = OpenProfileFile(path);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(WriteMissingDefaults(*profile));
  }
  std::string first = ReadBytes(path);
  EXPECT_LT(first.find("Boys="), first.find("Girls="));
  EXPECT_LT(first.find("Girls="), first.find("Start=0,0,0,3,4.00"));
  EXPECT_NE(first.find("[Header]\nLine1=Ketogenic Diet Menu\n"), std::string::npos);
  struct stat st1 {
  }, st2{};
  ::stat(path.c_str(), &st1);
  {
    auto profile = OpenProfileFile(path);
    ASSERT_TRUE(WriteMissingDefaults(*profile));
  }
  ::stat(path.c_str(), &st2);
  // Equal bytes alone would not exclude a rewrite with the same content. A file replaced by a
  // rename gets another inode number, so an equal number shows that it was left in place.
  EXPECT_EQ(ReadBytes(path), first);
  EXPECT_EQ(st1.st_ino, st2.st_ino) << "the file was rewritten";
}

// The file begins with two of the four entries. The first run adds the missing Start and Line1
// without touching Boys and Girls, and the second must find nothing to do.
TEST(WriteMissingDefaults, CompleteProfileFileIsNotRewritten) {
  ScratchFolder dir;
  std::string path = dir / "dietorix.ini";
  WriteBytes(path, "[Settings]\nBoys=1\nGirls=2\n");
  {
    auto profile = OpenProfileFile(path);
    ASSERT_TRUE(WriteMissingDefaults(*profile));
  }
  const std::string first = ReadBytes(path);
  EXPECT_EQ(first,
            "[Settings]\nBoys=1\nGirls=2\nStart=0,0,0,3,4.00\n[Header]\n"
            "Line1=Ketogenic Diet Menu\n");
  struct stat st1 {
  }, st2{};
  ::stat(path.c_str(), &st1);
  {
    auto profile = OpenProfileFile(path);
    ASSERT_TRUE(WriteMissingDefaults(*profile));
  }
  ::stat(path.c_str(), &st2);
  EXPECT_EQ(ReadBytes(path), first);
  EXPECT_EQ(st1.st_ino, st2.st_ino) << "the file was rewritten";
}

// Section and key names match whatever their case, blanks around the equals sign and quotes around
// a value are dropped, and CRLF line ends are accepted.
TEST(ProfileFile, ReadsAndWritesTheFileWithItsRules) {
  ScratchFolder dir;
  std::string path = dir / "dietorix.ini";
  WriteBytes(path,
             "; my settings\r\n[SETTINGS]\r\nshowcmd = 1\r\nstart = \"1,1,1,3,2.50\"\r\n"
             "[Header]\r\nLine1=" +
                 std::string(300, 'h') + "\r\n");
  auto p = OpenProfileFile(path);
  EXPECT_EQ(ReadShowCmd(*p), 1);
  StartEntry e;
  ReadStartEntry(*p, e);
  EXPECT_EQ(e.ratio, 2.5f);
  // A header line of 300 characters is cut to 259 when read; the file keeps the full text.
  EXPECT_EQ(ReadHeaderLine(*p, 1).size(), 259u);
  EXPECT_EQ(p->GetProfileInt("Settings", "Missing", -7), -7);
  ASSERT_TRUE(WriteShowCmd(*p, 3));
  // Only the changed line is written anew, as showcmd=3 with the key's own spelling and no blanks.
  // The comment, the quoted value, the CRLF ends and the long line stay.
  EXPECT_EQ(ReadBytes(path),
            "; my settings\r\n[SETTINGS]\r\nshowcmd=3\r\nstart = \"1,1,1,3,2.50\"\r\n"
            "[Header]\r\nLine1=" +
                std::string(300, 'h') + "\r\n");
}

TEST(ProfileFile, WriteFailureIsReported) {
  ScratchFolder dir;
  // file is a regular file, so it cannot act as the folder of the profile and the write has to
  // fail.
  WriteBytes(dir / "file", "x");
  auto p = OpenProfileFile(dir / "file/dietorix.ini");
  WriteResult r = WriteMissingDefaults(*p);
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
}

// Interrupting the file's k-th rewrite during one operation: under the old list or font the
// operation fails, under the new one it succeeds, and no k leaves a mix of old and new keys.
TEST(ProfileFile, RecentFilesAreWrittenAllOrNothing) {
  // The new list is one shorter, so a complete write must also empty File4.
  const std::vector<std::string> before{"/a.dtx", "/b.dtx", "/c.dtx", "/d.dtx"};
  const std::vector<std::string> after{"/e.dtx", "/a.dtx", "/b.dtx"};
  // failAt is the number of the rename that fails. Only the first is reached, so failAt 1 gives an
  // error and 2 to 4 succeed; a list written key by key would fail in a later round and leave a
  // mix.
  for (int failAt = 1; failAt <= 4; ++failAt) {
    ScratchFolder dir;
    std::string path = dir / "dietorix.ini";
    auto p = OpenProfileFile(path);
    ASSERT_TRUE(WriteRecentFiles(*p, before));
    const std::string bytes = ReadBytes(path);
    WriteResult r;
    {
      int renames = 0;
      ScopedWriteFault fault(
          [&](WriteStep s) { return s == WriteStep::Rename && ++renames == failAt ? EIO : 0; });
      r = WriteRecentFiles(*p, after);
    }
    if (r) {
      EXPECT_EQ(ReadRecentFiles(*p), after) << failAt;
      // The default text "missing" tells an emptied File4 from a deleted one: the key stays, with
      // an empty value.
      EXPECT_EQ(p->GetProfileString("Recent File List", "File4", "missing"), "") << failAt;
    } else {
      EXPECT_FALSE(r.error.empty());
      EXPECT_EQ(ReadBytes(path), bytes) << failAt;
      EXPECT_EQ(ReadRecentFiles(*p), before) << failAt;
    }
    EXPECT_EQ(static_cast<bool>(r), failAt > 1) << "the list takes exactly one rewrite";
  }
}

TEST(ProfileFile, FontIsWrittenAllOrNothing) {
  FontEntry oldFont;
  oldFont.height = -40;
  oldFont.weight = 400;
  oldFont.faceName = "Arial";
  FontEntry newFont = oldFont;
  newFont.height = -52;
  newFont.weight = 700;
  newFont.italic = 1;
  newFont.faceName = "Courier New";
  for (int failAt = 1; failAt <= 4; ++failAt) {
    ScratchFolder dir;
    std::string path = dir / "dietorix.ini";
    auto p = OpenProfileFile(path);
    FontEntry stored;
    ASSERT_TRUE(WriteFontEntry(*p, oldFont, stored));
    const std::string bytes = ReadBytes(path);
    WriteResult r;
    {
      int renames = 0;
      ScopedWriteFault fault(
          [&](WriteStep s) { return s == WriteStep::Rename && ++renames == failAt ? EIO : 0; });
      r = WriteFontEntry(*p, newFont, stored);
    }
    FontEntry read;
    ReadFontEntry(*p, read);
    const FontEntry& expected = r ? newFont : oldFont;
    if (!r) {
      EXPECT_EQ(ReadBytes(path), bytes) << failAt;
    }
    // The font read from the file and the caller's stored must agree. If stored took the new font
    // after a failed write, the next WriteFontEntry would see no difference and write nothing.
    for (const FontEntry* f : {&read, &stored}) {
      EXPECT_EQ(f->height, expected.height) << failAt;
      EXPECT_EQ(f->weight, expected.weight) << failAt;
      EXPECT_EQ(f->italic, expected.italic) << failAt;
      EXPECT_EQ(f->faceName, expected.faceName) << failAt;
    }
    EXPECT_EQ(static_cast<bool>(r), failAt > 1) << "the font takes exactly one rewrite";
  }
}

TEST(ProfileFile, AnEntryTheFileCannotCarryWritesNoneOfTheList) {
  ScratchFolder dir;
  std::string path = dir / "dietorix.ini";
  auto p = OpenProfileFile(path);
  ASSERT_TRUE(WriteRecentFiles(*p, {"/a.dtx"}));
  const std::string bytes = ReadBytes(path);
  // A line break cannot stand inside a one-line value, so the second name is refused, and the
  // valid first one must not reach the file either.
  EXPECT_FALSE(WriteRecentFiles(*p, {"/b.dtx", "/c\n.dtx"}));
  EXPECT_EQ(ReadBytes(path), bytes);
}

using testing::EnvGuard;

TEST(DefaultProfilePath, EnvironmentDecides) {
  EnvGuard profile("DIETORIX_PROFILE"), xdg("XDG_CONFIG_HOME"), home("HOME");
  struct Case {
    const char *profile, *xdg, *home, *expected;
  } cases[] = {
      {"/tmp/p.ini", "/x", "/h", "/tmp/p.ini"},
      {nullptr, "/x/cfg", "/h", "/x/cfg/dietorix.ini"},
      {"", "/x/cfg", "/h", "/x/cfg/dietorix.ini"},
      {nullptr, nullptr, "/home/ann", "/home/ann/.config/dietorix.ini"},
      {nullptr, "", "/home/ann", "/home/ann/.config/dietorix.ini"},
      {nullptr, "relative", "/home/ann", "/home/ann/.config/dietorix.ini"},
  };
  for (const auto& c : cases) {
    // All three are set in each round, since a value left from the round before could change the
    // result.
    profile.Set(c.profile);
    xdg.Set(c.xdg);
    home.Set(c.home);
    EXPECT_EQ(DefaultProfilePath(), c.expected);
  }
}

}  // namespace
}  // namespace dietorix
