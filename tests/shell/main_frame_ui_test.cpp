// The application in its windows: start-up, the menu sets, the toolbar and the accelerators, the
// placement of the main window and of document windows, and the profile at start and exit.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <initializer_list>

#include "form/input_form.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "settings/profile_store.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;
using testing::WriteBytes;

// Each test starts the whole application on a command line and then checks what its windows, menus
// and stored profile hold. Start brings the application up over a profile, prompter and file names
// that the fixture supplies, so messages are recorded and stored settings can be written or read
// directly. Commands go in through Trigger, key presses or mouse events, and results are read from
// the main window, the active document window and the profile. The global childShowCommand links
// the document windows with the profile: a start loads it, a window's change of state updates it,
// and ExitInstance stores it. Tests that look at what is stored close the main window first, and
// those that go on to a second start or to ExitInstance also flush the pending deletes.
TEST_F(AppTest, EmptyCommandLineOpensOneNewDocument) {
  Start("");
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1")});
  EXPECT_TRUE(Frame().isMaximized());
  // A maximized document window gives its title to the main window's.
  EXPECT_EQ(MainWindow::ShownTitle(Frame()),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - [Untitled 1]"));
  // The brackets around the document's title depend on the state of its window, so the title has
  // to change on restoring and change back on maximizing, without any command in between.
  Frame().ActiveFrame()->showNormal();
  EXPECT_EQ(MainWindow::ShownTitle(Frame()),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - Untitled 1"));
  Frame().ActiveFrame()->showMaximized();
  EXPECT_EQ(MainWindow::ShownTitle(Frame()),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - [Untitled 1]"));
}

// The window's first picture is the full one: when it is shown, its menus, toolbar, status bar
// and the first document are there.
TEST_F(AppTest, TheMainWindowIsShownOnceItIsWhole) {
  // A filter on the application object sees each event before its receiver does, so the checks run
  // at the moment of showing and not after InitInstance has returned.
  struct WhenShown : QObject {
    std::function<void()> seen;
    bool eventFilter(QObject* watched, QEvent* event) override {
      // Other widgets get Show events too, hence the cast. Returning false afterwards lets the
      // event go on to its receiver; returning true would swallow it.
      if (event->type() == QEvent::Show && qobject_cast<MainWindow*>(watched)) seen();
      return false;
    }
  } whenShown;
  int shows = 0;
  whenShown.seen = [&] {
    ++shows;
    // A failed ASSERT inside a lambda leaves only the lambda, so the start goes on and the test
    // still reaches the checks at its end.
    ASSERT_NE(Frame().ToolBar(), nullptr);
    EXPECT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1")});
    EXPECT_EQ(Frame().MenuTitles(),
              (QStringList{"&File", "&Edit", "Chil&d", "&View", "&Window", "&Help"}));
    EXPECT_EQ(Frame().IdleMessage(), QStringLiteral("For Help, press F1"));
  };
  qApp->installEventFilter(&whenShown);
  // The application is built by hand because app_ must already be assigned when InitInstance shows
  // the window: the filter's checks reach the main window through it.
  app_ = std::make_unique<DietorixApplication>(profile_, prompter_, fileNames_);
  ASSERT_TRUE(app_->InitInstance(""));
  qApp->removeEventFilter(&whenShown);
  // Exactly one Show: a window shown early and then hidden and shown again while it is being
  // filled would count twice.
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_TRUE(Frame().menuBar()->isVisible());
  EXPECT_TRUE(Frame().ToolBar()->isVisible());
  EXPECT_TRUE(Frame().statusBar()->isVisible());
  EXPECT_TRUE(Frame().Action(cmd::kViewToolbar)->isChecked());
}

// A message of the start comes up over the main window, as it would once the window is up.
TEST_F(AppTest, AMessageOfTheStartComesUpOverTheShownWindow) {
  WriteBytes(Path("picture.dtx"), "%PDF-1.4 not a document");
  std::vector<bool> shownAtMessage;
  // The answer is the message's own default, so recording the window's state does not alter the
  // start. The checks for null turn a message that comes before the main window exists into false
  // instead of a crash.
  prompter_.SetFallback([&](const Message& message) {
    shownAtMessage.push_back(app_ && app_->MainFrame() && app_->MainFrame()->isVisible());
    return message.defaultAnswer;
  });
  Start(Path("picture.dtx"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Unexpected file format."});
  // One entry means one message, and true means that the main window was already visible when it
  // came.
  EXPECT_EQ(shownAtMessage, std::vector<bool>{true});
  EXPECT_TRUE(Titles().isEmpty());
}

// The switch is given here in upper case and as "/e" in other tests; both leave the application
// without a document.
TEST_F(AppTest, SlashEOpensNothing) {
  Start("/E");
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(MainWindow::ShownTitle(Frame()),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner"));
  EXPECT_TRUE(prompter_.Records().empty());
}

TEST_F(AppTest, PathOnCommandLineIsOpened) {
  // The literal is split because a hex escape takes every hex digit that follows: "\x04Anna" would
  // read the A as part of the escape. The explicit length 5 covers the length byte 4 and the four
  // letters of the name; the 36 zero bytes after them make a file of 41 bytes.
  WriteBytes(Path("anna.dtx"), std::string("\x04"
                                           "Anna",
                                           5) +
                                   std::string(36, '\0'));
  Start(Path("anna.dtx"));
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")})
      << ::testing::PrintToString(Messages());
  // The name comes back without its length byte, which shows that the file was decoded and not
  // merely given a window.
  EXPECT_EQ(Frame().ActiveFrame()->Entry().doc.particulars.name, "Anna");
}

// The same 36 zero bytes that follow the name in the readable file are refused when they stand
// alone. The window must not stay behind empty after the message.
TEST_F(AppTest, UnreadablePathOnCommandLineLeavesNoWindow) {
  WriteBytes(Path("short.dtx"), std::string(36, '\0'));
  Start(Path("short.dtx"));
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Unexpected file format."});
}

// The menu bar has two sets: four menus without a document and six with one. The test goes from
// the first set to the second and back, so it also catches a set that is not restored when the
// last document closes.
TEST_F(AppTest, MenusFollowTheDocumentWindows) {
  Start("/e");
  EXPECT_EQ(Frame().MenuTitles(), (QStringList{"&File", "&View", "&Settings", "&Help"}));
  EXPECT_EQ(Frame().MenuItems("&File"),
            (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-",
                         "Recent File", "-", "&Import Foods...", "-", "E&xit"}));
  EXPECT_EQ(Frame().MenuItems("&View"), (QStringList{"&Toolbar", "&Status Bar"}));
  EXPECT_EQ(Frame().MenuItems("&Settings"),
            (QStringList{"&General Settings", "&Height-Weight Table"}));
  EXPECT_EQ(Frame().MenuItems("&Help"), (QStringList{"&Index", "&Using Help", "-"}));
  // Save and Recalculate Balance are not in the menus shown now, yet their actions exist and can
  // be looked up. They have to be disabled, since a shortcut or the toolbar could still reach
  // them.
  EXPECT_FALSE(Frame().Action(cmd::kFileSave)->isEnabled());
  EXPECT_FALSE(Frame().Action(cmd::kRecalculateBalance)->isEnabled());

  Trigger(cmd::kFileNew);
  EXPECT_EQ(Frame().MenuTitles(),
            (QStringList{"&File", "&Edit", "Chil&d", "&View", "&Window", "&Help"}));
  EXPECT_EQ(Frame().MenuItems("&File"), (QStringList{"&New\tCtrl+N",
                                                     "&Open...\tCtrl+O",
                                                     "&Close",
                                                     "&Save\tCtrl+S",
                                                     "Save &As...",
                                                     "-",
                                                     "&Print...\tCtrl+P",
                                                     "Print Pre&view",
                                                     "Print &Week...",
                                                     "Print Week with Exchange &Lists...",
                                                     "Print Exc&hange List...",
                                                     "P&rinter Setup",
                                                     "Printer &Font",
                                                     QString::fromUtf8("Pa&ge Header\u2026"),
                                                     "-",
                                                     "&Export Menus...",
                                                     "-",
                                                     "Recent File",
                                                     "-",
                                                     "&Import Foods...",
                                                     "-",
                                                     "E&xit"}));
  EXPECT_EQ(Frame().MenuItems("&Edit"),
            (QStringList{"&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "-", "&Food Selections\tCtrl+F",
                         "&Recalculate Balance\tCtrl+R", "Balance E&xactly\tCtrl+Shift+R",
                         "Balance &All Menus Exactly", "&Plan Menus...", "Reset &Menu\tALT+R",
                         "C&lear Menu\tALT+C", "-", "Calculate &Diet Plan\tCtrl+D", "-",
                         "&Notes\tCtrl+W"}));
  EXPECT_EQ(
      Frame().MenuItems("&View"),
      (QStringList{"&Toolbar", "&Status Bar", "-", "&Week\tCtrl+Shift+E", "&Follow-up", "-",
                   "&First Menu", "&Previous Menu", "&Next Menu", "&Last Menu", "-", "&Zoom"}));
  EXPECT_EQ(Frame().MenuItems("&Window"),
            (QStringList{"&New Window", "&Cascade", "&Tile", "&Arrange Icons"}));
  EXPECT_EQ(Frame().MenuItems("&Help"),
            (QStringList{"&Index", "&Using Help", "-", "&About Dietorix...", "-",
                         "&Dietorix Home Page", "U&pgrade", "&Technical Support"}));
  // First Menu is a command, not a state: no check mark.
  EXPECT_FALSE(Frame().Action(cmd::kFirstMenu)->isCheckable());
  EXPECT_TRUE(Frame().Action(cmd::kFileSave)->isEnabled());

  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(Frame().MenuTitles(), (QStringList{"&File", "&View", "&Settings", "&Help"}));
}

// Both menu sets have a File, View and Help menu: each Alt+letter opens the menu shown, every
// time it is pressed.
TEST_F(AppTest, EveryAltLetterOpensTheMenuShownAtTheFirstPress) {
  Start("");
  Frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  // The title of the menu the key opened, with "+Save" when it holds the Save command.
  auto opened = [this](Qt::Key key) {
    // Without a document the key goes to the main window itself; with one it goes to the name
    // field, so the Alt letter must get past a text field that has the focus.
    QWidget* focus = &Frame();
    if (DocumentWindow* child = Frame().ActiveFrame()) focus = child->View()->Edit(ctl::kName);
    focus->setFocus();
    QTest::keyClick(focus, key, Qt::AltModifier);
    QString title;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      title = menu->title();
      // Both sets call their menu "&File", so the title alone cannot tell them apart. Only the set
      // for documents holds Save, which makes "&File+Save" and "&File" different results.
      if (menu->actions().contains(Frame().Action(cmd::kFileSave))) title += "+Save";
      QTest::keyClick(menu, Qt::Key_Escape);
    }
    // Closing the popup can leave the focus on the menu bar. A second Escape takes it off, so that
    // the next key starts from the same state as the first.
    if (QApplication::focusWidget() == Frame().menuBar())
      QTest::keyClick(Frame().menuBar(), Qt::Key_Escape);
    return title;
  };
  // The second round catches a letter that works once and then only moves the selection, as
  // happens when two menus claim the same letter.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(opened(Qt::Key_F), "&File+Save");
    EXPECT_EQ(opened(Qt::Key_E), "&Edit");
    EXPECT_EQ(opened(Qt::Key_V), "&View");
    EXPECT_EQ(opened(Qt::Key_W), "&Window");
    EXPECT_EQ(opened(Qt::Key_H), "&Help");
  }
  // Closing the only document switches to the other set, whose letters must work at once, also for
  // F, V and H, which the first set used too.
  Trigger(cmd::kFileClose);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(opened(Qt::Key_F), "&File");
    EXPECT_EQ(opened(Qt::Key_V), "&View");
    EXPECT_EQ(opened(Qt::Key_S), "&Settings");
    EXPECT_EQ(opened(Qt::Key_H), "&Help");
  }
}

TEST_F(AppTest, ToolbarHasItsTwentySevenEntriesInOrder) {
  Start("/e");
  using namespace cmd;
  // The 27 entries are 20 commands and 7 separators. The order is part of the check, so moving a
  // button means changing this list as well.
  const QList<int> expected{kFileNew,        kFileOpen,  kFileSave,       kSeparator,
                            kEditUndo,       kEditRedo,  kSeparator,      kCalculateDietPlan,
                            kNotes,          kSeparator, kFoodSelections, kRecalculateBalance,
                            kBalanceExactly, kSeparator, kResetMenu,      kClearMenu,
                            kSeparator,      kFirstMenu, kPreviousMenu,   kNextMenu,
                            kLastMenu,       kViewWeek,  kSeparator,      kFilePrint,
                            kSeparator,      kAppAbout,  kContextHelp};
  QList<int> entries;
  for (QAction* a : Frame().ToolBar()->actions()) {
    // An action carries its command id in data(). A separator is mapped to kSeparator whatever its
    // data holds, so that both kinds can be compared in one list.
    entries << (a->isSeparator() ? kSeparator : a->data().toInt());
    if (!a->isSeparator()) {
      EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
    }
  }
  EXPECT_EQ(entries, expected);
}

TEST_F(AppTest, AcceleratorsAndPrompts) {
  Start("/e");
  struct Case {
    int id;
    const char* keys;
    const char* tip;
  };
  // An empty key text makes an empty QKeySequence, which equals the shortcut of an action that has
  // none. The last five rows therefore check that no accelerator was assigned.
  const Case cases[] = {
      {cmd::kFileNew, "Ctrl+N", "Create a new document"},
      {cmd::kFileOpen, "Ctrl+O", "Open an existing document"},
      {cmd::kFileSave, "Ctrl+S", "Save the active document"},
      {cmd::kFilePrint, "Ctrl+P", "Print the active document"},
      {cmd::kFoodSelections, "Ctrl+F", "Open food selection window"},
      {cmd::kRecalculateBalance, "Ctrl+R", "Balance the menu to the selected ratio"},
      {cmd::kBalanceExactly, "Ctrl+Shift+R", "Find whole grams that meet the prescription"},
      {cmd::kResetMenu, "Alt+R", "Reset the menu"},
      {cmd::kClearMenu, "Alt+C", "Delete all the contents of the current menu"},
      {cmd::kCalculateDietPlan, "Ctrl+D",
       "Reset ketogenic diet and meal allowance based on childs information"},
      {cmd::kNotes, "Ctrl+W", "Enter notes about child or diet"},
      {cmd::kHelp, "F1", "Display help for current task or command"},
      {cmd::kContextHelp, "Shift+F1", "Display help for clicked on buttons, menus and windows"},
      {cmd::kPageSetup, "", "Page Setup: set page header information"},
      {cmd::kHelpIndex, "", "List Help topics"},
      {cmd::kHomePage, "", "Visit the Dietorix web site"},
      {cmd::kUpgrade, "", "Upgrade to latest version of Dietorix"},
      {cmd::kTechnicalSupport, "", "Email technical support from Dietorix"},
  };
  for (const Case& c : cases) {
    QAction* a = Frame().Action(c.id);
    // ASSERT, because the next lines use the pointer. The id is printed so that the failing row
    // can be found.
    ASSERT_NE(a, nullptr) << c.id;
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.id;
    EXPECT_EQ(a->statusTip(), QString::fromLatin1(c.tip)) << c.id;
  }
  EXPECT_EQ(Frame().IdleMessage(), QStringLiteral("For Help, press F1"));
  EXPECT_EQ(Frame().IndicatorTexts(), (QStringList{"CAP", "NUM", "SCRL"}));
}

TEST_F(AppTest, StoredPlacementNeedsAllTenNumbers) {
  // The last four numbers are left, top, right and bottom: 40, 30, 840 and 630 give a rectangle at
  // (40, 30) of 840 - 40 = 800 by 630 - 30 = 600.
  ASSERT_TRUE(
      profile_.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840,630"));
  Start("/e");
  // The window comes up maximized, so the stored rectangle shows only in normalGeometry, the place
  // it would return to when restored.
  EXPECT_TRUE(Frame().isMaximized());
  EXPECT_EQ(Frame().normalGeometry(), QRect(40, 30, 800, 600));
  // Closing writes WindowPos itself, so the shorter text has to be stored after this. The flush
  // lets the first window go before the second start.
  Frame().close();
  FlushDeletes();

  // Nine numbers: the last one, the bottom edge, is missing. The whole entry is then ignored, even
  // though left, top and right could still be read.
  ASSERT_TRUE(profile_.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840"));
  Start("/e");
  EXPECT_TRUE(Frame().isMaximized());
  EXPECT_NE(Frame().normalGeometry(), QRect(40, 30, 800, 600));
}

TEST_F(AppTest, ClosingWritesTheMaximizedPlacement) {
  ASSERT_TRUE(
      profile_.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840,630"));
  Start("/e");
  Frame().close();
  WindowPlacement placement;
  ASSERT_TRUE(ReadWindowPos(profile_, placement));
  // The profile held 0 and 1 in these two places before the start. Closing the maximized window
  // replaces them with 2 and 3, while the rectangle below stays the one for the normal state.
  EXPECT_EQ(placement.flags, 2u);
  EXPECT_EQ(placement.showCmd, 3u);
  // QRect takes its second point as the last one inside, while the stored right and bottom lie
  // just outside, hence the minus one: 839 - 40 + 1 = 800.
  EXPECT_EQ(QRect(QPoint(placement.left, placement.top),
                  QPoint(placement.right - 1, placement.bottom - 1)),
            QRect(40, 30, 800, 600));
}

TEST_F(AppTest, ShowCmdFromTheProfileDecidesTheFirstWindow) {
  // Written before Start, because the start loads the value into childShowCommand and opens the
  // first document by it. Here 1 stands for the normal state.
  ASSERT_TRUE(WriteShowCmd(profile_, 1));
  Start("");
  ASSERT_NE(Frame().ActiveFrame(), nullptr);
  EXPECT_FALSE(Frame().ActiveFrame()->isMaximized());
  EXPECT_EQ(childShowCommand, 1);
}

TEST_F(AppTest, DocumentWindowsOpenAtTheirPlaceInTheLastState) {
  Start("/e");
  // Set after Start, which loads the variable from the profile and would overwrite an earlier
  // value.
  childShowCommand = 1;
  Trigger(cmd::kFileNew);
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isMaximized());
  // At its place, just large enough for the whole form at its actual size.
  const QRect standard = window->StandardPlacement();
  EXPECT_EQ(standard.topLeft(), QPoint(96, 34));
  EXPECT_EQ(window->geometry(), standard);
  EXPECT_EQ(window->contentsRect().size(), QSize(600, 432));
  EXPECT_EQ(window->View()->size(), QSize(600, 432));
  EXPECT_TRUE(window->View()->Form().plan.initialized);

  // The Maximize button (and the window menu) put the window back at its place.
  window->SystemCommand(kSysCommandMaximize);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), standard);
  EXPECT_EQ(childShowCommand, 1);

  // A double click on the caption maximizes, and the next window opens maximized.
  const int captionY = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) / 2;
  // The middle of the caption's width and height keeps the pointer off the buttons at the ends of
  // the title bar, where a double click would not count as one on the caption.
  const QPoint caption(window->width() / 2, captionY);
  QTest::mouseMove(window, caption);
  QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, caption);
  EXPECT_TRUE(window->isMaximized());
  // 3 is the maximized state. The change made with the mouse is recorded at once, and the next new
  // window is opened by it.
  EXPECT_EQ(childShowCommand, 3);
  Trigger(cmd::kFileNew);
  EXPECT_TRUE(Frame().ActiveFrame()->isMaximized());

  // Restoring it and exiting keeps the normal state for the next run.
  Frame().ActiveFrame()->showNormal();
  EXPECT_EQ(childShowCommand, 1);
  // ExitInstance comes last, after the main window has closed and its deletion has run, as at a
  // real exit. The profile then has to hold 1, the state after showNormal, and not the 3 from the
  // double click.
  Frame().close();
  FlushDeletes();
  app_->ExitInstance();
  EXPECT_EQ(ReadShowCmd(profile_), 1);
}

