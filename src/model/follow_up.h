#pragma once
// The child over time: the visits (the particulars and the prescription as they were on a day)
// and the family's diary (ketones, seizures, weight, a note per day). Both live in the
// document's extension, each as its own section of tab-separated rows after a version line;
// every figure is kept as the text it was entered as, so what is stored reads back unchanged.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_extension.h"

namespace dietorix {

inline constexpr std::string_view kVisitsTag = "visits";
inline constexpr std::string_view kDiaryTag = "diary";

struct VisitPrescription {
  std::string kind = "classic";
  std::string ratio, meals, caloriesPerKg, caloriesPerDay;
  bool operator==(const VisitPrescription&) const = default;
};

struct Visit {
  std::string date;    // YYYY-MM-DD
  std::string height;  // cm
  std::string weight;  // kg
  VisitPrescription prescription;
  std::string note;
  bool operator==(const Visit&) const = default;
};

// Urine strips read in levels; blood meters in mmol/L.
inline constexpr std::string_view kUrineKetoneLevels[] = {"negative", "trace", "small", "moderate",
                                                          "large"};

struct DiaryDay {
  std::string date;         // YYYY-MM-DD
  std::string ketones;      // a blood level in mmol/L, a urine level, or empty
  std::string seizures;     // a count, or empty
  std::string seizureType;  // from the user's list, or empty
  std::string weight;       // kg, or empty
  std::string note;
  bool operator==(const DiaryDay&) const = default;
};

// A refusal naming the row and the field.
struct FollowUpProblem {
  std::size_t row = 0;  // from 1: the table's row, or the line of an imported file
  std::string field;
  std::string message;  // what is wrong with the field's text
};
// E.g. "Row 3, ketones: "80" is not a blood ketone level (0 to 10 mmol/L) nor a urine strip's
// (negative, trace, small, moderate, large)."; "Line 3, ..." for a file's line.
std::string DescribeProblem(const FollowUpProblem& problem, std::string_view rowWord = "Row");

// `today` is YYYY-MM-DD: no visit or diary day may come after it. Nothing when the row is good.
std::optional<FollowUpProblem> CheckVisit(const Visit& visit, std::size_t row,
                                          std::string_view today);
std::optional<FollowUpProblem> CheckDiaryDay(const DiaryDay& day, std::size_t row,
                                             std::string_view today);
// Whether `date` is a day of the calendar written YYYY-MM-DD.
bool IsIsoDate(std::string_view date);
// That day; nothing when `date` is not one.
std::optional<std::chrono::year_month_day> IsoDateOf(std::string_view date);
// The days between two ISO dates (b - a); nothing when either is not a date.
std::optional<long> DaysBetween(std::string_view a, std::string_view b);
// The blood level of a diary day's ketones in mmol/L; nothing for a urine level or none.
std::optional<double> BloodKetones(std::string_view ketones);

// The sections' payloads and back. A section that does not parse reads as nothing (the document
// keeps its bytes: a save writes the section back as it was read, see StoreVisits).
std::vector<Visit> VisitsOf(const DocumentExtension& extension);
std::vector<DiaryDay> DiaryOf(const DocumentExtension& extension);
std::string VisitsPayload(const std::vector<Visit>& visits);
std::string DiaryPayload(const std::vector<DiaryDay>& days);
void StoreVisits(DocumentExtension& extension, const std::vector<Visit>& visits);
void StoreDiary(DocumentExtension& extension, const std::vector<DiaryDay>& days);
// The tab-separated rows of `columns` cells that a follow-up section holds after its version
// line; nothing when the section is of another version or a row has another number of cells.
// Other per-document schedules store their rows the same way.
std::optional<std::vector<std::vector<std::string>>> SectionRows(const std::string* payload,
                                                                 std::size_t columns);
std::string SectionPayload(const std::vector<std::vector<std::string>>& rows);

// Kept sorted by date: a new day replaces the one of the same date.
void AddDiaryDay(std::vector<DiaryDay>& days, DiaryDay day);

// Rows of a CSV file with the header date,ketones,seizures,weight,note (ISO dates), each
// checked as the diary table checks a row. The good rows, and one problem per refused row with
// its line number in the file as `row`.
struct DiaryImport {
  std::vector<DiaryDay> days;
  std::vector<FollowUpProblem> refused;
  std::string error;  // the file as a whole is not such a table (no or another header)
};
DiaryImport ImportDiaryCsv(std::string_view text, std::string_view today);
std::string DiaryCsv(const std::vector<DiaryDay>& days);

}  // namespace dietorix
