#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <cstdlib>

// Widget tests need a QApplication; without a display they run on the offscreen platform, so the
// same program runs in CI, on a desktop and under xvfb-run.
int main(int argc, char** argv) {
  if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  // The widget tests read English texts whatever the desktop's language; a test of another
  // language sets it for its own length.
  QLocale::setDefault(QLocale::c());
  return RUN_ALL_TESTS();
}
