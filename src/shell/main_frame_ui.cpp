/*
 * Builds the main window from the command table and keeps its menus, titles, status panes and
 * placement in step with the open document windows. Create turns each table row into one action;
 * toolbar and menus show that action or a separate face that runs the same handler. UpdateTitles
 * and UpdateMenus recompute everything from the current frames instead of tracking differences,
 * and UpdateTitles ends in UpdateMenus because the main title copies the active window's. The
 * closing_ flag, set on an agreed close and in the destructor, stops these updates while windows
 * go away. Create must come before any menu update, which looks actions up without testing them.
 */
#include "shell/main_frame_ui.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "document/document_manager.h"
#include "form/input_form.h"
#include "help/help_window_ui.h"
#include "platform/command_ids.h"
#include "settings/profile_store.h"
#include "shell/child_frame_ui.h"
#include "shell/command_table_ui.h"
#include "shell/menu_printing_ui.h"
#include "shell/menu_undo_ui.h"
#include "shell/toolbar_icons_ui.h"

namespace dietorix {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
// Takes pointer and length, so the view needs no terminating zero. A null pointer cannot become a
// view, which is why AddCommand tests each key first.
QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }
// A text of the command table in the user's language.
QString CommandText(const char* text) { return QCoreApplication::translate("Command", text); }

// Whether a keyboard lock is on, as the kernel's keyboard lights tell it (`lights`: the names in
// /sys/class/leds); off when unknown.
bool LockLightOn(const QDir& leds, const QStringList& lights, const QString& suffix) {
  // Several keyboards may each have a light with the same suffix; one that is lit is enough. A
  // name like "input3::capslock" matches "capslock", and a brightness of "1\n" is trimmed to 1. A
  // file that cannot be opened, or holds no number, counts as off.
  for (const QString& name : lights) {
    if (!name.endsWith(QStringLiteral("::") + suffix)) continue;
    QFile file(leds.filePath(name) + QStringLiteral("/brightness"));
    if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toInt() > 0) return true;
  }
  return false;
}

}  // namespace

// The three references are kept, not copied, so their objects must outlive the window; the
// destructor still calls the document manager.
MainWindow::MainWindow(DocumentManager& documents, Profile& profile, Prompter& prompter,
                       QWidget* parent)
    : QMainWindow(parent),
      documents_(documents),
      profile_(profile),
      prompter_(prompter),
      printing_(std::make_unique<MenuPrinting>()) {
  setWindowTitle(QCoreApplication::translate("Dialog", kMainWindowTitle));
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(mdiArea_);
  runDialog = [](QDialog& dialog) { dialog.exec(); };
  // A document can have several windows. Undo works in the active one if it shows that document,
  // otherwise in the first of its frames, and gets null when the document has no window.
  undo_ = new MenuUndo(
      [this](const DocumentEntry& entry) -> InputViewWidget* {
        DocumentWindow* active = ActiveFrame();
        if (active != nullptr && &active->Entry() == &entry) return active->View();
        const QList<DocumentWindow*> frames = FramesOf(entry);
        return frames.isEmpty() ? nullptr : frames.first()->View();
      },
      this);
  // Activation also changes while windows are being closed one after another; closing_ keeps those
  // signals from rebuilding menus for windows about to go.
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
    if (closing_) return;
    NoteFrontWindow();
    UpdateMenus();
  });
}

// The documents belong to the manager and can outlive this window, so their listeners are taken
// off before the windows go. The disconnect stops activation signals that the deletions below
// would cause.
MainWindow::~MainWindow() {
  closing_ = true;
  disconnect(mdiArea_, nullptr, this, nullptr);
  for (const auto& entry : documents_.Documents()) entry->doc.SetModifiedListener(nullptr);
  // Document windows go before the rest of the frame, closed ones waiting for deletion
  // included; from now on their last act only releases their document.
  for (DocumentWindow* frame : findChildren<DocumentWindow*>()) {
    frame->canClose = nullptr;
    frame->stateChanged = nullptr;
    frame->viewClosed = [this](DocumentEntry& entry) { documents_.RemoveView(entry); };
    // Deleted here, while the members still exist. Left to the QObject base, these children would
    // go only after the members were destroyed, and viewClosed would then reach through a dead
    // window.
    delete frame;
  }
}

