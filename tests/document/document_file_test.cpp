/*
 * Checks how a document becomes bytes and back, and what a save or an open does to the files on
 * disk. The codec tests work in memory on 37 strings in a fixed order, each with its length in
 * front: one byte up to 254, or 0xFF and two bytes, low byte first, from 255 on. The DocumentFiles
 * tests go through SaveDocument and LoadDocument in a scratch folder. Their failure cases compare
 * the message, then check that the old file or the document in memory is unchanged. Many also
 * count the folder's entries, which shows up a temporary file left behind.
 */
#include "document/document_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/atomic_file.h"
#include "platform/ordinary_user.h"
#include "platform/planted_link.h"
#include "platform/scratch_folder.h"
#include "platform/watchdog.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

TEST(DecodeDocument, ThirtySevenStringsAndNothingElse) {
  // Each zero byte is the length of an empty string, so 37 of them make the smallest document
  // there is.
  auto empty = DecodeDocument(Zeros(37));
  ASSERT_TRUE(empty.has_value());
  for (const std::string& s : *empty) EXPECT_TRUE(s.empty());

  // Bytes left over after the 37th string belong to no document.
  EXPECT_FALSE(DecodeDocument(Zeros(38)).has_value());
  EXPECT_FALSE(DecodeDocument(Zeros(40)).has_value());
  // One string short: the end of the data does not count as an empty last string.
  EXPECT_FALSE(DecodeDocument(Zeros(36)).has_value());
  EXPECT_FALSE(DecodeDocument("").has_value());
}

TEST(DecodeDocument, TruncatedFilesFail) {
  // With 36 empty strings in front, the first four cases break off inside the last string, in its
  // length or in its text.
  const std::string full36 = Zeros(36);
  // Lengths holding a zero byte need the std::string constructor with a count, since a plain
  // literal would end at the zero. \x05 stands apart from abcd because a hex escape takes in every
  // hex digit that follows it.
  const std::string cases[] = {
      full36 + "\xFF",      // 16-bit length missing
      full36 + "\xFF\x01",  // half of it
      full36 +
          "\x05"
          "abcd",                                                       // one byte short
      full36 + std::string("\xFF\x00\x01", 3) + std::string(255, 'x'),  // 256 announced, 255 there
      std::string("\xFF\xFF\xFF") + "short",                            // 65,535 announced
  };
  for (const std::string& bytes : cases)
    EXPECT_FALSE(DecodeDocument(bytes).has_value()) << bytes.size();
}

TEST(EncodeDocument, LengthPrefixes) {
  ChildDocument doc;
  EXPECT_EQ(EncodeDocument(StringsOf(doc)), Zeros(37));

  doc.notes = std::string(300, 'n');
  // 300 is 0x012C, so the two bytes after the 0xFF mark are 2C and 01.
  EXPECT_EQ(EncodeDocument(StringsOf(doc)), Zeros(36) + "\xFF\x2C\x01" + std::string(300, 'n'));

  doc = ChildDocument{};
  // 254 is the last length that fits in the single byte. One more and the byte would be 0xFF,
  // which is the mark for the long form, so 255 is written as FF FF 00.
  doc.particulars.name = std::string(254, 'a');
  EXPECT_EQ(EncodeDocument(StringsOf(doc)), "\xFE" + std::string(254, 'a') + Zeros(36));
  doc.particulars.name = std::string(255, 'a');
  EXPECT_EQ(EncodeDocument(StringsOf(doc)),
            std::string("\xFF\xFF\x00", 3) + std::string(255, 'a') + Zeros(36));
  doc.particulars.name = std::string(65534, 'a');
  // 65,534 is 0xFFFE, stored as FE FF. It is the longest text that is written; one byte more makes
  // EncodeDocument return nothing, although DecodeDocument accepts that length.
  EXPECT_EQ(EncodeDocument(StringsOf(doc))->substr(0, 3), "\xFF\xFE\xFF");
  doc.particulars.name = std::string(65535, 'a');
  EXPECT_FALSE(EncodeDocument(StringsOf(doc)).has_value());
}

