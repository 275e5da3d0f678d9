#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <thread>

#include "platform/memory_profile.h"
#include "settings/profile_store.h"
#include "shell/dietorix_app_ui.h"
#include "shell/drawn_style_ui.h"
#include "shell/file_dialogs_ui.h"
#include "shell/input_view_host_ui.h"
#include "shell/main_frame_ui.h"

int main(int argc, char** argv) {
  // Reading the system's font configuration takes as long as connecting to the display; both
  // happen at once, and Qt then finds the configuration loaded. (It is loaded once either way.)
  std::thread fontConfiguration([] { FcInit(); });
  QApplication qapp(argc, argv);
  fontConfiguration.join();
  QApplication::setApplicationName(QStringLiteral("Dietorix"));
  QApplication::setStyle(new dietorix::CDrawnIconStyle);

  std::unique_ptr<dietorix::Profile> profile = dietorix::OpenProfileFile(dietorix::DefaultProfilePath());
  if (!profile) {
    std::fprintf(stderr, "dietorix: the settings file %s cannot be used; settings of this run are not kept\n",
                 dietorix::DefaultProfilePath().c_str());
    profile = std::make_unique<dietorix::MemoryProfile>();
  }

  dietorix::MessageBoxPrompter prompter;
  dietorix::QtFileNamePrompter fileNames;
  dietorix::CDietorixApp app(*profile, prompter, fileNames);

  // The command line is taken as one text, as a path with blanks arrives in several arguments.
  const QString commandLine = QApplication::arguments().mid(1).join(QLatin1Char(' '));
  if (!app.InitInstance(QFile::encodeName(commandLine).toStdString())) return 1;
  fileNames.SetParent(app.mainFrame());
  const int status = qapp.exec();
  app.ExitInstance();
  return status;
}
