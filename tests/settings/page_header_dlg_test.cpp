// The Page Header dialog's core against a profile file in a scratch folder.
#include "settings/page_header_dlg.h"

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

// path_, profile_ and dlg_ are each built from members above them, so their order must stay. No
// profile file is there until Open writes one.
class PageHeaderDlgTest : public ::testing::Test {
 protected:
  // The dialog takes its lines from the file in Initialize, so the text has to be written first.
  void Open(const std::string& fileText) {
    WriteBytes(path_, fileText);
    dlg_.Initialize();
  }

  ScratchFolder folder_;
  std::string path_ = folder_ / "dietorix.ini";
  std::unique_ptr<Profile> profile_ = OpenProfileFile(path_);
  ScriptedPrompter prompter_;
  PageHeaderPresenter dlg_{*profile_, prompter_};
};

TEST_F(PageHeaderDlgTest, ShowsTheFourLinesWithTheFocusOnOk) {
  Open("[Header]\nLine1=St. Mary's Clinic\nline3=Ward 4\n");
  EXPECT_EQ(dlg_.Line(1), "St. Mary's Clinic");
  EXPECT_EQ(dlg_.Line(2), "");  // a missing key is an empty line
  EXPECT_EQ(dlg_.Line(3), "Ward 4");
  EXPECT_EQ(dlg_.Line(4), "");
  EXPECT_EQ(dlg_.FocusedControl(), phctl::kOk);
}

// Accept writes all four keys, so the old Street is replaced by an empty Line2, and empty Line3
// and Line4 are added. ShowCmd in the other section must survive.
TEST_F(PageHeaderDlgTest, ResetThenOkWritesTheDefaultLineAndThreeEmptyOnes) {
  Open("[Settings]\nShowCmd=1\n[Header]\nLine1=Clinic\nLine2=Street\n");
  dlg_.Reset();
  EXPECT_EQ(dlg_.Line(1), "Ketogenic Diet Menu");
  EXPECT_EQ(dlg_.Line(2), "");
  EXPECT_EQ(profile_->GetProfileString("Header", "Line1"), "Clinic");  // not before OK
  ASSERT_TRUE(dlg_.Accept());
  EXPECT_EQ(ReadBytes(path_),
            "[Settings]\nShowCmd=1\n[Header]\nLine1=Ketogenic Diet Menu\nLine2=\nLine3=\nLine4=\n");
}

// Two changes are made, an edit and a Reset, and Cancel must discard both.
TEST_F(PageHeaderDlgTest, CancelAfterEditsWritesNothing) {
  const std::string before = "[Header]\nLine1=Clinic\n";
  Open(before);
  dlg_.EditLine(2, "Street");
  dlg_.Reset();
  dlg_.Cancel();
  EXPECT_EQ(ReadBytes(path_), before);
}

TEST_F(PageHeaderDlgTest, TakesAHundredCharactersAndRefusesMore) {
  const std::string hundred(100, 'x'), longer(101, 'y');
  Open("[Header]\nLine1=Clinic\nLine2=" + longer + "\n");
  const std::string before = ReadBytes(path_);
  EXPECT_EQ(dlg_.Line(2), longer);  // shown whole, as the profile holds it
  EXPECT_FALSE(dlg_.Accept());
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text, "Please enter no more than 100 characters.");
  EXPECT_EQ(dlg_.FocusedControl(), 253);
  EXPECT_EQ(ReadBytes(path_), before);

  dlg_.EditLine(2, hundred);
  ASSERT_TRUE(dlg_.Accept());
  EXPECT_EQ(profile_->GetProfileString("Header", "Line2"), hundred);
}

TEST_F(PageHeaderDlgTest, AFailedWriteIsReportedAndTheLinesStay) {
  const std::string before = "[Header]\nLine1=Clinic\n";
  Open(before);
  dlg_.EditLine(1, "Children's Hospital");
  {
    // Here the save fails as soon as the temporary file is to be created. EACCES gives the text
    // Permission denied that the message must carry.
    ScopedWriteFault fault(
        [](WriteStep step) { return step == WriteStep::CreateTemp ? EACCES : 0; });
    EXPECT_FALSE(dlg_.Accept());
  }
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NE(prompter_.Records()[0].message.text.find("Permission denied"), std::string::npos);
  EXPECT_EQ(ReadBytes(path_), before);
  EXPECT_EQ(dlg_.Line(1), "Children's Hospital");
}

}  // namespace
}  // namespace dietorix
