#pragma once
// The application: start-up in its fixed order, and what is written back at exit.

#include <functional>
#include <memory>
#include <string>

#include "document/recovery_keeper.h"
#include "model/recover_dlg.h"

class QTimer;

namespace dietorix {

class MainWindow;
class DocumentManager;
class FileNamePrompter;
class Profile;
class Prompter;
struct WriteResult;

// Light grey dialogs and message boxes with black text.
void SetDialogBkColor();

class DietorixApplication {
 public:
  DietorixApplication(Profile& profile, Prompter& prompter, FileNamePrompter& fileNames);
  ~DietorixApplication();

  // The start-up sequence; false only when the main window cannot be made.
  bool InitInstance(const std::string& commandLine);
  // The same sequence in two steps, so that the window appears before the work that fills it:
  // ShowMainWindow shows the empty main window, and CompleteStart, on the event loop's first
  // turn, before the window is first painted and before any click or key reaches it, builds its
  // menus, toolbar and status bar and opens the command line's document. A window that cannot
  // be completed is gone when CompleteStart returns false.
  void ShowMainWindow();
  bool CompleteStart(const std::string& commandLine);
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
  void Report(const WriteResult& result);
  // The recovery folder and its timer; then what gone programs left, offered and opened. True
  // when a document was recovered.
  bool StartRecovery();

  Profile& profile_;
  Prompter& prompter_;
  std::unique_ptr<DocumentManager> documents_;
  std::unique_ptr<MainWindow> mainFrame_;  // goes before the documents it shows
  std::string recoveryFolderPath_;
  RecoveryTiming recoveryTiming_;
  std::unique_ptr<RecoveryFolder> recoveryFolder_;
  std::unique_ptr<RecoveryKeeper> keeper_;
  std::unique_ptr<QTimer> recoveryTimer_;
};

}  // namespace dietorix
