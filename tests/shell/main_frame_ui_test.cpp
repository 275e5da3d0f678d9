// The application in its windows: start-up, the document commands through the menus, the menu
// sets, placement of the main window and of document windows.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "form/control_ids.h"
#include "form/input_form.h"
#include "settings/profile_store.h"
#include "shell/child_frame_ui.h"
#include "shell/command_ids_ui.h"
#include "shell/dietorix_app_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/shell_fixture.h"

namespace dietorix {
namespace {

using testing::ShellTest;

class AppTest : public ShellTest {
 protected:
  void TearDown() override {
    app_.reset();
    FlushDeletes();
  }

  CMainFrame& Start(const std::string& commandLine) {
    app_ = std::make_unique<CDietorixApp>(profile, prompter, fileNames);
    EXPECT_TRUE(app_->InitInstance(commandLine));
    return *app_->mainFrame();
  }
  CMainFrame& frame() { return *app_->mainFrame(); }
  void Trigger(int id) {
    QAction* action = frame().action(id);
    ASSERT_NE(action, nullptr) << id;
    action->trigger();
    FlushDeletes();
  }
  QStringList Titles() {
    QStringList titles;
    for (CChildFrame* f : frame().frames()) titles << f->windowTitle();
    return titles;
  }

  std::unique_ptr<CDietorixApp> app_;
};

TEST_F(AppTest, EmptyCommandLineOpensOneNewDocument) {
  Start("");
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Dieto  1")});
  EXPECT_TRUE(frame().isMaximized());
  // A maximized document window gives its title to the main window's.
  EXPECT_EQ(frame().windowTitle(),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - [Dieto  1]"));
  frame().activeFrame()->showNormal();
  EXPECT_EQ(frame().windowTitle(),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - Dieto  1"));
  frame().activeFrame()->showMaximized();
  EXPECT_EQ(frame().windowTitle(),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - [Dieto  1]"));
}

TEST_F(AppTest, SlashEOpensNothing) {
  Start("/E");
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(frame().windowTitle(), QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner"));
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(AppTest, PathOnCommandLineIsOpened) {
  WriteBytes(Path("anna.dtx"), std::string("\x04" "Anna", 5) + std::string(36, '\0'));
  Start(Path("anna.dtx"));
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")}) << ::testing::PrintToString(Messages());
  EXPECT_EQ(frame().activeFrame()->entry().doc.m_strData[doc::kName], "Anna");
}

TEST_F(AppTest, UnreadablePathOnCommandLineLeavesNoWindow) {
  WriteBytes(Path("short.dtx"), std::string(36, '\0'));
  Start(Path("short.dtx"));
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Unexpected file format."});
}

TEST_F(AppTest, MenusFollowTheDocumentWindows) {
  Start("/e");
  EXPECT_EQ(frame().MenuTitles(), (QStringList{"&File", "&View", "&Settings", "&Help"}));
  EXPECT_EQ(frame().MenuItems("&File"),
            (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "-", "P&rint Setup...", "-", "Recent File",
                         "-", "E&xit"}));
  EXPECT_EQ(frame().MenuItems("&View"), (QStringList{"&Toolbar", "&Status Bar"}));
  EXPECT_EQ(frame().MenuItems("&Settings"), (QStringList{"&General Settings", "&Height-Weight Table"}));
  EXPECT_EQ(frame().MenuItems("&Help"), (QStringList{"&Index", "&Using Help", "-"}));
  EXPECT_FALSE(frame().action(cmd::kFileSave)->isEnabled());
  EXPECT_FALSE(frame().action(cmd::kRecalculateBalance)->isEnabled());

  Trigger(cmd::kFileNew);
  EXPECT_EQ(frame().MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Window", "&Help"}));
  EXPECT_EQ(frame().MenuItems("&File"),
            (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", "-",
                         "&Print...\tCtrl+P", "Print Pre&view", "P&rinter Setup", "Printer &Font",
                         "Pa&ge Setup", "-", "Recent File", "-", "E&xit"}));
  EXPECT_EQ(frame().MenuItems("&Edit"),
            (QStringList{"&Food Selections\tCtrl+F", "&Recalculate Balance\tCtrl+R", "Reset &Menu\tALT+R",
                         "C&lear Menu\tALT+C", "-", "Calculate &Diet Plan\tCtrl+D", "-", "&Notes\tCtrl+W"}));
  EXPECT_EQ(frame().MenuItems("&View"),
            (QStringList{"&Toolbar", "&Status Bar", "-", "&First Menu ", "&Previous Menu", "&Next Menu",
                         "&Last Menu"}));
  EXPECT_EQ(frame().MenuItems("&Window"), (QStringList{"&New Window", "&Arrange Icons"}));
  EXPECT_EQ(frame().MenuItems("&Help"),
            (QStringList{"&Index", "&Using Help", "-", "&About Dietorix...", "-", "&Dietorix Home Page",
                         "U&pgrade", "&Technical Support"}));
  EXPECT_TRUE(frame().action(cmd::kFirstMenu)->isChecked());
  EXPECT_TRUE(frame().action(cmd::kFileSave)->isEnabled());

  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(frame().MenuTitles(), (QStringList{"&File", "&View", "&Settings", "&Help"}));
}

// Both menu sets have a File, View and Help menu: each Alt+letter opens the menu shown, every
// time it is pressed.
TEST_F(AppTest, EveryAltLetterOpensTheMenuShownAtTheFirstPress) {
  Start("");
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  // The title of the menu the key opened, with "+Save" when it holds the Save command.
  auto opened = [this](Qt::Key key) {
    QWidget* focus = &frame();
    if (CChildFrame* child = frame().activeFrame()) focus = child->view()->edit(ctl::kName);
    focus->setFocus();
    QTest::keyClick(focus, key, Qt::AltModifier);
    QString title;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      title = menu->title();
      if (menu->actions().contains(frame().action(cmd::kFileSave))) title += "+Save";
      QTest::keyClick(menu, Qt::Key_Escape);
    }
    if (QApplication::focusWidget() == frame().menuBar())
      QTest::keyClick(frame().menuBar(), Qt::Key_Escape);
    return title;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(opened(Qt::Key_F), "&File+Save");
    EXPECT_EQ(opened(Qt::Key_E), "&Edit");
    EXPECT_EQ(opened(Qt::Key_V), "&View");
    EXPECT_EQ(opened(Qt::Key_W), "&Window");
    EXPECT_EQ(opened(Qt::Key_H), "&Help");
  }
  Trigger(cmd::kFileClose);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(opened(Qt::Key_F), "&File");
    EXPECT_EQ(opened(Qt::Key_V), "&View");
    EXPECT_EQ(opened(Qt::Key_S), "&Settings");
    EXPECT_EQ(opened(Qt::Key_H), "&Help");
  }
}

TEST_F(AppTest, ToolbarHasItsTwentyTwoEntriesInOrder) {
  Start("/e");
  using namespace cmd;
  const QList<int> expected{kFileNew, kFileOpen, kFileSave, kSeparator, kCalculateDietPlan, kNotes,
                            kSeparator, kFoodSelections, kRecalculateBalance, kSeparator, kResetMenu,
                            kClearMenu, kSeparator, kFirstMenu, kPreviousMenu, kNextMenu, kLastMenu,
                            kSeparator, kFilePrint, kSeparator, kAppAbout, kContextHelp};
  QList<int> entries;
  for (QAction* a : frame().toolBar()->actions()) {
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
  const Case cases[] = {
      {cmd::kFileNew, "Ctrl+N", "Create a new document"},
      {cmd::kFileOpen, "Ctrl+O", "Open an existing document"},
      {cmd::kFileSave, "Ctrl+S", "Save the active document"},
      {cmd::kFilePrint, "Ctrl+P", "Print the active document"},
      {cmd::kFoodSelections, "Ctrl+F", "Open food selection window"},
      {cmd::kRecalculateBalance, "Ctrl+R", "Balance the menu to the selected ratio"},
      {cmd::kResetMenu, "Alt+R", "Reset the menu"},
      {cmd::kClearMenu, "Alt+C", "Delete all the contents of the current menu"},
      {cmd::kCalculateDietPlan, "Ctrl+D", "Reset ketogenic diet and meal allowance based on childs information"},
      {cmd::kNotes, "Ctrl+W", "Enter notes about child or diet"},
      {cmd::kHelp, "F1", "Display help for current task or command"},
      {cmd::kContextHelp, "Shift+F1", "Display help for clicked on buttons, menus and windows"},
      {cmd::kPageSetup, "", "Set page header information"},
      {cmd::kHelpIndex, "", "List Help topics"},
      {cmd::kHomePage, "", "Visit the Dietorix web site"},
      {cmd::kUpgrade, "", "Upgrade to latest version of Dietorix"},
      {cmd::kTechnicalSupport, "", "Email technical support from Dietorix"},
  };
  for (const Case& c : cases) {
    QAction* a = frame().action(c.id);
    ASSERT_NE(a, nullptr) << c.id;
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.id;
    EXPECT_EQ(a->statusTip(), QString::fromLatin1(c.tip)) << c.id;
  }
  EXPECT_EQ(frame().IdleMessage(), QStringLiteral("For Help, press F1"));
  EXPECT_EQ(frame().IndicatorTexts(), (QStringList{"CAP", "NUM", "SCRL"}));
}

TEST_F(AppTest, SavedDocumentReopensWithItsContent) {
  Start("");
  CChildFrame* window = frame().activeFrame();
  ASSERT_NE(window, nullptr);
  QLineEdit* name = window->view()->edit(ctl::kName);
  ASSERT_NE(name, nullptr);
  QTest::keyClicks(name, "Anna");
  EXPECT_EQ(window->entry().doc.m_strData[doc::kName], "Anna");
  EXPECT_TRUE(window->entry().doc.IsModified());
  window->entry().doc.m_strData[doc::kNotes] = "no nuts";

  fileNames.PlanSave(Path("anna"));
  Trigger(cmd::kFileSaveAs);
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")}) << ::testing::PrintToString(Messages());
  EXPECT_FALSE(window->entry().doc.IsModified());
  EXPECT_EQ(frame().windowTitle(),
            QStringLiteral("Dietorix - The Ketogenic Diet Menu Planner - [anna.dtx]"));
  EXPECT_EQ(app_->documents().recentFiles().files(), std::vector<std::string>{Path("anna.dtx")});
  EXPECT_EQ(frame().MenuItems("&File").at(12), QString::fromStdString("&1 " + Path("anna.dtx")));

  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(app_->documents().documents().empty());
  EXPECT_TRUE(prompter.records().empty());

  fileNames.PlanOpen(Path("anna.dtx"));
  Trigger(cmd::kFileOpen);
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")});
  const CDietorixDoc& reopened = frame().activeFrame()->entry().doc;
  EXPECT_EQ(reopened.m_strData[doc::kName], "Anna");
  EXPECT_EQ(frame().activeFrame()->view()->edit(ctl::kName)->text(), QStringLiteral("Anna"));
  EXPECT_EQ(reopened.m_strData[doc::kNotes], "no nuts");
  EXPECT_FALSE(reopened.IsModified());

  // Opening it again shows the window it has.
  fileNames.PlanOpen(Path("anna.dtx"));
  Trigger(cmd::kFileOpen);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")});

  frame().close();
  FlushDeletes();
  app_->ExitInstance();
  EXPECT_EQ(ReadRecentFiles(profile), std::vector<std::string>{Path("anna.dtx")});
}

TEST_F(AppTest, ClosingAModifiedDocumentAsks) {
  Start("");
  CChildFrame* window = frame().activeFrame();
  window->entry().doc.m_strData[doc::kName] = "Ben";
  window->entry().doc.SetModifiedFlag();

  prompter.Plan(MessageAnswer::Cancel);
  window->close();
  FlushDeletes();
  ASSERT_EQ(Messages(), std::vector<std::string>{"Save Changes to Dieto  1?"});
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("Dieto  1")});

  prompter.Plan(MessageAnswer::Yes);
  fileNames.PlanSave(Path("ben.dtx"));
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty()) << ::testing::PrintToString(Messages());
  EXPECT_EQ(ReadBytes(Path("ben.dtx")).substr(0, 4), std::string("\x03" "Ben", 4));

  Trigger(cmd::kFileNew);
  frame().activeFrame()->entry().doc.SetModifiedFlag();
  prompter.Plan(MessageAnswer::No);
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_EQ(prompter.records().back().message.text, "Save Changes to Dieto  2?");
  EXPECT_EQ(fileNames.saveAsked, 1);
  EXPECT_EQ(prompter.unplanned(), 0);
}

TEST_F(AppTest, FailedSaveOnCloseKeepsTheWindow) {
  Start("");
  frame().activeFrame()->entry().doc.SetModifiedFlag();
  prompter.Plan(MessageAnswer::Yes);
  fileNames.PlanSave(Path("no-such-folder/x.dtx"));
  Trigger(cmd::kFileClose);
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Dieto  1")});
  EXPECT_TRUE(frame().activeFrame()->entry().doc.IsModified());
  ASSERT_EQ(prompter.records().size(), 2u);
  EXPECT_EQ(prompter.records()[1].message.icon, MessageIcon::Exclamation);
}

TEST_F(AppTest, UntouchedDocumentClosesWithoutQuestion) {
  Start("");
  Trigger(cmd::kFileClose);
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(prompter.records().empty());
}

TEST_F(AppTest, SecondWindowOnTheSameDocument) {
  Start("");
  DocumentEntry* entry = &frame().activeFrame()->entry();
  Trigger(cmd::kWindowNew);
  EXPECT_EQ(Titles(), (QStringList{"Dieto  1:1", "Dieto  1:2"}));
  EXPECT_EQ(&frame().activeFrame()->entry(), entry);
  EXPECT_EQ(&frame().frames()[1]->view()->document(), &entry->doc);

  // Closing one of two windows asks nothing, even with changes: the document stays open.
  entry->doc.SetModifiedFlag();
  frame().frames()[0]->close();
  FlushDeletes();
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Dieto  1")});
  EXPECT_TRUE(prompter.records().empty());
  EXPECT_EQ(app_->documents().documents().size(), 1u);

  prompter.Plan(MessageAnswer::No);
  frame().frames()[0]->close();
  FlushDeletes();
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(app_->documents().documents().empty());
  EXPECT_EQ(prompter.records().size(), 1u);
}

// The first window is restored when the second opens maximized; the field that had the focus
// in it is the one left, no other field of the form is left on the way.
TEST_F(AppTest, ASecondWindowLeavesNoFieldOfTheFirstThatTheUserWasNotIn) {
  WriteBytes(Path("anna.dtx"), std::string("\x04" "Anna", 5) + std::string(36, '\0'));
  Start(Path("anna.dtx"));
  ASSERT_EQ(Titles(), QStringList{QStringLiteral("anna.dtx")});
  CDietorixDoc& doc = frame().activeFrame()->entry().doc;
  CInputView* first = frame().activeFrame()->view();
  first->edit(ctl::kName)->setFocus();
  QApplication::processEvents();
  ASSERT_FALSE(doc.IsModified());

  Trigger(cmd::kWindowNew);
  QApplication::processEvents();
  EXPECT_EQ(Titles(), (QStringList{"anna.dtx:1", "anna.dtx:2"}));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(prompter.records().empty()) << ::testing::PrintToString(Messages());
}

TEST_F(AppTest, ClosingTheProgramAsksForEachModifiedDocument) {
  Start("");
  Trigger(cmd::kFileNew);
  frame().frames()[1]->entry().doc.SetModifiedFlag();

  prompter.Plan(MessageAnswer::Cancel);
  EXPECT_FALSE(frame().close());
  EXPECT_EQ(Titles().size(), 2);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save Changes to Dieto  2?"});
  // The placement is stored even though the closing was stopped.
  WindowPlacement placement;
  EXPECT_TRUE(ReadWindowPos(profile, placement));
  EXPECT_EQ(placement.flags, 2u);

  prompter.Plan(MessageAnswer::No);
  EXPECT_TRUE(frame().close());
  FlushDeletes();
  EXPECT_TRUE(Titles().isEmpty());
  EXPECT_TRUE(app_->documents().documents().empty());
}

TEST_F(AppTest, StoredPlacementNeedsAllTenNumbers) {
  ASSERT_TRUE(profile.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840,630"));
  Start("/e");
  EXPECT_TRUE(frame().isMaximized());
  EXPECT_EQ(frame().normalGeometry(), QRect(40, 30, 800, 600));
  frame().close();
  FlushDeletes();

  ASSERT_TRUE(profile.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840"));
  Start("/e");
  EXPECT_TRUE(frame().isMaximized());
  EXPECT_NE(frame().normalGeometry(), QRect(40, 30, 800, 600));
}

TEST_F(AppTest, ClosingWritesTheMaximizedPlacement) {
  ASSERT_TRUE(profile.WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840,630"));
  Start("/e");
  frame().close();
  WindowPlacement placement;
  ASSERT_TRUE(ReadWindowPos(profile, placement));
  EXPECT_EQ(placement.flags, 2u);
  EXPECT_EQ(placement.showCmd, 3u);
  EXPECT_EQ(QRect(QPoint(placement.left, placement.top), QPoint(placement.right - 1, placement.bottom - 1)),
            QRect(40, 30, 800, 600));
}

TEST_F(AppTest, ShowCmdFromTheProfileDecidesTheFirstWindow) {
  ASSERT_TRUE(WriteShowCmd(profile, 1));
  Start("");
  ASSERT_NE(frame().activeFrame(), nullptr);
  EXPECT_FALSE(frame().activeFrame()->isMaximized());
  EXPECT_EQ(g_nChildShowCmd, 1);
}

TEST_F(AppTest, DocumentWindowsOpenAtTheirPlaceInTheLastState) {
  Start("/e");
  g_nChildShowCmd = 1;
  Trigger(cmd::kFileNew);
  CChildFrame* window = frame().activeFrame();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), QRect(96, 34, 608, 443));
  EXPECT_EQ(window->view()->size(), QSize(600, 416));
  EXPECT_TRUE(window->view()->form().m_bInitialized);

  // The Maximize button (and the window menu) put the window back at its place.
  window->OnSysCommand(kSysCommandMaximize);
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), QRect(96, 34, 608, 443));
  EXPECT_EQ(g_nChildShowCmd, 1);

