#pragma once
// The whole application for a test: started from a command line with the shell fixture's profile,
// messages and file names, its main window, and the commands triggered as the menus trigger them.

#include <gtest/gtest.h>
#include <QAction>
#include <QStringList>
#include <memory>
#include <string>

#include "shell/child_frame_ui.h"
#include "shell/dietorix_app_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/shell_fixture.h"

namespace dietorix::testing {

class AppTest : public ShellTest {
 protected:
  void TearDown() override {
    app_.reset();
    FlushDeletes();
  }

  MainWindow& Start(const std::string& commandLine) {
    app_ = std::make_unique<DietorixApplication>(profile_, prompter_, fileNames_);
    EXPECT_TRUE(app_->InitInstance(commandLine));
    return *app_->MainFrame();
  }
  MainWindow& Frame() { return *app_->MainFrame(); }
  void Trigger(int id) {
    QAction* action = Frame().Action(id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
    FlushDeletes();
  }
  QStringList Titles() {
    QStringList titles;
    for (DocumentWindow* f : Frame().Frames()) titles << MainWindow::ShownTitle(*f);
    return titles;
  }

  std::unique_ptr<DietorixApplication> app_;
};

}  // namespace dietorix::testing
