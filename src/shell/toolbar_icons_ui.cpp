/*
 * Draws the toolbar pictures as vector shapes and wraps them in icons that render on demand.
 * ToolbarIcon binds a ToolbarImage to Draw, DrawnIcon puts that function into a DrawnIconEngine,
 * and the engine calls Render when Qt asks for a size and mode it has not cached. The drawing
 * functions work in grid units and set pen and brush before they draw, with later shapes covering
 * earlier ones, so the order of calls in them is part of the picture. Undo and Redo take another
 * way, through the theme or the style.
 */
#include "shell/toolbar_icons_ui.h"

#include <QApplication>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <utility>

namespace dietorix {
namespace {

// Every picture is drawn on a 24 x 24 grid and scaled to the pixmap's size.
constexpr qreal kGrid = 24.0;

const QColor kInk(30, 30, 30);

// The width is in grid units and scales with the picture: 1.2 becomes 2.4 pixels at a size of 48.
QPen Ink(qreal width = 1.2) {
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawNew(QPainter& p) {
  QPolygonF sheet{{5, 2}, {15, 2}, {20, 7}, {20, 22}, {5, 22}};
  p.setPen(Ink());
  p.setBrush(Qt::white);
  p.drawPolygon(sheet);
  p.setBrush(QColor(220, 220, 220));
  // The folded corner fills the inside of the sheet's cut edge, which runs from (15, 2) to (20,
  // 7).
  p.drawPolygon(QPolygonF{{15, 2}, {15, 7}, {20, 7}});
}

void DrawOpen(QPainter& p) {
  p.setPen(Ink());
  // Back of the folder with its tab.
  p.setBrush(QColor(200, 150, 40));
  p.drawPolygon(QPolygonF{{2, 6}, {8, 6}, {10, 8}, {18, 8}, {18, 20}, {2, 20}});
  // Sheet sticking out.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 9.5, 11, 7));
  // The front flap, swung open.
  p.setBrush(QColor(250, 205, 70));
  p.drawPolygon(QPolygonF{{2, 20}, {6, 12}, {22, 12}, {18, 20}});
}

void DrawSave(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(40, 70, 160));
  p.drawPolygon(QPolygonF{{3, 3}, {19, 3}, {21, 5}, {21, 21}, {3, 21}});
  // Metal shutter.
  p.setBrush(QColor(200, 200, 210));
  p.drawRect(QRectF(7, 3, 10, 6));
  // The slot in the shutter is painted in the body's blue, so that it looks like a hole.
  p.setBrush(QColor(40, 70, 160));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(13, 4, 2.5, 4));
  // Label.
  p.setPen(Ink());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 12, 12, 9));
  p.setPen(Ink(0.8));
  p.drawLine(QPointF(8, 15), QPointF(16, 15));
  p.drawLine(QPointF(8, 18), QPointF(16, 18));
}

void DrawCalculator(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(120, 120, 130));
  p.drawRoundedRect(QRectF(4, 1.5, 16, 21), 2, 2);
  p.setBrush(QColor(170, 220, 170));
  p.drawRect(QRectF(6.5, 4, 11, 4.5));
  p.setPen(Qt::NoPen);
  // Keys start at x 6.5, 10.5 and 14.5 and are 3 wide, so the last ends at 17.5, level with the
  // display's right edge. The lowest row ends at 21.7, inside the body's 22.5. The bottom right
  // key is the orange one.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) {
      p.setBrush(row == 3 && col == 2 ? QColor(230, 120, 60) : QColor(245, 245, 245));
      p.drawRect(QRectF(6.5 + col * 4, 10.5 + row * 3, 3, 2.2));
    }
}

void DrawNotepad(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(255, 240, 140));
  p.drawRect(QRectF(4, 4, 16, 18));
  p.setPen(QPen(QColor(90, 120, 200), 0.9));
  // The rules lie at y 9, 11.6, 14.2, 16.8 and 19.4, clear of the sheet's bottom edge at 22.
  for (int i = 0; i < 5; ++i) p.drawLine(QPointF(6, 9 + i * 2.6), QPointF(18, 9 + i * 2.6));
  // Spiral rings along the top.
  p.setPen(Ink(1.1));
  p.setBrush(Qt::NoBrush);
  // The rings reach from y 2 to 6 and so straddle the sheet's top edge at 4.
  for (int i = 0; i < 5; ++i) p.drawEllipse(QRectF(5.5 + i * 2.8, 2, 1.8, 4));
}

