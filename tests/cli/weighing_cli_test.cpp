// A document weighed with the fats and oils in tenths: Balance Exactly through dietorix-cli gives
// the cream and the butter grams on a scale of tenths and the other foods whole grams; the file
// written keeps the scale and the grams, and its printed page shows them so.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "cli/pdf_text.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "document/menu_record.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

using testing::CliResult;
using testing::InOrder;
using testing::JsonValue;
using testing::PdfPages;
using testing::ScratchFolder;
using testing::WriteBytes;

// The label and the grams go into the document, while the fat flag stays in the test. It states
// which foods the program itself is expected to weigh in tenths.
struct Food {
  FoodLabel label;
  double grams;
  bool fat;  // weighed in tenths
};
const Food kFoods[] = {
    {{"Egg", 50, 6.3, 5, 0.4, 72}, 30, false},
    {{"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340}, 90, true},
    {{"Strawberries", 100, 0.7, 0.3, 7.7, 32}, 8, false},
    {{"Butter", 10, 0.1, 8.1, 0, 72}, 5, true},
};

bool IsOnStep(double grams, int units) {
  const double steps = std::round(grams * units);
  return steps >= 1 && steps / units == grams;
}

// The grams as the page prints them: one decimal for a food weighed in tenths.
std::string Printed(double grams, bool tenths) {
  if (!tenths) return DecimalText(static_cast<long long>(grams));
  // Rounded to whole tenths before splitting, because grams * 10 can land just below the whole
  // number and a plain cast would lose a tenth. 87.3 gives 873 and prints as 87.3, and 90 gives
  // 900 and prints as 90.0.
  const auto t = static_cast<long long>(std::llround(grams * 10));
  return DecimalText(t / 10) + "." + DecimalText(t % 10);
}

TEST(WeighingCli, FatsInTenthsAreBalancedKeptAndPrintedToTheTenth) {
  if (std::system("command -v pdftotext > /dev/null 2>&1") != 0)
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  ScratchFolder folder;
  WriteBytes(folder / "dietorix.ini", "");
  ::setenv("DIETORIX_PROFILE", (folder / "dietorix.ini").c_str(), 1);
  ChildDocument doc;
  doc.particulars = {"Anna Example", "1", "04/15/2019", "105.5", "0", "20.", "0"};
  doc.prescription = {"4.", "3", "62.77", "1060.5"};
  doc.allowance = {"5.63", "35.36", "3.21", "353.4"};
  Menu menu;
  menu.name = "Breakfast";
  for (int i = 0; i < 4; ++i) {
    menu.rows[i].label = kFoods[i].label;
    menu.rows[i].grams = kFoods[i].grams;
  }
  doc.MenuRecord(1) = EncodeMenuRecord(menu);
  // The scale travels in the document as an extension entry, which balance and print have to pick
  // up without any option on the command line.
  doc.extension.Set("weighing", "step=1\nfats=0.1\n");
  const std::string path = folder / "anna.dtx", out = folder / "balanced.dtx";
  ASSERT_TRUE(SaveDocument(path, doc));

  const CliResult r =
      testing::RunCli(folder, {"balance", path, "--menu", "1", "--exact", "--output", out});
  ASSERT_EQ(r.status, 0) << r.err;
  const JsonValue json = JsonValue::Parse(r.out);
  EXPECT_TRUE(json["exact"]["met"].AsBoolean()) << json["exact"]["reason"].AsString();
  // Kept for the rest of the test: the reopened file and the printed page are both compared with
  // the grams that balance reported.
  std::vector<double> grams;
  int tenths = 0;
  for (int i = 0; i < 4; ++i) {
    const double g = json["menu"]["rows"][static_cast<std::size_t>(i)]["grams"].AsNumber();
    grams.push_back(g);
    EXPECT_TRUE(IsOnStep(g, kFoods[i].fat ? 10 : 1)) << kFoods[i].label.name << " " << g;
    // Adds one for each food with a fraction of a gram. Without such a food the result could have
    // come from a whole-gram scale, and the checks on tenths would prove nothing.
    tenths += g != std::trunc(g);
  }
  EXPECT_GT(tenths, 0) << "no food was weighed between whole grams";

  // Reopened: the scale and every gram back.
  ChildDocument reopened;
  ASSERT_TRUE(LoadDocument(out, reopened));
  ASSERT_NE(reopened.extension.Find("weighing"), nullptr);
  EXPECT_EQ(*reopened.extension.Find("weighing"), "step=1\nfats=0.1\n");
  Menu stored;
  RecordGrams recordGrams{};
  DecodeMenuRecord(reopened.MenuRecord(1), stored, recordGrams);
  // Compared exactly, so a gram rounded on its way into the file shows up here.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(stored.rows[i].grams, grams[i]) << i;

  const std::string pdf = folder / "balanced.pdf";
  const CliResult printed = testing::RunCli(folder, {"print", out, "--menu", "1", "--pdf", pdf});
  ASSERT_EQ(printed.status, 0) << printed.err;
  const std::vector<std::string> pages = PdfPages(folder, pdf);
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> pieces{"Grams Food Description"};
  // Fats are expected with a decimal even when it is zero, other foods without one.
  for (int i = 0; i < 4; ++i)
    pieces.push_back(Printed(grams[i], kFoods[i].fat) + " " + kFoods[i].label.name + " ");
  pieces.push_back("This Menu Total");
  pieces.push_back("Actual Ratio For This Menu: ");
  pieces.push_back("On the scale: ");
  pieces.push_back(" by 0.1 g and the other foods by 1");
  EXPECT_TRUE(InOrder(pages[0], pieces));
}

}  // namespace
}  // namespace dietorix
