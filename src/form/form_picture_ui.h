#pragma once
// Where the form's controls sit and the picture drawn behind them. The picture's white boxes
// are computed from the same places as the controls, so a box and its field cannot drift apart.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

class QPainter;

namespace dietorix {

// The template's 600 x 416 pixels and, under its last row, one line more for the scale's note.
inline constexpr int kFormPictureWidth = 600, kFormPictureHeight = 432;

enum class ControlKind { Edit, ReadOnlyEdit, CheckBox };

struct ControlPlace {
  int id;
  ControlKind kind;
  bool tabStop;  // reached with Tab: every field the user fills in, and the meal allowance
  QRect rect;    // pixels on the picture: the white box of an edit, the square of a check box
};

// Every control of the form, in the order of the form's template.
const std::vector<ControlPlace>& FormControlPlaces();
// Every control's id in reading order, line by line and left to right: the order Tab and
// Shift+Tab follow through the tab stops.
const std::vector<int>& FormReadingOrder();
// The place of one control; an empty rect for an unknown id.
QRect FormControlRect(int id);

// The name a screen reader gives a control: its caption on the picture, with the row for the
// cells of the meal plan ("Protein, row 2") and the group for the captions the picture repeats
// ("Meal allowance fat", "Total fat"). Empty for an unknown id.
QString FormControlName(int id);

// The note on the menu's verdict: a line of text over the totals, right of the actual ratio's
// caption. It has no white box in the picture and no place in the reading order.
QRect FormVerdictRect();

// The line of the prescription in dietary units: between the frames of the prescription and of
// the meal plan, over the plan's title. No white box, no place in the reading order.
QRect FormDietaryUnitsRect();

// The worst case of the ratio on the document's scale: a line of text under the actual ratio and
// the totals, ending with them, inside the meal plan's frame. No white box, no place in the
// reading order.
QRect FormScaleDriftRect();

// Dialog units of the form's template to pixels of the picture.
QRect DialogUnitsToPixels(int x, int y, int width, int height);

// The zoom of the whole form, fonts included, in percent of its template size: the steps View >
// Zoom goes through, from the smallest to the largest.
inline constexpr std::array<int, 10> kZoomSteps{75, 90, 100, 110, 125, 150, 175, 200, 225, 250};
inline constexpr int kActualSize = 100;
// The step after (larger) or before `percent`; the end steps stay.
int NextZoomStep(int percent, bool larger);
// The largest step at which the form fits `available`; the smallest when none does.
int FittingZoom(const QSize& available);
// A place on the picture at a zoom: each edge scaled and rounded, so neighbours stay neighbours.
QRect ZoomedRect(const QRect& rect, int percent);
QSize ZoomedFormSize(int percent);

// The font of the fields: its lines fit the boxes.
QFont FormFieldFont(int percent = kActualSize);

// The picture: the window's ground, four framed groups, their captions and the fields' boxes in
// the palette's colours, drawn at a zoom; its boxes lie exactly at the zoomed places of their
// controls.
QImage DrawFormPicture(int percent = kActualSize,
                       const QPalette& palette = QGuiApplication::palette());
// The part `part` (pixels of the zoomed picture) of the same picture, drawn with `p` where its
// device shows the picture's top left corner at the origin. Only what meets the part is drawn, so
// the form paints what it shows without keeping a copy of the whole picture.
void DrawFormPicture(QPainter& p, const QRect& part, int percent,
                     const QPalette& palette = QGuiApplication::palette());

}  // namespace dietorix
