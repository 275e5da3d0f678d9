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
#include <QWhatsThis>

#include "form/input_form.h"
#include "help/help_window_ui.h"
#include "help/web_links_ui.h"
#include "shell/menu_printing_ui.h"
#include "settings/profile_store.h"
#include "shell/child_frame_ui.h"
#include "shell/command_ids_ui.h"
#include "document/document_manager.h"
#include "shell/toolbar_icons_ui.h"

namespace dietorix {
namespace {

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }
QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), text.size()); }

// Whether a keyboard lock is on, as the kernel's keyboard lights tell it (`lights`: the names in
// /sys/class/leds); off when unknown.
bool LockLightOn(const QDir& leds, const QStringList& lights, const QString& suffix) {
  for (const QString& name : lights) {
    if (!name.endsWith(QStringLiteral("::") + suffix)) continue;
    QFile file(leds.filePath(name) + QStringLiteral("/brightness"));
    if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toInt() > 0) return true;
  }
  return false;
}

}  // namespace

CMainFrame::CMainFrame(DocumentManager& documents, Profile& profile, Prompter& prompter,
                       QWidget* parent)
    : QMainWindow(parent),
      documents_(documents),
      profile_(profile),
      prompter_(prompter),
      printing_(std::make_unique<MenuPrinting>()) {
  setWindowTitle(Latin(kMainWindowTitle));
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(mdiArea_);
  runDialog = [](QDialog& dialog) { dialog.exec(); };
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this] {
    if (closing_) return;
    NoteFrontWindow();
    UpdateMenus();
  });
}

CMainFrame::~CMainFrame() {
  closing_ = true;
  disconnect(mdiArea_, nullptr, this, nullptr);
  // Document windows go before the rest of the frame, closed ones waiting for deletion
  // included; from now on their last act only releases their document.
  for (CChildFrame* frame : findChildren<CChildFrame*>()) {
    frame->canClose = nullptr;
    frame->stateChanged = nullptr;
    frame->viewClosed = [this](DocumentEntry& entry) { documents_.RemoveView(entry); };
    delete frame;
  }
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const QString& statusTip,
                                const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setStatusTip(statusTip);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  action->setData(id);
  // Accelerators work whichever menu is shown.
  addAction(action);
  actions_.insert(id, action);
  return action;
}

