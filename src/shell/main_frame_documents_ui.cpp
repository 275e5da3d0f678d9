// The main window's document windows and file commands: creating, closing and routing to the
// document windows, and New, Open, Close, Save, Save As and New Window.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "document/document_manager.h"
#include "domain/ansi_text.h"
#include "food/food_import_dlg_ui.h"
#include "form/form_picture_ui.h"
#include "form/input_form.h"
#include "platform/command_ids.h"
#include "settings/general_settings_dlg.h"
#include "settings/general_settings_dlg_ui.h"
#include "settings/height_weight_dlg.h"
#include "settings/height_weight_dlg_ui.h"
#include "settings/profile_store.h"
#include "shell/child_frame_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/menu_undo_ui.h"

namespace dietorix {

// --- document windows -------------------------------------------------------------------------

QAction* MainWindow::Action(int commandId) const { return actions_.value(commandId); }

// Document windows from oldest to newest; subwindows of another class are left out.
QList<DocumentWindow*> MainWindow::Frames() const {
  QList<DocumentWindow*> list;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
    if (auto* frame = qobject_cast<DocumentWindow*>(window)) list.append(frame);
  return list;
}

// Compares addresses, so the windows belong to this very entry and not merely to a file of the
// same name.
QList<DocumentWindow*> MainWindow::FramesOf(const DocumentEntry& entry) const {
  QList<DocumentWindow*> list;
  for (DocumentWindow* frame : Frames())
    if (&frame->Entry() == &entry) list.append(frame);
  return list;
}

// currentSubWindow still gives the front window while the program is inactive, where
// activeSubWindow may give none. Null when there is no document window.
DocumentWindow* MainWindow::ActiveFrame() const {
  return qobject_cast<DocumentWindow*>(mdiArea_->currentSubWindow());
}

// Builds a window with its own form for a document, new, opened or already shown elsewhere, and
// ties the form and the window to the undo history, the document list and the menus.
DocumentWindow* MainWindow::CreateFrame(DocumentEntry& entry) {
  auto* view = new InputViewWidget(entry.doc, profile_, prompter_);
  auto* frame = new DocumentWindow(entry, view);
  view->Form().Services().statusText = [this](const std::string& text) { ShowFormNote(text); };
  // The functions set here hold the entry by reference, so the entry has to outlive the view.
  view->Form().Services().menuStep = [this, &entry, view](const MenuStep& step) {
    undo_->Push(entry, step, view);
  };
  view->Form().Services().documentStep = [this, &entry](const DocumentStep& step) {
    undo_->PushDocumentStep(entry, tr("Prescription"), step);
  };
  // Balanced by RemoveView in ViewClosed, whose result tells when the document's undo history can
  // be dropped.
  documents_.AddView(entry);
  // Set again for each further window of the document; the function depends on the entry alone, so
  // it does not matter which window set it last.
  entry.doc.SetModifiedListener([this, &entry] {
    if (!closing_) ShowModified(entry);
  });
  // The form's context menu: what is done with the child, where the child's figures are.
  view->setContextMenuPolicy(Qt::ActionsContextMenu);
  for (int id : {cmd::kRecordVisit, cmd::kVisits})
    if (QAction* action = Action(id)) view->addAction(action);
  frame->canClose = [this](DocumentWindow& f) { return CanCloseFrame(f); };
  frame->balanceAll = [this, frame] {
    // The command works on the active window, so the window that asked has to be made active
    // first.
    mdiArea_->setActiveSubWindow(frame);
    BalanceAllMenusCommand();
  };
  frame->viewClosed = [this, frame](DocumentEntry& e) { ViewClosed(frame, e); };
  frame->stateChanged = [this] {
    if (!closing_) UpdateMenus();
  };
  // From here on Frames and FramesOf find the window.
  mdiArea_->addSubWindow(frame);
  frame->SetZoom(ReadZoom(profile_));
  UpdateTitles();
  frame->ActivateFrame(-1);
  UpdateMenus();
  return frame;
}

void MainWindow::ShowFormNote(const std::string& text) {
  const QString note = QString::fromStdString(AnsiToUtf8(text));
  // Only the form's own note goes away: a tip shown meanwhile stays.
  if (note.isEmpty()) {
    // If note A was shown and tip B replaced it, an empty note finds B in the status bar, not A,
    // and leaves it there.
    if (!formNote_.isEmpty() && statusBar()->currentMessage() == formNote_)
      statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(note);
  }
  // Remembered as shown, also when empty, for the comparison at the next call.
  formNote_ = note;
}

bool MainWindow::CanCloseFrame(DocumentWindow& frame) {
  // Another window still shows the document: it stays open, nothing to ask. The menu this
  // window holds goes to the document first, as leaving the menu would store it; otherwise an
  // edit made in it would be gone without a word.
  if (!LeaveFocusedField()) return false;
  if (FramesOf(frame.Entry()).size() > 1) {
    frame.View()->Form().StoreCurrentMenuBeforeSave();
    return true;
  }
  // The last window of the document: pending edits go into the document before SaveModified looks
  // at it, and its answer decides whether the window closes.
  frame.Entry().doc.StoreEdits();
  return documents_.SaveModified(frame.Entry());
}

void MainWindow::ViewClosed(DocumentWindow* frame, DocumentEntry& entry) {
  // RemoveView may end the entry's life, so the address is kept beforehand and serves afterwards
  // only as the key of the undo history to forget.
  const DocumentEntry* closing = &entry;
  if (documents_.RemoveView(entry))
    undo_->Forget(closing);
  else
    UpdateTitles(frame);
  if (!closing_) UpdateMenus(frame);
}

void MainWindow::NoteFrontWindow() {
  // The program losing the activation leaves the window in front as it was.
  DocumentWindow* active = ActiveFrame();
  if (active == nullptr) return;
  // Only the active window's document gets a front copy, the plan in that window's form; for the
  // other documents it is cleared, so no pointer to a window that was in front before remains.
  for (const auto& entry : documents_.Documents())
    entry->doc.SetFrontCopy(entry.get() == &active->Entry() ? &active->View()->Form().plan
                                                            : nullptr);
}

// Asks the windows one by one and stops at the first that will not let go of its field; the
// calling command then gives up. True when no window is open.
bool MainWindow::LeaveFocusedField() {
  for (DocumentWindow* frame : Frames())
    if (!frame->View()->LeaveFocusedField()) return false;
  return true;
}

void MainWindow::UndoCommand(bool redo) {
  // The entry being typed is settled first, so that undo and redo do not run underneath an
  // unfinished field.
  if (!LeaveFocusedField()) return;
  redo ? undo_->Group().redo() : undo_->Group().undo();
}

void MainWindow::BalanceAllMenusCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr || !LeaveFocusedField()) return;
  // The whole run over the menus is wrapped into one step, so a single undo takes it back. The
  // document's other windows are told once it is finished.
  undo_->RunAsOneStep(frame->Entry(), QStringLiteral("Balance All Menus Exactly"),
                      [frame] { frame->View()->Form().BalanceAllMenusExactlyCommand(); });
  frame->View()->NotifyOtherViews();
}