  // A double click on the caption maximizes, and the next window opens maximized.
  const int captionY = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) / 2;
  const QPoint caption(window->width() / 2, captionY);
  QTest::mouseMove(window, caption);
  QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, caption);
  EXPECT_TRUE(window->isMaximized());
  EXPECT_EQ(g_nChildShowCmd, 3);
  Trigger(cmd::kFileNew);
  EXPECT_TRUE(frame().activeFrame()->isMaximized());

  // Restoring it and exiting keeps the normal state for the next run.
  frame().activeFrame()->showNormal();
  EXPECT_EQ(g_nChildShowCmd, 1);
  frame().close();
  FlushDeletes();
  app_->ExitInstance();
  EXPECT_EQ(ReadShowCmd(profile), 1);
}

TEST_F(AppTest, MaximizeButtonKeepsTheStandardPlacement) {
  Start("/e");
  g_nChildShowCmd = g_nChildShowCmdSaved = 1;
  Trigger(cmd::kFileNew);
  CChildFrame* window = frame().activeFrame();
  ASSERT_NE(window, nullptr);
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
  window->move(300, 200);
  // Press and release on the button, after the pointer came over it.
  bool maximizedOnTheWay = false;
  QObject::connect(window, &QMdiSubWindow::windowStateChanged, window,
                   [&](Qt::WindowStates, Qt::WindowStates now) { maximizedOnTheWay |= bool(now & Qt::WindowMaximized); });
  {
    const QPointF at = button.center();
    const QPointF global = window->mapToGlobal(at.toPoint());
    QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
  }
  EXPECT_TRUE(maximizedOnTheWay);  // the click did reach the button
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), QRect(96, 34, 608, 443));

  // The window menu's Maximize does the same.
  window->move(300, 200);
  QAction* maximize = nullptr;
  for (QAction* a : window->systemMenu()->actions())
    if (a->text().remove(QLatin1Char('&')) == QLatin1String("Maximize")) maximize = a;
  ASSERT_NE(maximize, nullptr);
  maximize->trigger();
  EXPECT_FALSE(window->isMaximized());
  EXPECT_EQ(window->geometry(), QRect(96, 34, 608, 443));

  // Nothing changed during the run: ShowCmd is not written at exit.
  frame().close();
  FlushDeletes();
  const size_t writesBefore = profile.writes().size();
  app_->ExitInstance();
  for (size_t i = writesBefore; i < profile.writes().size(); ++i)
    EXPECT_NE(profile.writes()[i], "Settings/ShowCmd");
}