// Makes the one action that stands for a command in toolbar, shortcuts and plain menu entries, and
// files it under its id in actions_, where the update methods find it.
QAction* MainWindow::AddCommand(const Command& command) {
  auto* action = new QAction(CommandText(command.text), this);
  action->setStatusTip(CommandText(command.statusTip));
  if (command.toolTip) action->setToolTip(CommandText(command.toolTip));
  QList<QKeySequence> keys;
  for (const char* key : command.keys)
    if (key) keys.append(QKeySequence(Latin(key)));
  if (!keys.isEmpty()) action->setShortcuts(keys);
  if (command.icon) action->setIcon(ToolbarIcon(*command.icon));
  // The initial check is set before the toggled signal is connected below, so building the window
  // does not run the command's handler.
  if (command.check != Command::Check::None) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  // The check mark of such a command is not kept by the action itself: UpdateMenus sets it from
  // the active window.
  if (command.shownOn != nullptr) action->setCheckable(true);
  if (command.toggled)
    connect(action, &QAction::toggled, this,
            [this, toggled = command.toggled](bool on) { toggled(*this, on); });
  BindCommand(action, command);
  // Accelerators work whichever menu is shown.
  addAction(action);
  actions_.insert(command.id, action);
  if (command.needsDocument) documentActions_.append(action);
  return action;
}

// The three kinds of handler are tested independently, so a row with two of them runs both. They
// hang on triggered, which setChecked does not emit; UpdateMenus can therefore set check marks
// without running commands.
void MainWindow::BindCommand(QAction* action, const Command& command) {
  action->setData(command.id);
  if (command.whatsThis) action->setProperty(kCommandHelpText, CommandText(command.whatsThis));
  if (command.run)
    connect(action, &QAction::triggered, this, [this, run = command.run] { run(*this); });
  if (command.runOnForm)
    connect(action, &QAction::triggered, this,
            [this, run = command.runOnForm] { RouteToForm(run); });
  if (command.helpPage)
    connect(action, &QAction::triggered, this,
            [page = Latin(command.helpPage)] { ShowHelpPage(page); });
}

// A face gets no shortcut: Qt treats a key held by two enabled actions as ambiguous and triggers
// neither. It is not entered in actions_ either, so only documentActions_ reaches it later.
QAction* MainWindow::AddFace(const Command& command, const QString& text, bool needsDocument) {
  auto* face = new QAction(text, this);
  face->setStatusTip(CommandText(command.statusTip));
  BindCommand(face, command);
  if (needsDocument) documentActions_.append(face);
  return face;
}

void MainWindow::CreateActions() {
  // Expects the command to be in the table with a first key; neither is tested.
  auto keyOf = [](int id) { return QKeySequence(Latin(FindCommand(id)->keys[0])); };
  InstallContextHelp(keyOf(cmd::kHelp), keyOf(cmd::kContextHelp));
  for (const Command& command : Commands()) {
    toolbarActions_.insert(command.id, AddCommand(command));
  }
  // Has to follow the loop: before it, actions_ would give null for both ids.
  undo_->Bind(actions_.value(cmd::kEditUndo), actions_.value(cmd::kEditRedo));
}

// Fills one menu from its layout and calls itself for submenus. The special ids are tested before
// the text, so a marker entry is not looked up as a command.
void MainWindow::FillMenu(QMenu* menu, const MenuLayout& layout, bool withDocument) {
  for (const MenuEntry& entry : layout.entries) {
    if (entry.submenu) {
      FillMenu(menu->addMenu(CommandText(entry.submenu->title)), *entry.submenu, withDocument);
    } else if (entry.id == cmd::kSeparator) {
      menu->addSeparator();
    } else if (entry.id == kRecentFilesEntry) {
      // Only the separator is made here. UpdateRecentFileMenus later inserts the files in front of
      // it, which keeps their place in the menu however often the list changes.
      recentAnchors_.append({menu, menu->addSeparator()});
    } else if (entry.id == kWindowListEntry) {
      windowMenu_ = menu;
      // The window list is rebuilt each time the menu opens, so opening, closing or renaming a
      // window needs no update of its own here.
      connect(menu, &QMenu::aboutToShow, this, [this] { UpdateWindowMenu(); });
    } else if (entry.text) {
      // The menus without a document window are shown only while none is open: the command's
      // item there is usable whenever it is seen.
      const Command& command = *FindCommand(entry.id);
      menu->addAction(
          AddFace(command, CommandText(entry.text), withDocument && command.needsDocument));
    } else {
      menu->addAction(actions_.value(entry.id));
    }
  }
}