// Runs a command on the active window and then tells the document's other windows. It does not
// make the focused field give up its entry first.
void MainWindow::RouteToForm(void (*command)(DocumentWindow&)) {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr) return;
  command(*frame);
  frame->View()->NotifyOtherViews();
}

DocumentWindow* MainWindow::FileNewCommand() {
  if (!LeaveFocusedField()) return nullptr;
  return CreateFrame(documents_.NewDocument());
}

void MainWindow::FileOpenCommand() {
  if (!LeaveFocusedField()) return;
  if (std::optional<std::string> path = documents_.AskOpenFileName()) OpenDocumentFile(*path);
}

// Returns the window showing the file, or null when it could not be opened. A file already open
// brings its oldest window to the front instead of getting another.
DocumentWindow* MainWindow::OpenDocumentFile(const std::string& path) {
  DocumentManager::OpenResult result = documents_.OpenDocumentFile(path);
  UpdateRecentFileMenus();
  if (!result.entry) return nullptr;
  if (!result.alreadyOpen) return CreateFrame(*result.entry);
  QList<DocumentWindow*> list = FramesOf(*result.entry);
  // A document that is open but has no window yet gets one here.
  if (list.isEmpty()) return CreateFrame(*result.entry);
  list.first()->ActivateFrame(-1);
  return list.first();
}

