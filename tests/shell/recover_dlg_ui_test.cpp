// The start after a program that died: the Recover Documents dialog lists what it left, Discard
// asks before anything goes, and Recover opens each document in a window of its own, modified,
// under its file's name, in place of the empty document a start opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "document/document_manager.h"
#include "document/left_record.h"
#include "platform/control_ids.h"
#include "shell/app_fixture.h"
#include "shell/recover_dlg_ui.h"

namespace dietorix::testing {
namespace {

class RecoverDialogTest : public AppTest {
 protected:
  void Leave(const std::string& name, const std::string& path, std::int64_t time) {
    LeaveRecord(Path("state") + "/dietorix", name, path, time);
  }
};

TEST_F(RecoverDialogTest, ListsWhatWasLeftAndRecoverOpensItInPlaceOfANewDocument) {
  const std::string anna = Path("anna.dtx");
  WriteBytes(anna, std::string(37, '\0'));
  Leave("Anna", anna, 2'000'000'000);
  Leave("Ben", "", 1'000'000'000);

  bool shown = false;
  app_ = std::make_unique<DietorixApplication>(profile_, prompter_, fileNames_);
  app_->askRecovery = [&](RecoverPresenter& core) {
    RecoverDialog dialog(core, app_->MainFrame());
    dialog.show();
    QApplication::processEvents();
    shown = true;
    EXPECT_EQ(dialog.windowTitle(), "Recover Documents");
    QTreeWidget* list = dialog.List();
    EXPECT_EQ(list->topLevelItemCount(), 2);
    if (list->topLevelItemCount() == 2) {
      EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromStdString(anna));
      EXPECT_EQ(list->topLevelItem(0)->text(1), "Anna");
      EXPECT_EQ(list->topLevelItem(0)->text(2),
                QString::fromStdString(LocalTimeText(2'000'000'000)));
      EXPECT_EQ(list->topLevelItem(1)->text(0), "Untitled 3");
    }
    EXPECT_TRUE(dialog.FindButton(recoverctl::kRecover)->isDefault());
    if (const char* out = std::getenv("DIETORIX_SCREENSHOTS"))
      dialog.grab().save(QString::fromLocal8Bit(out) + "/recover-documents.png");
    // Discard, then No: nothing goes, the dialog stays.
    prompter_.Plan(MessageAnswer::No);
    QTest::mouseClick(dialog.FindButton(recoverctl::kDiscard), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.FindButton(recoverctl::kRecover), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    return core.Choice();
  };
  ASSERT_TRUE(app_->InitInstance(""));
  EXPECT_TRUE(shown);
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_EQ(prompter_.Records()[0].message.text.rfind("Discard the unsaved changes", 0), 0u);

  // The newest in front; no empty document beside them.
  EXPECT_EQ(Titles(), (QStringList{"Untitled 1*", "anna.dtx*"}));  // both unsaved
  DocumentWindow* front = Frame().ActiveFrame();
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->Entry().pathName, anna);
  EXPECT_TRUE(front->Entry().doc.IsModified());
  EXPECT_EQ(front->View()->Edit(ctl::kName)->text(), "Anna");
  EXPECT_EQ(ReadBytes(anna), std::string(37, '\0'));

  // Saved, its recovery file goes; closed without saving, so does the other's.
  ASSERT_TRUE(Frame().FileSaveCommand());
  prompter_.Plan(MessageAnswer::No);
  Frame().close();
  FlushDeletes();
  for (const auto& entry : std::filesystem::directory_iterator(Path("state") + "/dietorix"))
    EXPECT_NE(entry.path().extension(), ".recover") << entry.path();
}

TEST_F(RecoverDialogTest, LaterOpensNothingAndLeavesTheStartAsItWas) {
  Leave("Anna", "", 1'000'000'000);
  app_ = std::make_unique<DietorixApplication>(profile_, prompter_, fileNames_);
  app_->askRecovery = [](RecoverPresenter& core) {
    RecoverDialog dialog(core);
    dialog.show();
    QTest::mouseClick(dialog.FindButton(recoverctl::kLater), Qt::LeftButton);
    return core.Choice();
  };
  ASSERT_TRUE(app_->InitInstance(""));
  EXPECT_EQ(Titles(), QStringList{"Untitled 1"});
  EXPECT_EQ(Frame().ActiveFrame()->View()->Edit(ctl::kName)->text(), "");
}

}  // namespace
}  // namespace dietorix::testing
