#pragma once
// The application: start-up in its fixed order, and what is written back at exit.

#include <memory>
#include <string>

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

 private:
  void Report(const WriteResult& result);

  Profile& profile_;
  Prompter& prompter_;
  std::unique_ptr<DocumentManager> documents_;
  std::unique_ptr<MainWindow> mainFrame_;  // goes before the documents it shows
};

}  // namespace dietorix