void CMainFrame::CreateActions() {
  using namespace cmd;
  auto* a = AddCommand(kFileNew, QStringLiteral("&New\tCtrl+N"), QStringLiteral("Create a new document"),
                       QKeySequence(QStringLiteral("Ctrl+N")));
  a->setIcon(ToolbarIcon(ToolbarImage::New));
  a->setToolTip(QStringLiteral("New"));
  connect(a, &QAction::triggered, this, [this] { OnFileNew(); });

  a = AddCommand(kFileOpen, QStringLiteral("&Open...\tCtrl+O"), QStringLiteral("Open an existing document"),
                 QKeySequence(QStringLiteral("Ctrl+O")));
  a->setIcon(ToolbarIcon(ToolbarImage::Open));
  a->setToolTip(QStringLiteral("Open"));
  connect(a, &QAction::triggered, this, [this] { OnFileOpen(); });

  a = AddCommand(kFileClose, QStringLiteral("&Close"), QStringLiteral("Close the active document"));
  connect(a, &QAction::triggered, this, [this] { OnFileClose(); });

  a = AddCommand(kFileSave, QStringLiteral("&Save\tCtrl+S"), QStringLiteral("Save the active document"),
                 QKeySequence(QStringLiteral("Ctrl+S")));
  a->setIcon(ToolbarIcon(ToolbarImage::Save));
  a->setToolTip(QStringLiteral("Save"));
  connect(a, &QAction::triggered, this, [this] { OnFileSave(); });

  a = AddCommand(kFileSaveAs, QStringLiteral("Save &As..."),
                 QStringLiteral("Save the active document with a new name"));
  connect(a, &QAction::triggered, this, [this] { OnFileSaveAs(); });

  a = AddCommand(kFilePrint, QStringLiteral("&Print...\tCtrl+P"), QStringLiteral("Print the active document"),
                 QKeySequence(QStringLiteral("Ctrl+P")));
  a->setIcon(ToolbarIcon(ToolbarImage::Printer));
  a->setToolTip(QStringLiteral("Print"));
  connect(a, &QAction::triggered, this, [this] {
    if (CChildFrame* frame = activeFrame()) PrintForm(*printing_, *frame->view());
  });
  a = AddCommand(kFilePrintPreview, QStringLiteral("Print Pre&view"), QStringLiteral("Display full pages"));
  connect(a, &QAction::triggered, this, [this] {
    if (CChildFrame* frame = activeFrame()) PreviewForm(*printing_, *frame->view());
  });
  a = AddCommand(kFilePrintSetup, QStringLiteral("P&rinter Setup"),
                 QStringLiteral("Change the printer and printing options"));
  connect(a, &QAction::triggered, this, [this] { printing_->Setup(this); });
  printSetupApp_ = new QAction(QStringLiteral("P&rint Setup..."), this);
  printSetupApp_->setStatusTip(QStringLiteral("Change the printer and printing options"));
  printSetupApp_->setData(kFilePrintSetup);
  connect(printSetupApp_, &QAction::triggered, this, [this] { printing_->Setup(this); });
  a = AddCommand(kPrinterFont, QStringLiteral("Printer &Font"), QStringLiteral("Select the printer font"));
  connect(a, &QAction::triggered, this,
          [this] { RouteToForm([](CChildFrame& f) { f.view()->OnPrinterFont(); }); });
  a = AddCommand(kPageSetup, QStringLiteral("Pa&ge Setup"), QStringLiteral("Set page header information"));
  connect(a, &QAction::triggered, this, [this] { RouteToForm([](CChildFrame& f) { f.view()->OnPageSetup(); }); });

  a = AddCommand(kAppExit, QStringLiteral("E&xit"), QStringLiteral("Quit the application; prompts to save documents"));
  connect(a, &QAction::triggered, this, &QWidget::close);

  // Edit and View commands act on the active document window's form.
  struct FormCommand {
    int id;
    const char* text;
    const char* tip;
    const char* toolTip;
    const char* keys;
    ToolbarImage image;
    void (*run)(CChildFrame&);
  };
  const FormCommand formCommands[] = {
      {kFoodSelections, "&Food Selections\tCtrl+F", "Open food selection window", "Food Selections",
       "Ctrl+F", ToolbarImage::Apple, [](CChildFrame& f) { f.view()->OnFoodSelections(); }},
      {kRecalculateBalance, "&Recalculate Balance\tCtrl+R", "Balance the menu to the selected ratio",
       "Recalculate Balance", "Ctrl+R", ToolbarImage::Balance,
       [](CChildFrame& f) { f.view()->form().OnRecalculateBalance(); }},
      {kBalanceExactly, "Balance E&xactly\tCtrl+Shift+R", "Find whole grams that meet the prescription",
       "Balance Exactly", "Ctrl+Shift+R", ToolbarImage::BalanceExactly,
       [](CChildFrame& f) { f.view()->form().OnBalanceExactly(); }},
      {kResetMenu, "Reset &Menu\tALT+R", "Reset the menu", "Reset Menu", "Alt+R", ToolbarImage::LetterR,
       [](CChildFrame& f) { f.view()->form().OnResetMenu(); }},
      {kClearMenu, "C&lear Menu\tALT+C", "Delete all the contents of the current menu", "Clear Menu",
       "Alt+C", ToolbarImage::WasteBin, [](CChildFrame& f) { f.view()->form().OnClearMenu(); }},
      {kCalculateDietPlan, "Calculate &Diet Plan\tCtrl+D",
       "Reset ketogenic diet and meal allowance based on childs information", "Calculate Diet Plan",
       "Ctrl+D", ToolbarImage::Calculator, [](CChildFrame& f) { f.view()->form().OnCalculateDietPlan(); }},
      {kNotes, "&Notes\tCtrl+W", "Enter notes about child or diet", "Notes", "Ctrl+W",
       ToolbarImage::Notepad, [](CChildFrame& f) { f.view()->OnNotes(); }},
      {kFirstMenu, "&First Menu ", "", "First Menu", "", ToolbarImage::First,
       [](CChildFrame& f) { f.view()->form().OnFirstMenu(); }},
      {kPreviousMenu, "&Previous Menu", "", "Previous Menu", "", ToolbarImage::Previous,
       [](CChildFrame& f) { f.view()->form().OnPreviousMenu(); }},
      {kNextMenu, "&Next Menu", "", "Next Menu", "", ToolbarImage::Next,
       [](CChildFrame& f) { f.view()->form().OnNextMenu(); }},
      {kLastMenu, "&Last Menu", "", "Last Menu", "", ToolbarImage::Last,
       [](CChildFrame& f) { f.view()->form().OnLastMenu(); }},
  };
  for (const FormCommand& c : formCommands) {
    a = AddCommand(c.id, QString::fromLatin1(c.text), QString::fromLatin1(c.tip),
                   QKeySequence(QString::fromLatin1(c.keys)));
    a->setIcon(ToolbarIcon(c.image));
    a->setToolTip(QString::fromLatin1(c.toolTip));
    if (c.run) connect(a, &QAction::triggered, this, [this, run = c.run] { RouteToForm(run); });
  }
  // The menu shows First Menu with a check mark that no command takes away.
  QAction* first = actions_.value(kFirstMenu);
  first->setCheckable(true);
  first->setChecked(true);
  first->setIconVisibleInMenu(false);
  connect(first, &QAction::toggled, first, [first] { first->setChecked(true); });
  // The toolbar button is a plain button, not a pressed one.
  firstButton_ = new QAction(first->icon(), first->toolTip(), this);
  firstButton_->setData(kFirstMenu);
  connect(firstButton_, &QAction::triggered, first, &QAction::trigger);

  a = AddCommand(kViewToolbar, QStringLiteral("&Toolbar"), QStringLiteral("Show or hide the toolbar"));
  a->setCheckable(true);
  a->setChecked(true);
  a = AddCommand(kViewStatusBar, QStringLiteral("&Status Bar"), QStringLiteral("Show or hide the status bar"));
  a->setCheckable(true);
  a->setChecked(true);
  connect(a, &QAction::toggled, this, [this](bool on) { statusBar()->setVisible(on); });

  a = AddCommand(kWindowNew, QStringLiteral("&New Window"), QStringLiteral("Open another window for the active document"));
  connect(a, &QAction::triggered, this, [this] { OnWindowNewWindow(); });
  a = AddCommand(kWindowCascade, QStringLiteral("&Cascade"),
                 QStringLiteral("Arrange windows so they overlap"));
  connect(a, &QAction::triggered, mdiArea_, &QMdiArea::cascadeSubWindows);
  a = AddCommand(kWindowTile, QStringLiteral("&Tile"),
                 QStringLiteral("Arrange windows as non-overlapping tiles"));
  connect(a, &QAction::triggered, mdiArea_, &QMdiArea::tileSubWindows);
  a = AddCommand(kZoomIn, QStringLiteral("Zoom &In\tCtrl++"), QStringLiteral("Show the form larger"),
                 QKeySequence(QStringLiteral("Ctrl++")));
  // Ctrl and the key that carries "+" without Shift on most keyboards.
  a->setShortcuts({QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
  connect(a, &QAction::triggered, this, [this] { OnZoom(1); });
  a = AddCommand(kZoomOut, QStringLiteral("Zoom &Out\tCtrl+-"), QStringLiteral("Show the form smaller"),
                 QKeySequence(QStringLiteral("Ctrl+-")));
  connect(a, &QAction::triggered, this, [this] { OnZoom(-1); });
  a = AddCommand(kZoomToFit, QStringLiteral("Zoom to &Fit\tCtrl+0"),
                 QStringLiteral("Show the form as large as the window allows"),
                 QKeySequence(QStringLiteral("Ctrl+0")));
  connect(a, &QAction::triggered, this, [this] { OnZoom(0); });
  a = AddCommand(kWindowArrange, QStringLiteral("&Arrange Icons"),
                 QStringLiteral("Arrange icons at the bottom of the window"));
  connect(a, &QAction::triggered, this, [this] {
    // Minimized document windows in a row along the bottom of the work area.
    int x = 0;
    for (CChildFrame* frame : frames()) {
      if (!frame->isMinimized()) continue;
      frame->move(x, mdiArea_->viewport()->height() - frame->height());
      x += frame->width();
    }
  });

  a = AddCommand(kGeneralSettings, QStringLiteral("&General Settings"), QStringLiteral("Change the start values of a new child"));
  connect(a, &QAction::triggered, this, [this] { OnGeneralSettings(); });
  a = AddCommand(kHeightWeightTable, QStringLiteral("&Height-Weight Table"),
                 QStringLiteral("Change the height-weight tables"));
  connect(a, &QAction::triggered, this, [this] { OnHeightWeightTable(); });

  InstallContextHelp();
  a = AddCommand(kHelpIndex, QStringLiteral("&Index"), QStringLiteral("List Help topics"));
  connect(a, &QAction::triggered, this, [] { ShowHelpPage(QStringLiteral("index.html")); });
  a = AddCommand(kHelpUsing, QStringLiteral("&Using Help"), QStringLiteral("Display instructions about how to use help"));
  connect(a, &QAction::triggered, this, [] { ShowHelpPage(QStringLiteral("using-help.html")); });
  a = AddCommand(kHelp, QStringLiteral("Help"), QStringLiteral("Display help for current task or command"),
                 QKeySequence(Qt::Key_F1));
  connect(a, &QAction::triggered, this, [this] { ShowHelpPage(ContextHelpPage(this)); });
  a = AddCommand(kContextHelp, QStringLiteral("Help"),
                 QStringLiteral("Display help for clicked on buttons, menus and windows"),
                 QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(a, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
  a->setIcon(ToolbarIcon(ToolbarImage::ContextHelp));
  a->setToolTip(QStringLiteral("Help"));
  a = AddCommand(kAppAbout, QStringLiteral("&About Dietorix..."),
                 QStringLiteral("Display program information, version number and copyright"));
  a->setIcon(ToolbarIcon(ToolbarImage::QuestionMark));
  a->setToolTip(QStringLiteral("About"));
  connect(a, &QAction::triggered, this, [this] { RouteToForm([](CChildFrame& f) { f.view()->OnAppAbout(); }); });
  a = AddCommand(kHomePage, QStringLiteral("&Dietorix Home Page"), QStringLiteral("Visit the Dietorix web site"));
  connect(a, &QAction::triggered, this, [this] { OpenWebLink(WebLink::HomePage, statusBar()); });
  a = AddCommand(kUpgrade, QStringLiteral("U&pgrade"), QStringLiteral("Upgrade to latest version of Dietorix"));
  connect(a, &QAction::triggered, this, [this] { OpenWebLink(WebLink::Upgrade, statusBar()); });
  a = AddCommand(kTechnicalSupport, QStringLiteral("&Technical Support"),
                 QStringLiteral("Email technical support from Dietorix"));
  connect(a, &QAction::triggered, this, [this] { OpenWebLink(WebLink::TechnicalSupport, statusBar()); });

  for (int id : {kFileClose, kFileSave, kFileSaveAs, kFilePrint, kFilePrintPreview, kFilePrintSetup,
                 kPrinterFont, kPageSetup, kFoodSelections, kRecalculateBalance, kBalanceExactly, kResetMenu,
                 kClearMenu, kCalculateDietPlan, kNotes, kFirstMenu, kPreviousMenu, kNextMenu,
                 kLastMenu, kWindowNew, kWindowCascade, kWindowTile, kWindowArrange,
                 kZoomIn, kZoomOut, kZoomToFit, kAppAbout, kHomePage, kUpgrade,
                 kTechnicalSupport})
    documentActions_.append(actions_.value(id));
  documentActions_.append(firstButton_);
}

void CMainFrame::CreateMenus() {
  using namespace cmd;
  auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
    for (int id : ids) {
      if (id == kSeparator)
        menu->addSeparator();
      else
        menu->addAction(actions_.value(id));
    }
  };
  QMenuBar* bar = menuBar();

  // Without a document window.
  appFile_ = bar->addMenu(QStringLiteral("&File"));
  add(appFile_, {kFileNew, kFileOpen, kSeparator});
  appFile_->addAction(printSetupApp_);
  appFile_->addSeparator();
  appRecentAnchor_ = appFile_->addSeparator();
  add(appFile_, {kAppExit});
  QMenu* appView = bar->addMenu(QStringLiteral("&View"));
  add(appView, {kViewToolbar, kViewStatusBar});
  QMenu* settings = bar->addMenu(QStringLiteral("&Settings"));
  add(settings, {kGeneralSettings, kHeightWeightTable});
  QMenu* appHelp = bar->addMenu(QStringLiteral("&Help"));
  add(appHelp, {kHelpIndex, kHelpUsing, kSeparator});
  appMenus_ = {appFile_, appView, settings, appHelp};

  // With a document window.
  docFile_ = bar->addMenu(QStringLiteral("&File"));
  add(docFile_, {kFileNew, kFileOpen, kFileClose, kFileSave, kFileSaveAs, kSeparator, kFilePrint,
                 kFilePrintPreview, kFilePrintSetup, kPrinterFont, kPageSetup, kSeparator});
  docRecentAnchor_ = docFile_->addSeparator();
  add(docFile_, {kAppExit});
  QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
  add(edit, {kFoodSelections, kRecalculateBalance, kBalanceExactly, kResetMenu, kClearMenu, kSeparator,
             kCalculateDietPlan, kSeparator, kNotes});
  QMenu* docView = bar->addMenu(QStringLiteral("&View"));
  add(docView, {kViewToolbar, kViewStatusBar, kSeparator, kFirstMenu, kPreviousMenu, kNextMenu,
                kLastMenu, kSeparator});
  add(docView->addMenu(QStringLiteral("&Zoom")), {kZoomIn, kZoomOut, kZoomToFit});
  windowMenu_ = bar->addMenu(QStringLiteral("&Window"));
  add(windowMenu_, {kWindowNew, kWindowCascade, kWindowTile, kWindowArrange});
  connect(windowMenu_, &QMenu::aboutToShow, this, [this] { UpdateWindowMenu(); });
  QMenu* docHelp = bar->addMenu(QStringLiteral("&Help"));
  add(docHelp, {kHelpIndex, kHelpUsing, kSeparator, kAppAbout, kSeparator, kHomePage, kUpgrade,
                kTechnicalSupport});
  docMenus_ = {docFile_, edit, docView, windowMenu_, docHelp};

  UpdateRecentFileMenus();
}

bool CMainFrame::OnCreate() {
  using namespace cmd;
  if (toolBar_) return true;
  // On a window that is shown already the new bars would appear only on a later turn of the
  // event loop: they are shown at once, so the first picture of the window has them.
  const bool shown = isVisible();
  CreateActions();
  CreateMenus();
  toolBar_ = addToolBar(QStringLiteral("Toolbar"));
  if (!toolBar_) return false;
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setMovable(false);
  toolBar_->setIconSize(QSize(24, 24));
  for (int id : {kFileNew, kFileOpen, kFileSave, kSeparator, kCalculateDietPlan, kNotes, kSeparator,
                 kFoodSelections, kRecalculateBalance, kBalanceExactly, kSeparator, kResetMenu, kClearMenu, kSeparator,
                 kFirstMenu, kPreviousMenu, kNextMenu, kLastMenu, kSeparator, kFilePrint, kSeparator,
                 kAppAbout, kContextHelp}) {
    if (id == kSeparator)
      toolBar_->addSeparator();
    else
      toolBar_->addAction(id == kFirstMenu ? firstButton_ : actions_.value(id));
  }
  QAction* toolbarToggle = actions_.value(kViewToolbar);
  connect(toolbarToggle, &QAction::toggled, toolBar_, &QWidget::setVisible);
  connect(toolBar_, &QToolBar::visibilityChanged, toolbarToggle, [this, toolbarToggle](bool visible) {
    if (!isMinimized() && isVisible()) toolbarToggle->setChecked(visible);
  });

  QStatusBar* status = statusBar();
  if (!status) return false;
  idleLabel_ = new QLabel(QStringLiteral("For Help, press F1"), status);
  status->addWidget(idleLabel_, 1);
  for (const char* text : {"CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel(status);
    pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
    pane->setProperty("indicator", QString::fromLatin1(text));
    status->addPermanentWidget(pane);
    indicators_.append(pane);
  }
  UpdateIndicators();
  UpdateMenus();
  if (shown)
    for (QWidget* bar : std::initializer_list<QWidget*>{menuBar(), toolBar_, status}) bar->show();
  qApp->installEventFilter(this);
  return true;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
      UpdateIndicators();
  } else if (event->type() == QEvent::ApplicationActivate) {
    UpdateIndicators();
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateIndicators() {
  static const char* const kLights[] = {"capslock", "numlock", "scrolllock"};
  const QDir leds(QStringLiteral("/sys/class/leds"));
  const QStringList lights = leds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
  for (int i = 0; i < indicators_.size(); ++i) {
    const bool on = LockLightOn(leds, lights, QString::fromLatin1(kLights[i]));
    indicators_[i]->setText(on ? indicators_[i]->property("indicator").toString() : QString());
  }
}

QString CMainFrame::IdleMessage() const { return idleLabel_ ? idleLabel_->text() : QString(); }

QStringList CMainFrame::IndicatorTexts() const {
  QStringList texts;
  for (QLabel* pane : indicators_) texts << pane->property("indicator").toString();
  return texts;
}

// --- placement ------------------------------------------------------------------------------

void CMainFrame::ShowWithStoredPlacement(int showCmd) {
  WindowPlacement placement;
  if (ReadWindowPos(profile_, placement) && placement.right > placement.left &&
      placement.bottom > placement.top) {
    setGeometry(QRect(QPoint(placement.left, placement.top),
                      QPoint(placement.right - 1, placement.bottom - 1)));
    if (showCmd == kShowNormal) showCmd = static_cast<int>(placement.showCmd);
  } else if (screen()) {
    // Without a stored placement the window takes the whole screen, so it fills it even where
    // no window manager maximizes it.
    setGeometry(screen()->availableGeometry());
  }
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

void CMainFrame::StoreWindowPlacement() {
  WindowPlacement placement;
  placement.flags = isMaximized() ? 2u : 0u;
  placement.showCmd = isMaximized() ? 3u : isMinimized() ? 2u : 1u;
  placement.minX = placement.minY = -1;
  placement.maxX = placement.maxY = -1;
  const QRect normal = (isMaximized() || isMinimized()) && normalGeometry().isValid() ? normalGeometry() : geometry();
  placement.left = normal.left();
  placement.top = normal.top();
  placement.right = normal.left() + normal.width();
  placement.bottom = normal.top() + normal.height();
  Report(WriteWindowPos(profile_, placement));
}

void CMainFrame::Report(const WriteResult& result) {
  if (result) return;
  prompter_.Tell(result.error.empty() ? std::string("The settings file could not be written.") : result.error,
                 std::string(kAppMessageCaption), MessageIcon::Exclamation);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The placement is kept even when the user then stops the closing.
  StoreWindowPlacement();
  // What is being typed counts before the question whether there are changes to save; a text
  // its field refuses keeps the program open, with the field and its message.
  if (!LeaveFocusedField()) {
    event->ignore();
    return;
  }
  for (const auto& entry : documents_.documents()) entry->doc.StoreEdits();
  if (!documents_.SaveAllModified()) {
    event->ignore();
    return;
  }
  closing_ = true;
  for (CChildFrame* frame : frames()) {
    frame->canClose = nullptr;
    frame->close();
  }
  event->accept();
}

// --- menus and titles -------------------------------------------------------------------------

void CMainFrame::UpdateMenus(const CChildFrame* leaving) {
  QList<CChildFrame*> open = frames();
  open.removeAll(const_cast<CChildFrame*>(leaving));
  const bool hasDocument = !open.isEmpty();
  // Only the set shown stays in the menu bar: a hidden File, View or Help menu would still
  // claim its Alt+letter, and the key would open nothing.
  QList<QAction*> shown;
  for (QMenu* menu : hasDocument ? docMenus_ : appMenus_) shown.append(menu->menuAction());
  QList<QAction*> present;
  for (QAction* a : menuBar()->actions())
    if (a->menu()) present.append(a);
  if (present != shown) {
    for (QAction* a : present) menuBar()->removeAction(a);
    menuBar()->addActions(shown);
  }
  for (QAction* a : documentActions_) a->setEnabled(hasDocument);
  CChildFrame* active = activeFrame();
  if (active == leaving) active = open.isEmpty() ? nullptr : open.last();
  // A maximized document window has no caption of its own: its title goes in brackets.
  QString title = Latin(kMainWindowTitle);
  if (active && active->isMaximized())
    title += QStringLiteral(" - [") + active->windowTitle() + QLatin1Char(']');
  else if (active)
    title += QStringLiteral(" - ") + active->windowTitle();
  setWindowTitle(title);
}

void CMainFrame::UpdateTitles(const CChildFrame* leaving) {
  for (const auto& entry : documents_.documents()) {
    QList<CChildFrame*> list = FramesOf(*entry);
    list.removeAll(const_cast<CChildFrame*>(leaving));
    for (int i = 0; i < list.size(); ++i)
      list[i]->setWindowTitle(FromUtf8(FrameTitle(entry->title, i + 1, static_cast<int>(list.size()))));
  }
  if (!closing_) UpdateMenus(leaving);
}

void CMainFrame::UpdateRecentFileMenus() {
  for (QAction* a : recentActions_) delete a;
  recentActions_.clear();
  const std::vector<std::string>& files = documents_.recentFiles().files();
  for (auto [menu, anchor] : {std::pair{appFile_, appRecentAnchor_}, std::pair{docFile_, docRecentAnchor_}}) {
    if (files.empty()) {
      auto* placeholder = new QAction(QStringLiteral("Recent File"), menu);
      placeholder->setEnabled(false);
      menu->insertAction(anchor, placeholder);
      recentActions_.append(placeholder);
      continue;
    }
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
      QString path = FromUtf8(files[i]);
      auto* a = new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path.replace(QLatin1Char('&'), QStringLiteral("&&"))), menu);
      a->setStatusTip(QStringLiteral("Open this document"));
      a->setData(cmd::kFileMru1 + i);
      connect(a, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
      menu->insertAction(anchor, a);
      recentActions_.append(a);
    }
  }
}

void CMainFrame::UpdateWindowMenu() {
  for (QAction* a : windowListActions_) delete a;
  windowListActions_.clear();
  const QList<CChildFrame*> list = frames();
  if (list.isEmpty()) return;
  windowListActions_.append(windowMenu_->addSeparator());
  CChildFrame* active = activeFrame();
  for (int i = 0; i < list.size(); ++i) {
    QString title = list[i]->windowTitle();
    auto* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title.replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setCheckable(true);
    a->setChecked(list[i] == active);
    a->setStatusTip(QStringLiteral("Activate this window"));
    CChildFrame* target = list[i];
    connect(a, &QAction::triggered, this, [this, target] {
      if (frames().contains(target)) mdiArea_->setActiveSubWindow(target);
    });
    windowListActions_.append(a);
  }
}

QStringList CMainFrame::MenuTitles() const {
  QStringList titles;
  for (QAction* a : menuBar()->actions())
    if (a->isVisible() && a->menu()) titles << a->text();
  return titles;
}

QStringList CMainFrame::MenuItems(const QString& title) const {
  QStringList items;
  for (QAction* top : menuBar()->actions()) {
    if (!top->isVisible() || !top->menu() || top->text() != title) continue;
    for (QAction* a : top->menu()->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  return items;
}

}  // namespace dietorix
