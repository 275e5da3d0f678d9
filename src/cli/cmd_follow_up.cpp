// The child over time: the visits and the diary of a document, and a diary's rows imported
// from a spreadsheet's CSV file.

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_common.h"
#include "document/document_file.h"
#include "domain/number_text.h"
#include "model/follow_up.h"

namespace dietorix::cli {

namespace {

// A stored figure as JSON: its number, or null when empty (or, in an old file, not a number).
std::string JsonFigure(const std::string& text) {
  // Text that does not parse becomes null instead of being copied, which keeps the output valid
  // JSON whatever the document holds.
  const std::optional<double> value = StrictTextToDouble(text);
  return value ? JsonNumber(*value) : "null";
}

std::string VisitsJson(const std::vector<Visit>& visits) {
  std::string json = "{\"visits\": [";
  for (std::size_t i = 0; i < visits.size(); ++i) {
    const Visit& v = visits[i];
    const VisitPrescription& p = v.prescription;
    // The separator is made a std::string because two character literals cannot be joined with +.
    // It is empty for the first visit and ", " before each later one.
    json += std::string(i ? ", " : "") + "{\"date\": " + JsonString(v.date) +
            ", \"height\": " + JsonFigure(v.height) + ", \"weight\": " + JsonFigure(v.weight) +
            ", \"prescription\": {\"kind\": " + JsonString(p.kind) +
            ", \"ratio\": " + JsonFigure(p.ratio) + ", \"meals\": " + JsonFigure(p.meals) +
            ", \"caloriesPerKg\": " + JsonFigure(p.caloriesPerKg) +
            ", \"caloriesPerDay\": " + JsonFigure(p.caloriesPerDay) +
            "}, \"note\": " + JsonString(v.note) + "}";
  }
  return json + "]}\n";
}

// Blood ketones as a number, a urine strip's level as its word.
std::string KetonesJson(const std::string& ketones) {
  // Tested first, so that a day without a reading gives null and not the empty string "" that the
  // last line could otherwise write.
  if (ketones.empty()) return "null";
  const std::optional<double> blood = BloodKetones(ketones);
  return blood ? JsonNumber(*blood) : JsonString(ketones);
}

std::string DiaryJson(const std::vector<DiaryDay>& days) {
  std::string json = "{\"days\": [";
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DiaryDay& d = days[i];
    json += std::string(i ? ", " : "") + "{\"date\": " + JsonString(d.date) +
            ", \"ketones\": " + KetonesJson(d.ketones) +
            ", \"seizures\": " + JsonFigure(d.seizures) +
            ", \"seizureType\": " + JsonString(d.seizureType) +
            ", \"weight\": " + JsonFigure(d.weight) + ", \"note\": " + JsonString(d.note) + "}";
  }
  return json + "]}\n";
}

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Today's date in local time, as ImportDiary hands it to the CSV reader. The form is YYYY-MM-DD,
// ten characters and a terminator, which fits the 16 bytes.
std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return date;
}

// Needs both --import and --output to be present, since their values are dereferenced unchecked;
// RunDiary makes sure of that. The document is changed in memory first and reaches disk only
// through SaveDocument, so each earlier return leaves the output file unwritten.
int ImportDiary(CliRun& run, const ParsedArgs& args) {
  const std::string file = *args.Value("--import");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that could not be opened leaves the stream failed. An empty file does not, and goes on
  // to ImportDiaryCsv as an empty string.
  if (!in) {
    std::fprintf(stderr, "Unable to read from %s.\n", file.c_str());
    return 1;
  }
  const DiaryImport imported = ImportDiaryCsv(bytes.str(), Today());
  // An error here rejects the file as a whole. Rows refused one by one are only reported below,
  // and the command still ends with 0 as long as one row was accepted.
  if (!imported.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), imported.error.c_str());
    return 1;
  }
  for (const FollowUpProblem& problem : imported.refused)
    PrintError(file + ": " + DescribeProblem(problem, "Line"));
  if (imported.days.empty()) {
    std::fprintf(stderr, "%s: no row could be added.\n", file.c_str());
    return 1;
  }
  // The imported days are merged into a list of those already stored, so both the saved document
  // and the printed JSON hold the whole diary, not just the new rows.
  std::vector<DiaryDay> days = DiaryOf(run.document.extension);
  for (const DiaryDay& day : imported.days) AddDiaryDay(days, day);
  StoreDiary(run.document.extension, days);
  // Saving comes before printing, so a failed save leaves standard output empty.
  if (auto saved = SaveDocument(*args.output(), run.document); !saved) {
    PrintError(saved.message);
    return 1;
  }
  Print(DiaryJson(days));
  return 0;
}

}  // namespace

// OpenRun is enough because visits are read straight from the document's extension. InitializeRun
// is not called, so no code here may rely on run.planner.
int RunVisits(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {}, {}, args)) return usage;
  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  Print(VisitsJson(VisitsOf(run.document.extension)));
  return 0;
}

int RunDiary(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--import", "--output"}, {"--csv"}, args)) return usage;
  if (int usage = RequireSingle(args, "--import")) return usage;
  // The two Has results differ exactly when one option is given without the other: --output alone
  // is refused just like --import alone, while both or neither pass.
  if (args.Has("--import") != args.Has("--output"))
    return UsageError("--import FILE.csv and --output OUT.dtx go together");
  if (args.Has("--import") && args.flags.count("--csv"))
    return UsageError("--csv prints the diary; it does not go with --import");
  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  if (args.Has("--import")) return ImportDiary(run, args);
  const std::vector<DiaryDay> days = DiaryOf(run.document.extension);
  Print(args.flags.count("--csv") ? DiaryCsv(days) : DiaryJson(days));
  return 0;
}

}  // namespace dietorix::cli