TEST_F(AppTest, MaximizeButtonKeepsTheStandardPlacement) {
  Start("/e");
  // Both variables get the same value, so that exit finds no difference between the state now and
  // the one saved. The end of the test relies on this.
  childShowCommand = childShowCommandSaved = 1;
  Trigger(cmd::kFileNew);
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  // The place of the button depends on the style, so it is asked from the style with the window's
  // own flags and state instead of being a fixed point. The rectangle is in the window's
  // coordinates and stays right after the window is moved.
  QStyleOptionTitleBar option;
  option.initFrom(window);
  option.rect = QRect(0, 0, window->width(),
                      window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, window));
  option.titleBarFlags = window->windowFlags();
  option.titleBarState = window->windowState();
  option.subControls = QStyle::SC_All;
  const QRect button = window->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                       QStyle::SC_TitleBarMaxButton, window);
  ASSERT_TRUE(button.isValid());
  // Moves the window off its standard place; otherwise a click that did nothing would pass the
  // geometry check below.
  window->move(300, 200);
  // Press and release on the button, after the pointer came over it.
  bool maximizedOnTheWay = false;
  // The window may pass through the maximized state and leave it again before the click returns,
  // so isMaximized alone cannot tell this from a click that missed. The handler remembers whether
  // the state was ever reached.
  QObject::connect(window, &QMdiSubWindow::windowStateChanged, window,
                   [&](Qt::WindowStates, Qt::WindowStates now) {
                     maximizedOnTheWay |= bool(now & Qt::WindowMaximized);
                   });
  {
    const QPointF at = button.center();
    const QPointF global = window->mapToGlobal(at.toPoint());
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    // The left button is named as the one that caused the event, but it is no longer among the
    // buttons held, which is how Qt describes a release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(window, &release);
  }
  EXPECT_TRUE(maximizedOnTheWay);  // the click did reach the button
  EXPECT_FALSE(window->isMaximized());
  const QRect standard = window->StandardPlacement();
  EXPECT_EQ(standard.topLeft(), QPoint(96, 34));
  EXPECT_EQ(window->geometry(), standard);

  // The window menu's Maximize does the same.
  window->move(300, 200);
  QAction* maximize = nullptr;
  // The mnemonic's ampersand is removed before comparing, since its place in the text does not
  // matter here. text() returns a copy, so the action keeps its own text.
  for (QAction* a : window->systemMenu()->actions())
    if (a->text().remove(QLatin1Char('&')) == QLatin1String("Maximize")) maximize = a;
  ASSERT_NE(maximize, nullptr);
  maximize->trigger();
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), standard);

  // Nothing changed during the run: ShowCmd is not written at exit.
  Frame().close();
  FlushDeletes();
  // Closing has already written entries of its own. Counting from here limits the check to what
  // ExitInstance writes.
  const size_t writesBefore = profile_.Writes().size();
  app_->ExitInstance();
  for (size_t i = writesBefore; i < profile_.Writes().size(); ++i)
    EXPECT_NE(profile_.Writes()[i], "Settings/ShowCmd");
}

