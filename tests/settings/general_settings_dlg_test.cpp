// The General Settings dialog's core against a profile file in a scratch folder: what it shows
// from Settings/Start, what Save writes, every refusal, and a write that fails.
#include "settings/general_settings_dlg.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "platform/private_profile.h"
#include "platform/scratch_folder.h"
#include "platform/scripted_prompter.h"

namespace dietorix {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

class GeneralSettingsDlgTest : public ::testing::Test {
 protected:
  // profile_ and dlg_ already exist when the text is written, so Initialize has to pick up the
  // file as it is now.
  void Open(const std::string& fileText) {
    WriteBytes(path_, fileText);
    dlg_.Initialize();
  }
  std::vector<int> Checked() const {
    std::vector<int> ids;
    for (int id : {gsctl::kBoy, gsctl::kGirl, gsctl::kCentimeters, gsctl::kInches,
                   gsctl::kKilograms, gsctl::kPounds})
      if (dlg_.IsChecked(id)) ids.push_back(id);
    return ids;
  }

  // The order of the members matters: path_ is built from folder_, profile_ opens path_, and dlg_
  // is given *profile_ and prompter_. Destruction runs the other way, so the folder goes last.
  ScratchFolder folder_;
  std::string path_ = folder_ / "dietorix.ini";
  std::unique_ptr<Profile> profile_ = OpenProfileFile(path_);
  ScriptedPrompter prompter_;
  GeneralSettingsPresenter dlg_{*profile_, prompter_};
};

// Girl, inches and pounds each store as code 2, so the entry goes from 0,0,0,3,4.00 to
// 2,2,2,4,3.50. Comparing the whole file also shows that the Boys key beside it is left alone.
TEST_F(GeneralSettingsDlgTest, SavesTheChoicesMealsAndRatioAsTheStartEntry) {
  Open("[Settings]\nStart=0,0,0,3,4.00\nBoys=1\n");
  dlg_.GirlClicked();
  dlg_.InchesClicked();
  dlg_.PoundsClicked();
  dlg_.MealsChanged("4");
  dlg_.RatioChanged("3.5");
  EXPECT_TRUE(dlg_.Accept());
  EXPECT_EQ(ReadBytes(path_), "[Settings]\nStart=2,2,2,4,3.50\nBoys=1\n");
  EXPECT_TRUE(prompter_.Records().empty());
}

// One Start entry with the state the dialog must show for it. The shown ratio and the saved one
// differ in form: 4.00 appears as 4 in the field and is written as 4.00 again.
struct OpenCase {
  const char* name;
  const char* file;
  std::vector<int> checked;
  const char* meals;
  const char* ratio;
  const char* savedAs;  // Save right away writes this
};

class GeneralSettingsOpenTest : public GeneralSettingsDlgTest,
                                public ::testing::WithParamInterface<OpenCase> {};

// Accept follows Initialize with no input between, so a code the buttons cannot show must survive
// inside the dialog. The ratio is put in two-decimal form on the way: 3.5 is stored as 3.50.
TEST_P(GeneralSettingsOpenTest, ShowsTheEntryAndSavesItBackUnchanged) {
  const OpenCase& c = GetParam();
  Open(c.file);
  EXPECT_EQ(Checked(), c.checked);
  EXPECT_EQ(dlg_.MealsText(), c.meals);
  EXPECT_EQ(dlg_.RatioText(), c.ratio);
  EXPECT_EQ(dlg_.FocusedControl(), gsctl::kCancel);
  ASSERT_TRUE(dlg_.Accept());
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), c.savedAs);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GeneralSettingsOpenTest,
    ::testing::Values(
        OpenCase{"Fresh", "[Settings]\nStart=0,0,0,3,4.00\n", {}, "3", "4", "0,0,0,3,4.00"},
        OpenCase{"GirlCmPounds",
                 "[Settings]\nStart=2,1,2,5,3.5\n",
                 {gsctl::kGirl, gsctl::kCentimeters, gsctl::kPounds},
                 "5",
                 "3.5",
                 "2,1,2,5,3.50"},
        // A code neither choice stands for checks nothing and is written back as it was.
        OpenCase{"UnknownSexCode",
                 "[Settings]\nStart=3,1,1,3,4\n",
                 {gsctl::kCentimeters, gsctl::kKilograms},
                 "3",
                 "4",
                 "3,1,1,3,4.00"},
        // Missing or unreadable: Reset's values, as a new form takes them then.
        OpenCase{"Missing", "", {}, "3", "4", "0,0,0,3,4.00"},
        OpenCase{"NoNumber", "[Settings]\nStart=boy\n", {}, "3", "4", "0,0,0,3,4.00"},
        // What scans is taken, the rest keeps Reset's values.
        OpenCase{"Partial",
                 "[Settings]\nStart=1,2\n",
                 {gsctl::kBoy, gsctl::kInches},
                 "3",
                 "4",
                 "1,2,0,3,4.00"}),
    [](const auto& info) { return std::string(info.param.name); });

