#pragma once
// The toolbar's pictures, drawn in code so they stay sharp at any size. An icon is drawn at a
// size only when it is first shown at that size: a window starts without drawing pictures it
// does not show yet.

#include <QIcon>
#include <functional>

class QPainter;

namespace dietorix {

enum class ToolbarImage {
  New,
  Open,
  Save,
  Calculator,
  Notepad,
  Apple,
  Balance,
  BalanceExactly,
  LetterR,
  WasteBin,
  First,
  Previous,
  Next,
  Last,
  Printer,
  QuestionMark,
  ContextHelp,
  Week,
  // The desktop's own pictures, where its icon theme has them; the style's arrows otherwise.
  Undo,
  Redo
};

QIcon ToolbarIcon(ToolbarImage image);

// Any picture drawn on a 24 x 24 grid, in the same way.
QIcon DrawnIcon(std::function<void(QPainter&)> draw);

}  // namespace dietorix
