#include <ctime>
#include <optional>
#include <string>

#include "cli/cli_common.h"

namespace dietorix::cli {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// "YYYY-MM-DD" exactly, a real calendar date of the years 1 to 9999; noon local time of that day.
std::optional<std::time_t> NoonOfDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&text](std::size_t pos, std::size_t count) {
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int last = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  if (day > last) return std::nullopt;
  std::tm noon{};
  noon.tm_year = year - 1900;
  noon.tm_mon = month - 1;
  noon.tm_mday = day;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  noon.tm_wday = -1;  // set by mktime on success; -1 alone is a valid time
  std::time_t t = std::mktime(&noon);
  if (t == static_cast<std::time_t>(-1) && noon.tm_wday == -1) return std::nullopt;
  return t;
}

}  // namespace

// Calculate Diet Plan on the document's child: the calories come from the age curve afresh.
// --today fixes the date (noon local time), --answer answers the ideal-weight question.
int RunPlan(const Args& raw) {
  ParsedArgs args;
  if (int usage = ParseArgs(raw, {"--today", "--answer", "--output"}, {}, args)) return usage;
  if (int usage = RequireSingle(args, "--today")) return usage;
  if (int usage = RequireSingle(args, "--answer")) return usage;

  std::optional<std::time_t> today;
  if (auto text = args.Value("--today")) {
    today = NoonOfDate(*text);
    if (!today) return UsageError("--today needs a date YYYY-MM-DD: " + *text);
  }
  MessageAnswer answer = MessageAnswer::Ok;
  if (auto text = args.Value("--answer")) {
    if (*text == "cancel") {
      answer = MessageAnswer::Cancel;
    } else if (*text != "ok") {
      return UsageError("--answer needs ok or cancel: " + *text);
    }
  }

  CliRun run;
  if (int failed = OpenRun(run, args.document())) return failed;
  run.output = args.output();
  if (today) run.now = *today;
  // The only question the plan asks is whether to use the ideal weight; messages with nothing
  // to choose are acknowledged.
  run.prompter.SetFallback([answer](const Message& message) {
    return message.buttons == MessageButtons::OkCancel ? answer : message.defaultAnswer;
  });
  InitializeRun(run, std::nullopt);
  RecalculateDietPlan(*run.planner, run.now, AskingPrompts(run.prompter));
  return Finish(run, std::nullopt, true);
}

}  // namespace dietorix::cli
