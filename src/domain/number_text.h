#pragma once
// Numbers as text, the way documents, controls and dialogs hold them, and back. Everything here is
// independent of the C locale, and nothing here ever produces or accepts NaN or infinity.

#include <optional>
#include <string>
#include <string_view>

namespace dietorix {

// The integer part of x * s (toward zero) divided by s. Values are cut, never rounded.
double TruncateTo(double x, double s);

// General form with `digits` significant digits: fixed form for 10^-1 <= |v| < 10^digits
// (roughly), else exponent form with a three-digit exponent; trailing fraction zeros removed, the
// point always kept. 100 -> "100.", 0.05 -> "5.e-002". 10 digits for documents, 15 for the form's
// controls, 6 for the dialogs' float fields.
std::string NumberText(double value, int digits = 10);
inline std::string ControlNumberText(double value) { return NumberText(value, 15); }
inline std::string FloatNumberText(double value) { return NumberText(value, 6); }

// The same digits as NumberText(value, digits), an exponent form written out in full:
// "5.e-002" -> "0.05", "1.25e+010" -> "12500000000.". The point is kept.
std::string PlainNumberText(double value, int digits = 10);
// A number as people write it, for the fields and pages that show one: the digits of
// NumberText(value, digits), never an exponent and no point without a fraction after it
// ("4", "105", "19.5", "0.06"). Read back, it gives the same double as the number text does,
// so a shown figure the user leaves alone reads as the stored one.
std::string ShownNumberText(double value, int digits = 15);

// The shortest text that reads back as the same double, as spreadsheets and scripts read numbers:
// 9, 12.5, 4.1, 0.05 (never a trailing point, never a three-digit exponent).
std::string ShortestText(double value);

// Base-10 integer with a leading "-" when negative.
std::string DecimalText(long long value);

// Text to double as documents and labels are read back: leading white space skipped, the longest
// prefix that forms a decimal number converted, 0 when there is none. No "inf", "nan" or hex.
// A number too large for a double gives the largest finite double (with its sign), one too small
// gives 0; denormals are kept.
double TextToDouble(std::string_view text);
// Text to integer: white space, optional sign, digits up to the first other character; 0 if none.
// Saturates at the range of long.
long TextToInteger(std::string_view text);

// The strict form the data exchange uses for a control's text: exactly one number, blanks or tabs
// around it; anything else (including empty text) fails. "1.", ".5", "+3" and "-0" (read as 0)
// are numbers; a number beyond the range of a double (either way) fails, as does one beyond long.
std::optional<double> StrictTextToDouble(std::string_view text);
std::optional<long> StrictTextToInteger(std::string_view text);

// Whether the whole text is one decimal number as documents store their figures: optional sign,
// digits with at most one ".", optional exponent; no blanks, nothing else. Number text and
// decimal text are such numbers; the empty text is not.
bool IsNumberText(std::string_view text);

}  // namespace dietorix