// Puts both sets of menus, without and with a document, into the menu bar; UpdateMenus then takes
// out the one that does not apply. The recent files come last because they need the anchors
// FillMenu collects.
void MainWindow::CreateMenus() {
  for (bool withDocument : {false, true}) {
    for (const MenuLayout& layout : withDocument ? DocumentMenus() : AppMenus()) {
      QMenu* menu = menuBar()->addMenu(CommandText(layout.title));
      FillMenu(menu, layout, withDocument);
      (withDocument ? docMenus_ : appMenus_).append(menu);
    }
  }
  UpdateRecentFileMenus();
}

bool MainWindow::Create() {
  // The toolbar doubles as the mark that the window is built: a second call changes nothing, where
  // repeating the steps would double the actions and menus.
  if (toolBar_) return true;
  CreateActions();
  CreateMenus();
  toolBar_ = addToolBar(tr("Toolbar"));
  if (!toolBar_) return false;
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setMovable(false);
  toolBar_->setIconSize(QSize(24, 24));
  for (const std::vector<int>& group : ToolbarGroups()) {
    // Separators go between groups, so three groups get two. The first group is recognized by its
    // address, which relies on ToolbarGroups giving the same container on each call.
    if (&group != &ToolbarGroups().front()) toolBar_->addSeparator();
    for (int id : group) toolBar_->addAction(toolbarActions_.value(id));
  }
  QAction* toolbarToggle = actions_.value(cmd::kViewToolbar);
  // The toolbar also reports itself hidden when the whole window is minimized or hidden. Without
  // this test, View > Toolbar would lose its check mark then.
  connect(toolBar_, &QToolBar::visibilityChanged, toolbarToggle,
          [this, toolbarToggle](bool visible) {
            if (!isMinimized() && isVisible()) toolbarToggle->setChecked(visible);
          });

  QStatusBar* status = statusBar();
  if (!status) return false;
  // Added as an ordinary widget, so temporary messages such as status tips cover it, while the
  // permanent panes stay in view. The stretch of 1 gives it the width the panes leave.
  idleLabel_ = new QLabel(tr("For Help, press F1"), status);
  status->addWidget(idleLabel_, 1);
  for (const char* text : {"CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel(status);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    // The width is taken from the longest text, so a pane keeps its size when its text is emptied.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    // The label's own text is empty while the lock is off, so the name is kept as a property for
    // UpdateIndicators and IndicatorTexts.
    pane->setProperty("indicator", QString::fromLatin1(text));
    status->addPermanentWidget(pane);
    indicators_.append(pane);
  }
  UpdateIndicators();
  UpdateMenus();
  // The filter sits on the application because a key release goes to whichever widget has the
  // focus, often one in a document window.
  qApp->installEventFilter(this);
  return true;
}

// Only watches: the event is passed on, so the lock keys keep their effect. Activation counts too,
// since a lock may have changed while another program had the keyboard.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
      UpdateIndicators();
  } else if (event->type() == QEvent::ApplicationActivate) {
    UpdateIndicators();
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::UpdateIndicators() {
  // Same order as the panes made in Create (CAP, NUM, SCRL), as both are matched by index.
  static const char* const kLights[] = {"capslock", "numlock", "scrolllock"};
  const QDir leds(QStringLiteral("/sys/class/leds"));
  const QStringList lights = leds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (int i = 0; i < indicators_.size(); ++i) {
    const bool on = LockLightOn(leds, lights, QString::fromLatin1(kLights[i]));
    indicators_[i]->setText(on ? indicators_[i]->property("indicator").toString() : QString());
  }
}

// Empty until Create has made the label.
QString MainWindow::IdleMessage() const { return idleLabel_ ? idleLabel_->text() : QString(); }

QStringList MainWindow::IndicatorTexts() const {
  QStringList texts;
  for (QLabel* pane : indicators_) texts << pane->property("indicator").toString();
  return texts;
}

// --- placement ------------------------------------------------------------------------------

void MainWindow::ShowWithStoredPlacement(int showCmd) {
  WindowPlacement placement;
  // An empty or reversed rectangle is treated like a missing placement.
  if (ReadWindowPos(profile_, placement) && placement.right > placement.left &&
      placement.bottom > placement.top) {
    // The stored right and bottom lie one past the window, while QRect includes its last point:
    // left 100 and right 900 give the corner 899 and a width of 800. StoreWindowPlacement adds the
    // width back and gets 900 again.
    setGeometry(QRect(QPoint(placement.left, placement.top),
                      QPoint(placement.right - 1, placement.bottom - 1)));
    // The stored state counts only for a normal start; a request for minimized or maximized wins
    // over it.
    if (showCmd == kShowNormal) showCmd = static_cast<int>(placement.showCmd);
  } else if (screen()) {
    // Without a stored placement the window takes the whole screen, so it fills it even where
    // no window manager maximizes it.
    setGeometry(screen()->availableGeometry());
  }
  // An unknown number from the profile falls to the default, so the window is shown in any case.
  switch (showCmd) {
    case 3: showMaximized(); break;
    case 2:
    case 6:
    case 7: showMinimized(); break;
    default: showNormal(); break;
  }
  // A window manager gives a new window the keyboard; without one (xvfb-run) nothing would, and
  // typed keys would reach the fields without the window being active: no field checks run.
  if (!isMinimized()) activateWindow();
}

void MainWindow::StoreWindowPlacement() {
  WindowPlacement placement;
  placement.flags = isMaximized() ? 2u : 0u;
  placement.showCmd = isMaximized() ? 3u : isMinimized() ? 2u : 1u;
  placement.minX = placement.minY = -1;
  placement.maxX = placement.maxY = -1;
  // For a maximized or minimized window the size it would return to is stored, so restoring it
  // after the next start gives the earlier place. Where Qt knows no such size, the present one is
  // used.
  const QRect normal = (isMaximized() || isMinimized()) && normalGeometry().isValid()
                           ? normalGeometry()
                           : geometry();
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  Report(WriteWindowPos(profile_, placement));
}

// Silent on success; an error without a text gets a general one, so the user does not see an empty
// message.
void MainWindow::Report(const WriteResult& result) {
  if (result) return;
  prompter_.Tell(
      result.error.empty() ? std::string("The settings file could not be written.") : result.error,
      std::string(kAppMessageCaption), MessageIcon::Exclamation);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The placement is kept even when the user then stops the closing.
  StoreWindowPlacement();
  // What is being typed counts before the question whether there are changes to save; a text
  // its field refuses keeps the program open, with the field and its message.
  if (!LeaveFocusedField()) {
    event->ignore();
    return;
  }
  for (const auto& entry : documents_.Documents()) entry->doc.StoreEdits();
  if (!documents_.SaveAllModified()) {
    event->ignore();
    return;
  }
  // Set only once nothing can stop the closing any more; set earlier, a refused close would leave
  // a window whose menus no longer follow the documents.
  closing_ = true;
  for (DocumentWindow* frame : Frames()) {
    // Unsaved changes were settled for all documents above, so the single windows are not asked
    // again.
    frame->canClose = nullptr;
    frame->close();
  }
  event->accept();
}

// --- menus and titles -------------------------------------------------------------------------

void MainWindow::UpdateMenus(const DocumentWindow* leaving) {
  // A window that is closing may still be among the frames; passing it as leaving makes the menus
  // count without it. With null, nothing is removed.
  QList<DocumentWindow*> open = Frames();
  open.removeAll(const_cast<DocumentWindow*>(leaving));
  const bool hasDocument = !open.isEmpty();
  // Only the set shown stays in the menu bar: a hidden File, View or Help menu would still
  // claim its Alt+letter, and the key would open nothing.
  QList<QAction*> shown;
  for (QMenu* menu : hasDocument ? docMenus_ : appMenus_) shown.append(menu->menuAction());
  QList<QAction*> present;
  for (QAction* a : menuBar()->actions())
    if (a->menu()) present.append(a);
  // The bar is touched only when the set really changes. Removing an action does not delete its
  // menu, so the other set can come back later.
  if (present != shown) {
    for (QAction* a : present) menuBar()->removeAction(a);
    menuBar()->addActions(shown);
  }
  for (QAction* a : documentActions_) a->setEnabled(hasDocument);
  DocumentWindow* active = ActiveFrame();
  // With nothing leaving and no active window, both sides are null and the last open window stands
  // in as well. After the last document closes, active stays null and Undo is left without a
  // document.
  if (active == leaving) active = open.isEmpty() ? nullptr : open.last();
  undo_->SetActive(active ? &active->Entry() : nullptr);
  for (const Command& command : Commands())
    if (command.shownOn != nullptr)
      actions_.value(command.id)->setChecked(active != nullptr && command.shownOn(*active));
  // A maximized document window has no caption of its own: its title goes in brackets, its
  // mark of unsaved changes with it.
  setWindowModified(active != nullptr && active->Entry().doc.IsModified());
  // The document's title brings its "[*]" along, and Qt draws the star there: "Menu[*]" with
  // changes shows as "Menu*" in the main title too.
  QString title = QCoreApplication::translate("Dialog", kMainWindowTitle);
  if (active && active->isMaximized())
    title += QStringLiteral(" - [") + active->windowTitle() + QLatin1Char(']');
  else if (active)
    title += QStringLiteral(" - ") + active->windowTitle();
  setWindowTitle(title);
}

// Changes only the marks and leaves titles and menus alone. All windows of the document are
// marked, the main window only if the active one shows this document.
void MainWindow::ShowModified(DocumentEntry& entry) {
  for (DocumentWindow* frame : FramesOf(entry)) frame->setWindowModified(entry.doc.IsModified());
  DocumentWindow* active = ActiveFrame();
  if (active != nullptr && &active->Entry() == &entry) setWindowModified(entry.doc.IsModified());
}

// windowTitle() returns the text with "[*]" still in it, so it is replaced by hand: "Menu[*]"
// becomes "Menu*" or "Menu".
QString MainWindow::ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  return title.replace(QStringLiteral("[*]"),
                       window.isWindowModified() ? QStringLiteral("*") : QString());
}

