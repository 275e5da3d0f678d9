// Every text the window shows goes through the translation. The tests load a translation that
// marks each text the sources hand to the translation system ("¤" before it) and look at what
// the main window, its menus and toolbar, the form and its picture, the messages, every dialog
// of the menus and the printed page show: a text without the mark was never translated.
// Excepted are what no translation changes: numbers, the program's name, the user's data and the
// food names the database holds, and the buttons of Qt's own message box, which Qt translates.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <string>

#include "domain/ansi_text.h"
#include "domain/ui_text.h"
#include "form/form_picture_ui.h"
#include "form/input_form.h"
#include "help/help_window_ui.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "platform/message_box_ui.h"
#include "platform/translations_ui.h"
#include "print/menu_page.h"
#include "print/print_canvas.h"
#include "shell/app_fixture.h"
#include "shell/command_table_ui.h"

namespace dietorix {
namespace {

const QString kMark = QString::fromUtf8("\u00a4");

// Texts no translation changes: numbers and signs alone, the program's name, accelerators.
bool Excepted(const QString& text) {
  static const QRegularExpression kFigures(QStringLiteral("^[\\d\\s.,:;%/()+*=<>&#-]*$"));
  const QString bare = QString(text).remove(QLatin1Char('&')).trimmed();
  return bare.isEmpty() || kFigures.match(bare).hasMatch() || bare == QLatin1String("Dietorix");
}

// The texts of `unmarked` that carry no mark, each with where it was seen.
class Unmarked {
 public:
  void Check(const QString& where, const QString& text) {
    if (!Excepted(text) && !text.contains(kMark)) found_ << where + QStringLiteral(": ") + text;
  }
  void CheckAnsi(const QString& where, const std::string& ansi) {
    Check(where, QString::fromStdString(AnsiToUtf8(ansi)));
  }
  void CheckAction(const QString& where, const QAction* action) {
    if (action->isSeparator()) return;
    Check(where, action->text());
    Check(where + QStringLiteral(" status tip"), action->statusTip());
    Check(where + QStringLiteral(" tooltip"), action->toolTip());
    if (action->menu()) CheckMenu(where, action->menu());
  }
  void CheckMenu(const QString& where, const QMenu* menu) {
    Check(where, menu->title());
    for (const QAction* action : menu->actions())
      CheckAction(where + QStringLiteral(" > ") + action->text(), action);
  }
  // The texts of a window and its widgets: titles, captions, buttons, group boxes, the entries
  // of choice lists, tooltips, What's This texts, names for screen readers, placeholders. The
  // contents of edits and lists are the user's data or food names.
  void CheckWidgets(const QString& where, const QWidget& window) {
    Check(where + QStringLiteral(" title"),
          QString(window.windowTitle()).remove(QStringLiteral("[*]")));
    for (const QWidget* w : window.findChildren<QWidget*>()) {
      const QString name =
          where + QStringLiteral(" ") + QString::fromLatin1(w->metaObject()->className());
      if (auto* label = qobject_cast<const QLabel*>(w)) Check(name, label->text());
      // A standard button of a button box is Qt's own, which Qt's translation names.
      auto* buttons = qobject_cast<const QDialogButtonBox*>(w->parentWidget());
      auto* button = qobject_cast<const QAbstractButton*>(w);
      if (button && !(buttons && buttons->standardButton(const_cast<QAbstractButton*>(button)) !=
                                     QDialogButtonBox::NoButton))
        Check(name, button->text());
      if (auto* group = qobject_cast<const QGroupBox*>(w)) Check(name, group->title());
      if (auto* edit = qobject_cast<const QLineEdit*>(w)) Check(name, edit->placeholderText());
      if (auto* box = qobject_cast<const QComboBox*>(w))
        for (int i = 0; i < box->count(); ++i) Check(name, box->itemText(i));
      Check(name + QStringLiteral(" tooltip"), w->toolTip());
      Check(name + QStringLiteral(" what's this"), w->whatsThis());
      Check(name + QStringLiteral(" accessible name"), w->accessibleName());
    }
  }
  void CheckDialog(QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    CheckWidgets(dialog.windowTitle(), dialog);
    dialog.close();
  }
  const QStringList& Found() const { return found_; }

 private:
  QStringList found_;
};

// A paint device that keeps the texts drawn on it.
class TextRecorder : public QPaintDevice {
 public:
  QStringList texts;
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
      case PdmHeight: return 2000;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 96;
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts_ << item.text(); }
    Type type() const override { return User; }

   private:
    QStringList& texts_;
  };
  mutable Engine engine_{texts};
};

class PageTexts : public PrintCanvas {
 public:
  std::vector<std::string> texts;
  void Text(int, int, const std::string& text, TextAlign, int, int) override {
    texts.push_back(text);
  }
  void Line(int, int, int, int) override {}
  int LineHeight() const override { return 20; }
  int AverageCharWidth() const override { return 8; }
  int PageWidth() const override { return 4000; }
  int PageHeight() const override { return 6000; }
};

