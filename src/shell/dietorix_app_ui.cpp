#include "shell/dietorix_app_ui.h"

#include <QApplication>
#include <QPalette>

#include "document/document_manager.h"
#include "settings/profile_store.h"
#include "shell/child_frame_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/toolbar_icons_ui.h"

namespace dietorix {

void SetDialogBkColor() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, QColor(192, 192, 192));
  palette.setColor(QPalette::WindowText, Qt::black);
  QApplication::setPalette(palette, "QDialog");
  QApplication::setPalette(palette, "QMessageBox");
}

DietorixApplication::DietorixApplication(Profile& profile, Prompter& prompter,
                                         FileNamePrompter& fileNames)
    : profile_(profile),
      prompter_(*this, prompter),
      documents_(std::make_unique<DocumentManager>(prompter_, fileNames)) {}

DietorixApplication::~DietorixApplication() { mainFrame_.reset(); }

void DietorixApplication::Report(const WriteResult& result) {
  if (result) return;
  prompter_.Tell(
      result.error.empty() ? std::string("The settings file could not be written.") : result.error,
      std::string(kAppMessageCaption), MessageIcon::Exclamation);
}

void DietorixApplication::ShowMainWindow() {
  if (!starting_) return;
  starting_ = false;
  mainFrame_->ShowWithStoredPlacement(kShowMaximized);
}

bool DietorixApplication::InitInstance(const std::string& commandLine) {
  SetDialogBkColor();
  documents_->RecentFiles().Assign(ReadRecentFiles(profile_));
  childShowCommand = childShowCommandSaved = ReadShowCmd(profile_);
  mainFrame_ = std::make_unique<MainWindow>(*documents_, profile_, prompter_);
  QApplication::setWindowIcon(ToolbarIcon(ToolbarImage::Apple));
  if (!mainFrame_->Create()) {
    mainFrame_.reset();
    return false;
  }
  starting_ = true;

  Report(WriteMissingDefaults(profile_));

  const CommandLine command = ParseCommandLine(commandLine);
  switch (command.action) {
    case CommandLine::Action::NewDocument: mainFrame_->FileNewCommand(); break;
    case CommandLine::Action::Nothing: break;
    case CommandLine::Action::Open: mainFrame_->OpenDocumentFile(command.path); break;
  }
  ShowMainWindow();
  return true;
}

int DietorixApplication::ExitInstance() {
  if (childShowCommand != childShowCommandSaved) {
    WriteResult result = WriteShowCmd(profile_, childShowCommand);
    if (result) childShowCommandSaved = childShowCommand;
    Report(result);
  }
  // The profile gives back at most 259 characters of an entry: a longer path would come back
  // as the name of another file, so it is not kept.
  std::vector<std::string> recent;
  for (const std::string& path : documents_->RecentFiles().Files())
    if (path.size() <= 259) recent.push_back(path);
  Report(WriteRecentFiles(profile_, recent));
  return 0;
}

}  // namespace dietorix
