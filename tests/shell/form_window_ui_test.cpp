// The form in its document window: scroll bars when the window is smaller than the form, the zoom
// that fits, View > Zoom kept in the profile, cascaded new windows and Window > Cascade and Tile.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "form/form_picture_ui.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "settings/profile_store.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

class FormWindow : public AppTest {
 protected:
  // The program started with a document window in the given state, in a main window of `size`.
  DocumentWindow* StartIn(QSize size, int showCmd = kShowMaximized) {
    Start("/e");
    childShowCommand = showCmd;
    Frame().showNormal();
    Frame().setGeometry(QRect(QPoint(0, 0), size));
    QApplication::processEvents();
    Trigger(cmd::kFileNew);
    QApplication::processEvents();
    return Frame().ActiveFrame();
  }
  static QSize Room(DocumentWindow* window) { return window->ScrollArea()->maximumViewportSize(); }
  static bool Fits(int percent, QSize room) {
    const QSize form = ZoomedFormSize(percent);
    return form.width() <= room.width() && form.height() <= room.height();
  }
};

TEST_F(FormWindow, ASmallWindowScrollsTheFormAndBringsTheFieldInUseIntoSight) {
  DocumentWindow* window = StartIn(QSize(480, 360));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->isMaximized());
  EXPECT_EQ(window->View()->Zoom(), kMinZoom);
  QScrollArea* area = window->ScrollArea();
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_EQ(area->verticalScrollBar()->value(), 0);
  EXPECT_EQ(area->verticalScrollBar()->maximum(),
            window->View()->height() - area->viewport()->height());

  // Tab on from the meal allowance to the grams and the menu name: each is scrolled into sight.
  QLineEdit* menuName = window->View()->Edit(ctl::kMenuName);
  window->View()->Edit(ctl::kMealCalories)->setFocus(Qt::MouseFocusReason);
  for (int i = 0; i < 8; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), menuName);
  EXPECT_GT(area->verticalScrollBar()->value(), 0);
  const QRect shown(window->View()->mapFrom(area->viewport(), QPoint(0, 0)),
                    area->viewport()->size());
  EXPECT_TRUE(shown.contains(menuName->geometry())) << shown.y() << " " << menuName->y();
}

TEST_F(FormWindow, ANewWindowOpensAtTheLargestZoomThatFitsAndFollowsItsWindow) {
  DocumentWindow* window = StartIn(QSize(1920, 1200));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->View()->Zoom(), kMaxZoom);
  EXPECT_TRUE(Fits(kMaxZoom, Room(window)));
  EXPECT_FALSE(window->ScrollArea()->verticalScrollBar()->isVisible());

  for (const QSize size : {QSize(1024, 768), QSize(800, 600), QSize(1366, 700)}) {
    Frame().setGeometry(QRect(QPoint(0, 0), size));
    QApplication::processEvents();
    const int zoom = window->View()->Zoom();
    EXPECT_TRUE(Fits(zoom, Room(window))) << size.width() << "x" << size.height();
    EXPECT_FALSE(Fits(NextZoomStep(zoom, true), Room(window)))
        << size.width() << "x" << size.height();
    EXPECT_FALSE(window->ScrollArea()->verticalScrollBar()->isVisible());
  }
  // A normal window at its standard place shows the form at its actual size.
  window->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(window->View()->Zoom(), kActualSize);
  EXPECT_FALSE(window->ScrollArea()->verticalScrollBar()->isVisible());
  EXPECT_FALSE(window->ScrollArea()->horizontalScrollBar()->isVisible());
}

TEST_F(FormWindow, ZoomKeysScaleTheFormWithinTheirLimitsAndTheProfileKeepsTheChoice) {
  DocumentWindow* window = StartIn(QSize(1024, 768));
  ASSERT_NE(window, nullptr);
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QLineEdit* name = window->View()->Edit(ctl::kName);
  name->setFocus();
  const int fitted = window->View()->Zoom();

  QTest::keyClick(name, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(window->View()->Zoom(), NextZoomStep(fitted, true));
  EXPECT_EQ(ReadZoom(profile_), NextZoomStep(fitted, true));
  EXPECT_EQ(name->font().pixelSize(),
            static_cast<int>(std::lround(11 * window->View()->Zoom() / 100.0)));
  for (int i = 0; i < 12; ++i) QTest::keyClick(name, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(window->View()->Zoom(), kMinZoom);
  EXPECT_EQ(profile_.GetProfileString("Settings", "Zoom"), "75");
  for (int i = 0; i < 12; ++i) QTest::keyClick(name, Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(window->View()->Zoom(), kMaxZoom);
  QApplication::processEvents();
  EXPECT_TRUE(window->ScrollArea()->verticalScrollBar()->isVisible());
  EXPECT_TRUE(prompter_.Records().empty());

  // The chosen zoom holds for the next window, whatever its size, and for the next run.
  Trigger(cmd::kFileNew);
  EXPECT_EQ(Frame().ActiveFrame()->View()->Zoom(), kMaxZoom);
  Frame().setGeometry(0, 0, 1100, 800);
  QApplication::processEvents();
  EXPECT_EQ(Frame().ActiveFrame()->View()->Zoom(), kMaxZoom);

  // Ctrl+0: the largest that fits again, for this window and the next ones.
  QTest::keyClick(Frame().ActiveFrame()->View()->Edit(ctl::kName), Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(ReadZoom(profile_), kFitZoom);
  const int zoom = Frame().ActiveFrame()->View()->Zoom();
  EXPECT_TRUE(Fits(zoom, Room(Frame().ActiveFrame())));
  EXPECT_FALSE(Fits(NextZoomStep(zoom, true), Room(Frame().ActiveFrame())));
}

TEST_F(FormWindow, WindowsOpenCascadedAndTheWindowMenuCascadesAndTiles) {
  StartIn(QSize(1280, 900), kShowNormal);
  Trigger(cmd::kFileNew);
  Trigger(cmd::kFileNew);
  const QList<DocumentWindow*> windows = Frame().Frames();
  ASSERT_EQ(windows.size(), 3);
  const QRect standard = windows[0]->StandardPlacement();
  EXPECT_EQ(windows[0]->geometry(), standard);
  const int step = windows[1]->x() - windows[0]->x();
  EXPECT_GT(step, 0);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(windows[i]->geometry(), standard.translated(i * step, i * step)) << i;
    EXPECT_EQ(windows[i]->View()->Zoom(), kActualSize) << i;
  }
  // A window closed leaves its place to the next one.
  windows[1]->close();
  FlushDeletes();
  Trigger(cmd::kFileNew);
  EXPECT_EQ(Frame().ActiveFrame()->geometry(), standard.translated(step, step));

  Trigger(cmd::kWindowTile);
  const QList<DocumentWindow*> tiled = Frame().Frames();
  for (int i = 0; i < tiled.size(); ++i)
    for (int j = i + 1; j < tiled.size(); ++j)
      EXPECT_FALSE(tiled[i]->geometry().intersects(tiled[j]->geometry())) << i << " " << j;

  Trigger(cmd::kWindowCascade);
  for (DocumentWindow* window : Frame().Frames()) {
    EXPECT_EQ(window->size(), standard.size());
    EXPECT_EQ(window->View()->Zoom(), kActualSize);
  }
  QList<QPoint> corners;
  for (DocumentWindow* window : Frame().Frames()) corners << window->pos();
  EXPECT_NE(corners[0], corners[1]);
  EXPECT_NE(corners[1], corners[2]);
}

}  // namespace
}  // namespace dietorix