TEST_F(AppTest, FirstStartWritesTheMissingDefaults) {
  Start("/e");
  EXPECT_EQ(profile.GetProfileString("Settings", "Start"), "0,0,0,3,4.00");
  EXPECT_EQ(profile.GetProfileString("Header", "Line1"), "Ketogenic Diet Menu");
  EXPECT_FALSE(profile.GetProfileString("Settings", "Boys").empty());
  EXPECT_FALSE(profile.Has("Settings", "WindowPos"));
}

// A profile that refuses every write, as a read-only settings file does.
class ReadOnlyProfile : public MemoryProfile {
 public:
  WriteResult WriteProfileString(std::string_view, std::string_view, std::string_view) override {
    return {false, "Cannot write the settings file."};
  }
};

TEST_F(AppTest, RefusedProfileWritesAreReported) {
  ReadOnlyProfile readOnly;
  app_ = std::make_unique<CDietorixApp>(readOnly, prompter, fileNames);
  ASSERT_TRUE(app_->InitInstance(""));
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Dieto  1")});
  prompter.Clear();
  frame().close();
  FlushDeletes();
  app_->ExitInstance();
  ASSERT_FALSE(prompter.records().empty());
  for (const auto& record : prompter.records()) {
    EXPECT_EQ(record.message.text, "Cannot write the settings file.");
    EXPECT_EQ(record.message.icon, MessageIcon::Exclamation);
  }
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, SaveStoresTheMenuOfEveryWindowFirst) {
  Start("");
  Trigger(cmd::kWindowNew);
  ASSERT_EQ(frame().frames().size(), 2);
  InputForm& first = frame().frames()[0]->view()->form();
  InputForm& second = frame().frames()[1]->view()->form();
  ASSERT_TRUE(first.m_bInitialized);
  ASSERT_TRUE(second.m_bInitialized);
  first.m_nMenu = 1;
  first.m_strMenuName = "Breakfast";
  second.m_nMenu = 2;
  second.m_strMenuName = "Supper";
  CDietorixDoc& doc = frame().frames()[0]->entry().doc;
  first.MarkMenuEdited();
  second.MarkMenuEdited();

  fileNames.PlanSave(Path("menus.dtx"));
  Trigger(cmd::kFileSave);
  EXPECT_NE(doc.m_strData[doc::MenuIndex(1)].find("Breakfast"), std::string::npos);
  EXPECT_NE(doc.m_strData[doc::MenuIndex(2)].find("Supper"), std::string::npos);
  CDietorixDoc saved;
  ASSERT_TRUE(LoadDocument(Path("menus.dtx"), saved));
  EXPECT_EQ(saved.m_strData, doc.m_strData);
}