void DrawApple(QPainter& p) {
  QPainterPath apple;
  // The outline runs clockwise from the dip at the top, down the right side, along the bottom and
  // up the left. It ends where it began, which closes the shape for the fill; the stem starts from
  // the same point.
  apple.moveTo(12, 7);
  apple.cubicTo(16, 4, 22, 6, 21, 12);
  apple.cubicTo(20.5, 18, 17, 22, 14.5, 21.5);
  apple.cubicTo(13, 21, 11, 21, 9.5, 21.5);
  apple.cubicTo(7, 22, 3.5, 18, 3, 12);
  apple.cubicTo(2, 6, 8, 4, 12, 7);
  p.setPen(Ink());
  p.setBrush(QColor(215, 30, 40));
  p.drawPath(apple);
  // Shine.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 170, 170));
  p.drawEllipse(QRectF(6, 9, 3, 4));
  // Stem and leaf.
  p.setPen(QPen(QColor(100, 60, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 7), QPointF(13, 2.5));
  QPainterPath leaf;
  leaf.moveTo(13.5, 4.5);
  leaf.cubicTo(15, 1, 19, 1.5, 20, 2.5);
  leaf.cubicTo(18.5, 5, 15.5, 6, 13.5, 4.5);
  p.setPen(Ink(0.8));
  p.setBrush(QColor(60, 160, 50));
  p.drawPath(leaf);
}

void DrawBalance(QPainter& p) {
  p.setPen(Ink(1.4));
  // Post and foot.
  p.drawLine(QPointF(12, 3), QPointF(12, 20));
  // This brush also fills the small knob drawn on the post after the beam.
  p.setBrush(kInk);
  p.drawRect(QRectF(7, 20, 10, 1.8));
  // Beam.
  p.drawLine(QPointF(3, 6), QPointF(21, 6));
  p.drawEllipse(QPointF(12, 3.5), 1.2, 1.2);
  // Strings and pans.
  p.setPen(Ink(0.9));
  for (qreal x : {5.0, 19.0}) {
    p.drawLine(QPointF(x, 6), QPointF(x - 3.5, 13));
    p.drawLine(QPointF(x, 6), QPointF(x + 3.5, 13));
  }
  p.setPen(Ink());
  p.setBrush(QColor(220, 180, 60));
  QPainterPath pans;
  // Each pan is a closed half ellipse: a straight rim at y 13, then an arc from its right end. Qt
  // counts positive angles counter-clockwise, so the sweep of -180 passes through the bottom, at y
  // 16. The pans span x 0.5 to 9.5 and 14.5 to 23.5, just inside the grid.
  for (qreal x : {5.0, 19.0}) {
    pans.moveTo(x - 4.5, 13);
    pans.lineTo(x + 4.5, 13);
    pans.arcTo(QRectF(x - 4.5, 10, 9, 6), 0, -180);
  }
  p.drawPath(pans);
}

// The balance with its beam level and a check mark on the post: the grams meet the prescription.
void DrawBalanceExactly(QPainter& p) {
  DrawBalance(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  // The white disc is 0.7 wider in radius than the green one over it, which leaves a ring that
  // sets the badge off from the post.
  p.drawEllipse(QPointF(12, 15.5), 4.6, 4.6);
  p.setBrush(QColor(30, 150, 60));
  p.drawEllipse(QPointF(12, 15.5), 3.9, 3.9);
  p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{{10.0, 15.6}, {11.5, 17.1}, {14.2, 13.9}});
}

void DrawLetter(QPainter& p, const QString& letter, const QColor& colour) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // The size is in pixels, not points, so the letter follows the painter's scale and not the
  // screen's resolution: 21 of the 24 units, or 42 pixels in a picture of 48.
  font.setPixelSize(21);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QRectF(0, 0, kGrid, kGrid), Qt::AlignCenter, letter);
}

