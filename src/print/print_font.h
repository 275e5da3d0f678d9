#pragma once
// The print font as a description (what a font dialog chooses and the profile keeps), and its
// life: created from the profile at a form's first paint, chosen anew with the Printer Font
// command, written back to the profile key by key.
//
// Heights: the font dialog works in screen units of 96 to the inch, the page in printer units of
// four times as many (kPrintDpi), so a description's print height is four times the dialog height
// and the font prints at the size chosen. A negative height is a character height, a positive one
// a cell height, 0 the default height.

#include <functional>
#include <optional>
#include <string>

#include "platform/profile.h"

namespace dietorix {

inline constexpr int kDialogDpi = 96;
inline constexpr int kPrintHeightFactor = 4;
inline constexpr int kPrintDpi = kDialogDpi * kPrintHeightFactor;
// A dialog height above this many units is no choice of the dialog's: it proposes its default.
inline constexpr int kMaxDialogHeight = 72;

struct LogFont {
  int height = 0;
  int weight = 0;  // 0 default, 400 normal, 700 bold
  unsigned char italic = 0, underline = 0, strikeOut = 0, pitchAndFamily = 0;
  std::string faceName;  // Windows-1252, at most 31 characters; empty: the default face
  bool operator==(const LogFont&) const = default;
};

// The application's two descriptions: the print font last created, and what the profile holds
// for its keys (so that only changed keys are written). All zero at program start.
struct PrintFontDescriptions {
  LogFont printFont;
  LogFont stored;
  bool read = false;  // the profile section was read once in this run
};
// The one set of the running program.
PrintFontDescriptions& ApplicationPrintFonts();

// Section "Font": Height; only when it is not 0 also Weight, Italic, Underline, PitchAndFamily
// and FaceName (default "System"). Fields not read keep their values.
void ReadProfileFont(Profile& profile, LogFont& font);
// Writes the keys whose values differ from `stored`, then `stored` holds what the profile holds.
WriteResult WriteProfileFont(Profile& profile, const LogFont& font, LogFont& stored);

// A form's print font from the profile, at its first paint. The stored height takes effect cut
// toward zero to a multiple of four; one whose quarter exceeds kMaxDialogHeight is the default.
LogFont CreatePrintFont(Profile& profile, PrintFontDescriptions& fonts);

// The description the font dialog starts from: the print font at dialog scale.
LogFont DialogFontOf(const LogFont& printFont);

// The font dialog: from the description it starts with to the one chosen; nullopt for Cancel.
using FontChooser = std::function<std::optional<LogFont>(const LogFont& initial)>;

// The Printer Font command on a form's print font: the dialog, then on OK the chosen font at print
// scale; OK or Cancel, the changed keys are written to the profile.
WriteResult ChoosePrintFont(Profile& profile, PrintFontDescriptions& fonts, LogFont& printFont,
                            const FontChooser& chooseFont);

}  // namespace dietorix
