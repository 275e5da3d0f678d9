#pragma once
// PageHeaderPresenter: the Page Header dialog without its widgets. It holds the four header lines the
// printout puts at the top of every page (Header/Line1 .. Line4), as Windows-1252 text; the Qt
// dialog (page_header_dlg_ui.h) shows them and hands back what the user typed.
//
// One object serves one run: Initialize -> typing, Reset -> Accept (true: the four lines were
// written and the dialog may close) or Cancel (nothing is written).

#include <array>
#include <string>

#include "platform/profile.h"
#include "platform/prompter.h"
#include "settings/dialog_exchange.h"
#include "settings/profile_store.h"

namespace dietorix {

namespace phctl {
inline constexpr int kOk = kIdOk, kCancel = kIdCancel;
inline constexpr int kFirstLine = 252;  // line n (1..4) in 251 + n
inline constexpr int kReset = 256;
}  // namespace phctl

inline constexpr std::size_t kHeaderLineChars = 100;

class PageHeaderPresenter : public DialogFocus {
 public:
  PageHeaderPresenter(Profile& profile, Prompter& prompter);

  // Reads the four lines (a missing key reads as an empty line); the focus goes to OK.
  void Initialize();
  // "Ketogenic Diet Menu" and three empty lines; nothing is written until OK.
  void Reset();
  // OK: the four lines written, each even when empty. false when a line is longer than 100
  // characters or the write failed (message shown, the input stays).
  bool Accept();
  // Cancel, Escape, the close box: the lines are dropped, nothing is written.
  void Cancel();

  // The user typed in the edit of line n (1..4), Windows-1252 text.
  void EditLine(int line, std::string text);
  const std::string& Line(int n) const;
  Prompter& GetPrompter() { return prompter_; }

 private:
  Profile& profile_;
  Prompter& prompter_;
  std::array<std::string, kHeaderLineCount> lines_{};
};

}  // namespace dietorix
