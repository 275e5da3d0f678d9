// dietorix-cli plan, run as a program over a document saved for the test.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "cli/cli_runner.h"
#include "document/temp_folder.h"
#include "cli/json_value.h"
#include "domain/number_text.h"

namespace dietorix {
namespace {

// Runs the plan command as a program on one saved document, then checks its exit status, its JSON
// output and the document it writes with --output. SetUp saves boy.dtx anew before each test, and
// Run puts the command and that path in front of the options a test passes. The tests read the
// result as exact text in r.out, as parsed JSON, or by loading the output file. The test that
// overwrites boy.dtx in a loop therefore cannot affect the tests after it.
class PlanCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    doc_ = folder_.File("boy.dtx");
    CDietorixDoc boy;
    // Only the first nine strings are filled, in file order: weight 20 is at index 5, ratio 4 at
    // index 7, three meals at index 8. Calories per kg stay empty, so the 66.49 the tests expect
    // is worked out by the plan. The birth date makes the boy exactly five on the --today of
    // 2020-01-01.
    const std::vector<std::string> particulars{"Sam", "0", "01/01/2015", "110.", "0",
                                               "20.", "0",  "4.",         "3"};
    for (std::size_t i = 0; i < particulars.size(); ++i) boy.m_strData[i] = particulars[i];
    ASSERT_TRUE(SaveDocument(doc_, boy));
  }

  // Runs plan on the document with the given options, in a fixed time zone and with a profile
  // that does not exist (built-in defaults).
  testing::CliResult Run(const std::vector<std::string>& options) {
    ::setenv("TZ", "UTC0", 1);
    ::setenv("DIETORIX_PROFILE", folder_.File("none.ini").c_str(), 1);
    std::vector<std::string> args{"plan", doc_};
    args.insert(args.end(), options.begin(), options.end());
    return testing::RunCli(folder_, args);
  }

  testing::TempFolder folder_;
  std::string doc_;
};

// Stops just before the answer, so each test appends its own word and the closing quote and brace.
// The doubled backslashes match the two characters \n as JSON prints them, not real line breaks.
const char kQuestionJson[] =
    "{\"caption\": \"Height-Weight Table Advisory\", \"text\": \"The actual weight you entered, "
    "exceeds the ideal weight\\nfrom the height-weight table.\\n\\nClick OK to use the ideal "
    "weight for diet calculations.\", \"answer\": \"";

