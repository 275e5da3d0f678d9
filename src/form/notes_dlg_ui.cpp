#include "form/notes_dlg_ui.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "domain/ansi_text.h"
#include "platform/dialog_support_ui.h"

namespace dietorix {

namespace {

// The edit's text with line breaks as line feeds, every other character as typed (a
// no-break space stays one).
QString EditText(const QPlainTextEdit* edit) {
  QString text = edit->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));
  return text;
}

}  // namespace

CNotesDlgUi::CNotesDlgUi(CNotesDlg& core, QWidget* parent) : QDialog(parent), core_(core) {
  setWindowTitle(QStringLiteral("Notes"));
  // The guide's page on this dialog, for F1 and the What's This texts of its controls.
  setProperty("helpPage", QStringLiteral("notes.html"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  createControls();
  core_.SetFocusHandler([this](int id) { moveFocus(id); });
  core_.OnInitDialog();
  reshow();
}

CNotesDlgUi::~CNotesDlgUi() { core_.SetFocusHandler(nullptr); }

QPushButton* CNotesDlgUi::button(int id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

void CNotesDlgUi::createControls() {
  const DialogUnits du(font());
  setFixedSize(du.x(250), du.y(209));

  edit_ = new QPlainTextEdit(this);
  edit_->setObjectName(QStringLiteral("edit%1").arg(notesctl::kEdit));
  edit_->setGeometry(du.rect(9, 9, 232, 171));
  // Lines run on past the edge and scroll rather than wrap; Enter starts a new line and Tab
  // goes on to the buttons, as in any dialog.
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setTabChangesFocus(true);
  connect(edit_, &QPlainTextEdit::textChanged, this, &CNotesDlgUi::onTextChanged);

  struct Button {
    int id;
    const char* caption;
    int left;
  };
  for (const Button& b : {Button{notesctl::kFinished, "&Finished", 35},
                          Button{notesctl::kErase, "&Erase", 101},
                          Button{notesctl::kCancel, "Cancel", 167}}) {
    auto* pb = new QPushButton(QString::fromLatin1(b.caption), this);
    pb->setObjectName(QStringLiteral("button%1").arg(b.id));
    pb->setGeometry(du.rect(b.left, 189, 50, 14));
    buttons_[b.id] = pb;
  }
  button(notesctl::kFinished)->setDefault(true);
  connect(button(notesctl::kFinished), &QPushButton::clicked, this, &CNotesDlgUi::accept);
  connect(button(notesctl::kCancel), &QPushButton::clicked, this, &CNotesDlgUi::reject);
  connect(button(notesctl::kErase), &QPushButton::clicked, this, [this] {
    core_.OnErase();
    reshow();
  });

  // The template's order: Finished, Cancel, the edit, Erase.
  QWidget* order[] = {button(notesctl::kFinished), button(notesctl::kCancel), edit_,
                      button(notesctl::kErase)};
  for (std::size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

void CNotesDlgUi::reshow() {
  const QString text = ShownText(core_.editText());
  if (EditText(edit_) == text) return;
  programSetting_ = true;
  edit_->setPlainText(text);
  programSetting_ = false;
}

void CNotesDlgUi::onTextChanged() {
  if (programSetting_) return;
  const QString typed = EditText(edit_);
  if (std::optional<std::string> ansi = Utf8ToAnsi(typed.toStdString())) {
    core_.OnChangeEdit(std::move(*ansi));
    return;
  }
  // Refused where it is typed: the notes get back what they held before the keystroke.
  const QString previous = ShownText(core_.editText());
  const int cursor = edit_->textCursor().position() - static_cast<int>(typed.size() - previous.size());
  programSetting_ = true;
  edit_->setPlainText(previous);
  programSetting_ = false;
  QTextCursor at = edit_->textCursor();
  at.setPosition(std::clamp(cursor, 0, static_cast<int>(previous.size())));
  edit_->setTextCursor(at);
  TellUnstorable(core_.prompter(), typed, "a Dietorix document");
}

void CNotesDlgUi::moveFocus(int controlId) {
  if (controlId == notesctl::kEdit)
    edit_->setFocus(Qt::OtherFocusReason);
  else if (QPushButton* b = button(controlId))
    b->setFocus(Qt::OtherFocusReason);
}

void CNotesDlgUi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  CentreOnOwner(*this);
  moveFocus(core_.focusedControl());
}

void CNotesDlgUi::accept() {
  if (core_.OnOK()) QDialog::accept();
}

void CNotesDlgUi::reject() {
  core_.OnCancel();
  QDialog::reject();
}

}  // namespace dietorix