// The one place that knows which text goes where in the file: every named text of the document
// at its position, and back.
TEST(DocumentStrings, EachTextHasItsPlaceInTheFile) {
  ChildDocument doc;
  ParticularsText& p = doc.particulars;
  // Every text has its own value, so two fields swapped in the file order cannot go unnoticed.
  p = {"name", "sex", "birth", "height", "height unit", "weight", "weight unit"};
  doc.prescription = {"ratio", "meals", "per kg", "per day"};
  doc.allowance = {"protein", "fat", "carbohydrate", "calories"};
  for (int menu = 1; menu <= kMenus; ++menu) doc.MenuRecord(menu) = "menu " + std::to_string(menu);
  doc.notes = "notes";

  std::vector<std::string> order{"name",    "sex",         "birth", "height",       "height unit",
                                 "weight",  "weight unit", "ratio", "meals",        "per kg",
                                 "per day", "protein",     "fat",   "carbohydrate", "calories"};
  for (int menu = 1; menu <= kMenus; ++menu) order.push_back("menu " + std::to_string(menu));
  order.push_back("notes");
  // Has to hold before the copy below, which would run past the end of expected if order had more
  // entries than the document has strings.
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kDocumentStringCount));
  DocumentStrings expected;
  std::copy(order.begin(), order.end(), expected.begin());
  EXPECT_EQ(StringsOf(doc), expected);

  // The way back is tested against the hand-written order and not against the output of StringsOf,
  // so the same mistake in both directions would still show.
  ChildDocument back;
  SetStrings(back, expected);
  EXPECT_EQ(back.particulars, doc.particulars);
  EXPECT_EQ(back.prescription, doc.prescription);
  EXPECT_EQ(back.allowance, doc.allowance);
  EXPECT_EQ(back.menus, doc.menus);
  EXPECT_EQ(back.notes, "notes");
}

TEST(EncodeDocument, RoundTripKeepsEveryByte) {
  DocumentStrings strings;
  std::string allBytes;
  for (int b = 0; b < 256; ++b) allBytes += static_cast<char>(b);
  // The lengths sit on both sides of the change to the long form, 254 to 255, and end at the
  // longest text that can be written.
  const std::size_t lengths[] = {0, 1, 253, 254, 255, 256, 300, 65534};
  for (int i = 0; i < kDocumentStringCount; ++i) {
    std::size_t length = lengths[i % std::size(lengths)];
    // 7 has no common factor with 256, so a string of 256 bytes or more holds every byte value,
    // zero and 0xFF among them. Adding i starts each string at another byte, so strings of the
    // same length still differ.
    for (std::size_t k = 0; k < length; ++k) strings[i] += allBytes[(k * 7 + i) % 256];
  }
  auto bytes = EncodeDocument(strings);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(DecodeDocument(*bytes), strings);
}

TEST(DecodeDocument, ReadsTheLongestLengthOtherWritersUse) {
  // FF FF FF is the mark followed by 65,535. EncodeDocument refuses that length, so the bytes are
  // put together by hand.
  std::string bytes = "\xFF\xFF\xFF" + std::string(65535, 'z') + Zeros(36);
  auto strings = DecodeDocument(bytes);
  ASSERT_TRUE(strings.has_value());
  ChildDocument doc;
  SetStrings(doc, *strings);
  EXPECT_EQ(doc.particulars.name.size(), 65535u);
}

