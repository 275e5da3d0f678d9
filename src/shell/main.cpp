/*
 * Starts Qt, shows one empty maximized window and returns the event loop's exit code.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner"));
  window.showMaximized();
  return app.exec();
}
