#pragma once
// The application: start-up in its fixed order, and what is written back at exit.

#include <functional>
#include <memory>
#include <string>

#include "document/recovery_keeper.h"
#include "model/recover_dlg.h"
#include "platform/prompter.h"

class QTimer;

namespace dietorix {

class MainWindow;
class DocumentManager;
class FileNamePrompter;
class Profile;
struct WriteResult;

class DietorixApplication {
 public:
  DietorixApplication(Profile& profile, Prompter& prompter, FileNamePrompter& fileNames);
  ~DietorixApplication();

  // The start-up sequence; false only when the main window cannot be made. The window is built
  // whole (menus, toolbar, status bar, the command line's document) before it is shown, so its
  // first picture is the full one; a message the start gives (a document that cannot be opened,
  // a settings file that cannot be written) shows the window first, and comes up over it.
  bool InitInstance(const std::string& commandLine);
  // After the main window closed: the document-window show state and the recent-file list.
  int ExitInstance();

  MainWindow* MainFrame() { return mainFrame_.get(); }
  DocumentManager& Documents() { return *documents_; }

  // Unsaved work is kept in recovery files in `folder` (DefaultRecoveryFolder() unless set
  // before the start), with these delays.
  void SetRecovery(std::string folder, RecoveryTiming timing);
  // Asks what to do with what a program that is gone left; the Recover Documents dialog unless a
  // test answers.
  std::function<RecoverChoice(RecoverPresenter&)> askRecovery;
  // Looks at the open documents now, as the timer does about once a second.
  void KeepRecoveryFiles();
  RecoveryFolder* Recovery() { return recoveryFolder_.get(); }

 private:
  // The program's messages; during the start, the main window is shown before the first one.
  class StartPrompter : public ForwardingPrompter {
   public:
    StartPrompter(DietorixApplication& app, Prompter& messages)
        : ForwardingPrompter(messages), app_(app) {}

   private:
    void BeforeMessage() override { app_.ShowMainWindow(); }

    DietorixApplication& app_;
  };

  void ShowMainWindow();
  void Report(const WriteResult& result);
  // The recovery folder and its timer; then what gone programs left, offered and opened. True
  // when a document was recovered.
  bool StartRecovery();

  Profile& profile_;
  StartPrompter prompter_;
  bool starting_ = false;  // the main window is being built and not shown yet
  std::unique_ptr<DocumentManager> documents_;
  std::unique_ptr<MainWindow> mainFrame_;  // goes before the documents it shows
  std::string recoveryFolderPath_;
  RecoveryTiming recoveryTiming_;
  std::unique_ptr<RecoveryFolder> recoveryFolder_;
  std::unique_ptr<RecoveryKeeper> keeper_;
  std::unique_ptr<QTimer> recoveryTimer_;
};

}  // namespace dietorix