TEST(DecodeDocument, HostileBytesNeverCrash) {
  // The fixed seed gives the same 2000 inputs on every run, so a failure can be repeated. The
  // unsigned arithmetic wraps at 32 bits by definition.
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(next() % 400, '\0');
    for (char& c : bytes) {
      // About one byte in four becomes the 0xFF mark, when the top eight bits of r are below 64.
      // The others become lengths from 0 to 11.
      std::uint32_t r = next();
      // Mostly short lengths and escapes, so that many inputs decode further than a few strings.
      c = static_cast<char>((r >> 24) < 64 ? 0xFF : (r >> 8) % 12);
    }
    auto strings = DecodeDocument(bytes);
    if (strings) {
      // The strings are cut out of the input, so together they cannot be longer than it. A larger
      // total would mean a length was believed without the bytes to back it.
      std::size_t total = 0;
      for (const std::string& s : *strings) total += s.size();
      EXPECT_LE(total, bytes.size());
    }
  }
}

TEST(FileErrorMessage, TheFrameworksMessages) {
  const std::string path = "/docs/anna.dtx";
  EXPECT_EQ(FileErrorMessage(ENOENT, false, path),
            "/docs/anna.dtx\nCannot find this file.\nPlease verify that the correct path and file "
            "name are given.");
  // A path that leads through something that is not a folder reads like a missing file, and the
  // text is the same for reading and writing.
  EXPECT_EQ(FileErrorMessage(ENOTDIR, true, path), FileErrorMessage(ENOENT, false, path));
  EXPECT_EQ(FileErrorMessage(ENOSPC, true, path), "Destination disk drive is full.");
  EXPECT_EQ(FileErrorMessage(EACCES, true, path),
            "Unable to write to /docs/anna.dtx, it is read-only or opened by someone else.");
  EXPECT_EQ(FileErrorMessage(EROFS, true, path), FileErrorMessage(EACCES, true, path));
  EXPECT_EQ(FileErrorMessage(EACCES, false, path),
            "Unable to read from /docs/anna.dtx, it is opened by someone else.");
  EXPECT_EQ(FileErrorMessage(EIO, false, path),
            "An unexpected error occured while reading /docs/anna.dtx.");
  EXPECT_EQ(FileErrorMessage(EIO, true, path),
            "An unexpected error occured while writing /docs/anna.dtx.");
  // An error without a text of its own falls back to a general sentence, which differs only
  // between opening and saving.
  EXPECT_EQ(FileErrorMessage(EMFILE, false, path), "Failed to open document.");
  EXPECT_EQ(FileErrorMessage(EMFILE, true, path), "Failed to save document.");
  // Messages are Windows-1252; the UTF-8 file name is shown in it.
  EXPECT_EQ(FileErrorMessage(EACCES, true, "/docs/Ren\xC3\xA9.dtx"),
            "Unable to write to /docs/Ren\xE9.dtx, it is read-only or opened by someone else.");
}

class DocumentFiles : public ::testing::Test {
 protected:
  ScratchFolder folder_;
};

TEST_F(DocumentFiles, NewDocumentSavesAsThirtySevenZeroBytes) {
  ChildDocument doc;
  std::string file = folder_ / "new.dtx";
  // The second save runs only when the first has failed, to fetch its message.
  ASSERT_TRUE(SaveDocument(file, doc)) << SaveDocument(file, doc).message;
  EXPECT_EQ(ReadBytes(file), Zeros(37));
  EXPECT_EQ(folder_.EntryCount(), 1);
}

TEST_F(DocumentFiles, SaveAndLoadRoundTrip) {
  ChildDocument doc;
  doc.particulars.name = "Anna M\xFCller";
  doc.particulars.height = "101.6";
  doc.MenuRecord(1) = "50.^100.^Egg^0^12.5^10.^1.^140.^";
  doc.notes = std::string(300, 'n') + "\r\nend";
  std::string file = folder_ / "anna.dtx";
  ASSERT_TRUE(SaveDocument(file, doc));

  ChildDocument loaded;
  // Set beforehand so that the check at the end proves the load cleared the flag, which a new
  // document might not have set anyway.
  loaded.SetModifiedFlag(true);
  auto result = LoadDocument(file, loaded);
  ASSERT_TRUE(result) << result.message;
  EXPECT_EQ(StringsOf(loaded), StringsOf(doc));
  EXPECT_FALSE(loaded.IsModified());
}

