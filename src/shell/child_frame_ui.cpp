#include "shell/child_frame_ui.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

#include "document/document_manager.h"
#include "shell/toolbar_icons_ui.h"

namespace dietorix {

int g_nChildShowCmd = kShowMaximized;
int g_nChildShowCmdSaved = kShowMaximized;

CChildFrame::CChildFrame(DocumentEntry& entry, InputViewWidget* view, QWidget* parent)
    : QMdiSubWindow(parent), entry_(entry), view_(view) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ToolbarIcon(ToolbarImage::Notepad));
  setWidget(view_);
  // The form keeps its size; a larger window shows it at the top left, as a form view does.
  if (layout()) layout()->setAlignment(view_, Qt::AlignLeft | Qt::AlignTop);
  HookSystemMenu();
}

CChildFrame::~CChildFrame() {
  // The view refers to the document: it goes first, then the document may be released.
  delete view_;
  view_ = nullptr;
  if (viewClosed) viewClosed(entry_);
}

void CChildFrame::HookSystemMenu() {
  QMenu* menu = systemMenu();
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    // Ctrl+W is Notes here: a document window closes with Ctrl+F4.
    if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) {
      QList<QKeySequence> keys = action->shortcuts();
      keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W));
      if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_F4))) keys.append(QKeySequence(Qt::CTRL | Qt::Key_F4));
      action->setShortcuts(keys);
    }
    if (action->text().remove(QLatin1Char('&')) != QLatin1String("Maximize")) continue;
    // The window menu's Maximize takes the standard placement, as the button does.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this] { OnSysCommand(kSysCommandMaximize); });
  }
}

void CChildFrame::ActivateFrame(int showCmd) {
  if (showCmd == -1) showCmd = g_nChildShowCmd;
  if (isMaximized() || isMinimized()) showNormal();
  setGeometry(StandardPlacement());
  if (showCmd == kShowMaximized)
    showMaximized();
  else
    show();
  // A new or opened document comes to the front, whatever took the activation on the way.
  raise();
  if (mdiArea()) mdiArea()->setActiveSubWindow(this);
}

void CChildFrame::RestoreStandardPlacement() {
  if (isMaximized() || isMinimized()) showNormal();
  setGeometry(StandardPlacement());
}

void CChildFrame::OnSysCommand(unsigned command) {
  if (command == kSysCommandMaximize) {
    RestoreStandardPlacement();
    return;
  }
}

void CChildFrame::mouseReleaseEvent(QMouseEvent* event) {
  // A release that maximizes the window is the Maximize button (a double click on the caption
  // maximizes on the double-click event, not on a release).
  const bool wasMaximized = isMaximized();
  QMdiSubWindow::mouseReleaseEvent(event);
  if (!wasMaximized && isMaximized()) OnSysCommand(kSysCommandMaximize);
}

void CChildFrame::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (stateChanged) stateChanged();
  if (!isVisible() || isMinimized()) return;
  g_nChildShowCmd = isMaximized() ? kShowMaximized : kShowNormal;
}

void CChildFrame::closeEvent(QCloseEvent* event) {
  if (canClose && !canClose(*this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}

}  // namespace dietorix
