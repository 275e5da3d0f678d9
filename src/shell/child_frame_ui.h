#pragma once
// A document window: one form view of a document inside the main window's work area, with scroll
// bars when the window is smaller than the form. Document windows open cascaded from the standard
// place, at the standard size, maximized when the last one was.

#include <QMdiSubWindow>
#include <QRect>

class QScrollArea;
class QSplitter;
#include <functional>

#include "shell/input_view_host_ui.h"

namespace dietorix {

struct DocumentEntry;
class WeekView;
class FollowUpView;

// Show command for new document windows: 1 normal, 3 maximized.
extern int childShowCommand;
// The value last read from or written to the profile.
extern int childShowCommandSaved;

inline constexpr int kShowNormal = 1, kShowMaximized = 3;
inline constexpr unsigned kSysCommandMaximize = 0xF030;

class DocumentWindow : public QMdiSubWindow {
  Q_OBJECT
 public:
  // The standard placement of a document window in the work area (outer frame): at 96, 34, just
  // large enough for the form at its actual size with this window's borders and caption.
  QRect StandardPlacement() const;
  // Where a new document window opens: the standard placement, moved down and right by a
  // caption's height for each window already there, coming round when the work area ends.
  QRect CascadedPlacement() const;

  DocumentWindow(DocumentEntry& entry, InputViewWidget* view, QWidget* parent = nullptr);
  ~DocumentWindow() override;

  DocumentEntry& Entry() { return entry_; }
  InputViewWidget* View() { return view_; }

  // Shows the window at the standard placement; -1 uses childShowCommand.
  void ActivateFrame(int showCmd = -1);
  // The window-menu commands; maximizing by the button or the window menu arrives here.
  void SystemCommand(unsigned command);

  // The form's zoom: a percent, or kFitZoom for the largest zoom at which the form fits the
  // window, found again whenever the window's size changes.
  void SetZoom(int setting);
  int ZoomSetting() const { return zoomSetting_; }
  QScrollArea* ScrollArea() const { return area_; }

  // View > Week: the week beside the form, made when first shown. Opening a menu in it shows
  // that menu on the form.
  void ShowWeek(bool show);
  bool WeekShown() const;
  WeekView* Week() const { return week_; }
  // View > Follow-up: the child over time beside the form, made by `make` when first shown.
  void ShowFollowUp(bool show, const std::function<FollowUpView*()>& make = {});
  bool FollowUpShown() const;
  FollowUpView* FollowUp() const { return followUp_; }
  // The week view's offer to re-fit the menus that miss the prescription.
  std::function<void()> balanceAll;

  // Asked before the window closes; false keeps it open.
  std::function<bool(DocumentWindow&)> canClose;
  // Called after the window changed between normal, maximized and minimized.
  std::function<void()> stateChanged;
  // Called from the destructor once the view is gone.
  std::function<void(DocumentEntry&)> viewClosed;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RestoreStandardPlacement();
  void HookSystemMenu();
  void FitZoom();
  // The pane just shown beside the form gets its share of the room.
  void MakeRoomFor(QWidget* pane);

  DocumentEntry& entry_;
  InputViewWidget* view_;
  QScrollArea* area_ = nullptr;
  QSplitter* splitter_ = nullptr;
  WeekView* week_ = nullptr;
  FollowUpView* followUp_ = nullptr;
  int zoomSetting_ = 0;  // kFitZoom
};

}  // namespace dietorix
