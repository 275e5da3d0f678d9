#pragma once
// The diary as the family enters it in a table: one day a row, sorted by date. A cell's edit,
// rows pasted from a spreadsheet and the seizure types offered are worked out here, without a
// window, so that every way into the diary checks a day as CheckDiaryDay does and says what it
// refused by row and field.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/follow_up.h"

namespace dietorix {

class Profile;

// The table's columns, in the order the table shows them and a pasted row without a header
// holds them.
enum class DiaryColumn { Date, Ketones, Seizures, SeizureType, Weight, Note };
inline constexpr int kDiaryColumns = 6;
// What a message calls the column's field ("seizure type").
std::string_view DiaryFieldName(DiaryColumn column);
const std::string& DiaryCell(const DiaryDay& day, DiaryColumn column);

// How the user's locale writes a date and a decimal fraction, for what is typed or pasted. The
// date reader gives the day as YYYY-MM-DD, or nothing when the text is not such a date.
struct DiaryTextForms {
  std::function<std::optional<std::string>(std::string_view)> localDate;
  char decimalPoint = '.';
};

// The text of a typed or pasted cell as the diary keeps it: blanks around it taken off, a date
// in the locale's form written YYYY-MM-DD, a decimal comma of a figure made a point. Text that is
// none of these is kept as it is, for the check to refuse.
std::string DiaryCellText(DiaryColumn column, std::string_view text, const DiaryTextForms& forms);

// Sets the cell of days[index] (Windows-1252 text, already as DiaryCellText leaves it) and keeps
// the days sorted. Nothing changes, and the problem names the row (index + 1) and the field, when
// the day would not pass CheckDiaryDay or its new date is another row's.
std::optional<FollowUpProblem> EditDiaryCell(std::vector<DiaryDay>& days, std::size_t index,
                                             DiaryColumn column, std::string text,
                                             std::string_view today);

// The date a new row gets: today when the diary has no row for it, else the latest day before
// today without one. Both YYYY-MM-DD.
std::string NextFreeDiaryDate(const std::vector<DiaryDay>& days, std::string_view today);

// Rows copied from a spreadsheet (UTF-8, cells separated by tabs, a cell in double quotes may
// hold a tab or a line break). A first row naming the columns (date, ketones, seizures, seizure
// type, weight, note; in any order and case, a unit in brackets aside) is taken as the header and
// says which cell is which; without one a row holds the table's six columns in order. The good
// days in Windows-1252, and one problem per refused row, `row` its line in the pasted text.
struct DiaryPaste {
  std::vector<DiaryDay> days;
  std::vector<FollowUpProblem> refused;
};
DiaryPaste ReadPastedDiaryRows(std::string_view text, std::string_view today,
                               const DiaryTextForms& forms);

// The days as tab-separated rows, the table's columns in order, a cell holding a tab, a line
// break or a double quote put in quotes as spreadsheets do: what Copy puts on the clipboard.
std::string DiaryRowsText(const std::vector<DiaryDay>& days);

// The seizure types the table offers: a short list of the common ones, then the ones the user
// added (kept in the profile, for every child), then any other the diary holds already.
std::vector<std::string> SeizureTypeChoices(const std::vector<DiaryDay>& days, Profile& profile);
// A type the user typed that the list did not hold joins the profile's list. False with the
// profile's message when it could not be written.
bool AddSeizureType(Profile& profile, const std::string& type, std::string* error = nullptr);

}  // namespace dietorix
