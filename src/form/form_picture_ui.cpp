#include "form/form_picture_ui.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/control_ids.h"
#include "settings/profile_store.h"

namespace dietorix {

namespace {

// The template is 325 x 243 dialog units and sits on the top 600 x 416 pixels of the picture.
constexpr double kPixelsPerUnitX = 600.0 / 325.0;
constexpr double kPixelsPerUnitY = 416.0 / 243.0;

int PixelX(int unitsX) { return static_cast<int>(std::lround(unitsX * kPixelsPerUnitX)); }
int PixelY(int unitsY) { return static_cast<int>(std::lround(unitsY * kPixelsPerUnitY)); }

constexpr std::array<int, 6> kRowY{134, 149, 164, 179, 193, 208};
constexpr int kBottomRowY = 234;
constexpr std::array<int, 4> kNutrientX{179, 221, 263, 304};

// Small moves away from the exact template places. The template fills the picture to its right
// and bottom edges and leaves no room for the frames of the groups there, so:
// - the four nutrient columns close up a little towards the left (0, 3, 6 and 9 pixels), the
//   weight box moves 8 pixels and the kilogram and pound boxes 14 pixels to the left, so
//   that their captions fit before the frame;
// - the bottom row (menu number and name, actual ratio, totals) moves 5 pixels up;
// - the meals and calories-per-day boxes are widened so that their usual values show whole;
// - the menu-number and menu-name boxes touch: the number gives up its last column for the line
//   between them.
QRect Adjusted(int id, int unitsX, int unitsY, QRect r) {
  for (int i = 0; i < 4; ++i)
    if (unitsX == kNutrientX[i]) r.translate(-3 * i, 0);
  if (id == ctl::kWeight) r.translate(-8, 0);
  if (id == ctl::kKilograms || id == ctl::kPounds) r.translate(-14, 0);
  if (unitsY == kBottomRowY) r.translate(0, -5);
  if (id == ctl::kMeals) r.setRight(r.right() + 4);
  if (id == ctl::kCaloriesPerDay) r.setRight(r.right() + 8);
  if (id == ctl::kMenuNumber) r.setRight(r.right() - 1);
  return r;
}

std::vector<ControlPlace> BuildPlaces() {
  std::vector<ControlPlace> places;
  auto add = [&](int id, ControlKind kind, bool tab, int x, int y, int w, int h) {
    places.push_back({id, kind, tab, Adjusted(id, x, y, DialogUnitsToPixels(x, y, w, h))});
  };
  using K = ControlKind;
  add(ctl::kName, K::Edit, true, 9, 30, 84, 8);
  add(ctl::kBirthDate, K::Edit, true, 131, 30, 42, 8);
  add(ctl::kHeight, K::Edit, true, 185, 30, 19, 8);
  add(ctl::kWeight, K::Edit, true, 269, 30, 19, 8);
  add(ctl::kRatio, K::Edit, true, 15, 84, 12, 8);
  add(ctl::kMeals, K::Edit, true, 44, 84, 6, 8);
  add(ctl::kCaloriesPerKg, K::Edit, true, 78, 84, 16, 8);
  add(ctl::kCaloriesPerDay, K::Edit, true, 125, 84, 18, 8);
  for (int row = 0; row < 6; ++row) add(ctl::kGrams[row], K::Edit, true, 13, kRowY[row], 21, 8);
  add(ctl::kMenuNumber, K::Edit, true, 14, kBottomRowY, 10, 8);
  add(ctl::kMenuName, K::Edit, true, 24, kBottomRowY, 96, 8);
  add(ctl::kBoy, K::CheckBox, true, 100, 24, 7, 7);
  add(ctl::kGirl, K::CheckBox, true, 100, 36, 7, 7);
  add(ctl::kCentimetres, K::CheckBox, true, 212, 24, 7, 7);
  add(ctl::kInches, K::CheckBox, true, 212, 36, 7, 7);
  add(ctl::kKilograms, K::CheckBox, true, 296, 24, 7, 7);
  add(ctl::kPounds, K::CheckBox, true, 296, 36, 7, 7);
  const std::array<int, 4> meal{ctl::kMealProtein, ctl::kMealFat, ctl::kMealCarb,
                                ctl::kMealCalories};
  for (int i = 0; i < 4; ++i) add(meal[i], K::ReadOnlyEdit, true, kNutrientX[i], 84, 21, 8);
  for (int row = 0; row < 6; ++row) {
    add(ctl::kFood[row], K::ReadOnlyEdit, false, 42, kRowY[row], 108, 8);
    add(ctl::kProtein[row], K::ReadOnlyEdit, false, kNutrientX[0], kRowY[row], 21, 8);
    add(ctl::kFat[row], K::ReadOnlyEdit, false, kNutrientX[1], kRowY[row], 21, 8);
    add(ctl::kCarb[row], K::ReadOnlyEdit, false, kNutrientX[2], kRowY[row], 21, 8);
    add(ctl::kCalories[row], K::ReadOnlyEdit, false, kNutrientX[3], kRowY[row], 21, 8);
  }
  add(ctl::kActualRatio, K::ReadOnlyEdit, false, 136, kBottomRowY, 21, 8);
  const std::array<int, 4> total{ctl::kTotalProtein, ctl::kTotalFat, ctl::kTotalCarb,
                                 ctl::kTotalCalories};
  for (int i = 0; i < 4; ++i)
    add(total[i], K::ReadOnlyEdit, false, kNutrientX[i], kBottomRowY, 21, 8);
  return places;
}

std::vector<int> BuildReadingOrder() {
  // Each pair of check boxes stands beside the field it qualifies, one box above the other.
  std::vector<int> order{ctl::kName,          ctl::kBoy,
                         ctl::kGirl,          ctl::kBirthDate,
                         ctl::kHeight,        ctl::kCentimetres,
                         ctl::kInches,        ctl::kWeight,
                         ctl::kKilograms,     ctl::kPounds,
                         ctl::kRatio,         ctl::kMeals,
                         ctl::kCaloriesPerKg, ctl::kCaloriesPerDay,
                         ctl::kMealProtein,   ctl::kMealFat,
                         ctl::kMealCarb,      ctl::kMealCalories};
  for (int row = 0; row < 6; ++row)
    for (int id : {ctl::kGrams[row], ctl::kFood[row], ctl::kProtein[row], ctl::kFat[row],
                   ctl::kCarb[row], ctl::kCalories[row]})
      order.push_back(id);
  for (int id : {ctl::kMenuNumber, ctl::kMenuName, ctl::kActualRatio, ctl::kTotalProtein,
                 ctl::kTotalFat, ctl::kTotalCarb, ctl::kTotalCalories})
    order.push_back(id);
  return order;
}

QString SansFamily() {
  static const QString kFamily = [] {
    // A narrow face keeps numbers whole in the small boxes, and its lines fit their height.
    for (const char* name : {"DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial Narrow",
                             "Nimbus Sans Narrow", "DejaVu Sans", "Liberation Sans", "Arial"}) {
      const QFont font{QString::fromLatin1(name)};
      if (QFontInfo(font).family().startsWith(QString::fromLatin1(name), Qt::CaseInsensitive))
        return QString::fromLatin1(name);
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return kFamily;
}

QFont CaptionFont(bool bold = false) {
  QFont font(SansFamily());
  font.setPixelSize(11);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// A caption that must fit a given width (the unit captions between the last check boxes and
// the frame) is drawn condensed rather than cut.
QFont FittedFont(const QFont& base, const QString& text, int width) {
  QFont font = base;
  for (int stretch : {QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed}) {
    font.setStretch(stretch);
    if (QFontMetrics(font).horizontalAdvance(text) <= width) return font;
  }
  return font;
}

// The picture's inks, from the palette of the desktop (a dark theme gives a dark form): the
// window's ground and text, the fields' white boxes in the palette's base, the frames and box
// borders in its mid tone with a light line inside.
struct Inks {
  explicit Inks(const QPalette& palette)
      : ground(palette.color(QPalette::Window)),
        frameDark(palette.color(QPalette::Mid)),
        frameLight(palette.color(QPalette::Light)),
        text(palette.color(QPalette::WindowText)),
        box(palette.color(QPalette::Base)),
        boxBorder(palette.color(QPalette::Mid)) {}
  QColor ground, frameDark, frameLight, text, box, boxBorder;
};

// The part of the picture being drawn, in the painter's device pixels: what lies wholly outside
// it is not drawn (a field's repaint draws its own box, not the whole form).
class Area {
 public:
  explicit Area(const QRect& device) : device_(device) {}
  // Whether `rect` (in the painter's coordinates) comes within two pixels of the area.
  bool Meets(const QPainter& p, const QRectF& rect) const {
    return p.transform().mapRect(rect).adjusted(-2, -2, 2, 2).intersects(device_);
  }
  bool Within(const QPainter& p, const QRectF& rect) const {
    return p.transform().mapRect(rect).contains(device_);
  }

 private:
  QRectF device_;
};

void DrawGroup(QPainter& p, const Area& area, const Inks& inks, const QRect& frame,
               const QString& title) {
  // The frame's lines and rounded corners keep within a few pixels of its edges.
  if (area.Meets(p, frame) && !area.Within(p, QRectF(frame).adjusted(4, 4, -4, -4))) {
    p.setPen(inks.frameDark);
    p.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(inks.frameLight);
    p.drawRoundedRect(QRectF(frame).adjusted(1.5, 1.5, 0.5, 0.5), 4, 4);
  }
  const QFont font = CaptionFont(true);
  const QFontMetrics fm(font);
  const QRect titleRect(frame.left() + 10, frame.top() - fm.height() / 2,
                        fm.horizontalAdvance(title) + 8, fm.height());
  if (!area.Meets(p, titleRect)) return;
  p.setFont(font);
  p.fillRect(titleRect, inks.ground);
  p.setPen(inks.text);
  p.drawText(titleRect, Qt::AlignCenter, title);
}

// A white box with its border just outside it, `border` pixels wide.
void DrawBox(QPainter& p, const Area& area, const Inks& inks, const QRect& box, int border) {
  if (!area.Meets(p, box.adjusted(-border, -border, border, border))) return;
  p.fillRect(box, inks.box);
  // Each ring of the border as four strips: filled, they cost a fraction of an outline drawn
  // through the form's clip (the parts its opaque fields leave).
  for (int i = 1; i <= border; ++i) {
    const QRect ring = box.adjusted(-i, -i, i, i);
    p.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), inks.boxBorder);
    p.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), inks.boxBorder);
    p.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), inks.boxBorder);
    p.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), inks.boxBorder);
  }
}

