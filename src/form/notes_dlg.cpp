/*
 * Carries the notes from the document into an edit and back, changing the line break form each
 * way. The presenter keeps the loaded text beside the edited one, and two flags separate typing
 * from erasing, so StoreNotes can decide which text goes back and whether it counts as a change.
 */
#include "form/notes_dlg.h"

#include "document/dietorix_doc.h"
#include "document/document_file.h"
#include "domain/ui_text.h"
#include "form/input_form.h"

namespace dietorix {

std::string NotesForDocument(std::string_view editText) {
  std::string out;
  out.reserve(editText.size() + editText.size() / 16);
  for (std::size_t i = 0; i < editText.size(); ++i) {
    // Only a line feed without a carriage return before it gains one: "a\nb" becomes "a\r\nb",
    // while "a\r\nb" stays as it is.
    if (editText[i] == '\n' && (i == 0 || editText[i - 1] != '\r')) out += '\r';
    out += editText[i];
  }
  return out;
}

std::string NotesForEdit(std::string_view notes) {
  std::string out;
  out.reserve(notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // A carriage return not followed by a line feed is kept.
    if (notes[i] == '\r' && i + 1 < notes.size() && notes[i + 1] == '\n') continue;
    out += notes[i];
  }
  return out;
}

void NotesPresenter::LoadNotes(std::string notes) {
  loaded_ = notes;
  notes_ = std::move(notes);
}

void NotesPresenter::Initialize() {
  editText_ = NotesForEdit(notes_);
  changed_ = false;
  typed_ = false;
  finished_ = false;
  SetFocus(notesctl::kEdit);
}

void NotesPresenter::TextChanged(std::string text) {
  editText_ = std::move(text);
  changed_ = true;
  typed_ = true;
}

void NotesPresenter::Erase() {
  notes_.clear();
  SetFocus(notesctl::kEdit);
  // Erasing an edit that is already empty is no change.
  if (!editText_.empty()) changed_ = true;
  editText_.clear();
}

bool NotesPresenter::Accept() {
  std::string taken = NotesForDocument(editText_);
  // Measured after the conversion, since the added carriage returns take up room too.
  if (taken.size() > kMaxDocumentString) {
    prompter_.Tell(
        "The notes are too long: a Dietorix document cannot store 65,535 characters "
        "or more in one text (a line break counts two).\r\rShorten them by " +
            std::to_string(taken.size() - kMaxDocumentString) +
            " characters, then press Finished again.",
        Tr("Message", kStopCaption), MessageIcon::Stop);
    SetFocus(notesctl::kEdit);
    return false;
  }
  notes_ = std::move(taken);
  finished_ = true;
  return true;
}

NotesPresenter::StoredNotes NotesPresenter::StoreNotes() const {
  // Unchanged notes come from loaded_, because converting there and back would turn a lone line
  // feed in them into a pair.
  if (finished_) return {changed_ ? notes_ : loaded_, changed_};
  return {loaded_, typed_};
}

void InputForm::NotesCommand() {
  NotesPresenter dialog(Services().prompter);
  dialog.LoadNotes(GetDocument().notes);
  Services().runNotes(dialog);
  NotesPresenter::StoredNotes stored = dialog.StoreNotes();
  SetNotes(plan, std::move(stored.notes), stored.changed);
}

}  // namespace dietorix
