// dietorix-cli visits and diary: the child's follow-up as JSON, and a diary's rows imported.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "cli/cli_runner.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "model/follow_up.h"

namespace dietorix::testing {
namespace {

// Shared ground for the tests below: a scratch folder to work in, and a child document built from
// whatever visits and diary days a test needs. googletest makes a new fixture object for each
// test, so no test sees the folder_ member of another.
class FollowUpCli : public ::testing::Test {
 protected:
  // The last argument makes setenv replace a value inherited from the shell, so a profile of
  // whoever runs the tests cannot change the output. Nothing here creates absent.ini.
  void SetUp() override { ::setenv("DIETORIX_PROFILE", (folder_ / "absent.ini").c_str(), 1); }

  // Saves the given follow-up in the document's extension and returns the path. A second call in
  // one test would write over the same child.dtx. The check is EXPECT_TRUE because the ASSERT_
  // macros need a function returning void.
  std::string Document(const std::vector<Visit>& visits, const std::vector<DiaryDay>& days) {
    ChildDocument doc;
    doc.particulars.name = "Lily Moss";
    StoreVisits(doc.extension, visits);
    StoreDiary(doc.extension, days);
    std::string path = folder_ / "child.dtx";
    EXPECT_TRUE(SaveDocument(path, doc));
    return path;
  }

  ScratchFolder folder_;
};

TEST_F(FollowUpCli, VisitsAndDiaryAsJson) {
  // Figures are stored as text but come out as JSON numbers where they can: "2.8" prints as 2.8,
  // while "trace" stays a string. An empty figure becomes null, an empty text field "".
  const std::string doc =
      Document({{"2026-01-10", "104.5", "16.2", {"classic", "3", "3", "75", "1215"}, "Start"}},
               {{"2026-01-11", "2.8", "1", "absence", "", "\"quiet\" day"},
                {"2026-01-12", "trace", "", "", "16.1", ""}});
  const CliResult visits = RunCli(folder_, {"visits", doc});
  ASSERT_EQ(visits.status, 0) << visits.err;
  EXPECT_EQ(visits.out,
            "{\"visits\": [{\"date\": \"2026-01-10\", \"height\": 104.5, \"weight\": 16.2, "
            "\"prescription\": {\"kind\": \"classic\", \"ratio\": 3, \"meals\": 3, "
            "\"caloriesPerKg\": 75, \"caloriesPerDay\": 1215}, \"note\": \"Start\"}]}\n");
  const CliResult diary = RunCli(folder_, {"diary", doc});
  ASSERT_EQ(diary.status, 0) << diary.err;
  EXPECT_EQ(diary.out,
            "{\"days\": [{\"date\": \"2026-01-11\", \"ketones\": 2.8, \"seizures\": 1, "
            "\"seizureType\": \"absence\", \"weight\": null, \"note\": \"\\\"quiet\\\" day\"}, "
            "{\"date\": \"2026-01-12\", \"ketones\": \"trace\", \"seizures\": null, "
            "\"seizureType\": \"\", \"weight\": 16.1, \"note\": \"\"}]}\n");
  // The CSV has no seizure type column, so "absence" does not appear in it. A note with quotes is
  // wrapped in quotes and its own are doubled; an empty weight leaves nothing between its commas.
  const CliResult csv = RunCli(folder_, {"diary", doc, "--csv"});
  EXPECT_EQ(csv.out,
            "date,ketones,seizures,weight,note\r\n2026-01-11,2.8,1,,\"\"\"quiet\"\" day\"\r\n"
            "2026-01-12,trace,,16.1,\r\n");
}

TEST_F(FollowUpCli, ImportAddsTheGoodRowsAndNamesTheBadLine) {
  const std::string doc = Document({}, {{"2026-01-11", "2.8", "1", "", "", ""}});
  const std::string csv = folder_ / "diary.csv";
  std::ofstream(csv) << "date,ketones,seizures,weight,note\n"
                     << "2026-01-12,3.0,0,,\n"
                     << "2026-01-13,80,0,,\n"
                     << "2026-01-14,large,2,16.4,after a cold\n";
  const std::string out = folder_ / "out.dtx";
  const CliResult r = RunCli(folder_, {"diary", doc, "--import", csv, "--output", out});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("diary.csv: Line 3, ketones: \"80\""), std::string::npos) << r.err;
  ChildDocument saved;
  ASSERT_TRUE(LoadDocument(out, saved));
  const std::vector<DiaryDay> days = DiaryOf(saved.extension);
  // One stored day plus the two good rows; the refused row does not stop the others or change the
  // exit status of 0.
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0].date, "2026-01-11");  // the day already there is kept
  EXPECT_EQ(days[2].note, "after a cold");
  EXPECT_EQ(saved.particulars.name, "Lily Moss");

  // A file without the header adds nothing and writes nothing.
  std::ofstream(csv) << "2026-01-15,1,0,,\n";
  const std::string none = folder_ / "none.dtx";
  EXPECT_EQ(RunCli(folder_, {"diary", doc, "--import", csv, "--output", none}).status, 1);
  EXPECT_FALSE(std::ifstream(none).good());
  // The same unusable CSV now exits 2 and not 1: leaving out --output is a usage error.
  EXPECT_EQ(RunCli(folder_, {"diary", doc, "--import", csv}).status, 2);
}

TEST_F(FollowUpCli, ADocumentWithoutFollowUpHasEmptyLists) {
  const std::string doc = Document({}, {});
  EXPECT_EQ(RunCli(folder_, {"visits", doc}).out, "{\"visits\": []}\n");
  EXPECT_EQ(RunCli(folder_, {"diary", doc}).out, "{\"days\": []}\n");
}

}  // namespace
}  // namespace dietorix::testing