enum class Align { Left, Center, Right };

// A caption over a box, its bottom a few pixels above the box's border.
void CaptionOver(QPainter& p, const Area& area, const QRect& box, const QString& text,
                 Align align = Align::Center) {
  const QFontMetrics fm(p.font());
  const int width = fm.horizontalAdvance(text);
  int left = box.left();
  if (align == Align::Center) left = box.center().x() + 1 - width / 2;
  if (align == Align::Right) left = box.right() + 1 - width;
  const QRect room(left, box.top() - 4 - fm.height(), width + 2, fm.height());
  if (area.Meets(p, room)) p.drawText(room, Qt::AlignLeft | Qt::AlignBottom, text);
}

// A caption right of a check box, centred on it. The two captions of a pair share one font,
// fitted to the wider of them.
void CaptionBeside(QPainter& p, const Area& area, const QRect& box, const QString& text,
                   int rightLimit, const QString& widerOfPair) {
  const int left = box.right() + 4;
  // The caption keeps within the box's height above and below it.
  if (!area.Meets(p, QRect(QPoint(left, box.top() - box.height()),
                           QPoint(rightLimit, box.bottom() + box.height()))))
    return;
  const QFont font = FittedFont(p.font(), widerOfPair, rightLimit - left);
  const QFont saved = p.font();
  p.setFont(font);
  const QFontMetrics fm(font);
  p.drawText(QRect(left, box.center().y() - fm.height() / 2, rightLimit - left + 1, fm.height()),
             Qt::AlignLeft | Qt::AlignVCenter, text);
  p.setFont(saved);
}

}  // namespace

