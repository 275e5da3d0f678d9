// The print font as Qt makes it, the font dialog, and the page's texts on a real painter.
#include "print/font_dialog_ui.h"

#include <gtest/gtest.h>

#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "print/painter_canvas_ui.h"

namespace dietorix {
namespace {

LogFont Description(int height, const char* face, int weight = 0, unsigned char italic = 0) {
  LogFont font;
  font.height = height;
  font.faceName = face;
  font.weight = weight;
  font.italic = italic;
  return font;
}

TEST(PrintQFont, HeightsFaceAndStyle) {
  const QFont chosen = PrintQFont(Description(-76, "DejaVu Serif", 700, 1));
  EXPECT_EQ(chosen.pixelSize(), 76);
  EXPECT_EQ(QFontInfo(chosen).family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(chosen.weight(), QFont::Bold);
  EXPECT_TRUE(chosen.italic());
  // No height: ten points on the page.
  EXPECT_EQ(PrintQFont(LogFont{}).pixelSize(), 53);
  // A cell height gives a font whose cell is that high.
  const QFont cell = PrintQFont(Description(80, "DejaVu Sans"));
  EXPECT_NEAR(QFontMetrics(cell).height(), 80, 2);
  // A profile gone wrong never reaches the font engine with a page-sized font.
  EXPECT_LE(PrintQFont(Description(-2000000000, "DejaVu Sans")).pixelSize(), 4 * kPrintDpi);
}

TEST(PrintQFont, AFaceTheSystemLacksFallsBackToSansSerifOfTheSameSize) {
  for (const char* face : {"System", "No Such Face 1994", ""}) {
    const QFont font = PrintQFont(Description(-52, face));
    const QFontInfo info(font);
    EXPECT_EQ(font.pixelSize(), 52) << face;
    EXPECT_FALSE(info.family().isEmpty()) << face;
    EXPECT_NE(info.family(), QString::fromLatin1(face)) << face;
    EXPECT_FALSE(info.fixedPitch()) << face;
    EXPECT_EQ(info.family(), QFontInfo(PrintQFont(Description(-52, "sans-serif"))).family())
        << face;
  }
}

TEST(FontDialog, ConvertsBetweenDialogSizesAndDescriptions) {
  QFont fourteen(QStringLiteral("DejaVu Sans"));
  fourteen.setPointSizeF(14);
  fourteen.setItalic(true);
  const LogFont chosen = DialogChoice(fourteen, LogFont{});
  EXPECT_EQ(chosen.height, -19);
  EXPECT_EQ(chosen.faceName, "DejaVu Sans");
  EXPECT_EQ(chosen.italic, 1);
  EXPECT_EQ(chosen.weight, 400);
  // And back: the dialog opens at the size that was chosen.
  EXPECT_NEAR(DialogQFont(chosen).pointSizeF(), 14.25, 0.01);
  EXPECT_EQ(DialogQFont(chosen).family(), QStringLiteral("DejaVu Sans"));
}

TEST(FontDialog, OkGivesTheDialogsFontAndCancelNothing) {
  bool effectsShown = true;
  const auto ok =
      ChooseFontInDialog(Description(-13, "DejaVu Sans"), nullptr, [&](QDialog& dialog) {
        auto& fonts = static_cast<QFontDialog&>(dialog);
        EXPECT_NEAR(fonts.currentFont().pointSizeF(), 9.75, 0.3);  // the dialog offers whole sizes
        for (QGroupBox* group : fonts.findChildren<QGroupBox*>())
          if (group->title().contains(QStringLiteral("Effects"))) effectsShown = !group->isHidden();
        QFont serif(QStringLiteral("DejaVu Serif"));
        serif.setPointSize(12);
        fonts.setCurrentFont(serif);
        return int(QDialog::Accepted);
      });
  EXPECT_FALSE(effectsShown);
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->faceName, "DejaVu Serif");
  EXPECT_EQ(ok->height, -16);
  EXPECT_FALSE(
      ChooseFontInDialog(LogFont{}, nullptr, [](QDialog&) { return int(QDialog::Rejected); }));
}

// The dialog opens in the description's own style, so OK without a change keeps it (DejaVu Sans
// lists an oblique style first and calls its upright one "Book"), and its sample shows a line.
TEST(FontDialog, OpensInTheDescriptionsStyleWithItsSampleShown) {
  const struct {
    int weight;
    unsigned char italic;
  } cases[] = {{400, 0}, {700, 0}, {400, 1}, {700, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.weight) + (c.italic ? " italic" : ""));
    int sampleHeight = 0, sampleLine = 1;
    const auto ok = ChooseFontInDialog(Description(-16, "DejaVu Sans", c.weight, c.italic), nullptr,
                                       [&](QDialog& dialog) {
                                         dialog.show();
                                         auto* sample = dialog.findChild<QLineEdit*>("fontSample");
                                         if (sample) {
                                           sampleHeight = sample->height();
                                           sampleLine = sample->fontMetrics().height();
                                         }
                                         return int(QDialog::Accepted);
                                       });
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->weight, c.weight);
    EXPECT_EQ(ok->italic, c.italic);
    EXPECT_GE(sampleHeight, sampleLine);
  }
}

