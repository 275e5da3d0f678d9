#include "settings/page_header_dlg.h"

#include <utility>

namespace dietorix {

CPageHeaderDlg::CPageHeaderDlg(Profile& profile, Prompter& prompter)
    : profile_(profile), prompter_(prompter) {}

void CPageHeaderDlg::OnInitDialog() {
  for (int n = 1; n <= kHeaderLineCount; ++n) m_strLine[n - 1] = ReadHeaderLine(profile_, n);
  SetFocus(phctl::kOk);
}

void CPageHeaderDlg::OnReset() {
  m_strLine = {kDefaultHeaderLine1, "", "", ""};
}

void CPageHeaderDlg::EditLine(int line, std::string text) {
  if (line >= 1 && line <= kHeaderLineCount) m_strLine[line - 1] = std::move(text);
}

const std::string& CPageHeaderDlg::line(int n) const {
  static const std::string kNone;
  return n >= 1 && n <= kHeaderLineCount ? m_strLine[n - 1] : kNone;
}

bool CPageHeaderDlg::OnOK() {
  std::array<std::string, kHeaderLineCount> lines;
  for (int n = 1; n <= kHeaderLineCount; ++n) {
    if (std::string failure = ExchangeMaxChars(m_strLine[n - 1], kHeaderLineChars, lines[n - 1]);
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
  m_strLine = {};
  return true;
}

void CPageHeaderDlg::OnCancel() { m_strLine = {}; }

}  // namespace dietorix
