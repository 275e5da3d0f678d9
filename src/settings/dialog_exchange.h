#pragma once
// What the settings dialogs and the form's small dialogs share without their widgets: taking a
// control's text into its member with the framework's checks and messages, and remembering
// where an operation put the keyboard focus, so the Qt dialog can move it there.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "platform/prompter.h"

namespace dietorix {

// The buttons every dialog template numbers the same.
inline constexpr int kIdOk = 1, kIdCancel = 2;

// Each of these takes one control's text into `member`. On success the result is empty; on
// failure it is the framework's message ("Please enter an integer.", "Please enter a number
// between 0 and 100." ...). A number in range is stored before the range is checked, as the
// framework does; a text that is no number leaves the member alone.
//
// An integer: one decimal integer with blanks or tabs around it, in 16 bits, then min..max.
std::string ExchangeInteger(std::string_view text, int min, int max, std::int16_t& member);
// A single-precision number: one decimal number with blanks or tabs around it (a text whose
// value is zero must begin with the digit 0), then min..max as single precision.
std::string ExchangeFloat(std::string_view text, float min, float max, float& member);
// A text of at most maxChars characters.
std::string ExchangeMaxChars(std::string_view text, std::size_t maxChars, std::string& member);

// Shows an exchange failure the way the framework does (the application's caption, the
// exclamation icon).
void ShowExchangeFailure(Prompter& prompter, const std::string& message);
// A profile write that failed: the message names the file and the reason.
void ReportProfileWriteFailure(Prompter& prompter, const WriteResult& result);

// Where a dialog's operations put the keyboard focus, as a control id.
class DialogFocus {
 public:
  void SetFocusHandler(std::function<void(int controlId)> handler) {
    handler_ = std::move(handler);
  }
  int FocusedControl() const { return focused_; }
  void SetFocus(int controlId) {
    focused_ = controlId;
    if (handler_) handler_(controlId);
  }

 private:
  std::function<void(int)> handler_;
  int focused_ = 0;
};

}  // namespace dietorix
