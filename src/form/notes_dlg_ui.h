#pragma once
// The "Notes" dialog over its core (notes_dlg.h): one large edit, Finished, Cancel and Erase, as
// the dialog template places them. Every change the user makes to the text goes to the core;
// a character the document cannot hold (Windows-1252) is refused where it is typed. Finished
// ends the dialog only when the core takes the text.

#include "form/notes_dlg.h"
#include "platform/dialog_support_ui.h"

class QPlainTextEdit;

namespace dietorix {

// Buttons 1, 2, 263 by button(id).
class NotesDialog : public CoreDialog<NotesPresenter> {
  Q_OBJECT

 public:
  explicit NotesDialog(NotesPresenter& core, QWidget* parent = nullptr);

  QPlainTextEdit* NotesEdit() const { return edit_; }

 private:
  void CreateControls();
  void Reshow() override;
  void FieldTextChanged();

  QPlainTextEdit* edit_ = nullptr;
  bool programSetting_ = false;
};

}  // namespace dietorix
