#pragma once
// The menu page on a QPainter: a printer, the print preview or a PDF file. Header-only and QtGui
// only, so that the program and dietorix-cli draw their pages through the very same code.
//
// Devices are set to kPrintDpi units to the inch, so a print height that is four times the font
// dialog's height prints at the size the dialog showed, on every printer and in every PDF.

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "domain/ansi_text.h"
#include "print/menu_page.h"
#include "print/print_canvas.h"
#include "print/print_font.h"
#include "print/week_pages.h"

namespace dietorix {

// The printable area keeps this far from the paper's edges, so the frames, drawn on its very
// border, are never lost in a printer's unprintable margin or at the edge of a PDF page.
inline constexpr double kPageMarginMm = 12.7;
// The default height of a description with height 0.
inline constexpr double kDefaultPrintPoints = 10;

inline QMarginsF PageMargins() {
  return QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm);
}
// Letter where the user's locale measures in inches, A4 elsewhere.
inline QPageSize DefaultPageSize() {
  return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
                       ? QPageSize::Letter
                       : QPageSize::A4);
}

// The font of a description, in pixels of a kPrintDpi device. A face the system does not have
// (the profile's default "System" among them) gives a sans-serif face of the same size.
inline QFont PrintQFont(const LogFont& description) {
  QFont font;
  const QString face = QString::fromStdString(AnsiToUtf8(description.faceName));
  if (!face.isEmpty() && QFontDatabase::hasFamily(face)) {
    font.setFamily(face);
  } else {
    font.setFamilies({QStringLiteral("sans-serif")});
    font.setStyleHint(QFont::SansSerif);
  }
  // A corrupt profile may ask for any height: nothing higher than a few inches reaches the
  // font engine.
  constexpr long long kLargest = kPrintDpi * 4;
  const long long height = description.height;
  if (height < 0) {
    font.setPixelSize(static_cast<int>(std::min(-height, kLargest)));
  } else if (height > 0) {
    // A cell height: the character height that gives a cell of that height in this face.
    const int cell = static_cast<int>(std::min(height, kLargest));
    font.setPixelSize(cell);
    const int measured = QFontMetrics(font).height();
    if (measured > 0)
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(double(cell) * cell / measured))));
  } else {
    font.setPixelSize(static_cast<int>(std::lround(kDefaultPrintPoints * kPrintDpi / 72)));
  }
  if (description.weight > 0)
    font.setWeight(static_cast<QFont::Weight>(std::clamp(description.weight, 1, 1000)));
  font.setItalic(description.italic != 0);
  font.setUnderline(description.underline != 0);
  font.setStrikeOut(description.strikeOut != 0);
  return font;
}

class PainterCanvas : public PrintCanvas {
 public:
  // `device` is the one `painter` paints on; its width and height are the printable area.
  PainterCanvas(QPainter& painter, const QPaintDevice& device, const QFont& font)
      : painter_(painter),
        metrics_(font, &device),
        width_(device.width()),
        height_(device.height()) {
    painter_.setFont(font);
    painter_.setPen(QPen(Qt::black, 1));
  }

  void Text(int x, int y, const std::string& text, TextAlign align, int minX, int maxX) override {
    const QString shown = QString::fromStdString(AnsiToUtf8(text));
    const int box = static_cast<int>(text.size()) * metrics_.averageCharWidth();
    const int natural = metrics_.horizontalAdvance(shown);
    // The real text keeps the box's left edge, right edge or centre, and is narrowed to the room
    // it has on that side (never cut: every character of a name or figure stays on the page).
    const int right = x + box, centre = x + box / 2;
    const int room = align == TextAlign::Left    ? maxX - x
                     : align == TextAlign::Right ? right - minX
                                                 : 2 * std::min(centre - minX, maxX - centre);
    const int width = std::max(1, std::min(natural, room > 0 ? room : maxX - minX));
    int left = align == TextAlign::Left    ? x
               : align == TextAlign::Right ? right - width
                                           : centre - width / 2;
    // An anchor outside its room (a font far too wide for the page) keeps the text inside it.
    left = std::clamp(left, minX, std::max(minX, maxX - width));
    const int baseline = y + metrics_.ascent();
    if (width >= natural) {
      painter_.drawText(QPoint(left, baseline), shown);
      return;
    }
    painter_.save();
    painter_.translate(left, baseline);
    painter_.scale(static_cast<double>(width) / natural, 1.0);
    painter_.drawText(QPoint(0, 0), shown);
    painter_.restore();
  }
  void Line(int x1, int y1, int x2, int y2) override { painter_.drawLine(x1, y1, x2, y2); }
  int LineHeight() const override { return metrics_.height(); }
  int AverageCharWidth() const override { return metrics_.averageCharWidth(); }
  int PageWidth() const override { return width_; }
  int PageHeight() const override { return height_; }

