// The Height-Weight Table dialog's core against a profile file in a scratch folder: the tables it
// shows, what it writes on opening and on Save, its refusals, and the forms that come after.
#include "settings/height_weight_dlg.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "diet/diet_plan.h"
#include "model/planner.h"
#include "platform/private_profile.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"
#include "settings/profile_store.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// Indexes into a table of 21 weights, one for each 5 cm of height from 50 cm: 50 + 8 x 5 = 90 and
// 50 + 20 x 5 = 150, the last entry.
constexpr int k90cm = 8, k150cm = 20;

class HeightWeightDlgTest : public ::testing::Test {
 protected:
  // A profile as start-up leaves it.
  void SetUp() override { ASSERT_TRUE(WriteMissingDefaults(*profile_)); }

  // Reads the stored text from the profile, not the dialog's entries, so it shows what was really
  // written.
  std::string Boys() { return profile_->GetProfileString("Settings", "Boys"); }
  std::string Girls() { return profile_->GetProfileString("Settings", "Girls"); }

  // path_, profile_ and dlg_ are each built from members above them, so this order must stay.
  ScratchFolder folder_;
  std::string path_ = folder_ / "dietorix.ini";
  std::unique_ptr<Profile> profile_ = OpenProfileFile(path_);
  ScriptedPrompter prompter_;
  HeightWeightPresenter dlg_{*profile_, prompter_};
};

TEST_F(HeightWeightDlgTest, OpensOnTheStoredTablesWritingNothing) {
  const std::string before = ReadBytes(path_);
  dlg_.Initialize();
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, 0), "3.25");
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, 1), "4.35");
  EXPECT_EQ(dlg_.EntryText(TableSex::Girls, k150cm), "41");
  EXPECT_EQ(dlg_.FocusedControl(), hwctl::kCancel);
  EXPECT_EQ(ReadBytes(path_), before);
}

// 12.345 at index 8 is stored as 12.35, the ninth number of the list. The girls' table was not
// edited and must still hold its defaults in the two-decimal form.
TEST_F(HeightWeightDlgTest, SavesBothTablesWithTwoDecimals) {
  dlg_.Initialize();
  dlg_.EditEntry(TableSex::Boys, k90cm, "12.345");
  ASSERT_TRUE(dlg_.Accept());
  EXPECT_EQ(Boys(),
            "3.25,4.35,5.50,7.00,8.50,9.75,11.00,12.00,12.35,14.25,15.50,17.25,18.75,20.50,22.25,"
            "24.50,26.75,29.50,33.00,37.00,40.75");
  EXPECT_EQ(Girls(), FormatHeightWeightTable(DefaultGirlsTable(), 2));
  EXPECT_TRUE(prompter_.Records().empty());
}

// One text typed into a girls' entry and the message it must raise.
struct EntryCase {
  const char* name;
  const char* text;
  const char* message;  // empty: accepted
};

class HeightWeightEntryTest : public HeightWeightDlgTest,
                              public ::testing::WithParamInterface<EntryCase> {};

TEST_P(HeightWeightEntryTest, ChecksEachEntryAgainstZeroToOneHundred) {
  const EntryCase& c = GetParam();
  dlg_.Initialize();
  const std::string before = ReadBytes(path_);
  dlg_.EditEntry(TableSex::Girls, 3, c.text);
  const bool saved = dlg_.Accept();
  // Accepted cases end here; the checks below on message, focus and untouched file hold only for a
  // refusal.
  if (*c.message == '\0') {
    EXPECT_TRUE(saved);
    EXPECT_TRUE(prompter_.Records().empty());
    return;
  }
  EXPECT_FALSE(saved);
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, c.message);
  EXPECT_EQ(dlg_.FocusedControl(), 157);
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(dlg_.EntryText(TableSex::Girls, 3), c.text);
}

// Both ends, 0 and 100, are accepted, while 100.01 and -0.5 are refused for their range. 7 8 has a
// second number after the first and is taken as no number, not as 7.
INSTANTIATE_TEST_SUITE_P(
    Entries, HeightWeightEntryTest,
    ::testing::Values(EntryCase{"Hundred", "100", ""}, EntryCase{"Zero", "0", ""},
                      EntryCase{"Blanks", " \t7.5 ", ""},
                      EntryCase{"JustAbove", "100.01", "Please enter a number between 0 and 100."},
                      EntryCase{"Negative", "-0.5", "Please enter a number between 0 and 100."},
                      EntryCase{"Word", "seven", "Please enter a number."},
                      EntryCase{"Empty", "", "Please enter a number."},
                      EntryCase{"TwoNumbers", "7 8", "Please enter a number."},
                      // A zero that does not begin with the digit 0 is no number to the exchange.
                      EntryCase{"SignedZero", "-0", "Please enter a number."}),
    [](const auto& info) { return std::string(info.param.name); });