// A window closed while another still shows the document leaves its menu in the document.
TEST_F(AppTest, ClosingOneOfTwoWindowsKeepsTheMenuItHeld) {
  Start("");
  Trigger(cmd::kWindowNew);
  ASSERT_EQ(frame().frames().size(), 2);
  InputForm& first = frame().frames()[0]->view()->form();
  ASSERT_TRUE(first.m_bInitialized);
  first.m_nMenu = 2;
  first.m_strMenuName = "Supper";
  first.MarkMenuEdited();

  frame().frames()[0]->close();
  FlushDeletes();
  ASSERT_EQ(frame().frames().size(), 1);
  EXPECT_TRUE(prompter.records().empty());
  fileNames.PlanSave(Path("menus.dtx"));
  Trigger(cmd::kFileSave);
  CDietorixDoc saved;
  ASSERT_TRUE(LoadDocument(Path("menus.dtx"), saved));
  EXPECT_NE(saved.m_strData[doc::MenuIndex(2)].find("Supper"), std::string::npos);
}

TEST_F(AppTest, RecentFileThatCannotBeOpenedLeavesTheList) {
  ASSERT_TRUE(WriteRecentFiles(profile, {Path("gone.dtx")}));
  Start("/e");
  ASSERT_EQ(frame().MenuItems("&File").at(5), QString::fromStdString("&1 " + Path("gone.dtx")));
  frame().OnOpenRecentFile(0);
  EXPECT_TRUE(frame().frames().isEmpty());
  EXPECT_EQ(prompter.records().size(), 1u);
  EXPECT_EQ(frame().MenuItems("&File").at(5), QStringLiteral("Recent File"));
  EXPECT_FALSE(frame().menuBar()->actions().isEmpty());
}

