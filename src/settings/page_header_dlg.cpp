/*
 * Carries the four page header lines between the profile and a working copy that the dialog edits.
 * Initialize fills the copy, typing and Reset change it in memory only, and Accept checks all
 * lines before it writes them in one call. A successful Accept and a Cancel both empty the copy.
 */
#include "settings/page_header_dlg.h"

#include <utility>

namespace dietorix {

PageHeaderPresenter::PageHeaderPresenter(Profile& profile, Prompter& prompter)
    : profile_(profile), prompter_(prompter) {}

void PageHeaderPresenter::Initialize() {
  for (int n = 1; n <= kHeaderLineCount; ++n) lines_[n - 1] = ReadHeaderLine(profile_, n);
  SetFocus(phctl::kOk);
}

void PageHeaderPresenter::Reset() { lines_ = {kDefaultHeaderLine1, "", "", ""}; }

void PageHeaderPresenter::EditLine(int line, std::string text) {
  if (line >= 1 && line <= kHeaderLineCount) lines_[line - 1] = std::move(text);
}

const std::string& PageHeaderPresenter::Line(int n) const {
  static const std::string kNone;
  return n >= 1 && n <= kHeaderLineCount ? lines_[n - 1] : kNone;
}

bool PageHeaderPresenter::Accept() {
  // The checked texts go into a separate array, so a failed check or write leaves lines_ as the
  // user typed it.
  std::array<std::string, kHeaderLineCount> lines;
  for (int n = 1; n <= kHeaderLineCount; ++n) {
    if (std::string failure = ExchangeMaxChars(lines_[n - 1], kHeaderLineChars, lines[n - 1]);
        !failure.empty()) {
      ShowExchangeFailure(prompter_, failure);
      SetFocus(phctl::kFirstLine + n - 1);
      return false;
    }
  }
  if (WriteResult written = WriteHeaderLines(profile_, lines); !written) {
    ReportProfileWriteFailure(prompter_, written);
    return false;
  }
  lines_ = {};
  return true;
}

void PageHeaderPresenter::Cancel() { lines_ = {}; }

}  // namespace dietorix