// The girls' entry is edited first, yet the boys' one is reported: the order of checking counts,
// not the order of typing. Checking stops at the first refusal, so two wrong entries give one
// message.
TEST_F(HeightWeightDlgTest, TheFirstRefusedEntryTakesTheFocus) {
  dlg_.Initialize();
  dlg_.EditEntry(TableSex::Girls, 0, "x");
  dlg_.EditEntry(TableSex::Boys, 20, "101");
  EXPECT_FALSE(dlg_.Accept());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(dlg_.FocusedControl(), 151);  // boys are taken before girls
}

TEST_F(HeightWeightDlgTest, ResetBoysRestoresOnlyTheBoysColumn) {
  dlg_.Initialize();
  const std::string before = ReadBytes(path_);
  dlg_.EditEntry(TableSex::Boys, 0, "9");
  dlg_.EditEntry(TableSex::Girls, 0, "8");
  dlg_.ResetBoys();
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, 0), "3.25");
  EXPECT_EQ(dlg_.EntryText(TableSex::Girls, 0), "8");
  EXPECT_EQ(ReadBytes(path_), before);  // nothing written until Save
  dlg_.ResetGirls();
  EXPECT_EQ(dlg_.EntryText(TableSex::Girls, 0), "3.5");
}

TEST_F(HeightWeightDlgTest, AMissingTableIsWrittenWithItsDefaultsAndTheOtherKept) {
  const std::string custom = "3,4,5";
  // This replaces the complete profile from SetUp, so the Girls key is gone and Boys has only 3 of
  // its 21 weights.
  WriteBytes(path_, "[Settings]\nBoys=" + custom + "\n");
  dlg_.Initialize();
  // The customised boys' table is shown as stored, its missing entries as defaults.
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, 0), "3");
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, 2), "5");
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, 3), "7");
  EXPECT_EQ(Boys(), custom);
  // Initialize writes the missing table with six decimals, so its first weight is 3.500000, while
  // Save writes two.
  EXPECT_EQ(Girls(), FormatHeightWeightTable(DefaultGirlsTable(), 6));
  EXPECT_EQ(Girls().substr(0, 9), "3.500000,");
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(HeightWeightDlgTest, AFailedWriteIsReportedAndTheInputStays) {
  dlg_.Initialize();
  const std::string before = ReadBytes(path_);
  dlg_.EditEntry(TableSex::Boys, k90cm, "12.5");
  {
    // EIO at the write step fails the save; after the block the same Accept goes through with the
    // text still in the dialog.
    ScopedWriteFault fault([](WriteStep step) { return step == WriteStep::Write ? EIO : 0; });
    EXPECT_FALSE(dlg_.Accept());
  }
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NE(prompter_.Records()[0].message.text.find(path_), std::string::npos);
  EXPECT_EQ(ReadBytes(path_), before);  // neither table half saved
  EXPECT_EQ(dlg_.EntryText(TableSex::Boys, k90cm), "12.5");
  EXPECT_TRUE(dlg_.Accept());
  EXPECT_NE(Boys().find(",12.50,"), std::string::npos);
}

// A form created after Save computes the ideal weight from the saved table; one initialised
// before keeps the table it read.
TEST_F(HeightWeightDlgTest, FormsCreatedAfterSaveUseTheNewTable) {
  // Both planners get the same child, and only after they were initialised, so the table each one
  // read is the only difference between them.
  auto boyOf90cm = [](Planner& p) {
    p.child.name = "Tom";
    p.child.birthDate = "01/01/2022";
    p.child.sex = Sex::Boy;
    p.child.height = 90;
    p.child.heightUnit = HeightUnit::Centimetres;
    p.child.weight = 14;
    p.child.weightUnit = WeightUnit::Kilograms;
  };
  const DietPlanPrompts prompts{[] {}, [](const DietPlanInputs&, double, double) { return true; }};
  // A fixed time keeps the child, born at the start of 2022, four years old whenever the test
  // runs.
  constexpr std::time_t kMid2026 = 1782907200;

  ChildDocument before, after;
  Planner open(before), created(after);
  InitializeFromDocument(open, *profile_);
  dlg_.Initialize();
  dlg_.EditEntry(TableSex::Boys, k90cm, "12.345");
  ASSERT_TRUE(dlg_.Accept());
  InitializeFromDocument(created, *profile_);

  boyOf90cm(open);
  boyOf90cm(created);
  ASSERT_TRUE(CalculateDietPlan(open, kMid2026, prompts));
  ASSERT_TRUE(CalculateDietPlan(created, kMid2026, prompts));
  // 13.0 comes from the table read before Save. The later planner gets 12.35 and not 12.345,
  // because it reads the weight back from the stored two-decimal text.
  EXPECT_DOUBLE_EQ(open.idealWeight, 13.0);
  EXPECT_DOUBLE_EQ(created.idealWeight, 12.35);
}

}  // namespace
}  // namespace dietorix
