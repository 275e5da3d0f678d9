#pragma once
// NotesPresenter: the Notes dialog without its widgets, and the form's Notes command around it. The
// dialog edits a copy of the document's notes; the command copies the result back. The Qt dialog
// (notes_dlg_ui.h) shows editText() and hands every change the user makes to TextChanged.
//
// The document keeps line breaks as carriage return + line feed, the edit as line feeds; the
// conversion happens here, so a text that comes back unchanged is byte for byte what it was.
//
// One object serves one run: LoadNotes -> Initialize -> typing, Erase -> Accept (true: the text
// may be taken and the dialog closed) or Cancel -> StoreNotes (back into the document).

#include <string>

#include "platform/prompter.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

namespace notesctl {
inline constexpr int kFinished = kIdOk, kCancel = kIdCancel;
inline constexpr int kEdit = 262, kErase = 263;
}  // namespace notesctl

class NotesPresenter : public DialogFocus {
 public:
  explicit NotesPresenter(Prompter& prompter) : prompter_(prompter) {}

  // The document's notes, before the dialog opens.
  void LoadNotes(std::string notes);
  // Shows the notes in the edit, counts nothing as a change yet, focus on the edit.
  void Initialize();
  // The user changed the edit's text: Windows-1252, line feeds as line breaks.
  void TextChanged(std::string text);
  // Empties the edit (a change, as far as Finished goes), focus on the edit.
  void Erase();
  // Finished: false, with a message and the focus on the edit, when the text is more than a
  // document can store (65,535 characters or more); the text stays in the edit.
  bool Accept();
  void Cancel() { finished_ = false; }

  struct StoredNotes {
    std::string notes;     // what the document's notes become
    bool changed = false;  // the document is marked modified
  };
  // After Finished: the edited text, changed when the edit changed at all. After Cancel (or
  // when the dialog never ran): the notes as loaded, changed only when the user typed; Erase
  // alone changes nothing then.
  StoredNotes StoreNotes() const;

  // The edit's text, line feeds as line breaks.
  const std::string& EditText() const { return editText_; }
  bool Changed() const { return changed_; }
  Prompter& GetPrompter() { return prompter_; }

 private:
  Prompter& prompter_;
  std::string loaded_;  // the document's notes as they came
  std::string notes_;   // the text Finished takes, in the document's form
  std::string editText_;
  bool changed_ = false;
  bool typed_ = false;
  bool finished_ = false;
};

// The document's form of a text (line feeds become carriage return + line feed; pairs already
// there stay) and the edit's form (each carriage return + line feed becomes a line feed).
std::string NotesForDocument(std::string_view editText);
std::string NotesForEdit(std::string_view notes);

}  // namespace dietorix
