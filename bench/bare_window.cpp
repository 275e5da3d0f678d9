// The yardstick of the start-up benchmark: a bare QMainWindow, shown as a Qt program shows its
// first window, with nothing of ours in it; with --maximized, shown maximized (as the program
// shows its main window, whose picture then fills the screen).

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  if (argc > 1 && std::strcmp(argv[1], "--maximized") == 0) {
    // Without a window manager nobody maximizes it: it takes the screen itself, as the program's does.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
  } else {
    window.show();
  }
  return app.exec();
}
