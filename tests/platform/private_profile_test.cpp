/*
 * Checks INI reading and writing on two levels: first as text in memory, then as files on disk.
 * The table-driven tests parse bytes with IniDocument and compare what Find returns or, after an
 * edit, the whole serialized text. The PrivateProfileFile tests work in scratch folders, where
 * they change the file behind the object's back or make a step of the write fail, then compare the
 * object's answers with the bytes on disk. Tests that keep one object over several changes rely on
 * its stored parse: it serves again while the file is unchanged and gives way once the file
 * differs.
 */
#include "platform/private_profile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/scratch_folder.h"
#include "platform/watchdog.h"

namespace dietorix {
namespace {

using testing::AgeFile;
using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// One lookup in a file given as text. An empty `expected` means the key must not be found, which
// differs from a key found with an empty value: "k=" expects "", a missing section expects
// nullopt.
struct ReadCase {
  const char* what;
  std::string file;
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of the
// struct's raw bytes, so it has to stay in the same namespace as ReadCase.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class IniReadTest : public ::testing::TestWithParam<ReadCase> {};

// Presence is asserted before the values are compared: a mismatch ends the test there, so
// `*c.expected` is reached only when both sides hold a value.
TEST_P(IniReadTest, FindsValueAsWindowsReadsIt) {
  const ReadCase& c = GetParam();
  IniDocument doc = IniDocument::Parse(c.file);
  auto v = doc.Find(c.section, c.key);
  ASSERT_EQ(v.has_value(), c.expected.has_value()) << c.what;
  if (v) {
    EXPECT_EQ(std::string(*v), *c.expected) << c.what;
  }
}

// Several rows only make sense in pairs. A lookup stays in the first section whose name matches:
// with [S] k=1 followed by [s] k=2 j=3, k gives 1, and a j that stands only in the second section
// is not found. Quotes go only as a matching pair, so "x' keeps both its marks and a single quote
// mark, which cannot open and close at once, stays as the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniReadTest,
    ::testing::Values(
        ReadCase{"plain", "[Settings]\nStart=1,2\n", "Settings", "Start", "1,2"},
        ReadCase{"section and key ignore case", "[SeTTings]\nsTART=x\n", "settings", "Start", "x"},
        ReadCase{"white space around names and value", "  [ Settings ]  \n  Start  =   a b  \n",
                 "Settings", "Start", "a b"},
        ReadCase{"double quotes removed", "[S]\nk=\"  spaced  \"\n", "S", "k", "  spaced  "},
        ReadCase{"single quotes removed", "[S]\nk='x'\n", "S", "k", "x"},
        ReadCase{"unmatched quotes kept", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
        ReadCase{"one quote alone kept", "[S]\nk=\"\n", "S", "k", "\""},
        ReadCase{"CRLF line endings", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", "w"},
        ReadCase{"last line without line break", "[S]\nk=v", "S", "k", "v"},
        ReadCase{"CR-only line endings", "[A]\ra=1\r[S]\rk=v\rj=w\r", "S", "j", "w"},
        ReadCase{"byte order mark before the first section", "\xEF\xBB\xBF[S]\r\nk=v\r\n", "S", "k",
                 "v"},
        ReadCase{"empty value is present", "[S]\nk=\n", "S", "k", ""},
        ReadCase{"value may hold an equals sign", "[S]\nk=a=b\n", "S", "k", "a=b"},
        ReadCase{"first of two equal keys wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
        ReadCase{"first of two equal sections wins", "[S]\nk=1\n[s]\nk=2\nj=3\n", "S", "k", "1"},
        ReadCase{"key only in a repeated section is not seen", "[S]\nk=1\n[s]\nj=3\n", "S", "j",
                 std::nullopt},
        ReadCase{"commented key is not a key", "[S]\n;k=1\n", "S", ";k", std::nullopt},
        ReadCase{"key of another section", "[A]\nk=1\n[B]\n", "B", "k", std::nullopt},
        ReadCase{"key before any section", "k=1\n[S]\n", "S", "k", std::nullopt},
        ReadCase{"line without equals sign", "[S]\njunk\nk=2\n", "S", "k", "2"},
        ReadCase{"missing section", "", "S", "k", std::nullopt}));

// An edit on a parsed text, with the exact bytes expected afterwards. The edit works on the
// document in memory; no file is touched.
struct RewriteCase {
  const char* what;
  std::string before;
  std::function<void(IniDocument&)> edit;
  std::string after;
};

void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.what; }

class IniRewriteTest : public ::testing::TestWithParam<RewriteCase> {};

// The whole output is compared, so a lost comment, a changed line ending or a moved blank line
// fails the case even if every key still reads back.
TEST_P(IniRewriteTest, KeepsWhatItDoesNotChange) {
  const RewriteCase& c = GetParam();
  IniDocument doc = IniDocument::Parse(c.before);
  c.edit(doc);
  EXPECT_EQ(doc.Serialize(), c.after) << c.what;
}

// Set finds names without regard to case but keeps the file's spelling: Set("s", "K", "new") turns
// "k = old" into "k=new", dropping the spaces around the equals sign. A new key goes directly
// after the section's last key, ahead of the blank line before the next section, and takes the
// line ending in use there.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniRewriteTest,
    ::testing::Values(
        RewriteCase{"update in place keeps comments and unknown lines",
                    "; settings\n[S]\n# note\nk = old\nrubbish\n",
                    [](IniDocument& d) { d.Set("s", "K", "new"); },
                    "; settings\n[S]\n# note\nk=new\nrubbish\n"},
        RewriteCase{"new key goes after the section's last key, CRLF kept",
                    "[A]\r\na=1\r\n\r\n[B]\r\nb=2\r\n",
                    [](IniDocument& d) { d.Set("A", "c", "3"); },
                    "[A]\r\na=1\r\nc=3\r\n\r\n[B]\r\nb=2\r\n"},
        RewriteCase{"new section at the end of a file without final line break", "[A]\na=1",
                    [](IniDocument& d) { d.Set("B", "b", "2"); }, "[A]\na=1\n[B]\nb=2\n"},
        RewriteCase{"new file uses LF", "", [](IniDocument& d) { d.Set("S", "k", "v"); },
                    "[S]\nk=v\n"},
        RewriteCase{"each line keeps its own ending", "[A]\r\na=1\nb=2\r\n",
                    [](IniDocument& d) { d.Set("A", "a", "9"); }, "[A]\r\na=9\nb=2\r\n"},
        RewriteCase{"CR-only line endings kept", "[A]\ra=1\r[B]\rb=2",
                    [](IniDocument& d) {
                      // The added line gets a carriage return like its neighbours, while the last
                      // line, which had no ending, is rewritten without one.
                      d.Set("A", "c", "3");
                      d.Set("B", "b", "4");
                    },
                    "[A]\ra=1\rc=3\r[B]\rb=4"},
        RewriteCase{"byte order mark kept", "\xEF\xBB\xBF[A]\na=1\n",
                    [](IniDocument& d) { d.Set("A", "a", "2"); }, "\xEF\xBB\xBF[A]\na=2\n"},
        RewriteCase{"delete key", "[S]\nk=1\nj=2\n", [](IniDocument& d) { d.Delete("S", "K"); },
                    "[S]\nj=2\n"},
        RewriteCase{"delete missing key changes nothing", "[S]\nj=2",
                    [](IniDocument& d) { d.Delete("S", "k"); }, "[S]\nj=2"},
        RewriteCase{"delete section up to the next one", "[A]\na=1\n; c\n[B]\nb=2\n",
                    [](IniDocument& d) { d.DeleteSection("a"); }, "[B]\nb=2\n"},
        RewriteCase{"values that would not read back are quoted", "[S]\n",
                    [](IniDocument& d) {
                      // Reading trims outer white space and strips one pair of quotes, so a value
                      // that would lose either is written inside an extra pair: "q" becomes ""q""
                      // and reads back with its own quotes. White space inside a value survives as
                      // it is, so "in ner" needs none.
                      d.Set("S", "a", " lead");
                      d.Set("S", "b", "\"q\"");
                      d.Set("S", "c", "in ner");
                    },
                    "[S]\na=\" lead\"\nb=\"\"q\"\"\nc=in ner\n"},
        RewriteCase{"delete then set again in one edit", "[S]\nk=1\nj=2\n",
                    [](IniDocument& d) {
                      // Deleting gives up the key's place: the new k is added after j, the last
                      // key left, instead of returning to its old line.
                      d.Delete("S", "k");
                      d.Set("S", "k", "3");
                    },
                    "[S]\nj=2\nk=3\n"}));

// One document serves all the values, each Set replacing the last. The set includes a lone tab, a
// lone quote mark and a quote mark inside the text; "<missing>" keeps a lost key apart from a
// wrong value.
TEST(IniDocument, QuotedValuesReadBackAsWritten) {
  IniDocument doc;
  for (std::string v : {" lead", "trail ", "\"q\"", "'q'", "\t", "\"", "a\"b"}) {
    doc.Set("S", "k", v);
    IniDocument again = IniDocument::Parse(doc.Serialize());
    EXPECT_EQ(again.Find("S", "k").value_or("<missing>"), v);
  }
}

// The added key must start a line of its own. If the last carriage return were not taken as a line
// break, n=1 could run into the value of k, so both keys are read back.
TEST(IniDocument, KeyAddedAfterALoneCarriageReturnReadsBack) {
  // A line feed file whose last line ends in a carriage return alone.
  for (std::string before : {"[S]\r\nk=v\r", "[S]\nk=v\r", "[S]\rk=v\r"}) {
    IniDocument doc = IniDocument::Parse(before);
    doc.Set("S", "n", "1");
    IniDocument again = IniDocument::Parse(doc.Serialize());
    EXPECT_EQ(again.Find("S", "k").value_or("<missing>"), "v") << before;
    EXPECT_EQ(again.Find("S", "n").value_or("<missing>"), "1") << before;
  }
}

// Changed() follows the content, not the number of calls: setting the value already there leaves
// it false.
TEST(IniDocument, UnchangedValueIsNoChange) {
  IniDocument doc = IniDocument::Parse("[S]\nk=v\n");
  doc.Set("S", "k", "v");
  EXPECT_FALSE(doc.Changed());
  doc.Set("S", "k", "w");
  EXPECT_TRUE(doc.Changed());
}

// Leading blanks and a sign are accepted, reading stops at the first character that is not a digit
// ("7x" gives 7), and text without a number gives 0. Numbers too large for an int stop at its
// limits. The lowest one is written as a subtraction because 2147483648 does not fit an int.
TEST(ProfileTextToInt, ReadsLikeGetPrivateProfileInt) {
  struct {
    const char* text;
    int expected;
  } cases[] = {{"12", 12},
               {"  -52", -52},
               {"+7", 7},
               {"7x", 7},
               {"abc", 0},
               {"", 0},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (auto& c : cases) EXPECT_EQ(ProfileTextToInt(c.text), c.expected) << c.text;
}

TEST(PrivateProfileFile, MissingFileReadsEmptyAndFirstWriteCreatesIt) {
  ScratchFolder dir;
  PrivateProfileFile file(dir / "new.ini");
  EXPECT_EQ(file.GetString("S", "k", "dflt", 259), "dflt");
  EXPECT_EQ(file.GetInt("S", "k", 5), 5);
  ASSERT_TRUE(file.WriteString("S", "k", "v"));
  EXPECT_EQ(ReadBytes(dir / "new.ini"), "[S]\nk=v\n");
  EXPECT_EQ(dir.EntryCount(), 2);  // the file and its lock file: no temporary file left
}

TEST(PrivateProfileFile, CreatesMissingFoldersWhenAsked) {
  ScratchFolder dir;
  std::string path = dir / "config/sub/p.ini";
  ASSERT_TRUE(PrivateProfileFile(path, true).WriteString("S", "k", "v"));
  EXPECT_EQ(ReadBytes(path), "[S]\nk=v\n");
  // The folder "other" does not exist, and with false the write fails instead of making it.
  EXPECT_FALSE(PrivateProfileFile(dir / "other/p.ini", false).WriteString("S", "k", "v"));
}

// The limit applies to GetString alone: of 300 characters it returns the first 259, while Find
// still gives all 300.
TEST(PrivateProfileFile, ReadIsCutToTheLimit) {
  ScratchFolder dir;
  WriteBytes(dir / "p.ini", "[S]\nk=" + std::string(300, 'x') + "\n");
  PrivateProfileFile file(dir / "p.ini");
  EXPECT_EQ(file.GetString("S", "k", "", 259), std::string(259, 'x'));
  EXPECT_EQ(file.Find("S", "k")->size(), 300u);
}

// A write puts a new file in the old one's place by renaming, so the old mode has to be carried
// over or 0640 would be lost. The mask 07777 drops the file type bits from st_mode.
TEST(PrivateProfileFile, RewriteKeepsPermissions) {
  ScratchFolder dir;
  std::string path = dir / "p.ini";
  WriteBytes(path, "[S]\nk=1\n");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(PrivateProfileFile(path).WriteString("S", "k", "2"));
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(PrivateProfileFile, NewFileFollowsTheUmask) {
  for (mode_t mask : {mode_t{022}, mode_t{077}}) {
    ScratchFolder dir;
    mode_t old = ::umask(mask);
    // The umask belongs to the whole process. The result is kept in a variable so that the old
    // mask is back before ASSERT_TRUE can leave the test. Expected modes are 0666 less the mask:
    // 0644 for 022 and 0600 for 077.
    bool ok = PrivateProfileFile(dir / "p.ini").WriteString("S", "k", "v").ok;
    ::umask(old);
    ASSERT_TRUE(ok);
    struct stat st {};
    ::stat((dir / "p.ini").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
  }
}

// Renaming onto the link's own name would replace the link with a plain file and leave real.ini at
// its old value, so the write has to land on the link's target.
TEST(PrivateProfileFile, WriteThroughLinkKeepsTheLink) {
  ScratchFolder dir;
  WriteBytes(dir / "real.ini", "[S]\nk=1\n");
  std::filesystem::create_symlink(dir / "real.ini", dir / "link.ini");
  ASSERT_TRUE(PrivateProfileFile(dir / "link.ini").WriteString("S", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadBytes(dir / "real.ini"), "[S]\nk=2\n");
}

// Such text would read back as something else: the value "a\nb=c" would add a key b, and the key
// "k=j" would come back as k with the value "j=v". The refusal comes before the file is created.
TEST(PrivateProfileFile, RefusesTextTheSyntaxCannotCarry) {
  ScratchFolder dir;
  PrivateProfileFile file(dir / "p.ini");
  EXPECT_FALSE(file.WriteString("S", "k", "a\nb=c"));
  EXPECT_FALSE(file.WriteString("S", "k", "a\rb"));
  EXPECT_FALSE(file.WriteString("S]x", "k", "v"));
  EXPECT_FALSE(file.WriteString("S", "k=j", "v"));
  EXPECT_FALSE(file.WriteString("S", "", "v"));
  EXPECT_FALSE(std::filesystem::exists(dir / "p.ini"));
}

TEST(PrivateProfileFile, FailuresAreReportedAndLeaveTheFileAlone) {
  ScratchFolder dir;
  WriteBytes(dir / "plain", "x");
  // The folder of the file is a regular file.
  WriteResult r = PrivateProfileFile(dir / "plain/p.ini", true).WriteString("S", "k", "v");
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("plain/p.ini"), std::string::npos) << r.error;
  // A folder stands where the file should be.
  std::filesystem::create_directory(dir / "p.ini");
  r = PrivateProfileFile(dir / "p.ini").WriteString("S", "k", "v");
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "p.ini"));
  // Reading has no way to report the failure here, so the caller gets its default, as with a
  // missing file.
  EXPECT_EQ(PrivateProfileFile(dir / "p.ini").GetString("S", "k", "d", 259), "d");
}

// A FIFO blocks an ordinary open until someone writes into it, a device may never end: either
// reads as a file that cannot be read, at once, and no write goes into it or replaces it.
TEST(PrivateProfileFile, AFileThatIsNotARegularFileIsRefusedWithoutBlocking) {
  testing::Watchdog watchdog(20);
  ScratchFolder dir;
  const std::string fifo = dir / "p.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {fifo, "a named pipe"}, {"/dev/zero", "a device"}, {"/dev/null", "a device"}};
  for (const auto& [path, kind] : cases) {
    PrivateProfileFile file(path);
    std::string error;
    // Called only for its error text, which the refused write below must repeat with its own
    // ending.
    file.Current(&error);
    EXPECT_EQ(error, "Could not read \"" + path + "\": it is " + kind + ".");
    EXPECT_EQ(file.GetString("S", "k", "default", 259), "default");
    WriteResult r = file.WriteString("S", "k", "v");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, error + " Nothing was written.");
  }
  // lstat looks at the name itself: the pipe must still be there, not a regular file renamed over
  // it.
  struct stat st {};
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // Only the pipe: neither a lock file nor a temporary file was made beside it.
  EXPECT_EQ(dir.EntryCount(), 1);
  // Refused before a lock file would be made beside the device.
  EXPECT_FALSE(std::filesystem::exists("/dev/.zero.lock"));
  EXPECT_FALSE(std::filesystem::exists("/dev/.null.lock"));
}

TEST(PrivateProfileFile, FailureAtEveryStepOfTheWriteLeavesTheOldFile) {
  for (WriteStep step :
       {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    ScratchFolder dir;
    std::string path = dir / "p.ini";
    const std::string before = "; keep\r\n[S]\r\nk=1\r\nj=2\r\n";
    WriteBytes(path, before);
    PrivateProfileFile file(path);
    WriteResult r;
    {
      // The fault returns an error number for the chosen step and 0 for the others, which lets
      // them go on. It lasts only for this block, so the checks below run without it.
      ScopedWriteFault fault([step](WriteStep s) { return s == step ? ENOSPC : 0; });
      // Two changes in one edit, so that a half-applied result would show as well. The empty
      // string returned means the edit is accepted; any other text refuses it.
      r = file.Edit([](IniDocument& d) {
        d.Set("S", "k", "changed");
        d.Delete("S", "j");
        return std::string();
      });
    }
    EXPECT_FALSE(r) << static_cast<int>(step);
    EXPECT_NE(r.error.find("No space left on device"), std::string::npos) << r.error;
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(dir.EntryCount(), 2) << "temporary file left behind (beside the file's lock file)";
    // The failed edit is not taken for the file's content.
    EXPECT_EQ(file.GetString("S", "k", "", 259), "1");
    EXPECT_EQ(file.GetString("S", "j", "", 259), "2");
  }
}

// One object reads throughout, so each step tests whether its stored parse gives way. Every step
// hides the change from some of the signs a reader could go by: size, modification time or inode.
TEST(PrivateProfileFile, SeesEditsByAnotherProgram) {
  ScratchFolder dir;
  std::string path = dir / "p.ini";
  WriteBytes(path, "[S]\nk=aaa\n");
  PrivateProfileFile file(path);
  EXPECT_EQ(file.GetString("S", "k", "", 259), "aaa");

  // Same size, rewritten in place at once (same inode, within the same clock tick).
  WriteBytes(path, "[S]\nk=bbb\n");
  EXPECT_EQ(file.GetString("S", "k", "", 259), "bbb");

  // Same size, after the parse was old enough to be trusted, modification time set back.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  // This read comes after the pause, so the object now holds a parse it may reuse; the next change
  // has to be noticed against that one.
  EXPECT_EQ(file.GetString("S", "k", "", 259), "bbb");
  struct stat st {};
  ::stat(path.c_str(), &st);
  WriteBytes(path, "[S]\nk=ccc\n");
  // With the times put back, size and modification time match the parsed file again. The change
  // time still gives the write away, since utimensat cannot set it back.
  timespec times[2] = {st.st_atim, st.st_mtim};
  ::utimensat(AT_FDCWD, path.c_str(), times, 0);
  EXPECT_EQ(file.GetString("S", "k", "", 259), "ccc");

  // Modification time moved on, other size.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_EQ(file.GetString("S", "k", "", 259), "ccc");
  WriteBytes(path, "[S]\nk=dddd\n");
  AgeFile(path, -5);
  EXPECT_EQ(file.GetString("S", "k", "", 259), "dddd");

  // Replaced by another file (new inode), then removed.
  WriteBytes(dir / "other", "[S]\nk=eeee\n");
  // The new file has the same size as the one it replaces, so size alone would not show the
  // change.
  std::filesystem::rename(dir / "other", path);
  EXPECT_EQ(file.GetString("S", "k", "", 259), "eeee");
  std::filesystem::remove(path);
  EXPECT_EQ(file.GetString("S", "k", "gone", 259), "gone");
}

TEST(PrivateProfileFile, UnchangedFileIsParsedOnce) {
  ScratchFolder dir;
  std::string path = dir / "p.ini";
  std::string text = "[S]\n";
  for (int i = 1; i <= 200; ++i) text += std::to_string(i) + "=v" + std::to_string(i) + "\n";
  WriteBytes(path, text);
  // Setting the modification time back moves the change time to now, so the pause has to come
  // after this call. A file changed too recently would be parsed again on later reads, and the
  // count below would not be 1.
  AgeFile(path, 10);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the change time ages too
  PrivateProfileFile file(path);
  for (int i = 1; i <= 200; ++i)
    ASSERT_EQ(file.GetString("S", std::to_string(i), "", 259), "v" + std::to_string(i));
  EXPECT_EQ(file.ParseCount(), 1u);
  WriteBytes(path, "[S]\n1=changed\n");
  EXPECT_EQ(file.GetString("S", "1", "", 259), "changed");
  EXPECT_EQ(file.ParseCount(), 2u);
}

// The object still knows the file from its own first write, with a alone. Building the next write
// on that memory would erase b, so Edit has to read the file again first.
TEST(PrivateProfileFile, WriteStartsFromTheCurrentFile) {
  ScratchFolder dir;
  std::string path = dir / "p.ini";
  PrivateProfileFile file(path);
  ASSERT_TRUE(file.WriteString("S", "a", "1"));
  WriteBytes(path, "[S]\na=1\nb=2\n");  // another program adds a key
  ASSERT_TRUE(file.WriteString("S", "c", "3"));
  EXPECT_EQ(ReadBytes(path), "[S]\na=1\nb=2\nc=3\n");
}

// The text the edit returns becomes the error. The document it changed is thrown away, so the
// later read gives 1 and not the refused 2.
TEST(PrivateProfileFile, RefusedEditWritesNothing) {
  ScratchFolder dir;
  std::string path = dir / "p.ini";
  WriteBytes(path, "[S]\nk=1\n");
  PrivateProfileFile file(path);
  WriteResult r = file.Edit([](IniDocument& d) {
    d.Set("S", "k", "2");
    return std::string("no");
  });
  EXPECT_FALSE(r);
  EXPECT_EQ(r.error, "no");
  EXPECT_EQ(ReadBytes(path), "[S]\nk=1\n");
  EXPECT_EQ(file.GetString("S", "k", "", 259), "1");
}

}  // namespace
}  // namespace dietorix
