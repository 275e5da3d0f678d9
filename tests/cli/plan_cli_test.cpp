// dietorix-cli plan, run as a program over a document saved for the test.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "cli/json_value.h"
#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "domain/number_text.h"
#include "platform/scratch_folder.h"

namespace dietorix {
namespace {

// The six figures of the plan as the document holds them: calories per kg and per day, then the
// meal allowance.
std::vector<std::string> ResultTexts(const ChildDocument& d) {
  return {d.prescription.caloriesPerKg, d.prescription.caloriesPerDay,
          d.allowance.protein,          d.allowance.fat,
          d.allowance.carbohydrate,     d.allowance.calories};
}

// Saves a boy's document with a ratio and a number of meals but no calories, leaving those for
// plan to work out.
class PlanCommand : public ::testing::Test {
 protected:
  // A failed ASSERT_ here keeps the test body from running, so no test works on a document that
  // was not saved. The 20 kg entered are above the ideal weight for this height, which is what
  // makes plan ask its question.
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    doc_ = folder_ / "boy.dtx";
    ChildDocument boy;
    boy.particulars = {"Sam", "0", "01/01/2015", "110.", "0", "20.", "0"};
    boy.prescription.ratio = "4.";
    boy.prescription.meals = "3";
    ASSERT_TRUE(SaveDocument(doc_, boy));
  }

  // Runs plan on the document with the given options, in a fixed time zone and with a profile
  // that does not exist (built-in defaults).
  testing::CliResult Run(const std::vector<std::string>& options) {
    ::setenv("TZ", "UTC0", 1);
    ::setenv("DIETORIX_PROFILE", (folder_ / "none.ini").c_str(), 1);
    // The command and document come first; a test supplies only what follows them.
    std::vector<std::string> args{"plan", doc_};
    args.insert(args.end(), options.begin(), options.end());
    return testing::RunCli(folder_, args);
  }

