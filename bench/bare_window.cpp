// The yardstick of the start-up benchmark: a bare QMainWindow, shown as a Qt program shows its
// first window, with nothing of ours in it.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.show();
  return app.exec();
}