TEST_F(PlanCommand, OkTakesTheIdealWeight) {
  testing::CliResult r = Run({"--today", "2020-01-01", "--answer", "ok"});
  ASSERT_EQ(r.status, 0) << r.out;
  // The ideal weight is 1246.68 / 66.49 = 18.75 kg. Over three meals that gives 6.25 g of protein
  // and 415.56 calories. At 4:1 a unit takes 40 calories, so a meal has 10.389 units: fat 41.556
  // is cut to 41.55, and carbohydrate 10.389 - 6.25 to 4.13.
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
  // Now 20 kg x 66.49 = 1329.8 a day. A third is 443.266, cut to 443.26, and protein 20 / 3 is cut
  // to 6.66; rounding would give 443.27 and 6.67.
  EXPECT_NE(r.out.find("\"plan\": {\"caloriesPerKg\": 66.49, \"caloriesPerDay\": 1329.8, "
                       "\"mealProtein\": 6.66, \"mealFat\": 44.32, \"mealCarb\": 4.42, "
                       "\"mealCalories\": 443.26}"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(std::string(kQuestionJson) + "cancel\"}"), std::string::npos) << r.out;

  // Without --answer the daily calories must be those of the ideal weight, the same 1246.68 that
  // an explicit ok gives.
  testing::CliResult byDefault = Run({"--today", "2020-01-01"});
  ASSERT_EQ(byDefault.status, 0);
  EXPECT_NE(byDefault.out.find("\"caloriesPerDay\": 1246.68"), std::string::npos);
}

TEST_F(PlanCommand, OutputHoldsTheFiguresAndTheInputIsUntouched) {
  const std::string before = testing::TempFolder::Read(doc_);
  const std::string out = folder_.File("out.dtx");
  testing::CliResult r = Run({"--today", "2020-01-01", "--answer", "cancel", "--output", out});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(testing::TempFolder::Read(doc_), before);
  CDietorixDoc saved;
  ASSERT_TRUE(LoadDocument(out, saved));
  const std::vector<std::string> expected{"66.49", "1329.8", "6.66", "44.32", "4.42", "443.26"};
  // The six figures lie next to each other in the document, in the order of the expected list.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(saved.m_strData[doc::kCaloriesPerKg + i], expected[i]);
  EXPECT_EQ(saved.m_strData[doc::kWeight], "20.");
}

// Figures no form would hold, straight from a document: the plan still runs to finite figures.
TEST_F(PlanCommand, HostileDocumentFiguresGiveFiniteFigures) {
  // A list of pairs and not a map: birth date, ratio and weight each occur twice, and the order
  // matters because the nan must come last.
  const std::vector<std::pair<int, std::string>> hostile{
      {doc::kHeight, "1e308"},       {doc::kHeightUnit, "1"},  // with the inches conversion too
      {doc::kWeight, "1e308"},       {doc::kWeightUnit, "1"},
      // Full dates at the ends of the calendar (a date that is not full does nothing).
      {doc::kBirthDate, "12/31/9999"}, {doc::kBirthDate, "01/01/0001"},
      {doc::kRatio, "1e308"},        {doc::kRatio, "4.9e-324"},
      {doc::kMeals, "99999"},        {doc::kWeight, "nan"}};  // the last leaves no weight
  CDietorixDoc boy;
  ASSERT_TRUE(LoadDocument(doc_, boy));
  const std::string out = folder_.File("out.dtx");
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    const auto& [index, text] = hostile[i];
    boy.m_strData[index] = text;  // the cases add up, one after the other
    ASSERT_TRUE(SaveDocument(doc_, boy));
    testing::CliResult r = Run({"--today", "2020-01-01", "--output", out});
    ASSERT_EQ(r.status, 0) << text;
    const testing::JsonValue plan = testing::JsonValue::Parse(r.out)["plan"];
    for (const char* key : {"caloriesPerKg", "caloriesPerDay", "mealProtein", "mealFat",
                            "mealCarb", "mealCalories"})
      EXPECT_TRUE(std::isfinite(plan[key].number())) << text << " " << key;
    CDietorixDoc saved;
    ASSERT_TRUE(LoadDocument(out, saved));
    // False only for the last case, whose weight is not a number. The run must still end with
    // status 0, but the saved figures stay empty.
    const bool complete = i + 1 < hostile.size();
    for (int s = doc::kCaloriesPerKg; s <= doc::kMealCalories; ++s) {
      if (!complete) {
        EXPECT_EQ(saved.m_strData[s], "") << s;  // incomplete: nothing computed, nothing written
        continue;
      }
      const std::string& stored = saved.m_strData[s];
      // Reading the stored text and formatting it again must give the same text, so the figure is
      // in the form NumberText writes.
      EXPECT_EQ(stored, NumberText(TextToDouble(stored))) << text << " " << s;
      // Looks for either letter, i or n, which catches both inf and nan.
      EXPECT_EQ(stored.find_first_of("in"), std::string::npos) << stored;
    }
  }
}

TEST_F(PlanCommand, BadDatesAndAnswersAreUsageErrors) {
  const std::string out = folder_.File("never.dtx");
  const std::vector<std::vector<std::string>> bad{
      {"--today", "2020-02-30"}, {"--today", "2019-02-29"}, {"--today", "2020-13-01"},
      {"--today", "2020-1-01"},  {"--today", "20200101"},   {"--today", "2020-01-01 "},
      {"--today", "0000-01-01"}, {"--today", "x"},          {"--answer", "yes"},
      {"--answer", "OK"},        {"--today", "2020-01-01", "--today", "2020-01-02"}};
  // Taken by value, because --output is appended to each set of options. A run that got past its
  // bad option would then leave never.dtx behind for the count below to find.
  for (std::vector<std::string> options : bad) {
    const std::string shown = options[0] + " '" + options[1] + "'";
    options.insert(options.end(), {"--output", out});
    testing::CliResult r = Run(options);
    EXPECT_EQ(r.status, 2) << shown;
    EXPECT_TRUE(r.out.empty()) << shown;
  }
  EXPECT_EQ(folder_.EntryCount(), 1u);  // only the document itself
  // 2020 is a leap year, so this date passes where the same day in 2019 is refused above.
  EXPECT_EQ(Run({"--today", "2020-02-29"}).status, 0);
}

}  // namespace
}  // namespace dietorix
