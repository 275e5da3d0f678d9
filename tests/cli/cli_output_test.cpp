// --output saves as File Save does: what the command changed on the menu is in the file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "platform/planted_link.h"

namespace dietorix::testing {
namespace {

class CliOutput : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("DIETORIX_PROFILE", (folder_ / "absent.ini").c_str(), 1); }

  std::string DocumentWithAllowance() {
    ChildDocument doc;
    doc.prescription.ratio = "4.";
    doc.prescription.meals = "3";
    doc.allowance = {"4.5", "45.", "6.75", "450."};
    std::string path = folder_ / "child.dtx";
    EXPECT_TRUE(SaveDocument(path, doc));
    return path;
  }

  ChildDocument Load(const std::string& path) {
    ChildDocument doc;
    EXPECT_TRUE(LoadDocument(path, doc));
    return doc;
  }

  ScratchFolder folder_;
};

TEST_F(CliOutput, AOneFoodMenuComposedIsInTheSavedFile) {
  // One food is never balanced, so nothing in the command itself stores the menu.
  const std::string out = folder_ / "out.dtx";
  const CliResult r = RunCli(folder_, {"compose", DocumentWithAllowance(), "--menu", "3", "--food",
                                       "Egg,50,6.3,5.0,0.4,72", "--output", out});
  ASSERT_EQ(r.status, 0) << r.err;
  const ChildDocument saved = Load(out);
  EXPECT_EQ(saved.MenuRecord(3).rfind("50.^50.^Egg^0^6.3^5.^0.4^72.^", 0), 0u)
      << saved.MenuRecord(3);
  EXPECT_EQ(saved.MenuRecord(1), "");
}

TEST_F(CliOutput, AnUnchangedDocumentIsSavedAsItWas) {
  const std::string in = DocumentWithAllowance();
  const std::string out = folder_ / "same.dtx";
  // Moving to a menu is not a change: its empty slot stays empty.
  const CliResult r = RunCli(folder_, {"balance", in, "--menu", "4", "--output", out});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(out), ReadBytes(in));
}

TEST_F(CliOutput, EveryCommandThatWritesKeepsTheExtension) {
  const std::string in = DocumentWithAllowance();
  ChildDocument doc = Load(in);
  doc.extension.Set("medicines", "Keppra\t0.3\n");
  doc.extension.Set("from-a-later-build", "x=1");
  ASSERT_TRUE(SaveDocument(in, doc));
  const std::vector<std::vector<std::string>> commands{
      {"compose", in, "--menu", "2", "--food", "Egg,50,6.3,5.0,0.4,72"},
      {"reset", in, "--menu", "2"},
      {"plan", in, "--today", "2026-12-26"},
  };
  for (std::vector<std::string> args : commands) {
    const std::string out = folder_ / (args[0] + ".dtx");
    args.insert(args.end(), {"--output", out});
    const CliResult r = RunCli(folder_, args);
    ASSERT_EQ(r.status, 0) << args[0] << ": " << r.err;
    EXPECT_EQ(Load(out).extension, doc.extension) << args[0];
  }
}

// What is not a file is not replaced by one, and the message says what it is.
TEST_F(CliOutput, AnOutputThatIsNotAFileSaysWhatItIs) {
  const std::string doc = DocumentWithAllowance();
  const std::string fifo = folder_ / "pipe.dtx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {folder_.Path(), "a folder"}, {fifo, "a named pipe"}, {"/dev/null", "a device"}};
  for (const auto& [target, kind] : cases) {
    const CliResult r = RunCli(folder_, {"reset", doc, "--menu", "1", "--output", target}, 20);
    EXPECT_EQ(r.status, 1) << target;
    EXPECT_EQ(r.err, target + " is " + kind + ", not a document.\n");
    EXPECT_EQ(r.out, "");
  }
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Every file the cli writes refuses another user's link planted in a shared folder: the file it
// points at keeps its bytes and the command exits with 1, naming the link and its owner.
TEST_F(CliOutput, NothingIsWrittenThroughALinkPlantedByAnotherUser) {
  PlantedLink trap;
  if (!trap.Plant("out")) GTEST_SKIP() << "needs root to plant a link as another user";
  const std::string doc = DocumentWithAllowance();
  const std::string refusal =
      trap.LinkText() +
      ": saving through it could replace someone else's file, so nothing was "
      "written.\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"reset", doc, "--menu", "1", "--output", trap.Link()}, refusal},
      {{"print", doc, "--menu", "1", "--pdf", trap.Link()}, refusal},
      {{"food", "add", "Dairy", "Milk,100,3,3,5,59", "--db", trap.Link()},
       "Could not read \"" + trap.Link() + "\": " + trap.LinkText() + ". Nothing was written.\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(folder_, c.args);
    EXPECT_EQ(r.status, 1) << c.args[0];
    // print warns first of the allowance, as it always does.
    EXPECT_TRUE(r.err.ends_with(c.err)) << r.err;
    EXPECT_EQ(ReadBytes(trap.Victim()), PlantedLink::kVictimBytes) << c.args[0];
  }
  // Reading through it is refused too.
  const CliResult shown = RunCli(folder_, {"show", trap.Link()});
  EXPECT_EQ(shown.status, 1);
  EXPECT_EQ(shown.err, trap.LinkText() + ": a document is not opened through it.\n");
}

}  // namespace
}  // namespace dietorix::testing