TEST_F(AppTest, DialogsAndMessageBoxesAreLightGrey) {
  Start("/e");
  QMessageBox box;
  QDialog dialog;
  box.ensurePolished();
  dialog.ensurePolished();
  frame().ensurePolished();
  EXPECT_EQ(box.palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_EQ(box.palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(192, 192, 192));
  EXPECT_NE(frame().palette().color(QPalette::Window), QColor(192, 192, 192));
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, GramsStillBeingTypedAreSaved) {
  Start("");
  CChildFrame* window = frame().activeFrame();
  InputForm& form = window->view()->form();
  // One food on the menu, stored as the menu record holds it.
  form.SetRowFromFood(1, {"100", "Egg", "12.5", "10", "1", "140"});
  form.UpdateMenuTotals();
  form.StoreCurrentMenu();
  window->view()->refresh();

  QLineEdit* grams = window->view()->edit(ctl::kGrams[0]);
  ASSERT_NE(grams, nullptr);
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  grams->setFocus();
  ASSERT_TRUE(grams->hasFocus());
  grams->selectAll();
  QTest::keyClicks(grams, "50");
  ASSERT_EQ(form.m_dGrams[0], 100);

  fileNames.PlanSave(Path("egg.dtx"));
  Trigger(cmd::kFileSave);
  EXPECT_EQ(form.m_dGrams[0], 50);
  CDietorixDoc saved;
  ASSERT_TRUE(LoadDocument(Path("egg.dtx"), saved));
  EXPECT_EQ(saved.m_strData[doc::MenuIndex(1)], window->entry().doc.m_strData[doc::MenuIndex(1)]);
  EXPECT_EQ(saved.m_strData[doc::MenuIndex(1)].rfind("50", 0), 0u) << saved.m_strData[doc::MenuIndex(1)];
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, ClosingWhileGramsAreBeingTypedAsks) {
  Start("");
  CChildFrame* window = frame().activeFrame();
  InputForm& form = window->view()->form();
  form.SetRowFromFood(1, {"100", "Egg", "12.5", "10", "1", "140"});
  form.UpdateMenuTotals();
  window->view()->refresh();
  window->entry().doc.SetModifiedFlag(false);

  QLineEdit* grams = window->view()->edit(ctl::kGrams[0]);
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  grams->setFocus();
  grams->selectAll();
  QTest::keyClicks(grams, "50");

  prompter.Plan(MessageAnswer::Cancel);
  EXPECT_FALSE(frame().close());
  EXPECT_EQ(Messages(), std::vector<std::string>{"Save Changes to Dieto  1?"});
  EXPECT_EQ(Titles(), QStringList{QStringLiteral("Dieto  1")});
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, ArrangeIconsLinesUpMinimizedWindowsAtTheBottom) {
  Start("/e");
  g_nChildShowCmd = 1;
  Trigger(cmd::kFileNew);
  Trigger(cmd::kFileNew);
  for (CChildFrame* window : frame().frames()) {
    window->showMinimized();
    window->move(200, 100);
  }
  Trigger(cmd::kWindowArrange);
  const QList<CChildFrame*> windows = frame().frames();
  const int bottom = frame().workArea()->viewport()->height();
  EXPECT_EQ(windows[0]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(windows[1]->geometry().bottom() + 1, bottom);
  EXPECT_EQ(windows[0]->x(), 0);
  EXPECT_EQ(windows[1]->x(), windows[0]->width());
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, RecentFilesTooLongForTheProfileAreNotKept) {
  Start("/e");
  const std::string longPath = "/" + std::string(300, 'a') + ".dtx";
  app_->documents().recentFiles().Add(Path("short.dtx"));
  app_->documents().recentFiles().Add(longPath);
  frame().close();
  FlushDeletes();
  app_->ExitInstance();
  EXPECT_EQ(ReadRecentFiles(profile), std::vector<std::string>{Path("short.dtx")});
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, AcceleratorsReachTheirCommandsFromTheForm) {
  Start("");
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  QLineEdit* name = frame().activeFrame()->view()->edit(ctl::kName);
  name->setFocus();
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
    QMetaObject::Connection connection =
        QObject::connect(frame().action(c.id), &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(name, c.key, c.modifiers);
    QObject::disconnect(connection);
    EXPECT_EQ(triggered, 1) << c.id;
  }
  // The edit keys stay with the field.
  QTest::keyClicks(name, "Anna");
  name->selectAll();
  QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), QStringLiteral("AnnaAnna"));
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(AppTest, UntouchedNewDocumentSavesAsThirtySevenZeroBytes) {
  Start("");
  fileNames.PlanSave(Path("empty"));
  Trigger(cmd::kFileSave);
  EXPECT_EQ(ReadBytes(Path("empty.dtx")), std::string(37, '\0'));
  EXPECT_TRUE(prompter.records().empty());
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

// Going over to another document window leaves the field being typed in: its value reaches its
// own document at once.
TEST_F(AppTest, ChangingToAnotherDocumentWindowLeavesTheFieldBeingTyped) {
  Start("");
  CChildFrame* first = frame().activeFrame();
  Trigger(cmd::kFileNew);
  CChildFrame* second = frame().activeFrame();
  ASSERT_NE(first, second);
  frame().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
  frame().workArea()->setActiveSubWindow(first);
  QApplication::processEvents();

  QLineEdit* height = first->view()->edit(ctl::kHeight);
  height->setFocus();
  ASSERT_TRUE(height->hasFocus());
  height->selectAll();
  QTest::keyClicks(height, "111");
  frame().workArea()->setActiveSubWindow(second);
  QApplication::processEvents();
  EXPECT_EQ(first->entry().doc.m_strData[doc::kHeight], "111.");
}

}  // namespace
}  // namespace dietorix
