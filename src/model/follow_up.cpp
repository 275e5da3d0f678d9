/*
 * Turns visits and diary days into tab-separated text under a version line for the document's
 * extension, and back. Storing goes from records to rows of cells to Payload, which escapes each
 * cell; reading goes through RowsOf and Cells, and yields an empty list when the version or a
 * row's width is wrong. The checks stand apart: neither storing nor reading runs them, so a stored
 * figure may be any text. The CSV import does run CheckDiaryDay on each row, and returns the good
 * days in file order, neither sorted nor merged.
 */
#include "model/follow_up.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>

#include "domain/ansi_text.h"
#include "domain/csv_rows.h"
#include "domain/number_text.h"
#include "model/menu_export.h"

namespace dietorix {

namespace {

constexpr std::string_view kVersionLine = "1";
// The refusal texts in CheckDiaryDay spell out 10 and 1000 themselves, so changing this limit or
// kMostSeizures means changing those words too.
constexpr double kMostBloodKetones = 10;  // mmol/L: meters read to about 8
constexpr double kMostWeightKg = 200;
constexpr double kMostHeightCm = 250;
constexpr long kMostSeizures = 1000;

// The shape is checked by position, then the calendar: 2023-02-29 has the right shape but is no
// day. The fixed width with leading zeros also makes these texts sort in date order, which
// AddDiaryDay relies on.
std::optional<std::chrono::year_month_day> DateOf(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  // Must come before number(), which subtracts '0' without looking; a blank or sign, as in "2024-
  // 1-05", ends here.
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const std::chrono::year_month_day date{std::chrono::year(number(0, 4)),
                                         std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                         std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  if (!date.ok()) return std::nullopt;
  return date;
}

// Tabs and line breaks of a note would break the rows: they travel as \t, \n and \r.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      // The backslash is escaped as well, so that a typed backslash followed by t comes back as
      // those two characters and not as a tab.
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

// Undoes Escaped. A backslash that ends the text stands for itself, and one before a letter other
// than t, n or r is dropped, which is also how a doubled backslash becomes a single one.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}

// Splits at real tabs first and unescapes each piece after, so a tab inside a note never splits
// its cell. Two tabs give three cells, and an empty line gives one empty cell.
std::vector<std::string> Cells(std::string_view line) {
  std::vector<std::string> cells;
  while (true) {
    const std::size_t tab = line.find('\t');
    cells.push_back(Unescaped(line.substr(0, tab)));
    if (tab == std::string_view::npos) return cells;
    line.remove_prefix(tab + 1);
  }
}

// The rows of a section of `columns` cells after its version line; nothing when the version is
// another or a row has another number of cells.
std::optional<std::vector<std::vector<std::string>>> RowsOf(const std::string* payload,
                                                            std::size_t columns) {
  std::vector<std::vector<std::string>> rows;
  // An absent section is a list without rows, not a failure; nullopt is kept for a section that
  // cannot be read.
  if (!payload) return rows;
  std::string_view rest = *payload;
  bool first = true;
  while (!rest.empty()) {
    // Without a further line break, find gives npos and min turns it into the length of the rest.
    // The min two lines down keeps remove_prefix within the text in that same case.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (first) {
      if (line != kVersionLine) return std::nullopt;
      first = false;
      continue;
    }
    std::vector<std::string> cells = Cells(line);
    // One row of the wrong width refuses the whole section, so a caller never takes a part of the
    // rows for all of them.
    if (cells.size() != columns) return std::nullopt;
    rows.push_back(std::move(cells));
  }
  return rows;
}

// The line break goes before each row, so none ends the text: rows a, b and c, d become "1",
// "a<tab>b" and "c<tab>d" on three lines. No rows give an empty text without even the version
// line.
std::string Payload(const std::vector<std::vector<std::string>>& rows) {
  if (rows.empty()) return {};
  std::string payload(kVersionLine);
  for (const auto& row : rows) {
    payload += '\n';
    for (std::size_t i = 0; i < row.size(); ++i) payload += (i ? "\t" : "") + Escaped(row[i]);
  }
  return payload;
}

FollowUpProblem Problem(std::size_t row, std::string field, std::string message) {
  return {row, std::move(field), std::move(message)};
}

std::optional<FollowUpProblem> CheckDate(std::string_view date, std::size_t row,
                                         std::string_view today) {
  if (!IsIsoDate(date))
    return Problem(row, "date", "\"" + std::string(date) + "\" is not a date (YYYY-MM-DD).");
  // Both dates are known to parse here, so the result can be dereferenced. Today itself gives 0
  // and passes, tomorrow gives 1 and is refused; when `today` is not an ISO date, this test is
  // skipped.
  if (IsIsoDate(today) && *DaysBetween(today, date) > 0)
    return Problem(row, "date", std::string(date) + " is after today.");
  return std::nullopt;
}

// An empty text, or a number in (0, most].
std::optional<FollowUpProblem> CheckMeasure(std::string_view text, std::size_t row,
                                            const char* field, double most, const char* unit) {
  if (text.empty()) return std::nullopt;
  const std::optional<double> value = StrictTextToDouble(text);
  // Written as !(x > 0) so that a NaN is refused too. The limit itself passes: with a most of 200,
  // 200 is taken and 200.5 is not.
  if (!value || !(*value > 0) || *value > most) {
    char range[64];
    std::snprintf(range, sizeof range, "more than 0 and at most %g %s", most, unit);
    return Problem(row, field,
                   "\"" + std::string(text) + "\" is not a " + field + " (" + range + ").");
  }
  return std::nullopt;
}

}  // namespace

std::string DescribeProblem(const FollowUpProblem& problem, std::string_view rowWord) {
  return std::string(rowWord) + " " + std::to_string(problem.row) + ", " + problem.field + ": " +
         problem.message;
}

bool IsIsoDate(std::string_view date) { return DateOf(date).has_value(); }

std::optional<std::chrono::year_month_day> IsoDateOf(std::string_view date) { return DateOf(date); }

std::optional<std::vector<std::vector<std::string>>> SectionRows(const std::string* payload,
                                                                 std::size_t columns) {
  return RowsOf(payload, columns);
}

std::string SectionPayload(const std::vector<std::vector<std::string>>& rows) {
  return Payload(rows);
}

// Counting through sys_days takes care of month lengths and leap years: 2024-02-28 to 2024-03-01
// is 2. The result is negative when b is the earlier date.
std::optional<long> DaysBetween(std::string_view a, std::string_view b) {
  const auto from = DateOf(a), to = DateOf(b);
  if (!from || !to) return std::nullopt;
  return (std::chrono::sys_days(*to) - std::chrono::sys_days(*from)).count();
}

// Applies no range: the 0 to 10 limit belongs to CheckDiaryDay alone.
std::optional<double> BloodKetones(std::string_view ketones) {
  if (ketones.empty()) return std::nullopt;
  return StrictTextToDouble(ketones);
}

// Reports the first problem only, in the order date, height, weight. The prescription and the note
// are not looked at.
std::optional<FollowUpProblem> CheckVisit(const Visit& visit, std::size_t row,
                                          std::string_view today) {
  if (auto problem = CheckDate(visit.date, row, today)) return problem;
  if (auto problem = CheckMeasure(visit.height, row, "height", kMostHeightCm, "cm")) return problem;
  return CheckMeasure(visit.weight, row, "weight", kMostWeightKg, "kg");
}

std::optional<FollowUpProblem> CheckDiaryDay(const DiaryDay& day, std::size_t row,
                                             std::string_view today) {
  if (auto problem = CheckDate(day.date, row, today)) return problem;
  if (!day.ketones.empty()) {
    // The words must match exactly, case included: "Trace" is no urine level and then has to pass
    // as a number.
    const bool urine = std::find(std::begin(kUrineKetoneLevels), std::end(kUrineKetoneLevels),
                                 day.ketones) != std::end(kUrineKetoneLevels);
    const std::optional<double> blood = StrictTextToDouble(day.ketones);
    if (!urine && (!blood || *blood < 0 || *blood > kMostBloodKetones))
      return Problem(row, "ketones",
                     "\"" + day.ketones +
                         "\" is not a blood ketone level (0 to 10 mmol/L) nor a urine strip's "
                         "(negative, trace, small, moderate, large).");
  }
  // Zero is a valid count, distinct from an empty text, which means none was entered.
  if (!day.seizures.empty()) {
    const std::optional<long> count = StrictTextToInteger(day.seizures);
    if (!count || *count < 0 || *count > kMostSeizures)
      return Problem(row, "seizures",
                     "\"" + day.seizures + "\" is not a number of seizures (0 to 1000).");
  }
  return CheckMeasure(day.weight, row, "weight", kMostWeightKg, "kg");
}

std::vector<Visit> VisitsOf(const DocumentExtension& extension) {
  std::vector<Visit> visits;
  // Nine cells: date, height, weight, the five of the prescription, the note. They are read by
  // index, so VisitsPayload must write them in this order; with another count here, sections
  // already stored with nine would read as nothing.
  const auto rows = RowsOf(extension.Find(kVisitsTag), 9);
  if (!rows) return visits;
  for (const auto& r : *rows)
    visits.push_back({r[0], r[1], r[2], {r[3], r[4], r[5], r[6], r[7]}, r[8]});
  return visits;
}

std::vector<DiaryDay> DiaryOf(const DocumentExtension& extension) {
  std::vector<DiaryDay> days;
  const auto rows = RowsOf(extension.Find(kDiaryTag), 6);
  if (!rows) return days;
  for (const auto& r : *rows) days.push_back({r[0], r[1], r[2], r[3], r[4], r[5]});
  return days;
}

std::string VisitsPayload(const std::vector<Visit>& visits) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(visits.size());
  for (const Visit& v : visits) {
    const VisitPrescription& p = v.prescription;
    rows.push_back({v.date, v.height, v.weight, p.kind, p.ratio, p.meals, p.caloriesPerKg,
                    p.caloriesPerDay, v.note});
  }
  return Payload(rows);
}