 private:
  QPainter& painter_;
  QFontMetrics metrics_;
  int width_, height_;
};

// The print font, made smaller while it is too large to keep the page whole on `device`.
inline QFont FittedPrintFont(const LogFont& description, const QPaintDevice& device,
                             const MenuPageContent& page) {
  QFont font = PrintQFont(description);
  for (;;) {
    const QFontMetrics metrics(font, &device);
    if (MenuPageFits(device.width(), device.height(), metrics.height(), metrics.averageCharWidth(),
                     page))
      break;
    const int size = font.pixelSize();
    if (size <= 4) break;  // a page too small for any legible font
    font.setPixelSize(std::max(4, size * 19 / 20));
  }
  return font;
}

// The largest size in points the font dialog offers for the face of `dialogFont`: the fullest
// page prints whole at that size, as chosen, on the default paper. Larger sizes would leave the
// page to shrink the font (FittedPrintFont) or lose its last lines.
inline int LargestWholePagePoints(const LogFont& dialogFont) {
  const QRect area =
      QPageLayout(DefaultPageSize(), QPageLayout::Portrait, PageMargins(), QPageLayout::Millimeter)
          .paintRectPixels(kPrintDpi);
  QImage device(1, 1, QImage::Format_Mono);
  const int dotsPerMeter = static_cast<int>(std::lround(kPrintDpi / 0.0254));
  device.setDotsPerMeterX(dotsPerMeter);
  device.setDotsPerMeterY(dotsPerMeter);
  const MenuPageContent fullest = FullestMenuPage();
  constexpr int kLargest = kMaxDialogHeight * 72 / kDialogDpi;
  for (int points = kLargest; points > 1; --points) {
    LogFont font = dialogFont;
    font.height =
        -static_cast<int>(std::lround(points * double(kDialogDpi) / 72)) * kPrintHeightFactor;
    const QFontMetrics metrics(PrintQFont(font), &device);
    if (MenuPageFits(area.width(), area.height(), metrics.height(), metrics.averageCharWidth(),
                     fullest))
      return points;
  }
  return 1;
}

// One page on a painter that is active on `device`.
inline void PaintMenuPage(QPainter& painter, const QPaintDevice& device, const LogFont& font,
                          const MenuPageContent& page) {
  PainterCanvas canvas(painter, device, FittedPrintFont(font, device, page));
  DrawMenuPage(canvas, page);
}

// The booklet on a painter that is active on `device`: the overview pages, every menu's page, then
// the shopping list pages. False when the device refused a new page.
// The pages of an exchange list; `afterPage`: a page is painted already, the list begins on a
// new one.
inline bool PaintExchangeList(QPainter& painter, QPagedPaintDevice& device, const LogFont& font,
                              const ExchangeListContent& list, bool afterPage) {
  const QFont face = PrintQFont(font);
  int from = 0;
  do {
    if (afterPage && !device.newPage()) return false;
    afterPage = true;
    PainterCanvas canvas(painter, device, face);
    from = DrawExchangeListPage(canvas, list, from);
  } while (from != 0);
  return true;
}

inline bool PaintBooklet(QPainter& painter, QPagedPaintDevice& device, const LogFont& font,
                         const BookletContent& booklet) {
  bool first = true;
  const auto next = [&] {
    if (first) {
      first = false;
      return true;
    }
    return device.newPage();
  };
  const QFont face = PrintQFont(font);
  // Pages drawn by `draw` from `from` on, each in the print font, until it says it is complete.
  const auto pagesOf = [&](int from, int (*draw)(PrintCanvas&, const BookletContent&, int)) {
    do {
      if (!next()) return false;
      PainterCanvas canvas(painter, device, face);
      from = draw(canvas, booklet, from);
    } while (from != 0);
    return true;
  };
  if (!pagesOf(1, DrawWeekOverviewPage)) return false;
  for (std::size_t i = 0; i < booklet.menuPages.size(); ++i) {
    if (!next()) return false;
    PaintMenuPage(painter, device, font, booklet.menuPages[i]);
    if (i < booklet.exchangeLists.size() &&
        !PaintExchangeList(painter, device, font, booklet.exchangeLists[i], true))
      return false;
  }
  if (!pagesOf(0, DrawShoppingListPage)) return false;
  return true;
}

}  // namespace dietorix
