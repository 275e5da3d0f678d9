#include "shell/child_frame_ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "document/document_manager.h"
#include "form/form_picture_ui.h"
#include "settings/profile_store.h"
#include "shell/follow_up_view_ui.h"
#include "shell/toolbar_icons_ui.h"
#include "shell/week_view_ui.h"

namespace dietorix {

namespace {

// The form in its window. It asks for the room of the form at its actual size, so that Window >
// Cascade gives every window the standard size, whatever zoom the window shows now.
class FormScrollArea : public QScrollArea {
 public:
  QSize sizeHint() const override {
    return ZoomedFormSize(kActualSize) + QSize(2 * frameWidth(), 2 * frameWidth());
  }
};

}  // namespace

int childShowCommand = kShowMaximized;
int childShowCommandSaved = kShowMaximized;

DocumentWindow::DocumentWindow(DocumentEntry& entry, InputViewWidget* view, QWidget* parent)
    : QMdiSubWindow(parent), entry_(entry), view_(view) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(ToolbarIcon(ToolbarImage::Notepad));
  // The form keeps the size of its zoom: a larger window shows it at the top left, as a form view
  // does, a smaller one scrolls it.
  area_ = new FormScrollArea;
  area_->setFrameShape(QFrame::NoFrame);
  area_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  area_->setWidgetResizable(false);
  area_->setWidget(view_);
  area_->viewport()->setBackgroundRole(QPalette::Window);
  area_->viewport()->setAutoFillBackground(true);
  area_->installEventFilter(this);
  // The week, when shown, takes the room beside the form.
  splitter_ = new QSplitter(Qt::Horizontal);
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(area_);
  setWidget(splitter_);
  // The field that takes the focus is scrolled into sight, whether Tab or a handler sent it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && view_ != nullptr && view_->isAncestorOf(now))
      area_->ensureWidgetVisible(now, 8, 8);
  });
  HookSystemMenu();
}

QRect DocumentWindow::StandardPlacement() const {
  // The frame's borders and caption as this style draws them; a maximized or minimized window
  // has none of its own, and then the normal state's are those of the style's metrics.
  QSize frame = size() - contentsRect().size();
  if (isMaximized() || isMinimized() || frame.isEmpty()) {
    const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
    const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 4;
    frame = QSize(2 * border, caption + border);
  }
  return QRect(QPoint(96, 34), ZoomedFormSize(kActualSize) + frame);
}

QRect DocumentWindow::CascadedPlacement() const {
  const QRect standard = StandardPlacement();
  if (mdiArea() == nullptr) return standard;
  const int step = std::max(contentsRect().top(), 8);
  const QRect work = mdiArea()->viewport()->rect();
  for (int k = 0;; ++k) {
    const QRect candidate = standard.translated(k * step, k * step);
    if (k > 0 && !work.contains(candidate)) return standard;
    bool taken = false;
    for (QMdiSubWindow* other : mdiArea()->subWindowList())
      if (other != this && other->isVisible() && !other->isMinimized() && !other->isMaximized() &&
          other->geometry().topLeft() == candidate.topLeft())
        taken = true;
    if (!taken) return candidate;
  }
}

void DocumentWindow::SetZoom(int setting) {
  zoomSetting_ = setting;
  if (zoomSetting_ == kFitZoom)
    FitZoom();
  else
    view_->SetZoom(zoomSetting_);
}

bool DocumentWindow::WeekShown() const { return week_ != nullptr && !week_->isHidden(); }

