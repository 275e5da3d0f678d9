/*
 * Turns the text of a dialog's control into a typed member and says what went wrong when that
 * fails. The Exchange functions show nothing themselves: an empty string means success, anything
 * else is a message for the user, which the caller hands to ShowExchangeFailure. A failed write of
 * the profile is reported separately, with the writer's own reason where it gives one.
 */
#include "settings/dialog_exchange.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "domain/number_text.h"

namespace dietorix {

namespace {

// The framework prints a float range with "%g" and six digits: 1, 4, 0, 100.
std::string BoundText(double bound) {
  char buffer[32];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, bound, std::chars_format::general, 6);
  // to_chars writes no terminating zero, so the string is cut at the end it returns.
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string ExchangeInteger(std::string_view text, int min, int max, std::int16_t& member) {
  const std::optional<long> value = StrictTextToInteger(text);
  // Checked on the long value, before narrowing: 65537 would become 1 in 16 bits and pass a check
  // for 1 to 8.
  if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
      *value > std::numeric_limits<std::int16_t>::max())
    return "Please enter an integer.";
  member = static_cast<std::int16_t>(*value);
  if (member < min || member > max)
    return "Please enter an integer between " + std::to_string(min) + " and " +
           std::to_string(max) + ".";
  return {};
}

std::string ExchangeFloat(std::string_view text, float min, float max, float& member) {
  const std::optional<double> value = StrictTextToDouble(text);
  if (!value) return "Please enter a number.";
  // The framework took a zero result for "no number" unless the text began with the digit 0.
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  // So "0.0" passes, while "-0" is refused.
  if (*value == 0 && (first == text.size() || text[first] != '0')) return "Please enter a number.";
  std::string range =
      "Please enter a number between " + BoundText(min) + " and " + BoundText(max) + ".";
  // A number beyond single precision would turn infinite: it is out of any range we check.
  if (std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) return range;
  member = static_cast<float>(*value);
  // Compared after rounding to float: 100.000001 becomes 100 and passes a maximum of 100.
  if (member < min || member > max) return range;
  return {};
}

std::string ExchangeMaxChars(std::string_view text, std::size_t maxChars, std::string& member) {
  // Stored before the length check, so a text that is too long still replaces the member.
  member = std::string(text);
  if (text.size() > maxChars)
    return "Please enter no more than " + std::to_string(maxChars) + " characters.";
  return {};
}

void ShowExchangeFailure(Prompter& prompter, const std::string& message) {
  prompter.Tell(message, kApplicationCaption, MessageIcon::Exclamation);
}

void ReportProfileWriteFailure(Prompter& prompter, const WriteResult& result) {
  const std::string reason =
      result.error.empty() ? std::string("The settings file could not be written.") : result.error;
  prompter.Tell(reason + "\r\rThe dialog stays open with your entries.", kApplicationCaption,
                MessageIcon::Exclamation);
}

}  // namespace dietorix
