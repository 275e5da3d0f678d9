#pragma once
// The application: start-up in its fixed order, and what is written back at exit.

#include <memory>
#include <string>

#include "platform/prompter.h"

namespace dietorix {

class MainWindow;
class DocumentManager;
class FileNamePrompter;
class Profile;
struct WriteResult;

// Light grey dialogs and message boxes with black text.
void SetDialogBkColor();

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

  Profile& profile_;
  StartPrompter prompter_;
  bool starting_ = false;  // the main window is being built and not shown yet
  std::unique_ptr<DocumentManager> documents_;
  std::unique_ptr<MainWindow> mainFrame_;  // goes before the documents it shows
};

}  // namespace dietorix