TEST_F(DocumentFiles, FailedLoadLeavesTheDocumentAlone) {
  ChildDocument doc;
  doc.particulars.name = "kept";
  // The same document goes through all three failed loads, so the checks at the end cover each of
  // them: neither the name nor the modified flag may change.
  doc.SetModifiedFlag(true);

  std::string shortFile = folder_ / "short.dtx";
  WriteBytes(shortFile, Zeros(36));
  EXPECT_EQ(LoadDocument(shortFile, doc).message, "Unexpected file format.");

  std::string missing = folder_ / "missing.dtx";
  auto result = LoadDocument(missing, doc);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, missing +
                                "\nCannot find this file.\nPlease verify that the correct path "
                                "and file name are given.");

  EXPECT_EQ(LoadDocument(folder_.Path(), doc).message,
            folder_.Path() + " is a folder, not a document.");

  EXPECT_EQ(doc.particulars.name, "kept");
  EXPECT_TRUE(doc.IsModified());
}

// A FIFO would block the open until someone writes into it; /dev/zero would read as 37 empty
// strings, a document that is not there. Both are refused at once.
TEST_F(DocumentFiles, OpeningWhatIsNotARegularFileIsRefusedAtOnce) {
  // Has to exist before the first load, since that is the call that could block.
  testing::Watchdog watchdog(20);
  std::string fifo = folder_ / "pipe.dtx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string link = folder_ / "zero.dtx";
  // A link is judged by what it points to, so it counts as a device, while the message shows the
  // path of the link itself.
  std::filesystem::create_symlink("/dev/zero", link);
  const std::pair<std::string, std::string> cases[] = {{fifo, "a named pipe"},
                                                       {"/dev/zero", "a device"},
                                                       {"/dev/null", "a device"},
                                                       {link, "a device"}};
  for (const auto& [path, kind] : cases) {
    ChildDocument doc;
    doc.particulars.name = "kept";
    auto result = LoadDocument(path, doc);
    EXPECT_FALSE(result) << path;
    EXPECT_EQ(result.message, path + " is " + kind + ", not a document.");
    EXPECT_EQ(doc.particulars.name, "kept");
  }
}

TEST_F(DocumentFiles, FortyZeroBytesAreRefused) {
  std::string file = folder_ / "forty.dtx";
  WriteBytes(file, Zeros(40));
  ChildDocument doc;
  doc.particulars.name = "x";
  EXPECT_EQ(LoadDocument(file, doc).message, "Unexpected file format.");
  EXPECT_EQ(doc.particulars.name, "x");
}

TEST_F(DocumentFiles, SaveIntoAMissingFolderWritesNothing) {
  ChildDocument doc;
  std::string file = folder_ / "no-such-folder/anna.dtx";
  auto result = SaveDocument(file, doc);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, file +
                                "\nCannot find this file.\nPlease verify that the correct path "
                                "and file name are given.");
  // The missing folder must not be created on the way either.
  EXPECT_EQ(folder_.EntryCount(), 0);
}

TEST_F(DocumentFiles, SaveOverAFolderFailsAndLeavesNoTemporaryFile) {
  std::string target = folder_ / "taken.dtx";
  std::filesystem::create_directory(target);
  WriteBytes(target + "/inside", "keep");
  ChildDocument doc;
  auto result = SaveDocument(target, doc);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, target + " is a folder, not a document.");
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_EQ(ReadBytes(target + "/inside"), "keep");
  // The one entry is the folder taken.dtx itself.
  EXPECT_EQ(folder_.EntryCount(), 1);
}

