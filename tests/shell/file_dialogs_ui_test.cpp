// The standard file dialogs of Open and Save As, as the user leaves them.
#include "shell/file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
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

}  // namespace
}  // namespace dietorix