  testing::ScratchFolder folder_;
  std::string doc_;
};

// Ends inside the answer's string, so a test adds ok or cancel and the closing characters. The
// doubled backslashes stand for JSON's own \n escapes, as the output is compared raw, not parsed.
const char kQuestionJson[] =
    "{\"caption\": \"Height-Weight Table Advisory\", \"text\": \"The actual weight you entered, "
    "exceeds the ideal weight\\nfrom the height-weight table.\\n\\nClick OK to use the ideal "
    "weight for diet calculations.\", \"answer\": \"";

TEST_F(PlanCommand, OkTakesTheIdealWeight) {
  // A fixed today keeps the boy five years old, so the expected figures do not move with the
  // calendar.
  testing::CliResult r = Run({"--today", "2020-01-01", "--answer", "ok"});
  ASSERT_EQ(r.status, 0) << r.out;
  // 1246.68 over 66.49 is about 18.75, the weight used in place of the 20 entered. A third of the
  // day, for three meals, is 415.56.
  EXPECT_NE(r.out.find("\"plan\": {\"caloriesPerKg\": 66.49, \"caloriesPerDay\": 1246.68, "
                       "\"mealProtein\": 6.25, \"mealFat\": 41.55, \"mealCarb\": 4.13, "
                       "\"mealCalories\": 415.56}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(std::string(kQuestionJson) + "ok\"}"), std::string::npos) << r.out;
}

TEST_F(PlanCommand, CancelKeepsTheActualWeightAndOkIsTheDefault) {
  testing::CliResult r = Run({"--today", "2020-01-01", "--answer", "cancel"});
  ASSERT_EQ(r.status, 0) << r.out;
  // With the actual weight the day is 66.49 x 20 = 1329.8, and a third of it is 443.26 when cut to
  // two decimals. Calories per kg are the same for both answers.
  EXPECT_NE(r.out.find("\"plan\": {\"caloriesPerKg\": 66.49, \"caloriesPerDay\": 1329.8, "
                       "\"mealProtein\": 6.66, \"mealFat\": 44.32, \"mealCarb\": 4.42, "
                       "\"mealCalories\": 443.26}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(std::string(kQuestionJson) + "cancel\"}"), std::string::npos) << r.out;

  testing::CliResult byDefault = Run({"--today", "2020-01-01"});
  ASSERT_EQ(byDefault.status, 0);
  // This day's figure belongs to the answer ok, so it shows which answer was taken without
  // --answer.
  EXPECT_NE(byDefault.out.find("\"caloriesPerDay\": 1246.68"), std::string::npos);
}

TEST_F(PlanCommand, OutputHoldsTheFiguresAndTheInputIsUntouched) {
  // Taken before the run, so that the whole file can be compared byte by byte afterwards.
  const std::string before = testing::ReadBytes(doc_);
  const std::string out = folder_ / "out.dtx";
  testing::CliResult r = Run({"--today", "2020-01-01", "--answer", "cancel", "--output", out});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(testing::ReadBytes(doc_), before);
  ChildDocument saved;
  ASSERT_TRUE(LoadDocument(out, saved));
  // Same order as ResultTexts, and the same figures as the JSON gives for cancel.
  EXPECT_EQ(ResultTexts(saved),
            (std::vector<std::string>{"66.49", "1329.8", "6.66", "44.32", "4.42", "443.26"}));
  EXPECT_EQ(saved.particulars.weight, "20.");
}

// Figures no form would hold, straight from a document: the plan still runs to finite figures.
TEST_F(PlanCommand, HostileDocumentFiguresGiveFiniteFigures) {
  // These lambdas capture nothing, so they convert to the plain function pointers of the table
  // below. The explicit reference return is needed: a deduced one would give a copy, and the
  // hostile text would never reach the document.
  auto height = [](ChildDocument& d) -> std::string& { return d.particulars.height; };
  auto heightUnit = [](ChildDocument& d) -> std::string& { return d.particulars.heightUnit; };
  auto weight = [](ChildDocument& d) -> std::string& { return d.particulars.weight; };
  auto weightUnit = [](ChildDocument& d) -> std::string& { return d.particulars.weightUnit; };
  auto birthDate = [](ChildDocument& d) -> std::string& { return d.particulars.birthDate; };
  auto ratio = [](ChildDocument& d) -> std::string& { return d.prescription.ratio; };
  auto meals = [](ChildDocument& d) -> std::string& { return d.prescription.meals; };
  // The empty weight has to stay last. As the changes accumulate, a case after it would have no
  // weight either, and the loop expects results from every case but the last.
  const std::vector<std::pair<std::string& (*)(ChildDocument&), std::string>> hostile{
      {height, "1e308"},
      {heightUnit, "1"},  // with the inches conversion too
      {weight, "1e308"},
      {weightUnit, "1"},
      // Full dates at the ends of the calendar (a date that is not full does nothing).
      {birthDate, "12/31/9999"},
      {birthDate, "01/01/0001"},
      {ratio, "1e308"},
      {ratio, "4.9e-324"},
      {meals, "99999"},
      {weight, ""}};  // the last leaves no weight
  ChildDocument boy;
  ASSERT_TRUE(LoadDocument(doc_, boy));
  const std::string out = folder_ / "out.dtx";
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    const auto& [field, text] = hostile[i];
    field(boy) = text;  // the cases add up, one after the other
    ASSERT_TRUE(SaveDocument(doc_, boy));
    testing::CliResult r = Run({"--today", "2020-01-01", "--output", out});
    ASSERT_EQ(r.status, 0) << text;
    // A copy, because the parsed root is a temporary; a pointer or reference into it would not
    // outlive this statement.
    const testing::JsonValue plan = testing::JsonValue::Parse(r.out)["plan"];
    for (const char* key :
         {"caloriesPerKg", "caloriesPerDay", "mealProtein", "mealFat", "mealCarb", "mealCalories"})
      EXPECT_TRUE(std::isfinite(plan[key].AsNumber())) << text << " " << key;
    ChildDocument saved;
    ASSERT_TRUE(LoadDocument(out, saved));
    // False just for the final case. Even then plan exits 0 and its JSON holds finite numbers,
    // while the saved document has empty texts.
    const bool complete = i + 1 < hostile.size();
    const std::vector<std::string> results = ResultTexts(saved);
    for (std::size_t s = 0; s < results.size(); ++s) {
      const std::string& stored = results[s];
      if (!complete) {
        EXPECT_EQ(stored, "") << s;  // incomplete: nothing computed, nothing written
        continue;
      }
      // Reading the text and writing it again must give the same text, so the document holds
      // figures in the form NumberText produces.
      EXPECT_EQ(stored, NumberText(TextToDouble(stored))) << text << " " << s;
      // Looks for either letter, not for the word: "inf" and "nan" both contain one of them, and a
      // finite figure contains neither.
      EXPECT_EQ(stored.find_first_of("in"), std::string::npos) << stored;
    }
  }
}

TEST_F(PlanCommand, BadDatesAndAnswersAreUsageErrors) {
  const std::string out = folder_ / "never.dtx";
  // Days and months outside the calendar, a missing zero or hyphen, a trailing blank, year zero,
  // an answer in the wrong case, and an option given twice.
  const std::vector<std::vector<std::string>> bad{
      {"--today", "2020-02-30"},
      {"--today", "2019-02-29"},
      {"--today", "2020-13-01"},
      {"--today", "2020-1-01"},
      {"--today", "20200101"},
      {"--today", "2020-01-01 "},
      {"--today", "0000-01-01"},
      {"--today", "x"},
      {"--answer", "yes"},
      {"--answer", "OK"},
      {"--today", "2020-01-01", "--today", "2020-01-02"}};
  // By value, since --output is appended to the options. With it, a run that went ahead by mistake
  // would leave a file for the count below to find.
  for (std::vector<std::string> options : bad) {
    const std::string shown = options[0] + " '" + options[1] + "'";
    options.insert(options.end(), {"--output", out});
    testing::CliResult r = Run(options);
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_TRUE(r.out.empty()) << shown;
  }
  EXPECT_EQ(folder_.EntryCount(), 1);  // only the document itself
  // The 29th is accepted in a leap year, so 2019-02-29 above is refused for its year and not for
  // its day.
  EXPECT_EQ(Run({"--today", "2020-02-29"}).status, 0);
}

}  // namespace
}  // namespace dietorix