// Replacing a FIFO or a device node with a regular file would break whatever relies on it.
TEST_F(DocumentFiles, SaveOverAFileThatIsNotARegularFileIsRefused) {
  std::string target = folder_ / "pipe.dtx";
  ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
  ChildDocument doc;
  auto result = SaveDocument(target, doc);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, target + " is a named pipe, not a document.");
  struct stat info {};
  // lstat looks at the entry without opening it or following a link. Opening the FIFO to check it
  // would block, as it has no writer.
  ASSERT_EQ(::lstat(target.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(folder_.EntryCount(), 1);
}

// Whatever step of a save fails, the old document stays, the user reads why, and no temporary
// file is left beside it.
TEST_F(DocumentFiles, FailureAtEveryStepOfTheSaveKeepsTheOldFile) {
  std::string file = folder_ / "anna.dtx";
  // One string of four bytes and 36 empty ones. The length is a literal of its own because A is a
  // hex digit and would be read as part of \x04.
  const std::string old =
      "\x04"
      "Anna" +
      Zeros(36);
  struct Case {
    WriteStep step;
    int error;
    std::string message;
  } cases[] = {
      {WriteStep::CreateTemp, EACCES,
       "Unable to write to " + file + ", it is read-only or opened by someone else."},
      {WriteStep::Write, ENOSPC, "Destination disk drive is full."},
      {WriteStep::Sync, EIO, "An unexpected error occured while writing " + file + "."},
      {WriteStep::Rename, EROFS,
       "Unable to write to " + file + ", it is read-only or opened by someone else."},
  };
  for (const Case& c : cases) {
    WriteBytes(file, old);
    ChildDocument doc;
    doc.particulars.name = "Other";
    DocumentIoResult result;
    {
      // Returns the error for the chosen step and 0 for the others, which lets them go ahead. The
      // inner braces end the fault before the checks read the file and the next round writes it
      // again.
      ScopedWriteFault fault([&](WriteStep s) { return s == c.step ? c.error : 0; });
      result = SaveDocument(file, doc);
    }
    EXPECT_FALSE(result) << static_cast<int>(c.step);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(ReadBytes(file), old);
    EXPECT_EQ(folder_.EntryCount(), 1) << "temporary file left behind";
  }
}

// A file the user may not write stays as it is, although the folder would allow replacing it.
// Root writes any file, so the save then runs in a child process as an ordinary user.
TEST_F(DocumentFiles, SaveOverAFileThatCannotBeWrittenKeepsIt) {
  std::string file = folder_ / "kept.dtx";
  const std::string old =
      "\x04"
      "Anna" +
      Zeros(36);
  WriteBytes(file, old);
  // The file is read-only but the folder is open to everyone, so a temporary file and a rename
  // would succeed. Only a check of the file's own permissions can make this save fail.
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(folder_.Path().c_str(), 0777), 0);

  // Hands its verdict back as a bool, because an expectation that fails in a child process is not
  // counted by the test in the parent.
  auto save = [&] {
    ChildDocument doc;
    doc.particulars.name = "Other";
    auto result = SaveDocument(file, doc);
    return !result.ok && result.message == "Unable to write to " + file +
                                               ", it is read-only or opened by someone else.";
  };
  const testing::AsUser refused = testing::RunAsOrdinaryUser(save);
  EXPECT_EQ(refused, testing::AsUser::Yes);
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(folder_.EntryCount(), 1);
}

TEST_F(DocumentFiles, StringTooLongForTheFormatIsRefusedAndTheOldFileKept) {
  std::string file = folder_ / "anna.dtx";
  const std::string old =
      "\x04"
      "Anna" +
      Zeros(36);
  WriteBytes(file, old);
  ChildDocument doc;
  // One byte over the limit. The message has to name the text that is too long, so the user knows
  // what to shorten.
  doc.notes = std::string(65535, 'n');
  auto result = SaveDocument(file, doc);
  EXPECT_FALSE(result);
  EXPECT_EQ(
      result.message,
      "Failed to save document.\nThe notes are too long: a Dietorix document cannot store "
      "65,535 characters or more in one text.\nShorten it and save again; nothing was written.");
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(folder_.EntryCount(), 1);

  doc.notes.pop_back();  // 65,534 bytes fit
  EXPECT_TRUE(SaveDocument(file, doc));
  ChildDocument loaded;
  ASSERT_TRUE(LoadDocument(file, loaded));
  EXPECT_EQ(StringsOf(loaded), StringsOf(doc));
}

