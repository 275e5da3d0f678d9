/*
 * Turns typed or pasted text into checked diary days, and days back into text. An edited cell and
 * a pasted row both build a separate DiaryDay, put it through CheckDiaryDay and pass it to
 * AddDiaryDay only when it has no problem, so a refused one never reaches the list. Pasted cells
 * are converted to the storable code page and cleaned by DiaryCellText on the way; EditDiaryCell
 * takes text that has been through both. The user's own seizure types sit in the profile under
 * numbered keys, which SeizureTypeChoices reads and AddSeizureType extends.
 */
#include "model/diary_table.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "domain/ansi_text.h"
#include "domain/csv_rows.h"
#include "platform/profile.h"

namespace dietorix {
namespace {

// Indexed by the enumerator's value, so the names must stand in the order of DiaryColumn.
constexpr std::string_view kFieldNames[kDiaryColumns] = {"date",         "ketones", "seizures",
                                                         "seizure type", "weight",  "note"};
// The types most children's diaries need; the user adds the others.
constexpr std::string_view kCommonSeizureTypes[] = {"tonic-clonic", "focal", "absence", "myoclonic",
                                                    "atonic",       "tonic", "spasms"};
constexpr char kDiarySection[] = "Diary";
// A profile line holds at most 259 characters, so each added type has a key of its own.
constexpr int kMostAddedTypes = 50;

// Keys count from 1. Reading and adding both stop at the first empty key, so a gap in the numbers
// would hide the types after it.
std::string TypeKey(int n) { return "SeizureType" + std::to_string(n); }

// Ties each column to its member for reading and writing alike; a new column needs a case here, or
// it would land in the note. The pointer is good only as long as `day` is.
std::string* CellOf(DiaryDay& day, DiaryColumn column) {
  switch (column) {
    case DiaryColumn::Date: return &day.date;
    case DiaryColumn::Ketones: return &day.ketones;
    case DiaryColumn::Seizures: return &day.seizures;
    case DiaryColumn::SeizureType: return &day.seizureType;
    case DiaryColumn::Weight: return &day.weight;
    case DiaryColumn::Note: return &day.note;
  }
  return &day.note;
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The column a header cell names: its words in any case, a unit in brackets aside.
std::optional<DiaryColumn> HeaderColumn(std::string_view cell) {
  // Without a bracket find gives npos and substr keeps the whole cell. Trimming after the cut also
  // drops the blank before the bracket: "Weight (kg)" gives "Weight".
  std::string name(Trimmed(cell.substr(0, cell.find('('))));
  // Only A to Z are lowered, so the result does not depend on the locale.
  std::transform(name.begin(), name.end(), name.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  static const std::pair<std::string_view, DiaryColumn> kNames[] = {
      {"date", DiaryColumn::Date},
      {"day", DiaryColumn::Date},
      {"ketones", DiaryColumn::Ketones},
      {"ketone", DiaryColumn::Ketones},
      {"seizures", DiaryColumn::Seizures},
      {"seizure count", DiaryColumn::Seizures},
      {"seizure type", DiaryColumn::SeizureType},
      {"type", DiaryColumn::SeizureType},
      {"weight", DiaryColumn::Weight},
      {"note", DiaryColumn::Note},
      {"notes", DiaryColumn::Note}};
  for (const auto& [word, column] : kNames)
    if (name == word) return column;
  return std::nullopt;
}

// The columns of a header row, in its order; nothing when the row is not one (a cell names no
// column, or names one twice).
std::optional<std::vector<DiaryColumn>> HeaderOf(const std::vector<std::string>& cells) {
  std::vector<DiaryColumn> columns;
  for (const std::string& cell : cells) {
    // One cell that names no column makes the row data: a first row starting with 2024-03-01 ends
    // here. A header may name fewer than six columns; the fields it leaves out are not filled in.
    const std::optional<DiaryColumn> column = HeaderColumn(cell);
    if (!column || std::find(columns.begin(), columns.end(), *column) != columns.end())
      return std::nullopt;
    columns.push_back(*column);
  }
  return columns;
}

FollowUpProblem CharacterProblem(std::size_t row, DiaryColumn column) {
  return {row, std::string(DiaryFieldName(column)), "holds a character the document cannot keep."};
}

// A spreadsheet's cell: quoted when it holds what would end it.
std::string SheetCell(const std::string& text) {
  if (text.find_first_of("\t\r\n\"") == std::string::npos) return text;
  std::string quoted = "\"";
  // A quote inside the cell is doubled: say "hi" becomes "say ""hi""".
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace

std::string_view DiaryFieldName(DiaryColumn column) {
  return kFieldNames[static_cast<int>(column)];
}

const std::string& DiaryCell(const DiaryDay& day, DiaryColumn column) {
  // The cast only lets reading share CellOf, which does not write; the cell leaves as a const
  // reference into `day`.
  return *CellOf(const_cast<DiaryDay&>(day), column);
}

std::string DiaryCellText(DiaryColumn column, std::string_view text, const DiaryTextForms& forms) {
  std::string cell(Trimmed(text));
  // A date already in ISO form skips the locale's reader. The reader itself is tested because
  // calling an empty std::function throws.
  if (column == DiaryColumn::Date && !cell.empty() && !IsIsoDate(cell) && forms.localDate) {
    if (std::optional<std::string> iso = forms.localDate(cell)) return *iso;
  }
  // Changed only when the sign stands once and no point is there. With a decimal comma, "3,5"
  // becomes "3.5", while "1,234.5" and "1,2,3" stay as typed.
  if ((column == DiaryColumn::Ketones || column == DiaryColumn::Weight) &&
      forms.decimalPoint != '.' && cell.find('.') == std::string::npos &&
      std::count(cell.begin(), cell.end(), forms.decimalPoint) == 1)
    std::replace(cell.begin(), cell.end(), forms.decimalPoint, '.');
  return cell;
}

std::optional<FollowUpProblem> EditDiaryCell(std::vector<DiaryDay>& days, std::size_t index,
                                             DiaryColumn column, std::string text,
                                             std::string_view today) {
  // An index past the end changes nothing and returns no problem.
  if (index >= days.size()) return std::nullopt;
  const std::size_t row = index + 1;
  // The edit is tried on a copy, so days[index] is untouched until both checks have passed.
  DiaryDay day = days[index];
  *CellOf(day, column) = std::move(text);
  if (auto problem = CheckDiaryDay(day, row, today)) return problem;
  if (column == DiaryColumn::Date) {
    // The row's own date is passed over, so entering the same date again is not taken for a
    // duplicate.
    for (std::size_t i = 0; i < days.size(); ++i)
      if (i != index && days[i].date == day.date)
        return FollowUpProblem{
            row, "date",
            day.date + " is in the diary already (row " + std::to_string(i + 1) + ")."};
  }
  // Taken out and added again so that a new date moves the day to its sorted place; `index` may
  // name another day afterwards.
  days.erase(days.begin() + static_cast<std::ptrdiff_t>(index));
  AddDiaryDay(days, std::move(day));
  return std::nullopt;
}

std::string NextFreeDiaryDate(const std::vector<DiaryDay>& days, std::string_view today) {
  const auto taken = [&](const std::string& date) {
    return std::any_of(days.begin(), days.end(), [&](const DiaryDay& d) { return d.date == date; });
  };
  // With rows for 2024-03-01 and 2024-02-29 and today 2024-03-01, two steps back give 2024-02-28.
  std::string date(today);
  // Back from today, day by day, through the rows the diary holds (at most one step a row).
  for (std::size_t step = 0; step <= days.size() && taken(date); ++step) {
    int y = 0;
    unsigned m = 0, d = 0;
    // Text that does not read as a date cannot be stepped back and is returned as it stands.
    if (std::sscanf(date.c_str(), "%4d-%2u-%2u", &y, &m, &d) != 3) break;
    const std::chrono::sys_days before =
        std::chrono::sys_days(std::chrono::year(y) / std::chrono::month(m) / std::chrono::day(d)) -
        std::chrono::days(1);
    const std::chrono::year_month_day ymd(before);
    char text[16];
    // Padded with zeros because `taken` compares dates as text.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    date = text;
  }
  return date;
}

DiaryPaste ReadPastedDiaryRows(std::string_view text, std::string_view today,
                               const DiaryTextForms& forms) {
  DiaryPaste result;
  // Left in, the byte order mark could count as part of the first cell, and a header's "date"
  // would not be recognised.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const std::vector<CsvRow> rows = CsvRows(text, '\t');
  // The order for rows without a header, the same one DiaryRowsText writes.
  std::vector<DiaryColumn> columns = {DiaryColumn::Date,     DiaryColumn::Ketones,
                                      DiaryColumn::Seizures, DiaryColumn::SeizureType,
                                      DiaryColumn::Weight,   DiaryColumn::Note};
  std::size_t first = 0;
  bool header = false;
  if (!rows.empty()) {
    if (auto named = HeaderOf(rows.front().cells)) {
      columns = std::move(*named);
      first = 1;
      header = true;
    }
  }
  for (std::size_t i = first; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    // Cells are paired with columns by index below, so the two counts must be equal.
    if (row.cells.size() != columns.size()) {
      result.refused.push_back(
          {row.line, "row",
           "it has " + std::to_string(row.cells.size()) + " cells, not the " +
               (header ? "header's " + std::to_string(columns.size())
                       : std::string("diary's 6 (date, ketones, seizures, seizure type, weight, "
                                     "note)")) +
               "."});
      continue;
    }
    DiaryDay day;
    std::optional<FollowUpProblem> problem;
    // Stops at the first cell that cannot be converted, so a row is reported once.
    for (std::size_t c = 0; c < columns.size() && !problem; ++c) {
      const std::optional<std::string> ansi = Utf8ToStorableAnsi(row.cells[c]);
      if (!ansi)
        problem = CharacterProblem(row.line, columns[c]);
      else
        *CellOf(day, columns[c]) = DiaryCellText(columns[c], *ansi, forms);
    }
    // After a character problem the day is only partly filled, so it is not checked further.
    if (!problem) problem = CheckDiaryDay(day, row.line, today);
    if (problem)
      result.refused.push_back(std::move(*problem));
    else
      AddDiaryDay(result.days, std::move(day));
  }
  // The diary itself is not known here, so a pasted date it already holds is not noticed.
  return result;
}

std::string DiaryRowsText(const std::vector<DiaryDay>& days) {
  std::string text;
  for (const DiaryDay& day : days) {
    for (int c = 0; c < kDiaryColumns; ++c)
      text += (c ? "\t" : "") + SheetCell(DiaryCell(day, static_cast<DiaryColumn>(c)));
    text += '\n';
  }
  return text;
}

std::vector<std::string> SeizureTypeChoices(const std::vector<DiaryDay>& days, Profile& profile) {
  std::vector<std::string> types(std::begin(kCommonSeizureTypes), std::end(kCommonSeizureTypes));
  // Names are compared exactly: "Focal" would be listed beside "focal".
  const auto add = [&types](const std::string& type) {
    if (!type.empty() && std::find(types.begin(), types.end(), type) == types.end())
      types.push_back(type);
  };
  for (int n = 1; n <= kMostAddedTypes; ++n) {
    const std::string type = profile.GetProfileString(kDiarySection, TypeKey(n));
    if (type.empty()) break;
    add(type);
  }
  // Last, so types found only in the diary follow the common and the stored ones.
  for (const DiaryDay& day : days) add(day.seizureType);
  return types;
}

bool AddSeizureType(Profile& profile, const std::string& type, std::string* error) {
  if (type.empty() || std::find(std::begin(kCommonSeizureTypes), std::end(kCommonSeizureTypes),
                                type) != std::end(kCommonSeizureTypes))
    return true;
  // Declared outside the loop because it is the key to write afterwards: with two types stored it
  // stops at 3, and SeizureType3 takes the new one.
  int n = 1;
  for (; n <= kMostAddedTypes; ++n) {
    const std::string stored = profile.GetProfileString(kDiarySection, TypeKey(n));
    if (stored == type) return true;
    if (stored.empty()) break;
  }
  if (n > kMostAddedTypes) return true;  // the list is full: the diary still keeps the type
  const WriteResult written = profile.WriteProfileString(kDiarySection, TypeKey(n), type);
  if (!written && error) *error = written.error;
  return written.ok;
}

}  // namespace dietorix