// The start itself fills in missing entries, while WindowPos is left out: there is no placement to
// store until the main window closes.
TEST_F(AppTest, FirstStartWritesTheMissingDefaults) {
  Start("/e");
  EXPECT_EQ(profile_.GetProfileString("Settings", "Start"), "0,0,0,3,4.00");
  EXPECT_EQ(profile_.GetProfileString("Header", "Line1"), "Ketogenic Diet Menu");
  EXPECT_FALSE(profile_.GetProfileString("Settings", "Boys").empty());
  EXPECT_FALSE(profile_.Has("Settings", "WindowPos"));
}

// A profile that refuses every write, as a read-only settings file does.
class ReadOnlyProfile : public MemoryProfile {
 public:
  // Only writing is replaced. Reading works as in MemoryProfile, so a start on this profile finds
  // no stored entries and also cannot add its defaults.
  WriteResult WriteProfileString(std::string_view, std::string_view, std::string_view) override {
    return {false, "Cannot write the settings file."};
  }
};

TEST_F(AppTest, RefusedProfileWritesAreReported) {
  ReadOnlyProfile readOnly;
  // The application is built by hand because it has to get this profile in place of the fixture's
  // profile_.
  app_ = std::make_unique<DietorixApplication>(readOnly, prompter_, fileNames_);
  ASSERT_TRUE(app_->InitInstance(""));
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Untitled 1")});
  // The start tries to write its defaults and may already have reported failures. Clearing them
  // means that the records checked below come from closing and exit alone.
  prompter_.Clear();
  Frame().close();
  FlushDeletes();
  app_->ExitInstance();
  // Needed because the loop would pass without checking anything if no failure had been reported.
  ASSERT_FALSE(prompter_.Records().empty());
  for (const auto& record : prompter_.Records()) {
    EXPECT_EQ(record.message.text, "Cannot write the settings file.");
    EXPECT_EQ(record.message.icon, MessageIcon::Exclamation);
  }
}