QRect DialogUnitsToPixels(int x, int y, int width, int height) {
  return QRect(QPoint(PixelX(x), PixelY(y)), QPoint(PixelX(x + width) - 1, PixelY(y + height) - 1));
}

QRect FormVerdictRect() { return DialogUnitsToPixels(160, 222, 165, 8).adjusted(0, 0, -9, 0); }

QRect FormScaleDriftRect() {
  const int top = FormControlRect(ctl::kMenuName).bottom() + 2;
  return QRect(QPoint(FormControlRect(ctl::kMenuName).left(), top),
               QPoint(FormControlRect(ctl::kTotalCalories).right(), top + 12));
}

QRect FormDietaryUnitsRect() {
  const int top = FormControlRect(ctl::kRatio).bottom() + 14;
  const int bottom = FormControlRect(ctl::kGrams[0]).top() - 34 - 3;
  return QRect(QPoint(12, top), QPoint(kFormPictureWidth - 12, bottom));
}

const std::vector<ControlPlace>& FormControlPlaces() {
  static const std::vector<ControlPlace> kPlaces = BuildPlaces();
  return kPlaces;
}

const std::vector<int>& FormReadingOrder() {
  static const std::vector<int> kOrder = BuildReadingOrder();
  return kOrder;
}

QRect FormControlRect(int id) {
  for (const ControlPlace& place : FormControlPlaces())
    if (place.id == id) return place.rect;
  return {};
}