// The cell order is the one DiaryOf reads by index; change both together.
std::string DiaryPayload(const std::vector<DiaryDay>& days) {
  std::vector<std::vector<std::string>> rows;
  rows.reserve(days.size());
  for (const DiaryDay& d : days)
    rows.push_back({d.date, d.ketones, d.seizures, d.seizureType, d.weight, d.note});
  return Payload(rows);
}

void StoreVisits(DocumentExtension& extension, const std::vector<Visit>& visits) {
  extension.Set(std::string(kVisitsTag), VisitsPayload(visits));
}

void StoreDiary(DocumentExtension& extension, const std::vector<DiaryDay>& days) {
  extension.Set(std::string(kDiaryTag), DiaryPayload(days));
}

// Needs `days` sorted already, since the place is found by binary search on the date text. With
// 05-01 and 05-03 of a year present, 05-02 goes between them, while a new 05-03 replaces the old
// day whole, without merging its fields.
void AddDiaryDay(std::vector<DiaryDay>& days, DiaryDay day) {
  const auto at =
      std::lower_bound(days.begin(), days.end(), day.date,
                       [](const DiaryDay& d, const std::string& date) { return d.date < date; });
  if (at != days.end() && at->date == day.date)
    *at = std::move(day);
  else
    days.insert(at, std::move(day));
}

