#include "settings/page_header_dlg_ui.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "domain/ansi_text.h"
#include "platform/dialog_support_ui.h"

namespace dietorix {

CPageHeaderDlgUi::CPageHeaderDlgUi(CPageHeaderDlg& core, QWidget* parent)
    : QDialog(parent), core_(core) {
  setWindowTitle(QStringLiteral("Page Header"));
  // The guide's page on this dialog, for F1 and the What's This texts of its controls.
  setProperty("helpPage", QStringLiteral("page-header.html"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  createControls();
  core_.SetFocusHandler([this](int id) { moveFocus(id); });
  core_.OnInitDialog();
  reshow();
}

CPageHeaderDlgUi::~CPageHeaderDlgUi() { core_.SetFocusHandler(nullptr); }

QLineEdit* CPageHeaderDlgUi::lineEdit(int n) const {
  return n >= 1 && n <= kHeaderLineCount ? edits_[n - 1] : nullptr;
}

QPushButton* CPageHeaderDlgUi::button(int id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

void CPageHeaderDlgUi::createControls() {
  const DialogUnits du(font());
  setFixedSize(du.x(230), du.y(97));

  // Labels and edits at the template's places (dialog units).
  static constexpr int kLabelTop[] = {12, 27, 41, 57};
  static constexpr int kEditTop[] = {9, 24, 39, 54};
  for (int n = 1; n <= kHeaderLineCount; ++n) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("edit%1").arg(phctl::kFirstLine + n - 1));
    e->setMaxLength(static_cast<int>(kHeaderLineChars));
    e->setGeometry(du.rect(34, kEditTop[n - 1], 188, 13));
    edits_[n - 1] = e;
    auto* label = new QLabel(QStringLiteral("Line &%1:").arg(n), this);
    label->setBuddy(e);
    // The label's box is given room for the font's full height, centred on the template's line.
    const QRect place = du.rect(7, kLabelTop[n - 1], 26, 8);
    label->setGeometry(place.adjusted(0, -du.y(2), 0, du.y(2)));
    connect(e, &QLineEdit::textEdited, this, [this, n, e](const QString& typed) {
      if (std::optional<std::string> ansi = Utf8ToAnsi(typed.toStdString())) {
        e->setMaxLength(std::max<int>(static_cast<int>(kHeaderLineChars), typed.size()));
        core_.EditLine(n, std::move(*ansi));
        return;
      }
      // Refused where it is typed: the line gets back what it held before the keystroke.
      const QString previous = ShownText(core_.line(n));
      const int cursor = e->cursorPosition() - static_cast<int>(typed.size() - previous.size());
      e->setText(previous);
      e->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(previous.size())));
      TellUnstorable(core_.prompter(), typed, "the page header");
    });
  }

  struct Button {
    int id;
    const char* caption;
    int left;
  };
  for (const Button& b : {Button{phctl::kOk, "&OK", 24}, Button{phctl::kReset, "&Reset", 90},
                          Button{phctl::kCancel, "Cancel", 156}}) {
    auto* pb = new QPushButton(QString::fromLatin1(b.caption), this);
    pb->setObjectName(QStringLiteral("button%1").arg(b.id));
    pb->setGeometry(du.rect(b.left, 77, 50, 14));
    buttons_[b.id] = pb;
  }
  button(phctl::kOk)->setDefault(true);
  connect(button(phctl::kOk), &QPushButton::clicked, this, &CPageHeaderDlgUi::accept);
  connect(button(phctl::kCancel), &QPushButton::clicked, this, &CPageHeaderDlgUi::reject);
  connect(button(phctl::kReset), &QPushButton::clicked, this, [this] {
    core_.OnReset();
    reshow();
  });

  // The template's order: OK, Cancel, the four lines, Reset.
  QWidget* order[] = {button(phctl::kOk), button(phctl::kCancel), edits_[0], edits_[1],
                      edits_[2],          edits_[3],              button(phctl::kReset)};
  for (std::size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

void CPageHeaderDlgUi::reshow() {
  for (int n = 1; n <= kHeaderLineCount; ++n) {
    QLineEdit* e = edits_[n - 1];
    const QString text = ShownText(core_.line(n));
    if (e->text() == text) continue;
    // A longer line from the profile is shown whole; it may be shortened, never lengthened.
    e->setMaxLength(std::max<int>(static_cast<int>(kHeaderLineChars), text.size()));
    const int cursor = e->cursorPosition();
    e->setText(text);
    e->setCursorPosition(e->hasFocus() ? std::min<int>(cursor, text.size()) : 0);
  }
}

void CPageHeaderDlgUi::moveFocus(int controlId) {
  const int line = controlId - phctl::kFirstLine + 1;
  if (QLineEdit* e = lineEdit(line)) {
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
  } else if (QPushButton* b = button(controlId)) {
    b->setFocus(Qt::OtherFocusReason);
  }
}

void CPageHeaderDlgUi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  CentreOnOwner(*this);
  moveFocus(core_.focusedControl());
}

void CPageHeaderDlgUi::accept() {
  if (core_.OnOK()) QDialog::accept();
}

void CPageHeaderDlgUi::reject() {
  core_.OnCancel();
  QDialog::reject();
}

}  // namespace dietorix