// A write that fails half-way (the file-size limit stands in for a full disk, which cannot be
// staged for a test running as root) must leave the previous file as it was.
TEST_F(DocumentFiles, WriteFailingHalfWayKeepsTheOldFile) {
  std::string file = folder_ / "anna.dtx";
  const std::string old =
      "\x04"
      "Anna" +
      Zeros(36);
  WriteBytes(file, old);
  ChildDocument doc;
  doc.notes = std::string(5000, 'n');

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Going over the file-size limit raises SIGXFSZ, which ends the process by default. Ignored, it
  // lets the write return an error that SaveDocument can report.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // The document takes 36 + 3 + 5000 = 5039 bytes, so the limit of 1000 stops it part of the way.
  // Only the soft limit is lowered, as raising a lowered hard limit again needs privileges.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // No assertion stands between here and the restored limit: one that returned early would leave
  // every later test with files of at most 1000 bytes.
  auto result = SaveDocument(file, doc);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, "An unexpected error occured while writing " + file + ".");
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(folder_.EntryCount(), 1);
}

TEST_F(DocumentFiles, SaveKeepsPermissionsAndSymbolicLinks) {
  std::string real = folder_ / "real.dtx";
  std::string link = folder_ / "link.dtx";
  WriteBytes(real, Zeros(37));
  ::chmod(real.c_str(), 0640);
  std::filesystem::create_symlink(real, link);
  ChildDocument doc;
  doc.particulars.name = "Anna";
  ASSERT_TRUE(SaveDocument(link, doc));
  // A save that simply renamed its new file onto the given path would turn the link into a regular
  // file and leave real.dtx with the old bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(real),
            "\x04"
            "Anna" +
                Zeros(36));
  struct stat info {};
  ASSERT_EQ(::stat(real.c_str(), &info), 0);
  // The mask drops the file type and keeps the permission bits. 0640 must come through although
  // the contents were replaced.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // The document and the link, with no temporary file beside them.
  EXPECT_EQ(folder_.EntryCount(), 2);
}

// A link planted in a shared folder by another user, named like the document and pointing at a
// file of the one who saves: the save would write the document's bytes into that file.
TEST(PlantedLinks, ASaveOrAnOpenThroughAnotherUsersLinkInASharedFolderIsRefused) {
  testing::PlantedLink trap;
  if (!trap.Plant("report.dtx")) GTEST_SKIP() << "needs root to plant a link as another user";
  ChildDocument doc;
  doc.particulars.name = "echo owned >> ~/.bashrc";
  const DocumentIoResult saved = SaveDocument(trap.Link(), doc);
  EXPECT_FALSE(saved);
  EXPECT_EQ(saved.message, trap.LinkText() +
                               ": saving through it could replace someone else's file, so "
                               "nothing was written.");
  EXPECT_EQ(ReadBytes(trap.Victim()), testing::PlantedLink::kVictimBytes);
  EXPECT_TRUE(std::filesystem::is_symlink(trap.Link()));
  // The default-constructed iterator is the end of the listing, so this counts the entries: the
  // link alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(trap.Shared()), {}), 1);

  // With valid contents behind the link, a refusal can only come from the link and not from the
  // file format.
  WriteBytes(trap.Victim(), Zeros(37));  // would open as an empty document
  ChildDocument opened;
  opened.particulars.name = "kept";
  const DocumentIoResult loaded = LoadDocument(trap.Link(), opened);
  EXPECT_EQ(loaded.message, trap.LinkText() + ": a document is not opened through it.");
  EXPECT_EQ(opened.particulars.name, "kept");
}

}  // namespace
}  // namespace dietorix