// Every size the dialog offers prints the fullest page whole at that very size; a larger size,
// typed or brought from the profile, is held to the largest offered.
TEST(FontDialog, OffersOnlySizesThatPrintAsChosen) {
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath(QStringLiteral("sizes.pdf")));
  writer.setResolution(kPrintDpi);
  writer.setPageSize(DefaultPageSize());
  writer.setPageMargins(PageMargins(), QPageLayout::Millimeter);
  const MenuPageContent fullest = FullestMenuPage();
  for (const char* face : {"DejaVu Sans", "DejaVu Serif"}) {
    SCOPED_TRACE(face);
    const int largest = LargestWholePagePoints(Description(0, face));
    EXPECT_GE(largest, 12);  // the usual sizes stay
    EXPECT_LT(largest, 24);  // 24 points leave room for no more than half the page
    QStringList offered;
    const auto ok = ChooseFontInDialog(Description(-160, face), nullptr, [&](QDialog& dialog) {
      auto* sizes = dialog.findChild<QListView*>(QStringLiteral("fontSize"));
      for (int row = 0; sizes && row < sizes->model()->rowCount(); ++row)
        offered << sizes->model()->index(row, 0).data().toString();
      auto* typed = dialog.findChild<QLineEdit*>(QStringLiteral("fontSize"));
      if (typed) {
        typed->setText(QString::number(largest + 1));
        EXPECT_FALSE(typed->hasAcceptableInput());
        typed->setText(QString::number(largest));
        EXPECT_TRUE(typed->hasAcceptableInput());
      }
      return int(QDialog::Accepted);
    });
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.last().toInt(), largest);
    for (const QString& size : offered) {
      QFont dialogFont(QString::fromLatin1(face));
      dialogFont.setPointSize(size.toInt());
      LogFont print = DialogChoice(dialogFont, LogFont{});
      print.height *= kPrintHeightFactor;
      EXPECT_EQ(FittedPrintFont(print, writer, fullest).pixelSize(), PrintQFont(print).pixelSize())
          << size.toStdString() << " points";
    }
    // The dialog started at 40 points (a profile's height of -160) and gives the largest size.
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->height, -static_cast<int>(std::lround(largest * 96.0 / 72)));
  }
}

// Columns of `image` that hold ink.
std::pair<int, int> InkedColumns(const QImage& image) {
  int first = image.width(), last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

TEST(PainterCanvas, ATextWiderThanItsRoomIsNarrowedIntoIt) {
  QImage image(600, 100, QImage::Format_RGB32);
  const QFont font = PrintQFont(Description(-40, "DejaVu Sans"));
  const struct {
    TextAlign align;
    int x, minX, maxX;
  } cases[] = {{TextAlign::Left, 100, 90, 260},
               {TextAlign::Right, 100, 50, 400},
               {TextAlign::Centre, 150, 120, 330}};
  for (const auto& c : cases) {
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter, image, font);
    canvas.Text(c.x, 10, "WWWWWWWW", c.align, c.minX, c.maxX);
    painter.end();
    const auto [first, last] = InkedColumns(image);
    EXPECT_GE(first, c.minX) << int(c.align);
    EXPECT_LE(last, c.maxX) << int(c.align);
    EXPECT_GT(last - first, (c.maxX - c.minX) / 2) << int(c.align);
  }
  // A text that fits keeps its natural width and its left edge.
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterCanvas canvas(painter, image, font);
  canvas.Text(100, 10, "ii", TextAlign::Left, 0, 600);
  painter.end();
  EXPECT_NEAR(InkedColumns(image).first, 100, 6);
}

TEST(PainterCanvas, AFontTooLargeForThePageIsMadeSmallerUntilThePageFits) {
  QTemporaryDir dir;
  QPdfWriter writer(dir.filePath(QStringLiteral("big.pdf")));
  writer.setResolution(kPrintDpi);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(PageMargins(), QPageLayout::Millimeter);
  MenuPageContent page;
  for (MenuRow& row : page.menu.rows) row.label.name = "Egg";
  const QFont fitted = FittedPrintFont(Description(-200, "DejaVu Sans"), writer, page);
  EXPECT_LT(fitted.pixelSize(), 200);
  const QFontMetrics metrics(fitted, &writer);
  EXPECT_TRUE(MenuPageFits(writer.width(), writer.height(), metrics.height(),
                           metrics.averageCharWidth(), page));
  // A font that fits is left alone.
  EXPECT_EQ(FittedPrintFont(Description(-76, "DejaVu Sans"), writer, page).pixelSize(), 76);
}

}  // namespace
}  // namespace dietorix
