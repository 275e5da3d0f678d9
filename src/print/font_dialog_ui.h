#pragma once
// The font dialog of the Printer Font command, and the two conversions between a description at
// dialog scale and the QFont the dialog shows.

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

#include "print/print_font.h"

class QWidget;

namespace dietorix {

// The dialog's font for a description at dialog scale (height in 96ths of an inch; 0 keeps the
// dialog's default size).
QFont DialogQFont(const LogFont& dialogFont);
// The description of the font chosen in the dialog, at dialog scale. The fields the dialog does
// not offer keep the values of `initial`.
LogFont DialogChoice(const QFont& chosen, const LogFont& initial);

// The dialog's property that holds the largest size it offers, in points.
inline constexpr char kLargestPointsProperty[] = "largestPoints";

// Shows the font dialog (face, style and size up to the largest that prints the page whole at
// that size; no effects) starting from `initial`; nullopt for Cancel. `run` runs the dialog modally (tests answer it without a modal loop).
std::optional<LogFont> ChooseFontInDialog(
    const LogFont& initial, QWidget* parent,
    const std::function<int(QDialog&)>& run = [](QDialog& dialog) { return dialog.exec(); });

}  // namespace dietorix
