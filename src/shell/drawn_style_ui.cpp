#include "shell/drawn_style_ui.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygonF>
#include <QStyleFactory>

#include "shell/toolbar_icons_ui.h"

namespace dietorix {
namespace {

// On the toolbar pictures' 24 x 24 grid, in the ink of the window text.
QPen Stroke(qreal width) {
  return QPen(QGuiApplication::palette().color(QPalette::WindowText), width, Qt::SolidLine,
              Qt::SquareCap, Qt::MiterJoin);
}

void DrawChevrons(QPainter& p, bool vertical) {
  if (vertical) {
    p.translate(24, 0);
    p.rotate(90);
  }
  p.setPen(Stroke(2.2));
  p.setBrush(Qt::NoBrush);
  for (qreal x : {6.0, 12.0}) p.drawPolyline(QPolygonF{{x, 6}, {x + 5, 12}, {x, 18}});
}

// A document window's buttons, as the style's own pictures show them: a symbol in a rounded box.
void DrawButtonBox(QPainter& p) {
  QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
  ink.setAlpha(200);
  p.setPen(QPen(ink, 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
}

void DrawClose(QPainter& p) {
  DrawButtonBox(p);
  p.setPen(Stroke(2.4));
  p.drawLine(QPointF(8, 8), QPointF(16, 16));
  p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void DrawMinimize(QPainter& p) {
  DrawButtonBox(p);
  p.setPen(Stroke(2.4));
  p.drawLine(QPointF(7.5, 12), QPointF(16.5, 12));
}

void DrawMaximize(QPainter& p) {
  DrawButtonBox(p);
  p.setPen(Stroke(1.8));
  p.drawRect(QRectF(7.5, 7.5, 9, 9));
}

void DrawRestore(QPainter& p) {
  DrawButtonBox(p);
  p.setPen(Stroke(1.6));
  p.drawPolyline(QPolygonF{{10, 9}, {10, 7}, {17, 7}, {17, 14}, {15, 14}});
  p.drawRect(QRectF(7, 10, 7, 7));
}

// The common style's arrow pictures, read as PNG by name: Qt's own reading of them asks every
// image format plug-in first whether it reads PNG, and so loads them all. The same pictures at
// the same sizes make the same icon. Null where this Qt has them elsewhere.
QIcon CommonArrow(bool left) {
  QIcon icon;
  for (int size : {16, 32, 128}) {
    const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
                             .arg(left ? QStringLiteral("left") : QStringLiteral("right"))
                             .arg(size);
    if (!QFile::exists(file)) return {};
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

QStyle* DesktopStyle() {
  // Qt's own choice honours the command line, the environment and the desktop's theme; its last
  // resort, the old Windows look, is no choice of the desktop's unless the environment names it.
  QString key = QApplication::style()->name();
  if (key.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0 &&
      qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
    key = QStringLiteral("Fusion");
  QStyle* base = QStyleFactory::create(key);
  return new DrawnIconStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")));
}

QIcon DrawnIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                   const QWidget* widget) const {
  // The arrows point the other way round in a right-to-left layout.
  static QHash<int, QIcon> drawn;
  const int key = 2 * icon + (QGuiApplication::layoutDirection() == Qt::RightToLeft ? 1 : 0);
  if (auto it = drawn.constFind(key); it != drawn.constEnd()) return *it;
  QIcon made;
  switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
      made = DrawnIcon([](QPainter& p) { DrawChevrons(p, false); });
      break;
    case SP_ToolBarVerticalExtensionButton:
      made = DrawnIcon([](QPainter& p) { DrawChevrons(p, true); });
      break;
    case SP_TitleBarCloseButton: made = DrawnIcon(DrawClose); break;
    case SP_TitleBarMinButton: made = DrawnIcon(DrawMinimize); break;
    case SP_TitleBarMaxButton: made = DrawnIcon(DrawMaximize); break;
    case SP_TitleBarNormalButton: made = DrawnIcon(DrawRestore); break;
    case SP_TitleBarMenuButton: made = ToolbarIcon(ToolbarImage::Apple); break;
    case SP_ArrowLeft:
    case SP_ArrowRight:
    case SP_ArrowBack:
    case SP_ArrowForward: {
      // A program that follows the desktop takes the icon theme's arrows where it has them.
      if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty())
        return QProxyStyle::standardIcon(icon, option, widget);
      const bool rightToLeft = key % 2 == 1;
      const bool left = icon == SP_ArrowLeft || (icon == SP_ArrowBack && !rightToLeft) ||
                        (icon == SP_ArrowForward && rightToLeft);
      made = CommonArrow(left);
      if (made.isNull()) return QProxyStyle::standardIcon(icon, option, widget);
      break;
    }
    default: return QProxyStyle::standardIcon(icon, option, widget);
  }
  drawn.insert(key, made);
  return made;
}

}  // namespace dietorix