// A dark theme reaches the dialogs, the message boxes and the form's picture: nothing keeps a
// colour of its own against the desktop's palette.
TEST_F(AppTest, DialogsMessageBoxesAndTheFormTakeTheDesktopsPalette) {
  const struct Restore {
    QPalette saved = QApplication::palette();
    // The palette belongs to the whole process. Restoring it in a destructor also covers a failed
    // ASSERT, which returns early and would leave the later tests dark.
    ~Restore() { QApplication::setPalette(saved); }
  } restore;
  QPalette dark = restore.saved;
  dark.setColor(QPalette::Window, QColor(40, 42, 46));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(24, 24, 26));
  // Set before Start, so that the widgets are created under the dark palette and not switched to
  // it afterwards.
  QApplication::setPalette(dark);
  Start("");
  QMessageBox box;
  QDialog dialog;
  // Polishing normally happens when a widget is first shown. Forcing it lets the palettes be
  // compared without opening either box.
  box.ensurePolished();
  dialog.ensurePolished();
  for (QWidget* w : std::initializer_list<QWidget*>{&box, &dialog, &Frame()}) {
    EXPECT_EQ(w->palette().color(QPalette::Window), dark.color(QPalette::Window));
    EXPECT_EQ(w->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
  }
  ASSERT_NE(Frame().ActiveFrame(), nullptr);
  QWidget* name = Frame().ActiveFrame()->findChild<QWidget*>(QStringLiteral("control128"));
  ASSERT_NE(name, nullptr);
  QWidget* form = name->parentWidget();
  const QImage picture = form->grab().toImage();
  // One point in the corner of the form, outside its fields, and one inside the name field. The
  // field's geometry is relative to the form, so it can be used directly in the form's picture.
  const QPoint corner(2, 2), field = name->geometry().center();
  EXPECT_EQ(QColor(picture.pixel(corner)), dark.color(QPalette::Window));
  EXPECT_EQ(name->palette().color(QPalette::Base), dark.color(QPalette::Base));
  // Just under the field's top edge, where its background shows and no text is drawn.
  EXPECT_EQ(QColor(picture.pixel(field.x(), name->geometry().top() + 1)),
            dark.color(QPalette::Base));
}

