// The yardstick of the start-up benchmark: a bare QMainWindow, shown as a Qt program shows its
// first window, with nothing of ours in it; with --maximized, shown maximized (as the program
// shows its main window, whose picture then fills the screen); with --widgets, maximized and
// holding widgets of the kinds and numbers the program's window holds (menus, a toolbar of
// pictures, a status bar with panes, a document window with a form of a hundred fields and
// their captions), built with Qt alone: what such a window costs before any of the program's
// own work.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <cstring>

namespace {

constexpr int kColumns = 10, kRows = 10;

// A form: fields in a grid, a caption over each, drawn by the form itself.
class Form : public QWidget {
 public:
  Form() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(kColumns * 96 + 16, kRows * 52 + 16);
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        auto* field = new QLineEdit(QString::number(row * kColumns + column + 0.5), this);
        field->setFrame(false);
        field->setAutoFillBackground(true);
        field->setGeometry(Cell(row, column));
      }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(206, 226, 244));
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column)
        painter.drawText(Cell(row, column).translated(0, -20), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Caption %1").arg(row * kColumns + column));
  }

 private:
  static QRect Cell(int row, int column) { return {16 + column * 96, 36 + row * 52, 80, 20}; }
};

void AddWidgets(QMainWindow& window) {
  for (const char* title : {"&File", "&Edit", "&Menu", "&View", "&Window", "&Help"}) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
    for (int i = 0; i < 15; ++i) {
      QAction* action = menu->addAction(QStringLiteral("Command %1").arg(i));
      action->setStatusTip(QStringLiteral("What command %1 does").arg(i));
    }
  }
  QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
  toolbar->setIconSize(QSize(24, 24));
  for (int i = 0; i < 20; ++i) {
    QPixmap picture(24, 24);
    picture.fill(QColor::fromHsv(i * 18, 160, 200));
    toolbar->addAction(QIcon(picture), QStringLiteral("Command %1").arg(i));
  }
  window.statusBar()->addWidget(new QLabel(QStringLiteral("For Help, press F1")), 1);
  for (const char* pane : {"CAP", "NUM", "SCRL"}) {
    auto* label = new QLabel(QString::fromLatin1(pane));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    window.statusBar()->addPermanentWidget(label);
  }
  auto* area = new QMdiArea;
  window.setCentralWidget(area);
  auto* scroll = new QScrollArea;
  scroll->setWidget(new Form);
  QMdiSubWindow* document = area->addSubWindow(scroll);
  document->setWindowTitle(QStringLiteral("Untitled"));
  // An icon of its own, as the program's document windows have: the style's own is read from an
  // image file, which loads every image format plug-in.
  QPixmap icon(16, 16);
  icon.fill(QColor(250, 230, 120));
  document->setWindowIcon(QIcon(icon));
  document->showMaximized();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  const bool widgets = argc > 1 && std::strcmp(argv[1], "--widgets") == 0;
  if (widgets) AddWidgets(window);
  if (widgets || (argc > 1 && std::strcmp(argv[1], "--maximized") == 0)) {
    // Without a window manager nobody maximizes it: it takes the screen itself, as the program's does.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
  } else {
    window.show();
  }
  return app.exec();
}
