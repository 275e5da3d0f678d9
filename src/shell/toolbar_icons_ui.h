#pragma once
// The toolbar's pictures, drawn in code so they stay sharp at any size.

#include <QIcon>

namespace dietorix {

enum class ToolbarImage {
  New, Open, Save, Calculator, Notepad, Apple, Balance, BalanceExactly, LetterR, WasteBin,
  First, Previous, Next, Last, Printer, QuestionMark, ContextHelp
};

QIcon ToolbarIcon(ToolbarImage image);

}  // namespace dietorix
