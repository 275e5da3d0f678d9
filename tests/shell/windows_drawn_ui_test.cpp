// What the windows show that the program draws or writes itself: the note in the status bar when a
// balancing stops short, and the pictures drawn in code (toolbar, the style's standard icons) at
// the size and in the state they are shown.

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProxyStyle>
#include <QStatusBar>
#include <QStyle>
#include <cstdlib>

#include "document/menu_record.h"
#include "form/input_form.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"
#include "shell/drawn_style_ui.h"
#include "shell/toolbar_icons_ui.h"

namespace dietorix {
namespace {

using testing::AppTest;

// Two foods of a billion grams without calories: the drivers' budget ends the balancing.
const std::string kHostileMenu =
    "1000000000.^1.^Lard^0^0.5^3.^0.2^0.^1000000000.^1.^Sugar^0^0.^0.^1.^0.^"
    "0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^Menu^";
const std::string kRealMenu =
    "100.^100.^Heavy cream^0^2.1^36.1^2.8^340.^50.^50.^Egg^0^6.3^5.^0.4^72.^"
    "0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^0.^0.^^0^0.^0.^0.^0.^Menu^";

// A look at the window for the one who changes it: DIETORIX_TEST_SHOTS names a folder.
void Keep(QWidget& window, const char* name) {
  if (const char* folder = std::getenv("DIETORIX_TEST_SHOTS"))
    window.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

TEST_F(AppTest, BalancingThatStopsShortSaysSoInTheStatusBar) {
  Start("");
  MainWindow& main = Frame();
  ASSERT_NE(main.ActiveFrame(), nullptr);
  InputForm& form = main.ActiveFrame()->View()->Form();
  form.plan.allowance = {10, 40, 5, 400};
  form.plan.prescription.ratio = 4;
  LoadMenuRecord(form.plan, kHostileMenu);

  Trigger(cmd::kRecalculateBalance);
  EXPECT_EQ(main.statusBar()->currentMessage(),
            QStringLiteral("The menu could not be balanced: a food has no calories."));
  EXPECT_TRUE(prompter_.Records().empty());
  Keep(main, "balance-stopped-short.png");

  // A balancing that ends normally puts its outcome in place of the note.
  LoadMenuRecord(form.plan, kRealMenu);
  Trigger(cmd::kRecalculateBalance);
  EXPECT_EQ(main.statusBar()->currentMessage().toStdString(),
            "Menu 1: ratio 3.91 is 2.3 % below 4:1. Balance Exactly (Ctrl+Shift+R) can meet it.");
  Keep(main, "balance-outcome.png");
}

// Counts the pixels that are not transparent.
int Inked(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0;
  return inked;
}

TEST(DrawnIcons, AreDrawnAtTheSizeShownAndGreyedWhenDisabled) {
  const QIcon icon = ToolbarIcon(ToolbarImage::Apple);
  for (int side : {16, 20, 24, 48}) {
    const QPixmap normal = icon.pixmap(side, side);
    EXPECT_EQ(normal.size(), QSize(side, side)) << side;
    EXPECT_GT(Inked(normal), side) << side;
  }
  const QImage normal = icon.pixmap(24, QIcon::Normal).toImage();
  const QImage disabled = icon.pixmap(24, QIcon::Disabled).toImage();
  ASSERT_EQ(normal.size(), disabled.size());
  EXPECT_NE(normal, disabled);
  // The apple is red; disabled, no pixel is.
  bool red = false;
  for (int y = 0; y < disabled.height(); ++y)
    for (int x = 0; x < disabled.width(); ++x) {
      const QColor c = disabled.pixelColor(x, y);
      red = red || (c.alpha() > 0 && c.red() > c.green() + 40);
    }
  EXPECT_FALSE(red);
}

TEST(DrawnIcons, TheStyleDrawsTheIconsAWindowShowsFromTheStart) {
  DrawnIconStyle style;
  for (QStyle::StandardPixmap icon :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
        QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
        QStyle::SP_TitleBarNormalButton, QStyle::SP_TitleBarMenuButton}) {
    const QIcon drawn = style.standardIcon(icon);
    EXPECT_EQ(drawn.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}))
        << icon;
    EXPECT_GT(Inked(drawn.pixmap(16, 16)), 10) << icon;
  }
  // The others are the platform style's own.
  EXPECT_FALSE(style.standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

// The arrows it reads itself are the platform style's, pixel for pixel, in every state and at
// the sizes between its pictures, both ways round.
TEST(DrawnIcons, TheArrowsAreThePlatformStylesOwnPictures) {
  const bool aware = QGuiApplication::desktopSettingsAware();
  const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
  QGuiApplication::setDesktopSettingsAware(false);
  for (Qt::LayoutDirection way : {Qt::LeftToRight, Qt::RightToLeft}) {
    QGuiApplication::setLayoutDirection(way);
    DrawnIconStyle style;
    QProxyStyle platform;
    for (QStyle::StandardPixmap arrow : {QStyle::SP_ArrowBack, QStyle::SP_ArrowForward,
                                         QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight}) {
      const QIcon read = style.standardIcon(arrow), own = platform.standardIcon(arrow);
      EXPECT_EQ(read.availableSizes(), own.availableSizes()) << arrow;
      for (int side : {16, 24, 32, 48})
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
          const QImage picture = read.pixmap(side, mode).toImage();
          ASSERT_FALSE(picture.isNull());
          EXPECT_EQ(picture, own.pixmap(side, mode).toImage()) << arrow << " " << side;
        }
    }
  }
  QGuiApplication::setLayoutDirection(direction);
  QGuiApplication::setDesktopSettingsAware(aware);
}

}  // namespace
}  // namespace dietorix
