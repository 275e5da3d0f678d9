/*
 * Places the four header edits and the button row at fixed positions and connects them to the
 * presenter. Typing passes through TakeTyped before it reaches EditLine, and Reshow copies the
 * core's lines back into the edits. The controls are created before Open, since Reshow expects
 * every edit to be found by its id.
 */
#include "settings/page_header_dlg_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace dietorix {

PageHeaderDialog::PageHeaderDialog(PageHeaderPresenter& core, QWidget* parent)
    : CoreDialog(core, {QT_TRANSLATE_NOOP("Dialog", "Page Header"), "page-header.html"}, parent) {
  CreateControls();
  Open();
}

QLineEdit* PageHeaderDialog::LineEdit(int n) const {
  return n >= 1 && n <= kHeaderLineCount
             ? qobject_cast<QLineEdit*>(Control(phctl::kFirstLine + n - 1))
             : nullptr;
}

void PageHeaderDialog::CreateControls() {
  const DialogUnits du(font());
  setFixedSize(du.X(230), du.Y(97));

  // Labels and edits at the template's places (dialog units).
  static constexpr int kLabelTop[] = {12, 27, 41, 57};
  static constexpr int kEditTop[] = {9, 24, 39, 54};
  for (int n = 1; n <= kHeaderLineCount; ++n) {
    auto* e = Keep(phctl::kFirstLine + n - 1, "edit", new QLineEdit(this));
    e->setMaxLength(static_cast<int>(kHeaderLineChars));
    e->setGeometry(du.Rect(34, kEditTop[n - 1], 188, 13));
    // The ampersand makes the digit the shortcut, and the buddy sends it to the edit: Alt+2 moves
    // the focus to the second line.
    auto* label = new QLabel(tr("Line &%1:").arg(n), this);
    label->setBuddy(e);
    // The label's box is given room for the font's full height, centred on the template's line.
    const QRect place = du.Rect(7, kLabelTop[n - 1], 26, 8);
    // Two units more above and below turn the 8-unit box into one of 12 without moving its centre.
    label->setGeometry(place.adjusted(0, -du.Y(2), 0, du.Y(2)));
    // When TakeTyped returns no text, the core keeps the line it had.
    connect(e, &QLineEdit::textEdited, this, [this, n, e] {
      if (std::optional<std::string> ansi =
              TakeTyped(*e, static_cast<int>(kHeaderLineChars), ShownText(core_.Line(n)),
                        core_.GetPrompter(), QT_TRANSLATE_NOOP("Dialog", "the page header")))
        core_.EditLine(n, std::move(*ansi));
    });
  }

  AddButtonRow(du,
               {{phctl::kOk, QT_TRANSLATE_NOOP("Dialog", "&OK"), 24},
                {phctl::kReset, QT_TRANSLATE_NOOP("Dialog", "&Reset"), 90},
                {phctl::kCancel, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 156}},
               77);
  FindButton(phctl::kOk)->setDefault(true);
  ConnectEnding(phctl::kOk, phctl::kCancel);
  RunOnClick(FindButton(phctl::kReset), &PageHeaderPresenter::Reset);

  // The template's order: OK, Cancel, the four lines, Reset.
  ChainTabs({FindButton(phctl::kOk), FindButton(phctl::kCancel), LineEdit(1), LineEdit(2),
             LineEdit(3), LineEdit(4), FindButton(phctl::kReset)});
}

void PageHeaderDialog::Reshow() {
  for (int n = 1; n <= kHeaderLineCount; ++n) {
    QLineEdit* e = LineEdit(n);
    const QString text = ShownText(core_.Line(n));
    if (e->text() == text) continue;
    // A longer line from the profile is shown whole; it may be shortened, never lengthened.
    e->setMaxLength(std::max<int>(static_cast<int>(kHeaderLineChars), text.size()));
    // setText cuts at the maximum length, so the limit is set before it, and it also moves the
    // cursor to the end. A focused edit gets its old position back, at most the new length: from
    // 30 it goes to 19 in a 19-character line. Other edits go to 0 and show the start of their
    // line.
    const int cursor = e->cursorPosition();
    e->setText(text);
    e->setCursorPosition(e->hasFocus() ? std::min<int>(cursor, text.size()) : 0);
  }
}

}  // namespace dietorix
