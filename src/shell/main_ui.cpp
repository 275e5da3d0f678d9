#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <thread>

#include "food/starter_database.h"
#include "platform/memory_profile.h"
#include "platform/prompter.h"
#include "platform/translations_ui.h"
#include "settings/profile_store.h"
#include "shell/dietorix_app_ui.h"
#include "shell/drawn_style_ui.h"
#include "shell/file_dialogs_ui.h"
#include "shell/input_view_host_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/single_instance_ui.h"
#include "shell/test_driver_ui.h"

int main(int argc, char** argv) {
  // The system's font configuration is read in a thread of its own while the display connection
  // is made; the first text the window lays out waits for it (Qt then finds it loaded).
  std::jthread fontConfiguration([] { FcInit(); });
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(dietorix::kApplicationName));
  QApplication::setApplicationVersion(QStringLiteral(DIETORIX_VERSION));
  QApplication::setStyle(dietorix::DesktopStyle());
  dietorix::InstallTranslations(qapp);

  // A program already running for this user and profile opens the file itself.
  const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
  dietorix::SingleInstance instance(
      dietorix::InstanceSocketName(QFile::decodeName(dietorix::DefaultProfilePath().c_str())));
  if (instance.HandOver(dietorix::AbsoluteCommandLine(commandLine), 1000)) return 0;

  std::unique_ptr<dietorix::Profile> profile =
      dietorix::OpenProfileFile(dietorix::DefaultProfilePath());
  if (!profile) {
    std::fprintf(
        stderr,
        "dietorix: the settings file %s cannot be used; settings of this run are not kept\n",
        dietorix::DefaultProfilePath().c_str());
    profile = std::make_unique<dietorix::MemoryProfile>();
  }

  dietorix::MessageBoxPrompter prompter;
  dietorix::QtFileNamePrompter fileNames;
  dietorix::DietorixApplication app(*profile, prompter, fileNames);
  dietorix::InstallTestDriver(app);
  // Handed-over files arrive through the event loop, once the start is complete.
  const bool listening = instance.Listen([&app](const QString& path) {
    QTimer::singleShot(0, qApp, [&app, path] {
      dietorix::MainWindow* frame = app.MainFrame();
      if (!frame) return;
      if (!path.isEmpty()) frame->OpenDocumentFile(QFile::encodeName(path).toStdString());
      frame->raise();
      frame->activateWindow();
    });
  });
  // A start at the same moment took the socket first: that program opens the file.
  if (!listening && instance.HandOver(dietorix::AbsoluteCommandLine(commandLine), 1000)) return 0;

  fontConfiguration.join();
  // The command line is taken as one text, as a path with blanks arrives in several arguments.
  if (!app.InitInstance(QFile::encodeName(commandLine).toStdString())) return 1;
  fileNames.SetParent(app.MainFrame());
  dietorix::TestDriverStarted();
  // The installed starter first, then the one of the source tree the program was built from.
  const std::string installed = QFile::encodeName(QApplication::applicationDirPath() +
                                                  QStringLiteral("/../share/dietorix/sr.dat"))
                                    .toStdString();
  dietorix::OfferStarterDatabase("sr.dat", {installed, DIETORIX_SOURCE_DIR "/data/sr.dat"},
                                 prompter);
  const int status = qapp.exec();
  app.ExitInstance();
  return status;
}
