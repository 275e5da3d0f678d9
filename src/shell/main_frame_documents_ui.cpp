// The main window's document windows and file commands: creating, closing and routing to the
// document windows, and New, Open, Close, Save, Save As and New Window.

#include <QMdiArea>
#include <QApplication>
#include <QMdiSubWindow>

#include "document/document_manager.h"
#include "form/input_form.h"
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
  documents_.AddView(entry);
  frame->canClose = [this](CChildFrame& f) { return CanCloseFrame(f); };
  frame->viewClosed = [this, frame](DocumentEntry& e) { ViewClosed(frame, e); };
  frame->stateChanged = [this] {
    if (!closing_) UpdateMenus();
  };
  mdiArea_->addSubWindow(frame);
  UpdateTitles();
  frame->ActivateFrame(-1);
  UpdateMenus();
  return frame;
}

bool CMainFrame::CanCloseFrame(CChildFrame& frame) {
  // Another window still shows the document: it stays open, nothing to ask. The menu this
  // window holds goes to the document first, as leaving the menu would store it; otherwise an
  // edit made in it would be gone without a word.
  if (FramesOf(frame.entry()).size() > 1) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && frame.view()->isAncestorOf(focus)) focus->clearFocus();
    frame.view()->form().StoreCurrentMenuBeforeSave();
    return true;
  }
  StoreViewMenus(frame.entry());
  return documents_.SaveModified(frame.entry());
}

void CMainFrame::ViewClosed(CChildFrame* frame, DocumentEntry& entry) {
  if (!documents_.RemoveView(entry)) UpdateTitles(frame);
  if (!closing_) UpdateMenus(frame);
}

void CMainFrame::StoreViewMenus(DocumentEntry& entry) {
  // The form keeps the current menu to itself until it is stored; what the user sees is what is
  // saved. The active window goes last so its menu wins when two windows show the same one.
  CChildFrame* active = activeFrame();
  QList<CChildFrame*> list = FramesOf(entry);
  if (list.removeOne(active)) list.append(active);
  // A field still being typed in counts too: leaving it hands its text to the form, as
  // leaving it with the mouse would; the focus goes back afterwards.
  QWidget* focus = QApplication::focusWidget();
  for (CChildFrame* frame : list) {
    if (focus && frame->view()->isAncestorOf(focus)) {
      focus->clearFocus();
      if (!focus->hasFocus()) focus->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  for (CChildFrame* frame : list) frame->view()->form().StoreCurrentMenuBeforeSave();
}

void CMainFrame::RouteToForm(void (*command)(CChildFrame&)) {
  if (CChildFrame* frame = activeFrame()) command(*frame);
}

CChildFrame* CMainFrame::OnFileNew() { return CreateFrame(documents_.NewDocument()); }

void CMainFrame::OnFileOpen() {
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
  const std::vector<std::string>& files = documents_.recentFiles().files();
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const std::string path = files[index];
  if (!OpenDocumentFile(path)) {
    documents_.recentFiles().Remove(path);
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
  if (!frame) return;
  StoreViewMenus(frame->entry());
  if (documents_.SaveModified(frame->entry())) CloseDocumentFrames(frame->entry());
  UpdateRecentFileMenus();
}

bool CMainFrame::OnFileSave() {
  CChildFrame* frame = activeFrame();
  if (!frame) return false;
  const bool saved = documents_.Save(frame->entry());
  UpdateTitles();
  UpdateRecentFileMenus();
  return saved;
}

bool CMainFrame::OnFileSaveAs() {
  CChildFrame* frame = activeFrame();
  if (!frame) return false;
  const bool saved = documents_.SaveAs(frame->entry());
  UpdateTitles();
  UpdateRecentFileMenus();
  return saved;
}

CChildFrame* CMainFrame::OnWindowNewWindow() {
  CChildFrame* frame = activeFrame();
  if (!frame) return nullptr;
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