void MainWindow::UpdateTitles(const DocumentWindow* leaving) {
  for (const auto& entry : documents_.Documents()) {
    QList<DocumentWindow*> list = FramesOf(*entry);
    list.removeAll(const_cast<DocumentWindow*>(leaving));
    // Numbers start at 1 and leave out the closing window, so when one of two closes, the other is
    // titled as 1 of 1.
    for (int i = 0; i < list.size(); ++i) {
      list[i]->setWindowTitle(
          FromUtf8(FrameTitle(entry->title, i + 1, static_cast<int>(list.size()))) +
          QStringLiteral("[*]"));
      list[i]->setWindowModified(entry->doc.IsModified());
    }
  }
  if (!closing_) UpdateMenus(leaving);
}

void MainWindow::UpdateRecentFileMenus() {
  // Deleting an action also takes it out of its menu. Each File menu has actions of its own, and
  // recentActions_ holds those of all menus.
  for (QAction* a : recentActions_) delete a;
  recentActions_.clear();
  const std::vector<std::string>& files = documents_.RecentFiles().Files();
  for (auto [menu, anchor] : recentAnchors_) {
    if (files.empty()) {
      auto* placeholder = new QAction(tr("Recent File"), menu);
      placeholder->setEnabled(false);
      menu->insertAction(anchor, placeholder);
      recentActions_.append(placeholder);
      continue;
    }
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
      QString path = FromUtf8(files[i]);
      // The number is the access key, and ampersands in the path are doubled so they show as such:
      // a second file "/a&b" reads "&2 /a&&b". The path is put in last, so a percent sign in it is
      // not taken for a place marker.
      auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
                                path.replace(QLatin1Char('&'), QStringLiteral("&&"))),
                            menu);
      a->setStatusTip(tr("Open this document"));
      a->setData(cmd::kFileMru1 + i);
      // The action remembers the position, not the path. The menus must be rebuilt whenever the
      // list changes, or an item would open another file than it names.
      connect(a, &QAction::triggered, this, [this, i] { OpenRecentFileCommand(i); });
      menu->insertAction(anchor, a);
      recentActions_.append(a);
    }
  }
}