// One refused pair of inputs. message and focus name the single complaint expected, also when both
// fields are wrong.
struct Refusal {
  const char* name;
  const char* meals;
  const char* ratio;
  const char* message;
  int focus;
};

class GeneralSettingsRefusalTest : public GeneralSettingsDlgTest,
                                   public ::testing::WithParamInterface<Refusal> {};

TEST_P(GeneralSettingsRefusalTest, RefusesWhenLeftAndOnSaveWritingNothing) {
  const Refusal& r = GetParam();
  const std::string before = "[Settings]\nStart=1,1,1,3,4.00\n";
  Open(before);
  dlg_.MealsChanged(r.meals);
  dlg_.RatioChanged(r.ratio);
  EXPECT_TRUE(prompter_.Records().empty());  // nothing interrupts the typing
  // Leaving the other field checks that one alone (in BothWrong it is wrong too).
  const int other = r.focus == gsctl::kMeals ? gsctl::kRatio : gsctl::kMeals;
  // The other field is valid when it is Meals, which is 3 in the ratio cases, or when the ratio is
  // 4. BothWrong has ratio 9, so leaving Ratio there would raise a message of its own and the step
  // is skipped.
  if (r.focus != gsctl::kMeals || std::string(r.ratio) == "4") {
    EXPECT_TRUE(dlg_.FieldLeft(other));
    EXPECT_TRUE(prompter_.Records().empty());
  }
  EXPECT_FALSE(dlg_.FieldLeft(r.focus));
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const Message& left = prompter_.Records().back().message;
  EXPECT_EQ(left.text, r.message);
  EXPECT_EQ(left.caption, kApplicationCaption);
  EXPECT_EQ(dlg_.FocusedControl(), r.focus);

  // The message from leaving the field is dropped and the focus moved away, so the checks below
  // see only what Accept did.
  prompter_.Clear();
  dlg_.SetFocus(gsctl::kSave);
  EXPECT_FALSE(dlg_.Accept());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, r.message);
  EXPECT_EQ(dlg_.FocusedControl(), r.focus);
  EXPECT_EQ(ReadBytes(path_), before);
  // The text stays for the user to correct.
  EXPECT_EQ(dlg_.MealsText(), r.meals);
  EXPECT_EQ(dlg_.RatioText(), r.ratio);
}

