// The standard file dialogs of Open and Save As, as the user leaves them.
#include "shell/file_dialogs_ui.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace dietorix {
namespace {

// Cancels the file dialog once it is up, from inside its modal loop.
void CancelTheDialogWhenItComes(bool& cancelled) {
  QTimer::singleShot(0, [&cancelled] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      cancelled = true;
      dialog->reject();
    }
  });
}

// The window the dialog came from is active again afterwards, so its shortcuts work at once,
// with or without a window manager to hand the activation back.
TEST(QtFileNamePrompter, TheWindowThatAskedIsActiveAgainAfterTheDialog) {
  QLineEdit window;
  window.show();
  QApplication::setActiveWindow(&window);
  window.setFocus();
  QApplication::processEvents();
  QtFileNamePrompter prompter;
  prompter.SetParent(&window);

  bool cancelled = false;
  CancelTheDialogWhenItComes(cancelled);
  EXPECT_FALSE(prompter.SaveFileName("Dieto.dtx").has_value());
  QApplication::processEvents();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(QApplication::activeWindow(), &window);
  EXPECT_TRUE(window.hasFocus());

  QApplication::setActiveWindow(&window);
  cancelled = false;
  CancelTheDialogWhenItComes(cancelled);
  EXPECT_FALSE(prompter.OpenFileName().has_value());
  QApplication::processEvents();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

// The dialogs tell what a file is from its name: they never read a file to find out, as the
// reading may never end (the kernel log under /proc froze the program).
TEST(QtFileNamePrompter, TheDialogsNeverReadAFileToTellItsKind) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("report"));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< >>\nendobj\n");
  }
  QtFileNamePrompter prompter;
  QStringList kinds;
  auto inspect = [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      if (const QAbstractFileIconProvider* icons = dialog->iconProvider()) {
        kinds << icons->type(QFileInfo(path));
      }
      dialog->reject();
    });
  };
  inspect();
  prompter.OpenFileName();
  inspect();
  prompter.SaveFileName("Dieto.dtx");
  ASSERT_EQ(kinds.size(), 2);
  for (const QString& kind : kinds)
    EXPECT_FALSE(kind.contains(QStringLiteral("PDF"))) << kind.toStdString();
}

// Where the dialogs start: a document never saved is proposed in the user's documents folder (as
// XDG_DOCUMENTS_DIR names it), not in the program's working folder; Open starts there too; a
// document saved before is proposed where it is.
TEST(QtFileNamePrompter, ANewDocumentIsProposedInTheDocumentsFolder) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("config")));
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Papers")));
  ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("elsewhere")));
  const QString documents = home.filePath(QStringLiteral("Papers"));
  {
    QFile dirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
  }
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  const bool hadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));

  QtFileNamePrompter prompter;
  QStringList directories, selected;
  auto inspect = [&] {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      directories << QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
      selected << dialog->selectedFiles().value(0);
      dialog->reject();
    });
  };
  inspect();
  prompter.SaveFileName("Dieto.dtx");
  inspect();
  prompter.OpenFileName();
  const QString saved = home.filePath(QStringLiteral("elsewhere/anna.dtx"));
  inspect();
  prompter.SaveFileName(QFile::encodeName(saved).toStdString());

  // A file opened from another folder: the next dialog, a Save As of a new document, starts
  // where that one ended.
  {
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    dialog->selectFile(saved);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_TRUE(prompter.OpenFileName().has_value());
  inspect();
  prompter.SaveFileName("Lily Moss.dtx");

  if (hadConfig)
    qputenv("XDG_CONFIG_HOME", savedConfig);
  else
    qunsetenv("XDG_CONFIG_HOME");
  const QString canonical = QFileInfo(documents).canonicalFilePath();
  ASSERT_EQ(directories.size(), 4);
  EXPECT_EQ(directories[0], canonical);
  EXPECT_EQ(QFileInfo(selected[0]).fileName(), QStringLiteral("Dieto.dtx"));
  EXPECT_EQ(QFileInfo(QFileInfo(selected[0]).absolutePath()).canonicalFilePath(), canonical);
  EXPECT_EQ(directories[1], canonical);
  EXPECT_EQ(directories[2],
            QFileInfo(home.filePath(QStringLiteral("elsewhere"))).canonicalFilePath());
  EXPECT_EQ(QFileInfo(selected[2]).fileName(), QStringLiteral("anna.dtx"));
  EXPECT_EQ(directories[3], directories[2]);
  EXPECT_EQ(QFileInfo(selected[3]).fileName(), QStringLiteral("Lily Moss.dtx"));
}

}  // namespace
}  // namespace dietorix