TEST_F(AppTest, ArrangeIconsLinesUpMinimizedWindowsAtTheBottom) {
  Start("/e");
  childShowCommand = 1;
  Trigger(cmd::kFileNew);
  Trigger(cmd::kFileNew);
  // Both windows are put on the same spot away from the bottom, so the command has to move each of
  // them and also separate them.
  for (DocumentWindow* window : Frame().Frames()) {
    window->showMinimized();
    window->move(200, 100);
  }
  Trigger(cmd::kWindowArrange);
  const QList<DocumentWindow*> windows = Frame().Frames();
  const int bottom = Frame().WorkArea()->viewport()->height();
  // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so one is
  // added before comparing with the viewport's height.
  EXPECT_EQ(windows[0]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(windows[1]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(windows[0]->x(), 0);
  // The second window starts exactly where the first ends, with no gap and no overlap.
  EXPECT_EQ(windows[1]->x(), windows[0]->width());
}

TEST_F(AppTest, AcceleratorsReachTheirCommandsFromTheForm) {
  Start("");
  Frame().activateWindow();
  // Shortcuts are matched only in the active window, so the key presses below would have no effect
  // before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
  QLineEdit* name = Frame().ActiveFrame()->View()->Edit(ctl::kName);
  name->setFocus();
  // The Notes dialog closes again at once instead of waiting for the user.
  Frame().ActiveFrame()->View()->runDialog = [](QDialog&) {};
  struct Case {
    int id;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {cmd::kResetMenu, Qt::Key_R, Qt::AltModifier},
      {cmd::kClearMenu, Qt::Key_C, Qt::AltModifier},
      {cmd::kRecalculateBalance, Qt::Key_R, Qt::ControlModifier},
      {cmd::kCalculateDietPlan, Qt::Key_D, Qt::ControlModifier},
      {cmd::kNotes, Qt::Key_W, Qt::ControlModifier},
      {cmd::kFoodSelections, Qt::Key_F, Qt::ControlModifier},
  };
  for (const Case& c : cases) {
    int triggered = 0;
    // Connected afresh for each case and cut off after the key press, because the handler refers
    // to a counter that exists only within this round of the loop.
    QMetaObject::Connection connection =
        QObject::connect(Frame().Action(c.id), &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(name, c.key, c.modifiers);
    QObject::disconnect(connection);
    // Exactly one: zero would mean that the text field kept the key, and two that the command was
    // reached by two routes.
    EXPECT_EQ(triggered, 1) << c.id;
  }
  // The edit keys stay with the field.
  QTest::keyClicks(name, "Anna");
  name->selectAll();
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  // End drops the selection and puts the cursor behind the text. Without it the paste would
  // replace the selected "Anna" with itself, and the field would read "Anna" instead of
  // "AnnaAnna".
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), QStringLiteral("AnnaAnna"));
}

}  // namespace
}  // namespace dietorix