QString FormControlName(int id) {
  // The sources alone are kept, so the names come in the language of the moment they are asked.
  struct Name {
    const char* caption;
    int row = 0;  // 1 to 6 for a cell of the meal plan
  };
  static const QHash<int, Name> kNames = [] {
    QHash<int, Name> names{
        {ctl::kName, {QT_TRANSLATE_NOOP("Form", "Name")}},
        {ctl::kBoy, {QT_TRANSLATE_NOOP("Form", "Boy")}},
        {ctl::kGirl, {QT_TRANSLATE_NOOP("Form", "Girl")}},
        {ctl::kBirthDate, {QT_TRANSLATE_NOOP("Form", "Birthdate")}},
        {ctl::kHeight, {QT_TRANSLATE_NOOP("Form", "Height")}},
        {ctl::kCentimetres, {QT_TRANSLATE_NOOP("Form", "Centimeters")}},
        {ctl::kInches, {QT_TRANSLATE_NOOP("Form", "Inches")}},
        {ctl::kWeight, {QT_TRANSLATE_NOOP("Form", "Weight")}},
        {ctl::kKilograms, {QT_TRANSLATE_NOOP("Form", "Kilogram")}},
        {ctl::kPounds, {QT_TRANSLATE_NOOP("Form", "Pounds")}},
        {ctl::kRatio, {QT_TRANSLATE_NOOP("Form", "Ratio")}},
        {ctl::kMeals, {QT_TRANSLATE_NOOP("Form", "Meals")}},
        {ctl::kCaloriesPerKg, {QT_TRANSLATE_NOOP("Form", "Calories/Kg")}},
        {ctl::kCaloriesPerDay, {QT_TRANSLATE_NOOP("Form", "Calories/Day")}},
        {ctl::kMealProtein, {QT_TRANSLATE_NOOP("Form", "Meal allowance protein")}},
        {ctl::kMealFat, {QT_TRANSLATE_NOOP("Form", "Meal allowance fat")}},
        {ctl::kMealCarb, {QT_TRANSLATE_NOOP("Form", "Meal allowance carb")}},
        {ctl::kMealCalories, {QT_TRANSLATE_NOOP("Form", "Meal allowance calories")}},
        {ctl::kMenuNumber, {QT_TRANSLATE_NOOP("Form", "Menu number")}},
        {ctl::kMenuName, {QT_TRANSLATE_NOOP("Form", "Menu name")}},
        {ctl::kActualRatio, {QT_TRANSLATE_NOOP("Form", "Actual ratio")}},
        {ctl::kMenuVerdict, {QT_TRANSLATE_NOOP("Form", "Menu verdict")}},
        {ctl::kDietaryUnits, {QT_TRANSLATE_NOOP("Form", "Dietary units")}},
        {ctl::kScaleDrift, {QT_TRANSLATE_NOOP("Form", "Ratio on the scale")}},
        {ctl::kPrescriptionButton, {QT_TRANSLATE_NOOP("Form", "Prescription")}},
        {ctl::kProteinFloorNote, {QT_TRANSLATE_NOOP("Form", "Protein floor")}},
        {ctl::kMedicinesLine, {QT_TRANSLATE_NOOP("Form", "Carbohydrate from medicines")}},
        {ctl::kTotalProtein, {QT_TRANSLATE_NOOP("Form", "Total protein")}},
        {ctl::kTotalFat, {QT_TRANSLATE_NOOP("Form", "Total fat")}},
        {ctl::kTotalCarb, {QT_TRANSLATE_NOOP("Form", "Total carb")}},
        {ctl::kTotalCalories, {QT_TRANSLATE_NOOP("Form", "Total calories")}},
    };
    const struct {
      const std::array<int, 6>& ids;
      const char* caption;
    } columns[] = {{ctl::kGrams, QT_TRANSLATE_NOOP("Form", "Grams")},
                   {ctl::kFood, QT_TRANSLATE_NOOP("Form", "Food")},
                   {ctl::kProtein, QT_TRANSLATE_NOOP("Form", "Protein")},
                   {ctl::kFat, QT_TRANSLATE_NOOP("Form", "Fat")},
                   {ctl::kCarb, QT_TRANSLATE_NOOP("Form", "Carb")},
                   {ctl::kCalories, QT_TRANSLATE_NOOP("Form", "Calories")}};
    for (const auto& column : columns)
      for (int row = 0; row < 6; ++row) names.insert(column.ids[row], {column.caption, row + 1});
    return names;
  }();
  const auto it = kNames.constFind(id);
  if (it == kNames.constEnd()) return {};
  const QString caption = QCoreApplication::translate("Form", it->caption);
  return it->row == 0 ? caption
                      : QCoreApplication::translate("Form", "%1, row %2").arg(caption).arg(it->row);
}

