// --output saves as File Save does: what the command changed on the menu is in the file.

#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/cli_runner.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"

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

}  // namespace
}  // namespace dietorix::testing
