/*
 * Carries the program from start to exit. InitInstance reads the stored settings, makes the main
 * window, starts the recovery files, opens what the command line asks for and shows the window;
 * ExitInstance writes settings back. Messages go through prompter_, which calls ShowMainWindow
 * first, so the window appears at the first message of the start or else at its end. The document
 * manager holds the recovery keeper by plain pointer, so teardown has an order to keep.
 */
#include "shell/dietorix_app_ui.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "document/document_manager.h"
#include "settings/profile_store.h"
#include "shell/child_frame_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/recover_dlg_ui.h"
#include "shell/toolbar_icons_ui.h"

namespace dietorix {

DietorixApplication::DietorixApplication(Profile& profile, Prompter& prompter,
                                         FileNamePrompter& fileNames)
    : profile_(profile),
      prompter_(*this, prompter),
      documents_(std::make_unique<DocumentManager>(prompter_, fileNames)) {}

// The timer goes first, so that no tick comes while the windows and documents are being taken
// down.
DietorixApplication::~DietorixApplication() {
  recoveryTimer_.reset();
  // The windows release their documents, and with them their recovery files.
  mainFrame_.reset();
  // Members are destroyed in reverse order, keeper_ before documents_: without this the manager
  // would be left with a dangling pointer.
  documents_->SetRecovery(nullptr);
}

void DietorixApplication::SetRecovery(std::string folder, RecoveryTiming timing) {
  recoveryFolderPath_ = std::move(folder);
  recoveryTiming_ = timing;
}

// Without a usable recovery folder there is no keeper, and this does nothing.
void DietorixApplication::KeepRecoveryFiles() {
  if (keeper_) keeper_->Tick(*documents_, RecoveryKeeper::Clock::now(), std::time(nullptr));
}

bool DietorixApplication::StartRecovery() {
  if (!recoveryFolder_) {
    if (recoveryFolderPath_.empty()) recoveryFolderPath_ = DefaultRecoveryFolder();
    recoveryFolder_ = std::make_unique<RecoveryFolder>(recoveryFolderPath_);
    if (!recoveryFolder_->Usable()) {
      std::fprintf(stderr,
                   "dietorix: the folder %s cannot be used for recovery files; unsaved changes "
                   "are not kept there\n",
                   recoveryFolderPath_.c_str());
      return false;
    }
    keeper_ = std::make_unique<RecoveryKeeper>(*recoveryFolder_, recoveryTiming_);
    documents_->SetRecovery(keeper_.get());
    recoveryTimer_ = std::make_unique<QTimer>();
    // A change is seen within a third of the quiet it waits for, and at least once a second.
    const auto interval = std::clamp(recoveryTiming_.quiet / 3, std::chrono::milliseconds(20),
                                     std::chrono::milliseconds(1000));
    // A quiet of 1500 ms gives 500 ms; 30 ms gives 20 rather than 10, and 6000 ms gives 1000
    // rather than 2000.
    recoveryTimer_->setInterval(interval);
    QObject::connect(recoveryTimer_.get(), &QTimer::timeout, [this] { KeepRecoveryFiles(); });
    recoveryTimer_->start();
  }
  const auto ask = askRecovery ? askRecovery : [this](RecoverPresenter& presenter) {
    return RunRecoverDialog(presenter, mainFrame_.get());
  };
  const std::vector<DocumentEntry*> recovered =
      OfferRecovery(*keeper_, *documents_, prompter_, ask);
  for (DocumentEntry* entry : recovered) mainFrame_->ShowDocument(*entry);
  return !recovered.empty();
}

void DietorixApplication::Report(const WriteResult& result) {
  if (result) return;
  prompter_.Tell(
      result.error.empty() ? std::string("The settings file could not be written.") : result.error,
      std::string(kAppMessageCaption), MessageIcon::Exclamation);
}

void DietorixApplication::ShowMainWindow() {
  if (!starting_) return;
  // Cleared before the window is shown, so a message that comes up meanwhile does not enter here
  // again.
  starting_ = false;
  mainFrame_->ShowWithStoredPlacement(kShowMaximized);
}

bool DietorixApplication::InitInstance(const std::string& commandLine) {
  documents_->RecentFiles().Assign(ReadRecentFiles(profile_));
  childShowCommand = childShowCommandSaved = ReadShowCmd(profile_);
  mainFrame_ = std::make_unique<MainWindow>(*documents_, profile_, prompter_);
  QApplication::setWindowIcon(ToolbarIcon(ToolbarImage::Apple));
  if (!mainFrame_->Create()) {
    mainFrame_.reset();
    return false;
  }
  // Set after Create, since ShowMainWindow needs the window, and before Report, whose message may
  // have to show it.
  starting_ = true;

  Report(WriteMissingDefaults(profile_));
  // Recovered documents take the place of the empty one a start without a file opens.
  const bool recovered = StartRecovery();

  const CommandLine command = ParseCommandLine(commandLine);
  // Recovered documents replace just the empty new one; a file named on the command line is still
  // opened beside them.
  switch (command.action) {
    case CommandLine::Action::NewDocument:
      if (!recovered) mainFrame_->FileNewCommand();
      break;
    case CommandLine::Action::Nothing: break;
    case CommandLine::Action::Open: mainFrame_->OpenDocumentFile(command.path); break;
  }
  ShowMainWindow();
  return true;
}

int DietorixApplication::ExitInstance() {
  if (childShowCommand != childShowCommandSaved) {
    WriteResult result = WriteShowCmd(profile_, childShowCommand);
    // After a failed write the two values stay different, so the state still counts as unsaved.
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