DiaryImport ImportDiaryCsv(std::string_view text, std::string_view today) {
  DiaryImport result;
  // A byte order mark left in place would become part of the first cell, and the header would not
  // match.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // Decided once for the whole text: a single byte sequence that is not UTF-8 makes every cell
  // count as code-page text. Plain ASCII counts as UTF-8.
  const bool utf8 = IsValidUtf8(text);
  const std::vector<CsvRow> rows = CsvRows(text, ',');
  const std::vector<std::string> header = {"date", "ketones", "seizures", "weight", "note"};
  if (rows.empty() || rows.front().cells != header) {
    result.error = "The first line must be the header date,ketones,seizures,weight,note.";
    return result;
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const CsvRow& row = rows[i];
    // Must come before the cells are indexed by the header's columns below.
    if (row.cells.size() != header.size()) {
      result.refused.push_back(
          Problem(row.line, "row",
                  "it has " + std::to_string(row.cells.size()) + " cells, not the header's 5."));
      continue;
    }
    // A spreadsheet saves its CSV in UTF-8 (the document keeps Windows-1252) or in the code page
    // itself; either way no cell may bring a character the document cannot keep.
    std::vector<std::string> cells;
    // The loop ends at the first cell that is not kept, so cells.size() is then that cell's
    // column. A bad character in the third cell leaves two kept, and header[2] names "seizures" in
    // the refusal.
    for (std::size_t c = 0; c < header.size() && cells.size() == c; ++c) {
      const std::string& cell = row.cells[c];
      std::optional<std::string> kept = utf8 ? Utf8ToStorableAnsi(cell) : std::optional(cell);
      if (kept && !HoldsRefusedControl(*kept)) cells.push_back(std::move(*kept));
    }
    if (cells.size() != header.size()) {
      result.refused.push_back(
          Problem(row.line, header[cells.size()], "holds a character the document cannot keep."));
      continue;
    }
    // The file has no column for the seizure type, so an imported day leaves it empty.
    DiaryDay day{cells[0], cells[1], cells[2], "", cells[3], cells[4]};
    if (auto problem = CheckDiaryDay(day, row.line, today)) {
      result.refused.push_back(*problem);
      continue;
    }
    // Two rows of one date both get here; when they are passed to AddDiaryDay in this order, the
    // later one stands.
    result.days.push_back(std::move(day));
  }
  return result;
}

// The header cells must stay equal to those ImportDiaryCsv compares with, or it would refuse an
// exported file as a whole. The seizure type is not written.
std::string DiaryCsv(const std::vector<DiaryDay>& days) {
  // Every cell as text: a figure is written as it was typed, not as its number.
  const auto text = [](std::string cell) { return ExportCell{std::move(cell), std::nullopt}; };
  ExportTable table = {
      {text("date"), text("ketones"), text("seizures"), text("weight"), text("note")}};
  table.reserve(days.size() + 1);
  for (const DiaryDay& d : days)
    table.push_back(
        {text(d.date), text(d.ketones), text(d.seizures), text(d.weight), text(d.note)});
  return CsvLines(table);
}

}  // namespace dietorix
