#include "form/notes_dlg_ui.h"

#include <QPlainTextEdit>
#include <QPushButton>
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

NotesDialog::NotesDialog(NotesPresenter& core, QWidget* parent)
    : CoreDialog(core, {QT_TRANSLATE_NOOP("Dialog", "Notes"), "notes.html"}, parent) {
  CreateControls();
  Open();
}

void NotesDialog::CreateControls() {
  const DialogUnits du(font());
  setFixedSize(du.X(250), du.Y(209));

  edit_ = Keep(notesctl::kEdit, "edit", new QPlainTextEdit(this));
  edit_->setAccessibleName(tr("Notes"));
  edit_->setGeometry(du.Rect(9, 9, 232, 171));
  // Lines run on past the edge and scroll rather than wrap; Enter starts a new line and Tab
  // goes on to the buttons, as in any dialog.
  edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
  edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit_->setTabChangesFocus(true);
  connect(edit_, &QPlainTextEdit::textChanged, this, &NotesDialog::FieldTextChanged);

  AddButtonRow(du,
               {{notesctl::kFinished, QT_TRANSLATE_NOOP("Dialog", "&Finished"), 35},
                {notesctl::kErase, QT_TRANSLATE_NOOP("Dialog", "&Erase"), 101},
                {notesctl::kCancel, QT_TRANSLATE_NOOP("Dialog", "Cancel"), 167}},
               189);
  FindButton(notesctl::kFinished)->setDefault(true);
  ConnectEnding(notesctl::kFinished, notesctl::kCancel);
  RunOnClick(FindButton(notesctl::kErase), &NotesPresenter::Erase);

  // The template's order: Finished, Cancel, the edit, Erase.
  ChainTabs({FindButton(notesctl::kFinished), FindButton(notesctl::kCancel), edit_,
             FindButton(notesctl::kErase)});
}

void NotesDialog::Reshow() {
  const QString text = ShownText(core_.EditText());
  if (EditText(edit_) == text) return;
  programSetting_ = true;
  edit_->setPlainText(text);
  programSetting_ = false;
}

void NotesDialog::FieldTextChanged() {
  if (programSetting_) return;
  const QString typed = EditText(edit_);
  if (std::optional<std::string> ansi = Utf8ToStorableAnsi(typed.toStdString())) {
    core_.TextChanged(std::move(*ansi));
    return;
  }
  // Refused where it is typed: the notes get back what they held before the keystroke.
  const QString previous = ShownText(core_.EditText());
  const int cursor =
      edit_->textCursor().position() - static_cast<int>(typed.size() - previous.size());
  programSetting_ = true;
  edit_->setPlainText(previous);
  programSetting_ = false;
  QTextCursor at = edit_->textCursor();
  at.setPosition(std::clamp(cursor, 0, static_cast<int>(previous.size())));
  edit_->setTextCursor(at);
  TellUnstorable(core_.GetPrompter(), typed, QT_TRANSLATE_NOOP("Dialog", "a Dietorix document"));
}

}  // namespace dietorix
