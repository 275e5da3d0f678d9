#pragma once
// Numbers and the birth date as the user's language writes them, on the form and in the dialogs,
// while documents and files keep the texts they store: a figure with a point, the birth date as
// mm/dd/yyyy. The shell gives the language's decimal separator and date order; everything here
// is plain text, so a document edited under any language is the same file.

#include <optional>
#include <string>
#include <string_view>

namespace dietorix {
struct TextLocale {
  char decimal = '.';     // the separator shown; a point is read as well
  bool dayFirst = false;  // dates typed as dd.mm.yyyy rather than mm/dd/yyyy
};

// A stored number text as the locale shows it: "16.5" -> "16,5" in German.
std::string ShownNumber(std::string_view stored, const TextLocale& locale);
// The figures of a sentence as the locale shows them: each point between two digits becomes its
// separator ("26.82 a day" -> "26,82 a day"); other points stay.
std::string ShownNumbersInText(std::string_view text, const TextLocale& locale);
// A typed number as the document stores it: "16,5" and "16.5" both -> "16.5" in German. Any other
// character is left for the number's own checks.
std::string StoredNumber(std::string_view typed, const TextLocale& locale);

// A stored birth date as the locale writes it: "06/30/2000" -> "30.06.2000" when the day comes
// first; a text that is not a whole date stays as it is.
std::string ShownBirthDate(std::string_view stored, const TextLocale& locale);
// A typed date in the locale's order as the document stores it ("30.6.2000" -> "06/30/2000"),
// the empty text as empty; nullopt while the text is not yet a whole date in that order.
std::optional<std::string> StoredBirthDate(std::string_view typed, const TextLocale& locale);
// How the birth date is typed in the locale, for the hint on the form: "dd.mm.yyyy".
std::string BirthDateForm(const TextLocale& locale);
// Whether `text` is a whole date with two-digit month and day, as the document stores one.
bool IsWholeStoredDate(std::string_view text);

}  // namespace dietorix
