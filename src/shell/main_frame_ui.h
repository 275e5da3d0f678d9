#pragma once
// The main window: menus, toolbar, status bar and the work area that holds the document windows.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace dietorix {

class DocumentWindow;
class DocumentManager;
class MenuPrinting;
class MenuUndo;
class Profile;
class Prompter;
struct Command;
struct DocumentEntry;
struct MenuLayout;
struct WriteResult;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(DocumentManager& documents, Profile& profile, Prompter& prompter,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The commands, menus, toolbar and status bar; false when a bar cannot be made.
  bool Create();
  // Shows the window with the given show command (1 normal, 2 minimized, 3 maximized), on the
  // stored placement when the profile has a complete one.
  void ShowWithStoredPlacement(int showCmd);
  // Writes Settings/WindowPos from the window as it is now.
  void StoreWindowPlacement();

  // --- commands --------------------------------------------------------------------------
  DocumentWindow* FileNewCommand();
  void FileOpenCommand();
  // Opens the file, or activates its window when it is open already; null when it failed.
  DocumentWindow* OpenDocumentFile(const std::string& path);
  void OpenRecentFileCommand(int index);
  // A window on a document the manager holds already (one brought back from a recovery file).
  DocumentWindow* ShowDocument(DocumentEntry& entry) { return CreateFrame(entry); }
  void FileCloseCommand();
  bool FileSaveCommand();
  bool FileSaveAsCommand();
  DocumentWindow* NewWindowCommand();
  // Edit > Undo (false) and Redo (true) on the active document's menus.
  void UndoCommand(bool redo);
  MenuUndo& Undo() { return *undo_; }
  // Edit > Balance All Menus Exactly on the active document: one step for Undo.
  void BalanceAllMenusCommand();
  // Edit > Plan Menus: the dialog, then the plan into the document as one undo step
  // (shell/plan_menus_command_ui.cpp).
  void PlanMenusCommand();
  // Child > Record Visit and Visits on the active document; each change of the visits is one
  // step for Undo.
  void RecordVisitCommand();
  void VisitsCommand();
  void PrescriptionStepsCommand();
  // Applies step `index` of the frame's document as one undo step, then offers the booklet.
  void ApplyStep(DocumentWindow& frame, std::size_t index);
  // View > Follow-up: shows or hides the child over time beside the active window's form.
  void FollowUpCommand();
  // Child > Diary: the diary's table; each edit, paste, import or removal one step for Undo.
  void DiaryCommand();
  // View > Zoom on the active document window: one step larger (+1), smaller (-1), or the largest
  // zoom that fits (0); the choice is kept in the profile for the windows opened next.
  void ZoomBy(int direction);
  // The Settings menu's dialogs (offered while no document window is open); their changes reach
  // the document windows opened afterwards.
  void GeneralSettingsCommand();
  void HeightWeightTableCommand();
  // File > Import Foods...: foods of a reference table into the food database sr.dat of the
  // working folder.
  void ImportFoodsCommand();
  // Runs a settings dialog until the user ends it: exec() unless a test drives the dialog.
  std::function<void(QDialog& dialog)> runDialog;

  // --- what the window shows ----------------------------------------------------------------
  QAction* Action(int commandId) const;
  // Print, Print Preview and Printer Setup, with the printer chosen for the run.
  MenuPrinting& Printing() { return *printing_; }
  QMdiArea* WorkArea() const { return mdiArea_; }
  QToolBar* ToolBar() const { return toolBar_; }
  DocumentWindow* ActiveFrame() const;
  QList<DocumentWindow*> Frames() const;
  // Frames of one document, first opened first.
  QList<DocumentWindow*> FramesOf(const DocumentEntry& entry) const;
  // Menu titles of the visible menu bar, ampersands kept.
  QStringList MenuTitles() const;
  // Texts of one visible popup (by title); "-" stands for a separator.
  QStringList MenuItems(const QString& title) const;
  QString IdleMessage() const;
  QStringList IndicatorTexts() const;

  // A title as its window shows it, the mark of unsaved changes put in.
  static QString ShownTitle(const QWidget& window);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Save or Save As of the active document window, after its field in use is left.
  bool SaveActive(bool (DocumentManager::*save)(DocumentEntry&));
  void CreateActions();
  void CreateMenus();
  QAction* AddCommand(const Command& command);
  // The command's id, help text and handler on an action that shows it.
  void BindCommand(QAction* action, const Command& command);
  // The command under another face: an action of its own that runs the same handler.
  QAction* AddFace(const Command& command, const QString& text, bool needsDocument);
  void FillMenu(QMenu* menu, const MenuLayout& layout, bool withDocument);
  DocumentWindow* CreateFrame(DocumentEntry& entry);
  // Before a command that saves, closes or opens a window: the field being typed in is left
  // first. False when its handler refused the text: the command stops, the field keeps the focus.
  bool LeaveFocusedField();
  bool CanCloseFrame(DocumentWindow& frame);
  // A form's note in the status bar (a balancing that stopped short); empty text takes it away.
  void ShowFormNote(const std::string& text);
  void ViewClosed(DocumentWindow* frame, DocumentEntry& entry);
  void CloseDocumentFrames(DocumentEntry& entry);
  // Tells each document which of its windows is in front, if any: its edit is stored last.
  void NoteFrontWindow();
  void RouteToForm(void (*command)(DocumentWindow&));
  void UpdateMenus(const DocumentWindow* leaving = nullptr);
  void UpdateTitles(const DocumentWindow* leaving = nullptr);
  // The document's windows, and the main window while one of them is in front, mark whether it
  // has unsaved changes ("[*]" in their titles).
  void ShowModified(DocumentEntry& entry);
  void UpdateRecentFileMenus();
  void UpdateWindowMenu();
  void UpdateIndicators();
  void Report(const WriteResult& result);

  DocumentManager& documents_;
  Profile& profile_;
  Prompter& prompter_;
  std::unique_ptr<MenuPrinting> printing_;
  MenuUndo* undo_ = nullptr;  // a child of the window
  QMdiArea* mdiArea_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QLabel* idleLabel_ = nullptr;
  QList<QLabel*> indicators_;
  QHash<int, QAction*> actions_;
  QHash<int, QAction*> toolbarActions_;  // what the toolbar shows of each command
  QList<QAction*> documentActions_;      // usable only while a document window is open
  QList<QMenu*> appMenus_, docMenus_;
  QMenu* windowMenu_ = nullptr;
  // Each File menu, and the separator before which its recent files go.
  QList<std::pair<QMenu*, QAction*>> recentAnchors_;
  QList<QAction*> recentActions_;
  QList<QAction*> windowListActions_;
  QString formNote_;  // the last note a form put in the status bar
  bool closing_ = false;
};

}  // namespace dietorix
