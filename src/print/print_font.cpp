#include "print/print_font.h"

#include "settings/profile_store.h"

namespace dietorix {

namespace {

FontEntry EntryOf(const LogFont& font) {
  FontEntry entry;
  entry.height = font.height;
  entry.weight = font.weight;
  entry.italic = font.italic;
  entry.underline = font.underline;
  entry.pitchAndFamily = font.pitchAndFamily;
  entry.faceName = font.faceName;
  return entry;
}

// The stored keys into `font`; the fields the profile does not keep stay as they are.
void SetStoredFields(LogFont& font, const FontEntry& entry) {
  font.height = entry.height;
  font.weight = entry.weight;
  font.italic = entry.italic;
  font.underline = entry.underline;
  font.pitchAndFamily = entry.pitchAndFamily;
  font.faceName = entry.faceName;
}

// A quarter of the height toward zero; beyond the dialog's sizes, 0.
int DialogHeight(int printHeight) {
  const int quarter = printHeight / kPrintHeightFactor;
  return quarter > kMaxDialogHeight ? 0 : quarter;
}

}  // namespace

PrintFontDescriptions& ApplicationPrintFonts() {
  static PrintFontDescriptions fonts;
  return fonts;
}

void ReadProfileFont(Profile& profile, LogFont& font) {
  FontEntry entry = EntryOf(font);
  ReadFontEntry(profile, entry);
  SetStoredFields(font, entry);
}

WriteResult WriteProfileFont(Profile& profile, const LogFont& font, LogFont& stored) {
  FontEntry now = EntryOf(stored);
  WriteResult result = WriteFontEntry(profile, EntryOf(font), now);
  SetStoredFields(stored, now);
  return result;
}

LogFont CreatePrintFont(Profile& profile, PrintFontDescriptions& fonts) {
  ReadProfileFont(profile, fonts.printFont);
  if (!fonts.read) {
    fonts.stored = fonts.printFont;
    fonts.read = true;
  }
  LogFont font = fonts.printFont;
  font.height = DialogHeight(font.height) * kPrintHeightFactor;
  // A description always gives a font (a face the system lacks falls back to a sans-serif one),
  // so creating it cannot fail.
  fonts.printFont = font;
  return font;
}

LogFont DialogFontOf(const LogFont& printFont) {
  LogFont font = printFont;
  font.height = DialogHeight(font.height);
  return font;
}

WriteResult ChoosePrintFont(Profile& profile, PrintFontDescriptions& fonts, LogFont& printFont,
                            const FontChooser& chooseFont) {
  if (chooseFont) {
    if (std::optional<LogFont> chosen = chooseFont(DialogFontOf(printFont))) {
      chosen->height *= kPrintHeightFactor;
      printFont = *chosen;
      fonts.printFont = *chosen;
    }
  }
  return WriteProfileFont(profile, fonts.printFont, fonts.stored);
}

}  // namespace dietorix
