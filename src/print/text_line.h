#pragma once
// One line of printed texts, left to right, between two edges (frame lines or the page's sides).
// Each text gets a room on its line: from the midpoint of the space between its box and the box
// before it to the midpoint of the space after it (the edges close the first and the last),
// a quarter character from each. A text's box is its number of characters times the font's
// average character width; the canvas narrows a text the font draws wider than its room.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "print/print_canvas.h"

namespace dietorix {

class TextLine {
 public:
  // `cw`: the font's average character width.
  TextLine(int cw, int y, int left, int right) : cw_(cw), y_(y), left_(left), right_(right) {}

  TextLine& At(int x, std::string text) { return Add(x, std::move(text), TextAlign::Left); }
  // A name or description of any length: its box ends at `end` at most.
  TextLine& Free(int x, int end, std::string text) {
    Add(x, std::move(text), TextAlign::Left);
    items_.back().boxEnd = std::min(items_.back().boxEnd, std::max(x + 1, end));
    return *this;
  }
  TextLine& EndingAt(int x, std::string text) {
    const int start = x - Len(text) * cw_;
    return Add(start, std::move(text), TextAlign::Right);
  }
  TextLine& CentredIn(int n, int x, std::string text) {
    const int start = x + ((n - Len(text)) * cw_) / 2;
    return Add(start, std::move(text), TextAlign::Centre);
  }
  // Centred between the line's edges.
  TextLine& Centred(std::string text) {
    const int start = (left_ + right_ - Len(text) * cw_) / 2;
    return Add(start, std::move(text), TextAlign::Centre);
  }

  void Draw(PrintCanvas& canvas) const {
    const int margin = cw_ / 4;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      const int lo = i == 0 ? left_ : (items_[i - 1].boxEnd + item.x) / 2;
      const int hi = i + 1 == items_.size() ? right_ : (item.boxEnd + items_[i + 1].x) / 2;
      canvas.Text(item.x, y_, item.text, item.align, lo + margin, hi - margin);
    }
  }

 private:
  struct Item {
    int x;
    std::string text;
    TextAlign align;
    int boxEnd;
  };
  static int Len(const std::string& text) {
    return static_cast<int>(text.size());
  }  // one byte a character
  TextLine& Add(int x, std::string text, TextAlign align) {
    const int boxEnd = x + Len(text) * cw_;
    items_.push_back({x, std::move(text), align, boxEnd});
    return *this;
  }

  int cw_, y_, left_, right_;
  std::vector<Item> items_;
};

}  // namespace dietorix