static_assert(kZoomSteps.front() == kMinZoom && kZoomSteps.back() == kMaxZoom,
              "the profile keeps a zoom the steps reach");

int NextZoomStep(int percent, bool larger) {
  if (larger) {
    for (const int step : kZoomSteps)
      if (step > percent) return step;
    return kZoomSteps.back();
  }
  for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it)
    if (*it < percent) return *it;
  return kZoomSteps.front();
}

int FittingZoom(const QSize& available) {
  int fitting = kZoomSteps.front();
  for (const int step : kZoomSteps) {
    const QSize size = ZoomedFormSize(step);
    if (size.width() <= available.width() && size.height() <= available.height()) fitting = step;
  }
  return fitting;
}

QRect ZoomedRect(const QRect& rect, int percent) {
  auto scaled = [percent](int edge) {
    return static_cast<int>(std::lround(edge * percent / 100.0));
  };
  const int left = scaled(rect.left()), top = scaled(rect.top());
  return QRect(left, top, scaled(rect.right() + 1) - left, scaled(rect.bottom() + 1) - top);
}

QSize ZoomedFormSize(int percent) {
  return ZoomedRect(QRect(0, 0, kFormPictureWidth, kFormPictureHeight), percent).size();
}

QFont FormFieldFont(int percent) {
  QFont font(SansFamily());
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(11 * percent / 100.0))));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QImage DrawFormPicture(int percent, const QPalette& palette) {
  QImage image(ZoomedFormSize(percent), QImage::Format_RGB32);
  QPainter p(&image);
  DrawFormPicture(p, image.rect(), percent, palette);
  return image;
}