void MainWindow::OpenRecentFileCommand(int index) {
  const std::vector<std::string>& files = documents_.RecentFiles().Files();
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  if (!LeaveFocusedField()) return;
  // A copy, because opening a file may change the list that files refers to, while the path is
  // still needed to remove the entry after a failure.
  const std::string path = files[index];
  if (!OpenDocumentFile(path)) {
    documents_.RecentFiles().Remove(path);
    UpdateRecentFileMenus();
  }
}

void MainWindow::CloseDocumentFrames(DocumentEntry& entry) {
  for (DocumentWindow* frame : FramesOf(entry)) {
    // The question about saving has been settled for the whole document, so the windows must not
    // ask it again as they close. The loop runs over a list of its own, which closing the windows
    // does not alter.
    frame->canClose = nullptr;
    frame->close();
  }
}

// Closes the document with all its windows, not just the active one; the user is asked about
// changes once, and refusing leaves them all open.
void MainWindow::FileCloseCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (!frame || !LeaveFocusedField()) return;
  frame->Entry().doc.StoreEdits();
  if (documents_.SaveModified(frame->Entry())) CloseDocumentFrames(frame->Entry());
  UpdateRecentFileMenus();
}

bool MainWindow::FileSaveCommand() { return SaveActive(&DocumentManager::Save); }

bool MainWindow::FileSaveAsCommand() { return SaveActive(&DocumentManager::SaveAs); }

// Shared by Save and Save As, which differ only in the manager's method passed in. Titles and
// recent files are refreshed even when nothing was saved.
bool MainWindow::SaveActive(bool (DocumentManager::*save)(DocumentEntry&)) {
  DocumentWindow* frame = ActiveFrame();
  if (!frame || !LeaveFocusedField()) return false;
  const bool saved = (documents_.*save)(frame->Entry());
  UpdateTitles();
  UpdateRecentFileMenus();
  return saved;
}

void MainWindow::ZoomBy(int direction) {
  DocumentWindow* frame = ActiveFrame();
  if (!frame) return;
  // Zero means fit to the window, a positive direction the next larger step and a negative one the
  // next smaller, counted from the zoom the view has now.
  const int setting =
      direction == 0 ? kFitZoom : NextZoomStep(frame->View()->Zoom(), direction > 0);
  frame->SetZoom(setting);
  Report(WriteZoom(profile_, setting));
}

DocumentWindow* MainWindow::NewWindowCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (!frame || !LeaveFocusedField()) return nullptr;
  // The same entry again: both windows show one document and share its undo history.
  return CreateFrame(frame->Entry());
}

// --- settings ---------------------------------------------------------------------------------

void MainWindow::GeneralSettingsCommand() {
  // Declared before the dialog that refers to it, so it is destroyed after the dialog.
  GeneralSettingsPresenter core(profile_, prompter_);
  GeneralSettingsDialog dialog(core, this);
  runDialog(dialog);
  // The window takes the activation back, also where no window manager hands it back.
  if (isVisible()) activateWindow();
}

void MainWindow::ImportFoodsCommand() {
  // Must outlive the dialog, which works on this database, and so is declared first.
  FoodDatabase db("sr.dat");
  ImportFoodsDialog dialog(db, prompter_, this);
  runDialog(dialog);
  if (isVisible()) activateWindow();
}

void MainWindow::HeightWeightTableCommand() {
  HeightWeightPresenter core(profile_, prompter_);
  HeightWeightDialog dialog(core, this);
  runDialog(dialog);
  if (isVisible()) activateWindow();
}

}  // namespace dietorix
