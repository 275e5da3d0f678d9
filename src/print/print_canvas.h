#pragma once
// What the menu page is drawn on: a printer, a preview, a PDF, or a recording in the tests. All
// figures are integers in the device's own units; every distance on the page is derived from the
// font's height and average character width, so the page needs nothing else from the device.

#include <string>

namespace dietorix {

// Where a text sits in the box the page reserves for it: at its left edge, ending at its right
// edge, or centred in it.
enum class TextAlign { Left, Right, Centre };

class PrintCanvas {
 public:
  virtual ~PrintCanvas() = default;
  // Windows-1252 text in the print font, in the box from (x, y) (its top-left corner) that is
  // as wide as the text's number of characters times AverageCharWidth(). The text keeps the
  // box's left edge, right edge or centre as `align` says. It stays between minX and maxX: a
  // text the font draws wider than that room is narrowed to it, so no text ever runs into the
  // next one or across a frame.
  virtual void Text(int x, int y, const std::string& text, TextAlign align, int minX, int maxX) = 0;
  // A straight line from (x1, y1) to (x2, y2) in the default pen.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  // The print font's cell height (ascent + descent) and average character width.
  virtual int LineHeight() const = 0;
  virtual int AverageCharWidth() const = 0;
  // The printable area; (0, 0) is its top-left corner.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
};

}  // namespace dietorix
