/*
 * Lets an outside process steer the running program through text commands. InstallTestDriver
 * remembers the application and puts a notifier on standard input; its reader gathers bytes, cuts
 * them into lines and hands each to Run, which works on the real widgets and replies through
 * Answer. This runs from the GUI thread's event loop, so the widgets can be used directly.
 * InstallTestDriver has to come before TestDriverStarted, which stays silent while no application
 * is set.
 */
#include "shell/test_driver_ui.h"

#ifdef DIETORIX_TEST_HOOKS

#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/document_manager.h"
#include "platform/control_ids.h"
#include "shell/child_frame_ui.h"
#include "shell/dietorix_app_ui.h"
#include "shell/input_view_host_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/recover_dlg_ui.h"

namespace dietorix {
namespace {

DietorixApplication* drivenApp = nullptr;
bool started = false;

// The flush matters because standard output to a pipe is buffered in blocks: without it the reply
// would sit here while the other side waits for it.
void Answer(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

RecoverDialog* OpenRecoverDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<RecoverDialog*>(widget); dialog && dialog->isVisible())
      return dialog;
  return nullptr;
}

// Looks again every 20 ms until the dialog is visible or the start is over. A timer is used, not a
// loop, because the start and the dialog need the event loop to go on.
void Recover() {
  if (RecoverDialog* dialog = OpenRecoverDialog()) {
    // The rows are counted and reported before the click, while the dialog still holds its list,
    // so the reply does not say that the recovery has finished.
    Answer("recovered " + std::to_string(dialog->List()->topLevelItemCount()));
    dialog->FindButton(recoverctl::kRecover)->click();
  } else if (started) {
    Answer("none");
  } else {
    QTimer::singleShot(20, qApp, Recover);
  }
}

void Edit(const std::string& number) {
  DocumentWindow* frame = drivenApp->MainFrame()->ActiveFrame();
  if (frame == nullptr) return Answer("no window");
  InputViewWidget* view = frame->View();
  view->Edit(ctl::kName)->setText(QString::fromStdString("Child " + number));
  QLineEdit* grams = view->Edit(ctl::kGrams[0]);
  grams->setFocus();
  // "edit 3" gives 53 g; a missing or non-numeric argument counts as 0 and gives 50 g.
  grams->setText(QString::number(50 + std::atoi(number.c_str())));
  // Text set from code sends no editingFinished signal, so the field is left by an explicit call.
  view->LeaveFocusedField();
  Answer("edited " + number);
}

void Run(const std::string& line) {
  // Without a space, find gives npos, so the whole line is the command and the argument is empty.
  const std::string command = line.substr(0, line.find(' '));
  const std::string argument = line.size() > command.size() ? line.substr(command.size() + 1) : "";
  MainWindow* main = drivenApp->MainFrame();
  if (command == "edit") {
    Edit(argument);
  } else if (command == "recover") {
    Recover();
  } else if (command == "state") {
    DocumentWindow* frame = main ? main->ActiveFrame() : nullptr;
    if (frame == nullptr) return Answer("state none");
    Answer("state " + frame->windowTitle().remove(QStringLiteral("[*]")).toStdString() + "|" +
           (frame->Entry().doc.IsModified() ? "1" : "0") + "|" +
           frame->View()->Edit(ctl::kName)->text().toStdString());
  } else if (command == "save") {
    Answer(std::string("saved ") + (main && main->FileSaveCommand() ? "1" : "0"));
  } else {
    Answer("unknown " + command);
  }
}

}  // namespace

bool InstallTestDriver(DietorixApplication& app) {
  const char* wanted = std::getenv("DIETORIX_TEST_DRIVER");
  if (wanted == nullptr || std::string(wanted) != "1") return false;
  drivenApp = &app;
  if (const char* quiet = std::getenv("DIETORIX_TEST_RECOVERY_QUIET_MS")) {
    RecoveryTiming timing;
    timing.quiet = std::chrono::milliseconds(std::atoi(quiet));
    app.SetRecovery(DefaultRecoveryFolder(), timing);
  }
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
  auto* pending = new std::string;
  QObject::connect(input, &QSocketNotifier::activated, qApp, [input, pending] {
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // At end of input the descriptor stays readable, and the notifier would fire without end if
    // left enabled.
    if (got <= 0) {
      input->setEnabled(false);
      return;
    }
    pending->append(buffer, static_cast<std::size_t>(got));
    // One read may bring several lines or part of one: "edit 3\nsta" runs "edit 3" and keeps "sta"
    // for the next read. The line is taken out before it runs, so a command that enters a nested
    // event loop cannot have it run twice.
    for (std::size_t end = pending->find('\n'); end != std::string::npos;
         end = pending->find('\n')) {
      const std::string line = pending->substr(0, end);
      pending->erase(0, end + 1);
      Run(line);
    }
  });
  return true;
}

void TestDriverStarted() {
  if (drivenApp == nullptr) return;
  started = true;
  Answer("ready");
}

}  // namespace dietorix

#else

namespace dietorix {

bool InstallTestDriver(DietorixApplication&) { return false; }
void TestDriverStarted() {}

}  // namespace dietorix

#endif