class TranslationTest : public testing::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(InstallTranslationFile(*qApp, QStringLiteral(DIETORIX_PSEUDO_QM)));
  }
  void TearDown() override {
    AppTest::TearDown();
    RemoveTranslations(*qApp);
  }
};

TEST_F(TranslationTest, TheMainWindowItsMenusAndTheFormShowOnlyTranslatedTexts) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Frame().show();
  QApplication::processEvents();
  Unmarked unmarked;
  for (const QAction* action : Frame().menuBar()->actions())
    unmarked.CheckAction(QStringLiteral("menu ") + action->text(), action);
  for (const QAction* action : Frame().findChild<QToolBar*>()->actions())
    unmarked.CheckAction(QStringLiteral("toolbar"), action);
  for (const auto& command : Commands())
    if (const QAction* action = Frame().Action(command.id))
      unmarked.Check(QStringLiteral("What's This of ") + action->text(),
                     action->property(kCommandHelpText).toString());
  unmarked.CheckWidgets(QStringLiteral("main window"), Frame());

  TextRecorder picture;
  {
    QPainter p(&picture);
    DrawFormPicture(p, QRect(0, 0, kFormPictureWidth, kFormPictureHeight), kActualSize);
  }
  EXPECT_GT(picture.texts.size(), 20);
  for (const QString& text : picture.texts) unmarked.Check(QStringLiteral("form picture"), text);
  for (const ControlPlace& place : FormControlPlaces())
    unmarked.Check(QStringLiteral("form control name"), FormControlName(place.id));

  EXPECT_EQ(unmarked.Found().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(TranslationTest, EveryDialogOfTheMenusShowsOnlyTranslatedTexts) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Unmarked unmarked;
  int shown = 0;
  auto check = [&](QDialog& dialog) {
    ++shown;
    unmarked.CheckDialog(dialog);
  };
  Frame().runDialog = check;
  window->View()->runDialog = check;
  for (int id : {cmd::kGeneralSettings, cmd::kHeightWeightTable, cmd::kFoodSelections, cmd::kNotes,
                 cmd::kAppAbout, cmd::kPageSetup, cmd::kImportFoods, cmd::kPlanMenus, cmd::kVisits})
    Trigger(id);
  EXPECT_GE(shown, 7);
  EXPECT_EQ(unmarked.Found().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(TranslationTest, MessagesOfTheCoreAndTheMessageBoxAreTranslated) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  // A diet plan asked for before the child's particulars are in: the core's message.
  Trigger(cmd::kCalculateDietPlan);
  ASSERT_FALSE(prompter_.Records().empty());
  Unmarked unmarked;
  for (const auto& record : prompter_.Records()) {
    unmarked.CheckAnsi(QStringLiteral("message"), record.message.text);
    unmarked.CheckAnsi(QStringLiteral("caption"), record.message.caption);
  }

  // The box itself: its caption and text as the core made them, Qt's own buttons.
  QtPrompter box;
  QTimer::singleShot(0, [&unmarked] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* shown = qobject_cast<QMessageBox*>(top); shown && shown->isVisible()) {
        unmarked.Check(QStringLiteral("box title"), shown->windowTitle());
        unmarked.Check(QStringLiteral("box text"), shown->text());
        shown->accept();
      }
  });
  box.Tell(Tr("Message", kStopCaption), Tr("Message", kStopCaption), MessageIcon::Stop);
  EXPECT_EQ(unmarked.Found().join(QLatin1Char('\n')).toStdString(), "");
}

TEST_F(TranslationTest, TheFormsStatusAndThePrintedPageAreTranslated) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  Unmarked unmarked;
  PageTexts page;
  DrawMenuPage(page, FullestMenuPage());
  ASSERT_FALSE(page.texts.empty());
  // The fullest page's own figures: its header lines and food names are the user's data.
  for (const std::string& text : page.texts)
    if (text != "Header" && text != "Food") unmarked.CheckAnsi(QStringLiteral("page"), text);
  EXPECT_EQ(unmarked.Found().join(QLatin1Char('\n')).toStdString(), "");
}

TEST(UiLanguageTest, TheLanguageIsTheLoadedTranslationsAndEnglishWithoutOne) {
  RemoveTranslations(*qApp);
  EXPECT_EQ(UiLanguage(), "en");
  EXPECT_EQ(Tr("Message", kStopCaption), "Stop!");
  ASSERT_TRUE(InstallTranslationFile(*qApp, QStringLiteral(":/i18n/dietorix_de.qm")));
  EXPECT_EQ(UiLanguage(), "de");
  RemoveTranslations(*qApp);
  EXPECT_EQ(UiLanguage(), "en");
}

}  // namespace
}  // namespace dietorix