void DrawFormPicture(QPainter& p, const QRect& part, int percent, const QPalette& palette) {
  const Area area(part & QRect(QPoint(0, 0), ZoomedFormSize(percent)));
  const Inks inks(palette);
  p.save();
  // A widget's painter starts with the widget's pen and font; every line here sets its own.
  p.setBrush(Qt::NoBrush);
  p.setBackgroundMode(Qt::TransparentMode);
  p.setClipRect(part, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  p.fillRect(part & QRect(QPoint(0, 0), ZoomedFormSize(percent)), inks.ground);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  // Frames and captions are drawn on the template's pixels, scaled; the boxes at the zoomed
  // places of their controls.
  p.scale(percent / 100.0, percent / 100.0);

  auto rect = [](int id) { return FormControlRect(id); };
  constexpr int kMargin = 3;  // frames to the picture's edges
  const int right = kFormPictureWidth - 1 - kMargin;

  // Child's Information: the row of particulars with the three pairs of check boxes.
  const QRect child(kMargin, 12, right - kMargin + 1, rect(ctl::kGirl).bottom() + 9 - 12);
  // Ketogenic Diet and Meal Allowance side by side.
  const int dietTop = rect(ctl::kRatio).top() - 34;
  const int dietBottom = rect(ctl::kRatio).bottom() + 12;
  const int split = (rect(ctl::kCaloriesPerDay).right() + rect(ctl::kMealProtein).left()) / 2;
  const QRect diet(kMargin, dietTop, split - 5 - kMargin, dietBottom - dietTop + 1);
  const QRect allowance(split + 5, dietTop, right - split - 4, dietBottom - dietTop + 1);
  // Individual Meal Plan: heads, six rows, the menu name, actual ratio and totals.
  const int planTop = rect(ctl::kGrams[0]).top() - 34;
  const QRect plan(kMargin, planTop, right - kMargin + 1,
                   FormScaleDriftRect().bottom() + 3 - planTop + 1);

  DrawGroup(p, area, inks, child, QCoreApplication::translate("Form", "Child's Information"));
  DrawGroup(p, area, inks, diet, QCoreApplication::translate("Form", "Ketogenic Diet"));
  DrawGroup(p, area, inks, allowance, QCoreApplication::translate("Form", "Meal Allowance"));
  DrawGroup(p, area, inks, plan, QCoreApplication::translate("Form", "Individual Meal Plan"));

  {
    const QTransform scaled = p.transform();
    p.resetTransform();
    const int border = std::max(1, percent / kActualSize);
    for (const ControlPlace& place : FormControlPlaces())
      if (place.kind != ControlKind::CheckBox)
        DrawBox(p, area, inks, ZoomedRect(place.rect, percent), border);
    p.setTransform(scaled);
  }

  p.setFont(CaptionFont());
  p.setPen(inks.text);

  CaptionOver(p, area, rect(ctl::kName), QCoreApplication::translate("Form", "Name"), Align::Left);
  CaptionOver(p, area, rect(ctl::kBirthDate), QCoreApplication::translate("Form", "Birthdate"),
              Align::Left);
  CaptionOver(p, area, rect(ctl::kHeight), QCoreApplication::translate("Form", "Height"),
              Align::Left);
  CaptionOver(p, area, rect(ctl::kWeight), QCoreApplication::translate("Form", "Weight"),
              Align::Left);
  const int sexLimit = rect(ctl::kBirthDate).left() - 4;
  const int heightLimit = rect(ctl::kWeight).left() - 4;
  const int weightLimit = child.right() - 3;
  CaptionBeside(p, area, rect(ctl::kBoy), QCoreApplication::translate("Form", "Boy"), sexLimit,
                QCoreApplication::translate("Form", "Girl"));
  CaptionBeside(p, area, rect(ctl::kGirl), QCoreApplication::translate("Form", "Girl"), sexLimit,
                QCoreApplication::translate("Form", "Girl"));
  CaptionBeside(p, area, rect(ctl::kCentimetres),
                QCoreApplication::translate("Form", "Centimeters"), heightLimit,
                QCoreApplication::translate("Form", "Centimeters"));
  CaptionBeside(p, area, rect(ctl::kInches), QCoreApplication::translate("Form", "Inches"),
                heightLimit, QCoreApplication::translate("Form", "Centimeters"));
  CaptionBeside(p, area, rect(ctl::kKilograms), QCoreApplication::translate("Form", "Kilogram"),
                weightLimit, QCoreApplication::translate("Form", "Kilogram"));
  CaptionBeside(p, area, rect(ctl::kPounds), QCoreApplication::translate("Form", "Pounds"),
                weightLimit, QCoreApplication::translate("Form", "Kilogram"));

  CaptionOver(p, area, rect(ctl::kRatio), QCoreApplication::translate("Form", "Ratio"),
              Align::Left);
  {
    const QRect ratio = rect(ctl::kRatio);
    const QFontMetrics fm(p.font());
    const QRect room(ratio.right() + 4, ratio.top(), fm.horizontalAdvance(QStringLiteral(":1")) + 2,
                     ratio.height());
    if (area.Meets(p, room))
      p.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(":1"));
  }
  CaptionOver(p, area, rect(ctl::kMeals), QCoreApplication::translate("Form", "Meals"));
  CaptionOver(p, area, rect(ctl::kCaloriesPerKg),
              QCoreApplication::translate("Form", "Calories/Kg"));
  CaptionOver(p, area, rect(ctl::kCaloriesPerDay),
              QCoreApplication::translate("Form", "Calories/Day"));

  CaptionOver(p, area, rect(ctl::kMealProtein), QCoreApplication::translate("Form", "Protein"));
  CaptionOver(p, area, rect(ctl::kMealFat), QCoreApplication::translate("Form", "Fat"));
  CaptionOver(p, area, rect(ctl::kMealCarb), QCoreApplication::translate("Form", "Carb"));
  CaptionOver(p, area, rect(ctl::kMealCalories), QCoreApplication::translate("Form", "Calories"));

  CaptionOver(p, area, rect(ctl::kGrams[0]), QCoreApplication::translate("Form", "Grams"));
  CaptionOver(p, area, rect(ctl::kFood[0]),
              QCoreApplication::translate("Form", "Food Description"));
  CaptionOver(p, area, rect(ctl::kProtein[0]), QCoreApplication::translate("Form", "Protein"));
  CaptionOver(p, area, rect(ctl::kFat[0]), QCoreApplication::translate("Form", "Fat"));
  CaptionOver(p, area, rect(ctl::kCarb[0]), QCoreApplication::translate("Form", "Carb"));
  CaptionOver(p, area, rect(ctl::kCalories[0]), QCoreApplication::translate("Form", "Calories"));
  CaptionOver(p, area, rect(ctl::kMenuNumber), QCoreApplication::translate("Form", "Menu Name"),
              Align::Left);
  CaptionOver(p, area, rect(ctl::kActualRatio), QCoreApplication::translate("Form", "Ratio"));
  p.restore();
}

}  // namespace dietorix