void DocumentWindow::ShowWeek(bool show) {
  if (show == WeekShown()) return;
  if (week_ == nullptr) {
    week_ =
        new WeekView(view_->Document(), [this]() -> const Planner& { return view_->Form().plan; });
    week_->openMenu = [this](int menu) {
      if (!view_->LeaveFocusedField()) return;
      view_->Form().GoToMenuCommand(menu);
      view_->NotifyOtherViews();
    };
    week_->balanceAll = [this] {
      if (balanceAll) balanceAll();
    };
    splitter_->addWidget(week_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
  }
  week_->setVisible(show);
  if (!show) return;
  week_->Rebuild();
  MakeRoomFor(week_);
  week_->Table()->setFocus();
}

bool DocumentWindow::FollowUpShown() const {
  return followUp_ != nullptr && !followUp_->isHidden();
}

void DocumentWindow::ShowFollowUp(bool show, const std::function<FollowUpView*()>& make) {
  if (show == FollowUpShown()) return;
  if (followUp_ == nullptr) {
    if (!show || !make) return;
    followUp_ = make();
    splitter_->addWidget(followUp_);
    splitter_->setStretchFactor(splitter_->indexOf(followUp_), 1);
  }
  followUp_->setVisible(show);
  if (!show) return;
  MakeRoomFor(followUp_);
  followUp_->setFocus();
}

void DocumentWindow::MakeRoomFor(QWidget* pane) {
  // A window of the form's own size grows to show the pane beside it, as far as the work area
  // allows; a maximized one has the room already.
  if (!isMaximized() && !isMinimized() && mdiArea() != nullptr) {
    const int room = mdiArea()->viewport()->width() - x();
    resize(std::min(room, width() + pane->sizeHint().width()), height());
  }
  // The form keeps its actual size while that leaves the panes two fifths of the room or more;
  // the panes shown share the rest.
  const int total = splitter_->width();
  const int formWidth = std::min(area_->sizeHint().width(), total * 3 / 5);
  QList<int> sizes{formWidth};
  int panes = 0;
  for (int k = 1; k < splitter_->count(); ++k)
    if (!splitter_->widget(k)->isHidden()) ++panes;
  for (int k = 1; k < splitter_->count(); ++k)
    sizes.append(splitter_->widget(k)->isHidden() ? 0 : (total - formWidth) / std::max(panes, 1));
  splitter_->setSizes(sizes);
}

void DocumentWindow::FitZoom() {
  // Measured without scroll bars: at the zoom found none is needed, unless even the smallest
  // zoom does not fit.
  if (view_ != nullptr) view_->SetZoom(FittingZoom(area_->maximumViewportSize()));
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_ && event->type() == QEvent::Resize && zoomSetting_ == kFitZoom) FitZoom();
  return QMdiSubWindow::eventFilter(watched, event);
}

DocumentWindow::~DocumentWindow() {
  // The views refer to the document: they go first, then the document may be released. The
  // week reads the form's working copy, so it goes before the form.
  area_->removeEventFilter(this);
  disconnect(qApp, nullptr, this, nullptr);
  delete week_;
  week_ = nullptr;
  delete followUp_;
  followUp_ = nullptr;
  delete view_;
  view_ = nullptr;
  if (viewClosed) viewClosed(entry_);
}

void DocumentWindow::HookSystemMenu() {
  QMenu* menu = systemMenu();
  if (!menu) return;
  for (QAction* action : menu->actions()) {
    // Ctrl+W is Notes here: a document window closes with Ctrl+F4.
    if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W))) {
      QList<QKeySequence> keys = action->shortcuts();
      keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W));
      if (!keys.contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
        keys.append(QKeySequence(Qt::CTRL | Qt::Key_F4));
      action->setShortcuts(keys);
    }
    // Qt's own item, in English or in the language of Qt's translation.
    static const char* const kMaximize = "Ma&ximize";
    if (QString(action->text()).remove(QLatin1Char('&')) != QLatin1String("Maximize") &&
        action->text() != QCoreApplication::translate("QMdiSubWindow", kMaximize))
      continue;
    // The window menu's Maximize takes the standard placement, as the button does.
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, this, [this] { SystemCommand(kSysCommandMaximize); });
  }
}

void DocumentWindow::ActivateFrame(int showCmd) {
  if (showCmd == -1) showCmd = childShowCommand;
  if (isMaximized() || isMinimized()) showNormal();
  setGeometry(CascadedPlacement());
  if (showCmd == kShowMaximized)
    showMaximized();
  else
    show();
  // A new or opened document comes to the front, whatever took the activation on the way.
  raise();
  if (mdiArea()) mdiArea()->setActiveSubWindow(this);
}

void DocumentWindow::RestoreStandardPlacement() {
  if (isMaximized() || isMinimized()) showNormal();
  setGeometry(StandardPlacement());
}

void DocumentWindow::SystemCommand(unsigned command) {
  if (command == kSysCommandMaximize) {
    RestoreStandardPlacement();
    return;
  }
}

void DocumentWindow::mouseReleaseEvent(QMouseEvent* event) {
  // A release that maximizes the window is the Maximize button (a double click on the caption
  // maximizes on the double-click event, not on a release).
  const bool wasMaximized = isMaximized();
  QMdiSubWindow::mouseReleaseEvent(event);
  if (!wasMaximized && isMaximized()) SystemCommand(kSysCommandMaximize);
}

void DocumentWindow::changeEvent(QEvent* event) {
  QMdiSubWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  if (stateChanged) stateChanged();
  if (!isVisible() || isMinimized()) return;
  childShowCommand = isMaximized() ? kShowMaximized : kShowNormal;
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  if (canClose && !canClose(*this)) {
    event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(event);
}

}  // namespace dietorix