void DrawWasteBin(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(QColor(150, 155, 165));
  p.drawPolygon(QPolygonF{{5.5, 7}, {18.5, 7}, {17, 22}, {7, 22}});
  // Lid and handle.
  p.setBrush(QColor(110, 115, 125));
  p.drawRect(QRectF(3.5, 4.5, 17, 2.5));
  p.drawRect(QRectF(9.5, 2, 5, 2.5));
  p.setPen(Ink(1.0));
  for (qreal x : {9.5, 12.0, 14.5}) p.drawLine(QPointF(x, 9.5), QPointF(x, 19.5));
}

// The shape is defined once, pointing left. For the right it is mirrored by x -> 24 - x, so a tip
// at 3.5 lands at 20.5, and a bar moves to the right end. The save and restore keep the mirroring
// from whatever is drawn next.
void DrawDoubleArrow(QPainter& p, bool right, bool bar) {
  p.save();
  if (right) {
    p.translate(kGrid, 0);
    p.scale(-1, 1);
  }
  p.setPen(Ink(0.8));
  p.setBrush(QColor(30, 90, 190));
  // Two arrowheads pointing left, the bar at the left end when asked for.
  const qreal start = bar ? 5.5 : 3.5;
  p.drawPolygon(QPolygonF{{start, 12}, {start + 8, 5}, {start + 8, 19}});
  p.drawPolygon(QPolygonF{{start + 7, 12}, {start + 15, 5}, {start + 15, 19}});
  if (bar) p.drawRect(QRectF(2, 5, 2.5, 14));
  p.restore();
}

void DrawPrinter(QPainter& p) {
  p.setPen(Ink());
  // Paper going in at the back.
  p.setBrush(Qt::white);
  // The paper reaches down to y 10 and the body, drawn after it, starts at 9, so the sheet seems
  // to go into the printer.
  p.drawRect(QRectF(7, 2, 10, 8));
  // Body.
  p.setBrush(QColor(170, 170, 180));
  p.drawRoundedRect(QRectF(2.5, 9, 19, 9), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 200, 60));
  p.drawEllipse(QPointF(18.5, 12), 1, 1);
  // Printed sheet coming out.
  p.setPen(Ink());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6.5, 15, 11, 7));
  p.setPen(Ink(0.7));
  p.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
  p.drawLine(QPointF(8.5, 19.8), QPointF(13.5, 19.8));
}

void DrawContextHelp(QPainter& p) {
  // Arrow pointer.
  QPolygonF arrow{{2, 2}, {2, 17}, {5.5, 13.5}, {8, 19.5}, {10.5, 18.5}, {8, 12.5}, {13, 12.5}};
  p.setPen(Ink(1.0));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow);
  // Question mark beside it.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(QColor(30, 90, 190));
  p.drawText(QRectF(11, 4, 13, 18), Qt::AlignCenter, QStringLiteral("?"));
}

// A page of a calendar: a red band of rings on top, the days in a grid of three rows.
void DrawWeek(QPainter& p) {
  p.setPen(Ink());
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 4.5, 17, 16));
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(QRectF(3.5, 4.5, 17, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 90, 150));
  // Four marks a row, from x 5.5 to 19 and from y 10.5 to 19.3, stay inside the page's edges at
  // 20.5.
  for (int row = 0; row < 3; ++row)
    for (int day = 0; day < 4; ++day)
      p.drawRect(QRectF(5.5 + day * 3.7, 10.5 + row * 3.3, 2.4, 2.2));
}

