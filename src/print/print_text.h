#pragma once
// The texts the printed page shows for numbers and for the child's age.

#include <ctime>
#include <string>

namespace dietorix {

// The number text of a document (ten significant digits, the point always kept, trailing
// fraction zeros removed), except that a value the number text would give in exponent form is
// written out as a plain decimal: a family reads 0.05, not 5.e-002.
std::string PrintNumberText(double value);
// A figure standing on its own (height, weight): PrintNumberText without a bare point, "38".
std::string PrintFigureText(double value);
// The characters of PrintNumberText(value) before the decimal point: 12.5 -> "12".
std::string WholePartText(double value);
// Grams as the page prints them for a food weighed in `unitsPerGram` steps a gram: to the gram
// the whole part (12.5 -> "12"), finer one decimal, cut (12.5 -> "12.5", 12 -> "12.0").
std::string PrintedGramsText(double grams, int unitsPerGram);
// Two fraction digits at least: "20." -> "20.00", "3.5" -> "3.50"; longer texts unchanged.
std::string PadToTwoDecimals(std::string text);
// The prescribed ratio: a text of two characters gets "00", of three "0": "4." -> "4.00",
// "20." -> "20.0", "3.5" -> "3.50"; a longer text keeps no bare point: "100." -> "100".
std::string RatioText(double ratio);
// The actual ratio cut to hundredths with two fraction digits: 3.987 -> "3.98", 4 -> "4.00".
std::string ActualRatioText(double actualRatio);

// The age on the page: "<1 year" below 365 days (or for a birth date still to come), else the
// whole years and " years" ("1 years"). Counted from local midnight of the birth date to `now`.
// A birth date that is not a real calendar date "mm/dd/yyyy" gives "".
std::string PrintedAge(const std::string& birthDate, std::time_t now);

}  // namespace dietorix