void MainWindow::UpdateWindowMenu() {
  for (QAction* a : windowListActions_) delete a;
  windowListActions_.clear();
  const QList<DocumentWindow*> list = Frames();
  if (list.isEmpty()) return;
  // The separator is listed with the window items, so the next rebuild removes it too; with no
  // window open, none is added.
  windowListActions_.append(windowMenu_->addSeparator());
  DocumentWindow* active = ActiveFrame();
  for (int i = 0; i < list.size(); ++i) {
    QString title = ShownTitle(*list[i]);
    auto* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
        title.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setCheckable(true);
    a->setChecked(list[i] == active);
    a->setStatusTip(tr("Activate this window"));
    DocumentWindow* target = list[i];
    // The window may have gone since the menu was filled. Frames() is searched for the bare
    // pointer, so a deleted window is not touched.
    connect(a, &QAction::triggered, this, [this, target] {
      if (Frames().contains(target)) mdiArea_->setActiveSubWindow(target);
    });
    windowListActions_.append(a);
  }
}

QStringList MainWindow::MenuTitles() const {
  QStringList titles;
  for (QAction* a : menuBar()->actions())
    if (a->isVisible() && a->menu()) titles << a->text();
  return titles;
}

// The title must match with its ampersand. A menu not in the bar at the moment, or an unknown
// title, gives an empty list.
QStringList MainWindow::MenuItems(const QString& title) const {
  QStringList items;
  for (QAction* top : menuBar()->actions()) {
    if (!top->isVisible() || !top->menu() || top->text() != title) continue;
    for (QAction* a : top->menu()->actions())
      items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  return items;
}

}  // namespace dietorix