void Draw(QPainter& p, ToolbarImage image) {
  // With no default case, a compiler that checks switches over enums can warn when a new
  // ToolbarImage has no drawing.
  switch (image) {
    case ToolbarImage::New: DrawNew(p); break;
    case ToolbarImage::Open: DrawOpen(p); break;
    case ToolbarImage::Save: DrawSave(p); break;
    case ToolbarImage::Calculator: DrawCalculator(p); break;
    case ToolbarImage::Notepad: DrawNotepad(p); break;
    case ToolbarImage::Apple: DrawApple(p); break;
    case ToolbarImage::Balance: DrawBalance(p); break;
    case ToolbarImage::BalanceExactly: DrawBalanceExactly(p); break;
    case ToolbarImage::LetterR: DrawLetter(p, QStringLiteral("R"), QColor(170, 20, 20)); break;
    case ToolbarImage::WasteBin: DrawWasteBin(p); break;
    case ToolbarImage::First: DrawDoubleArrow(p, false, true); break;
    case ToolbarImage::Previous: DrawDoubleArrow(p, false, false); break;
    case ToolbarImage::Next: DrawDoubleArrow(p, true, false); break;
    case ToolbarImage::Last: DrawDoubleArrow(p, true, true); break;
    case ToolbarImage::Printer: DrawPrinter(p); break;
    case ToolbarImage::QuestionMark: DrawLetter(p, QStringLiteral("?"), QColor(30, 90, 190)); break;
    case ToolbarImage::ContextHelp: DrawContextHelp(p); break;
    case ToolbarImage::Week: DrawWeek(p); break;
    case ToolbarImage::Undo:
    case ToolbarImage::Redo: break;  // not drawn: see ToolbarIcon
  }
}

QPixmap Render(const std::function<void(QPainter&)>& draw, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's contents are undefined, so it is cleared before anything is drawn over it.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // From here one unit is one grid step: a size of 48 scales by 2, one of 16 by two thirds.
  painter.scale(size / kGrid, size / kGrid);
  draw(painter);
  return pixmap;
}

// Draws the picture at each size (in device pixels) the first time it is asked for, and keeps
// it; the disabled and selected looks come from the style, as for any icon made of pixmaps.
class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(std::function<void(QPainter&)> draw) : draw_(std::move(draw)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // The picture is square, with the shorter side deciding: 32 x 20 gives 20. The lower bound of
    // 1 avoids a null pixmap, which cannot be painted on.
    const int side = std::max(1, std::min(size.width(), size.height()));
    QPixmap& cached = cache_[{side, mode}];
    if (!cached.isNull()) return cached;
    // Inserting into the map leaves references to its other entries valid, so `cached` can still
    // be assigned below. For the normal mode both names refer to the same entry. The other looks
    // are made from this picture, so the drawing function runs once for a size.
    QPixmap& normal = cache_[{side, QIcon::Normal}];
    if (normal.isNull()) normal = Render(draw_, side);
    if (mode == QIcon::Normal || mode == QIcon::Active) return cached = normal;
    QStyleOption option;
    option.palette = QApplication::palette();
    return cached = QApplication::style()->generatedIconPixmap(mode, normal, &option);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // The pixmap is asked for in device pixels and drawn into the logical rectangle: 24 x 24 at a
    // ratio of 2 takes a picture of 48, which keeps it sharp on a dense screen.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }
  // These are only sizes to suggest to a caller that asks; pixmap draws others as well.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {{16, 16}, {24, 24}, {32, 32}, {48, 48}};
  }
  // The copy gets the drawing function but starts with an empty cache and renders for itself.
  QIconEngine* clone() const override { return new DrawnIconEngine(draw_); }
  QString key() const override { return QStringLiteral("DrawnIconEngine"); }

 private:
  std::function<void(QPainter&)> draw_;
  QMap<std::pair<int, QIcon::Mode>, QPixmap> cache_;
};

}  // namespace

QIcon DrawnIcon(std::function<void(QPainter&)> draw) {
  // QIcon takes ownership of the engine.
  return QIcon(new DrawnIconEngine(std::move(draw)));
}

QIcon ToolbarIcon(ToolbarImage image) {
  if (image == ToolbarImage::Undo || image == ToolbarImage::Redo) {
    const bool undo = image == ToolbarImage::Undo;
    return QIcon::fromTheme(
        QString::fromLatin1(undo ? "edit-undo" : "edit-redo"),
        QApplication::style()->standardIcon(undo ? QStyle::SP_ArrowBack : QStyle::SP_ArrowForward));
  }
  // The image is captured by value because the drawing runs later, after this call has returned.
  return DrawnIcon([image](QPainter& p) { Draw(p, image); });
}

}  // namespace dietorix
