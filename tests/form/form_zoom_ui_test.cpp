// The form at every zoom: the controls, their fonts and the picture behind them scale together.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <string>
#include <vector>

#include "form/form_picture_ui.h"
#include "form/input_view_fixture.h"
#include "platform/control_ids.h"

namespace dietorix {
namespace {

class ZoomStep : public InputViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(ZoomStep, ControlsFontsAndPictureScaleTogether) {
  const int percent = GetParam();
  Show();
  view_->SetZoom(percent);
  EXPECT_EQ(view_->Zoom(), percent);
  EXPECT_EQ(view_->size(), QSize(static_cast<int>(std::lround(6.0 * percent)),
                                 static_cast<int>(std::lround(4.32 * percent))));
  const QImage picture = DrawFormPicture(percent);
  ASSERT_EQ(picture.size(), view_->size());
  const QRgb white = qRgb(255, 255, 255);
  for (const ControlPlace& place : FormControlPlaces()) {
    SCOPED_TRACE(place.id);
    const QRect zoomed = ZoomedRect(place.rect, percent);
    if (place.kind == ControlKind::CheckBox) {
      QCheckBox* box = view_->CheckBox(place.id);
      EXPECT_TRUE(box->geometry().contains(zoomed.center()));
      EXPECT_GE(box->width(), zoomed.width());
      continue;
    }
    QLineEdit* e = Edit(place.id);
    EXPECT_EQ(e->geometry(), zoomed);
    EXPECT_EQ(e->font().pixelSize(), static_cast<int>(std::lround(11 * percent / 100.0)));
    // The picture's white box lies exactly under the field, its border just outside.
    int inked = 0;
    for (int y = zoomed.top(); y <= zoomed.bottom(); ++y)
      for (int x = zoomed.left(); x <= zoomed.right(); ++x) inked += picture.pixel(x, y) != white;
    EXPECT_EQ(inked, 0);
    EXPECT_NE(picture.pixel(zoomed.topLeft() - QPoint(1, 1)), white);
    EXPECT_NE(picture.pixel(zoomed.bottomRight() + QPoint(1, 1)), white);
  }
  // The edits' lines fit their boxes at every zoom.
  EXPECT_LE(QFontMetrics(Edit(ctl::kName)->font()).height(), Edit(ctl::kName)->height() + 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, ZoomStep, ::testing::ValuesIn(kZoomSteps),
                         [](const auto& info) { return std::to_string(info.param); });

// The form paints only the part it repaints (a field's box, a strip the window uncovers): every
// such part shows the whole picture's pixels there and nothing outside it.
TEST(FormPicturePart, AnyPartIsDrawnAsTheWholePictureHasIt) {
  const QRgb mark = qRgb(255, 0, 255);
  for (int percent : {100, 175, 250}) {
    const QImage whole = DrawFormPicture(percent);
    std::vector<QRect> parts{whole.rect(), QRect(0, 0, whole.width(), 40),
                             QRect(whole.width() / 2, 0, 3, whole.height()),
                             QRect(whole.width() - 7, whole.height() - 7, 20, 20)};
    for (const ControlPlace& place : FormControlPlaces()) {
      const QRect zoomed = ZoomedRect(place.rect, percent);
      parts.push_back(zoomed);
      parts.push_back(zoomed.adjusted(-5, -9, 5, 1));
      parts.push_back(QRect(zoomed.topLeft() - QPoint(1, 1), QSize(1, 1)));
    }
    for (const QRect& part : parts) {
      QImage drawn(whole.size(), QImage::Format_RGB32),
          expected(whole.size(), QImage::Format_RGB32);
      drawn.fill(mark);
      expected.fill(mark);
      {
        QPainter p(&drawn);
        DrawFormPicture(p, part, percent);
        QPainter(&expected).drawImage(part.topLeft(), whole, part);
      }
      EXPECT_TRUE(drawn == expected) << percent << "% part " << part.x() << "," << part.y() << " "
                                     << part.width() << "x" << part.height();
    }
  }
}

TEST(FormZoom, StepsAndFitting) {
  EXPECT_EQ(NextZoomStep(100, true), 110);
  EXPECT_EQ(NextZoomStep(100, false), 90);
  EXPECT_EQ(NextZoomStep(250, true), 250);
  EXPECT_EQ(NextZoomStep(75, false), 75);
  EXPECT_EQ(NextZoomStep(130, true), 150);  // between steps: the next one on
  EXPECT_EQ(NextZoomStep(130, false), 125);
  EXPECT_EQ(FittingZoom(QSize(600, 432)), 100);
  EXPECT_EQ(FittingZoom(QSize(600, 431)), 90);
  EXPECT_EQ(FittingZoom(QSize(1920, 1100)), 250);
  EXPECT_EQ(FittingZoom(QSize(100, 100)), 75);  // none fits: the smallest, with scroll bars
  EXPECT_EQ(ZoomedFormSize(250), QSize(1500, 1080));
}

// The sex and unit boxes grow with the form: their indicator fills the zoomed square, and a click
// anywhere on them is a click on the box.
TEST_F(InputViewTest, ACheckBoxGrowsWithTheZoomAndTakesAClickAnywhere) {
  Show();
  QCheckBox* girl = view_->CheckBox(ctl::kGirl);
  ASSERT_FALSE(girl->isChecked());
  const int actual = girl->width();
  view_->SetZoom(200);
  EXPECT_GE(girl->width(), 2 * actual - 2);
  QTest::mouseClick(girl, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_TRUE(girl->isChecked());
  EXPECT_EQ(doc_.particulars.sex, "1");
}

}  // namespace
}  // namespace dietorix