// The near misses 5.01 and 0.99 fix the ratio's limits. Text that is no number at all, such as an
// empty field or 4 x, gets the shorter message without a range, and 2.5 meals counts as no integer
// rather than as out of range.
INSTANTIATE_TEST_SUITE_P(
    Fields, GeneralSettingsRefusalTest,
    ::testing::Values(
        // The start ratio goes as far as the form takes one: 5:1.
        Refusal{"RatioAbove5", "3", "5.01", "Please enter a number between 1 and 5.",
                gsctl::kRatio},
        Refusal{"RatioBelow1", "3", "0.99", "Please enter a number between 1 and 5.",
                gsctl::kRatio},
        Refusal{"RatioEmpty", "3", "", "Please enter a number.", gsctl::kRatio},
        Refusal{"RatioText", "3", "4 x", "Please enter a number.", gsctl::kRatio},
        Refusal{"RatioHuge", "3", "1e300", "Please enter a number between 1 and 5.", gsctl::kRatio},
        Refusal{"MealsNine", "9", "4", "Please enter an integer between 1 and 8.", gsctl::kMeals},
        Refusal{"MealsZero", "0", "4", "Please enter an integer between 1 and 8.", gsctl::kMeals},
        Refusal{"MealsEmpty", "", "4", "Please enter an integer.", gsctl::kMeals},
        Refusal{"MealsFraction", "2.5", "4", "Please enter an integer.", gsctl::kMeals},
        // Meals is taken first: its failure is the one shown, whichever field was typed in.
        Refusal{"BothWrong", "12", "9", "Please enter an integer between 1 and 8.", gsctl::kMeals}),
    [](const auto& info) { return std::string(info.param.name); });

// Meals 8 and 1 and ratio 1 are accepted, so these ends belong to the ranges. Spaces and tabs
// around a number are ignored, and 4.000 is stored as 4.00. The second Accept shows that the
// dialog can save again after a successful save.
TEST_F(GeneralSettingsDlgTest, AcceptsTheRangeEndsAndBlanksAroundTheNumbers) {
  Open("[Settings]\nStart=1,1,1,3,4.00\n");
  dlg_.MealsChanged(" 8\t");
  dlg_.RatioChanged("1");
  EXPECT_TRUE(dlg_.Accept());
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), "1,1,1,8,1.00");
  dlg_.MealsChanged("1");
  dlg_.RatioChanged("4.000");
  EXPECT_TRUE(dlg_.Accept());
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), "1,1,1,1,4.00");
  EXPECT_TRUE(prompter_.Records().empty());
}

// Reset changes only what is shown and moves the focus to Save; the file keeps 2,2,2,6,2.5 until
// Accept.
TEST_F(GeneralSettingsDlgTest, ResetShowsTheDefaultsAndSaveWritesThem) {
  Open("[Settings]\nStart=2,2,2,6,2.5\n");
  dlg_.Reset();
  EXPECT_TRUE(Checked().empty());
  EXPECT_EQ(dlg_.MealsText(), "3");
  EXPECT_EQ(dlg_.RatioText(), "4");
  EXPECT_EQ(dlg_.FocusedControl(), gsctl::kSave);
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), "2,2,2,6,2.5");  // not yet
  ASSERT_TRUE(dlg_.Accept());
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), "0,0,0,3,4.00");
}

TEST_F(GeneralSettingsDlgTest, AFailedWriteIsReportedAndTheInputStays) {
  const std::string before = "[Settings]\nStart=0,0,0,3,4.00\n";
  Open(before);
  dlg_.GirlClicked();
  dlg_.MealsChanged("5");
  {
    // Only the rename step fails, the others get 0 for no error. The end of the block ends the
    // fault, so the Accept further down runs without it.
    ScopedWriteFault fault([](WriteStep step) { return step == WriteStep::Rename ? ENOSPC : 0; });
    EXPECT_FALSE(dlg_.Accept());
  }
  ASSERT_EQ(prompter_.Records().size(), 1u);
  const std::string& text = prompter_.Records()[0].message.text;
  EXPECT_NE(text.find(path_), std::string::npos) << text;
  EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_TRUE(dlg_.IsChecked(gsctl::kGirl));
  EXPECT_EQ(dlg_.MealsText(), "5");
  // Once the disk has room again, Save writes what the user entered.
  EXPECT_TRUE(dlg_.Accept());
  // Only the sex and the meals were entered; the units stay at 0 and the ratio at 4.00.
  EXPECT_EQ(profile_->GetProfileString("Settings", "Start"), "2,0,0,5,4.00");
}

}  // namespace
}  // namespace dietorix
