#include "shell/drawn_style_ui.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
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
  static QHash<int, QIcon> drawn;
  if (auto it = drawn.constFind(icon); it != drawn.constEnd()) return *it;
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
    default: return QProxyStyle::standardIcon(icon, option, widget);
  }
  drawn.insert(icon, made);
  return made;
}

}  // namespace dietorix
