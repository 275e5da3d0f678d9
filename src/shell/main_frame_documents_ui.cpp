// The main window's document windows and file commands: creating, closing and routing to the
// document windows, and New, Open, Close, Save, Save As and New Window.

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "document/document_manager.h"
#include "domain/ansi_text.h"
#include "form/form_picture_ui.h"
#include "form/input_form.h"
#include "settings/profile_store.h"
#include "settings/general_settings_dlg.h"
#include "settings/general_settings_dlg_ui.h"
#include "settings/height_weight_dlg.h"
#include "settings/height_weight_dlg_ui.h"
#include "shell/child_frame_ui.h"
#include "shell/main_frame_ui.h"

namespace dietorix {

// --- document windows -------------------------------------------------------------------------

QAction* CMainFrame::action(int commandId) const { return actions_.value(commandId); }

QList<CChildFrame*> CMainFrame::frames() const {
  QList<CChildFrame*> list;
  for (QMdiSubWindow* window : mdiArea_->subWindowList(QMdiArea::CreationOrder))
    if (auto* frame = qobject_cast<CChildFrame*>(window)) list.append(frame);
  return list;
}

QList<CChildFrame*> CMainFrame::FramesOf(const DocumentEntry& entry) const {
  QList<CChildFrame*> list;
  for (CChildFrame* frame : frames())
    if (&frame->entry() == &entry) list.append(frame);
  return list;
}

CChildFrame* CMainFrame::activeFrame() const {
  return qobject_cast<CChildFrame*>(mdiArea_->currentSubWindow());
}

CChildFrame* CMainFrame::CreateFrame(DocumentEntry& entry) {
  auto* view = new InputViewWidget(entry.doc, profile_, prompter_);
  auto* frame = new CChildFrame(entry, view);
  view->Form().Services().statusText = [this](const std::string& text) { ShowFormNote(text); };
  documents_.AddView(entry);
  frame->canClose = [this](CChildFrame& f) { return CanCloseFrame(f); };
  frame->viewClosed = [this, frame](DocumentEntry& e) { ViewClosed(frame, e); };
  frame->stateChanged = [this] {
    if (!closing_) UpdateMenus();
  };
  mdiArea_->addSubWindow(frame);
  frame->SetZoom(ReadZoom(profile_));
  UpdateTitles();
  frame->ActivateFrame(-1);
  UpdateMenus();
  return frame;
}

void CMainFrame::ShowFormNote(const std::string& text) {
  const QString note = QString::fromStdString(AnsiToUtf8(text));
  // Only the form's own note goes away: a tip shown meanwhile stays.
  if (note.isEmpty()) {
    if (!formNote_.isEmpty() && statusBar()->currentMessage() == formNote_) statusBar()->clearMessage();
  } else {
    statusBar()->showMessage(note);
  }
  formNote_ = note;
}

bool CMainFrame::CanCloseFrame(CChildFrame& frame) {
  // Another window still shows the document: it stays open, nothing to ask. The menu this
  // window holds goes to the document first, as leaving the menu would store it; otherwise an
  // edit made in it would be gone without a word.
  if (!LeaveFocusedField()) return false;
  if (FramesOf(frame.entry()).size() > 1) {
    frame.view()->Form().StoreCurrentMenuBeforeSave();
    return true;
  }
  frame.entry().doc.StoreEdits();
  return documents_.SaveModified(frame.entry());
}

void CMainFrame::ViewClosed(CChildFrame* frame, DocumentEntry& entry) {
  if (!documents_.RemoveView(entry)) UpdateTitles(frame);
  if (!closing_) UpdateMenus(frame);
}

void CMainFrame::NoteFrontWindow() {
  // The program losing the activation leaves the window in front as it was.
  CChildFrame* active = activeFrame();
  if (active == nullptr) return;
  for (const auto& entry : documents_.Documents())
    entry->doc.SetFrontCopy(entry.get() == &active->entry() ? &active->view()->Form().plan : nullptr);
}

bool CMainFrame::LeaveFocusedField() {
  for (CChildFrame* frame : frames())
    if (!frame->view()->LeaveFocusedField()) return false;
  return true;
}

void CMainFrame::RouteToForm(void (*command)(CChildFrame&)) {
  CChildFrame* frame = activeFrame();
  if (frame == nullptr) return;
  command(*frame);
  frame->view()->NotifyOtherViews();
}

CChildFrame* CMainFrame::OnFileNew() {
  if (!LeaveFocusedField()) return nullptr;
  return CreateFrame(documents_.NewDocument());
}

void CMainFrame::OnFileOpen() {
  if (!LeaveFocusedField()) return;
  if (std::optional<std::string> path = documents_.AskOpenFileName()) OpenDocumentFile(*path);
}

CChildFrame* CMainFrame::OpenDocumentFile(const std::string& path) {
  DocumentManager::OpenResult result = documents_.OpenDocumentFile(path);
  UpdateRecentFileMenus();
  if (!result.entry) return nullptr;
  if (!result.alreadyOpen) return CreateFrame(*result.entry);
  QList<CChildFrame*> list = FramesOf(*result.entry);
  if (list.isEmpty()) return CreateFrame(*result.entry);
  list.first()->ActivateFrame(-1);
  return list.first();
}

void CMainFrame::OnOpenRecentFile(int index) {
  const std::vector<std::string>& files = documents_.RecentFiles().Files();
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  if (!LeaveFocusedField()) return;
  const std::string path = files[index];
  if (!OpenDocumentFile(path)) {
    documents_.RecentFiles().Remove(path);
    UpdateRecentFileMenus();
  }
}

void CMainFrame::CloseDocumentFrames(DocumentEntry& entry) {
  for (CChildFrame* frame : FramesOf(entry)) {
    frame->canClose = nullptr;
    frame->close();
  }
}

void CMainFrame::OnFileClose() {
  CChildFrame* frame = activeFrame();
  if (!frame || !LeaveFocusedField()) return;
  frame->entry().doc.StoreEdits();
  if (documents_.SaveModified(frame->entry())) CloseDocumentFrames(frame->entry());
  UpdateRecentFileMenus();
}

bool CMainFrame::OnFileSave() {
  CChildFrame* frame = activeFrame();
  if (!frame || !LeaveFocusedField()) return false;
  const bool saved = documents_.Save(frame->entry());
  UpdateTitles();
  UpdateRecentFileMenus();
  return saved;
}

bool CMainFrame::OnFileSaveAs() {
  CChildFrame* frame = activeFrame();
  if (!frame || !LeaveFocusedField()) return false;
  const bool saved = documents_.SaveAs(frame->entry());
  UpdateTitles();
  UpdateRecentFileMenus();
  return saved;
}

void CMainFrame::OnZoom(int direction) {
  CChildFrame* frame = activeFrame();
  if (!frame) return;
  const int setting =
      direction == 0 ? kFitZoom : NextZoomStep(frame->view()->Zoom(), direction > 0);
  frame->SetZoom(setting);
  Report(WriteZoom(profile_, setting));
}

CChildFrame* CMainFrame::OnWindowNewWindow() {
  CChildFrame* frame = activeFrame();
  if (!frame || !LeaveFocusedField()) return nullptr;
  return CreateFrame(frame->entry());
}

// --- settings ---------------------------------------------------------------------------------

void CMainFrame::OnGeneralSettings() {
  CGeneralSettingsDlg core(profile_, prompter_);
  CGeneralSettingsDlgUi dialog(core, this);
  runDialog(dialog);
  // The window takes the activation back, also where no window manager hands it back.
  if (isVisible()) activateWindow();
}

void CMainFrame::OnHeightWeightTable() {
  CHeightWeightDlg core(profile_, prompter_);
  CHeightWeightDlgUi dialog(core, this);
  runDialog(dialog);
  if (isVisible()) activateWindow();
}


}  // namespace dietorix
