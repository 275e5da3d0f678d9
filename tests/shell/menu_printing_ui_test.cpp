// Print, Print Preview and Printer Setup on a real form, and the File commands that start them.
#include "shell/menu_printing_ui.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "form/input_view_ui.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"
#include "shell/child_frame_ui.h"
#include "shell/dietorix_app_ui.h"
#include "shell/export_menus_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/shell_fixture.h"

namespace dietorix {
namespace {

// These tests drive printing, previews, printer setup and export with dialogs that are answered by
// code, and check the pages, files and messages that result. MenuPrintingTest sets up a document
// with one breakfast, a form on it and a MenuPrinting whose runDialog each test replaces: the
// function gets the finished dialog, looks at it or sets an output file, and returns accepted or
// rejected. Questions go to a scripted prompter, whose fallback accepts the one asked before a
// page is printed. Many tests type grams and print without leaving the field, so they also check
// that unsaved input reaches the page. The later tests print a page without a form, and go through
// the File commands of the whole application.
Menu Breakfast() {
  Menu menu;
  menu.name = "Breakfast";
  // The numbers after the name belong to the weight that comes first, here 50 g. 30 g of egg
  // therefore holds 6.3 * 30 / 50 = 3.78 g protein, and 45 g, which several tests type, holds 5.67
  // g.
  menu.rows[0].label = {"Egg", 50, 6.3, 5, 0.4, 72};
  menu.rows[0].grams = 30;
  menu.rows[1].label = {"Heavy cream 36%", 100, 2.1, 36.1, 2.8, 340};
  // With 30 g of egg the menu has 35.49 g fat against 8.43 g protein and carbohydrate, about 4.2
  // to 1. The allowance set in SetUp gives 35.36 / 8.84 = 4 to 1, so this menu is 5 % above and
  // brings up the question before printing.
  menu.rows[1].grams = 90;
  return menu;
}

// The text of a PDF with its runs of blanks made one; empty when it cannot be read.
std::string PdfText(const QString& pdf) {
  const QString text = pdf + QStringLiteral(".txt");
  const std::string command =
      "pdftotext -layout '" + pdf.toStdString() + "' '" + text.toStdString() + "'";
  // A failure gives an empty text, so a search in it fails in the calling test and not here.
  if (std::system(command.c_str()) != 0) return {};
  QFile file(text);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // simplified() also turns line breaks into single blanks, so a row of the table can be searched
  // for as one string whatever its column gaps.
  return QString::fromUtf8(file.readAll()).simplified().toStdString();
}

// The shell's own lookup: it ends with 0 only when the program is found, and its output is thrown
// away.
bool HavePdfToText() { return std::system("command -v pdftotext > /dev/null 2>&1") == 0; }

class MenuPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    doc_.particulars = {"Anna Example", "1", "04/15/2019", "105.5", "0", "20.", "0"};
    doc_.allowance = {"5.63", "35.36", "3.21", "353.4"};
    // The document is filled before the form is created on it, so the form starts with the
    // breakfast as its current menu.
    doc_.MenuRecord(1) = EncodeMenuRecord(Breakfast());
    view_ = std::make_unique<MenuFormWidget>(doc_, profile_, prompter_);
    view_->show();
    // The form has to be the active window, since the tests move the focus between its fields and
    // type into them.
    QApplication::setActiveWindow(view_.get());
    QApplication::processEvents();
    // Says that there is no printer whatever the machine has, so a print without an earlier setup
    // takes the same path everywhere.
    printing_.systemHasPrinter = [] { return false; };
    // The breakfast misses the prescribed ratio: the question before its page is answered Yes.
    prompter_.SetFallback(
        [](const Message& m) { return IsPrintQuestion(m) ? MessageAnswer::Yes : m.defaultAnswer; });
  }
  // Destroys the form before the members. They would otherwise go in reverse order of declaration,
  // and printing_ would go before the form.
  void TearDown() override { view_.reset(); }

  // The pages a print preview shows, once it has painted them; the preview then closed.
  static int PreviewPages(QDialog& dialog) {
    // A cast to a reference throws when the dialog is of another kind, so a wrong dialog makes the
    // test fail instead of being misread.
    auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
    preview.show();
    // The preview paints its pages while events are handled; without this the count could be read
    // before there are any pages.
    QApplication::processEvents();
    const auto* widget = preview.findChild<QPrintPreviewWidget*>();
    preview.reject();
    return widget ? widget->pageCount() : 0;
  }
  static bool IsPrintQuestion(const Message& m) {
    // " Print it anyway?" has 17 characters, and the size must be greater, so some text has to
    // come before it. The week's question ends with "Print the week anyway?" and does not match,
    // so the fallback gives it its default answer.
    return m.text.size() > 17 && m.text.substr(m.text.size() - 17) == " Print it anyway?";
  }
  // What the form told besides the question before printing.
  std::vector<std::string> Told() const {
    std::vector<std::string> told;
    for (const auto& record : prompter_.Records())
      if (!IsPrintQuestion(record.message)) told.push_back(record.message.text);
    return told;
  }

  // Types grams into row 1 and leaves the focus in the field, as a user who prints at once.
  void TypeGramsWithoutLeaving(const QString& grams) {
    QLineEdit* e = view_->Edit(ctl::kGrams[0]);
    e->setFocus(Qt::MouseFocusReason);
    // The typed digits replace the selected text; without the selection they would be added to the
    // 30 already there.
    e->selectAll();
    QTest::keyClicks(e, grams);
  }
  // Printer Setup answered with a PDF file: later prints go there at once.
  void ChoosePdfFile(const QString& pdf) {
    // The path is captured by value, because the function stays in printing_ after this helper has
    // returned. A test that wants to notice later dialogs must replace it.
    printing_.runDialog = [pdf](QDialog& dialog) {
      static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(pdf);
      return int(QDialog::Accepted);
    };
    ASSERT_TRUE(printing_.Setup(view_.get()));
  }

  QTemporaryDir dir_;
  ChildDocument doc_;
  MemoryProfile profile_;
  ScriptedPrompter prompter_;
  std::unique_ptr<MenuFormWidget> view_;
  MenuPrinting printing_;
};

TEST_F(MenuPrintingTest, PreviewShowsOnePageAndLeavesTheFormWithItsUnstoredEdit) {
  const std::string stored = doc_.MenuRecord(1);
  TypeGramsWithoutLeaving(QStringLiteral("45"));
  int painted = 0, pages = 0;
  printing_.runDialog = [&](QDialog& dialog) {
    auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
    // Connected before the preview is shown, since the first painting happens then. The preview
    // may paint more than once, so the check below asks for at least one.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&] { ++painted; });
    preview.show();
    QApplication::processEvents();
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
    preview.reject();
    return int(QDialog::Rejected);
  };
  PreviewForm(printing_, *view_);

  EXPECT_GE(painted, 1);
  EXPECT_EQ(pages, 1);
  // The edit typed before the preview is what the form shows and holds afterwards.
  const Menu& menu = view_->Form().plan.menu;
  EXPECT_EQ(view_->Edit(ctl::kGrams[0])->text(), QStringLiteral("45"));
  EXPECT_EQ(menu.rows[0].grams, 45);
  EXPECT_EQ(menu.rows[0].protein, 5.67);
  EXPECT_EQ(menu.rows[1].grams, 90);
  EXPECT_EQ(menu.name, "Breakfast");
  // The typed 45 is in the form's menu but not in the document: a preview must not store it as a
  // side effect.
  EXPECT_EQ(doc_.MenuRecord(1), stored);
  EXPECT_TRUE(Told().empty());
  // Save stores it.
  view_->Form().StoreCurrentMenuBeforeSave();
  // The record starts with the grams of row 1, written as "45." and ended by "^".
  EXPECT_EQ(doc_.MenuRecord(1).substr(0, 4), "45.^");
}

TEST_F(MenuPrintingTest, PrintWeekAsksThenPreviewsTheBookletAndExportWritesWhatTheFormShows) {
  TypeGramsWithoutLeaving(QStringLiteral("45"));
  int previews = 0, pages = 0;
  printing_.runDialog = [&](QDialog& dialog) {
    ++previews;
    auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Print Week"));
    preview.show();
    QApplication::processEvents();
    if (auto* widget = preview.findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
    preview.reject();
    return int(QDialog::Rejected);
  };
  // The breakfast misses the prescription: No (the default) stops the command.
  PrintWeekForm(printing_, *view_);
  EXPECT_EQ(previews, 0);
  ASSERT_FALSE(prompter_.Records().empty());
  EXPECT_EQ(prompter_.Records().back().message.text,
            "Menu 1 does not meet the prescription within 2 %. Print the week anyway?");

  // From here every yes/no question is answered Yes, so the same command goes on to the preview.
  prompter_.SetFallback([](const Message& m) {
    return m.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : m.defaultAnswer;
  });
  PrintWeekForm(printing_, *view_);
  EXPECT_EQ(previews, 1);
  EXPECT_EQ(pages, 3);  // the overview, the breakfast's page, the shopping list

  const std::string csv = dir_.filePath(QStringLiteral("anna.csv")).toStdString();
  std::string proposed;
  // The function stands in for the file dialog: it notes the name proposed, which is the child's,
  // and returns the path and format to write.
  ASSERT_TRUE(ExportMenusForm(*view_, [&](QWidget*, const std::string& name) {
    proposed = name;
    return std::optional<std::pair<std::string, ExportFormat>>({csv, ExportFormat::Csv});
  }));
  EXPECT_EQ(proposed, "Anna Example");
  QFile file(QString::fromStdString(csv));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The export uses the 45 g that were typed but not saved: 72 * 45 / 50 = 64.8, with 5.67, 4.5
  // and 0.36 scaled from the same 50 g.
  EXPECT_TRUE(file.readAll().contains("1,1,1,Breakfast,Egg,45,5.67,4.5,0.36,64.8\r\n"));
}

TEST_F(MenuPrintingTest, AnOutOfDateAllowanceIsAskedAboutBeforePrinting) {
  const QString pdf = dir_.filePath(QStringLiteral("anna.pdf"));
  ChoosePdfFile(pdf);
  QLineEdit* weight = view_->Edit(ctl::kWeight);
  weight->setFocus(Qt::MouseFocusReason);
  weight->selectAll();
  QTest::keyClicks(weight, QStringLiteral("14"));  // below the ideal weight: it would count
  // Moving the focus away ends the edit of the weight, so it counts as entered before printing
  // starts.
  view_->Edit(ctl::kName)->setFocus(Qt::MouseFocusReason);
  prompter_.Plan(MessageAnswer::No);
  EXPECT_FALSE(PrintForm(printing_, *view_));
  EXPECT_FALSE(QFile::exists(pdf));
  // One record only: a No to the allowance question ends the print before the question about the
  // ratio is asked.
  ASSERT_EQ(prompter_.Records().size(), 1u);
  EXPECT_NE(prompter_.Records()[0].message.text.find("weight 14 kg (was 20 kg)"),
            std::string::npos);
  // The allowance is still out of date, so the second print asks again. Yes lets it go on, and the
  // fallback answers the ratio question that follows.
  prompter_.Plan(MessageAnswer::Yes);
  EXPECT_TRUE(PrintForm(printing_, *view_));
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(MenuPrintingTest, PrintGoesAtOnceToThePrinterSetupChose) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString pdf = dir_.filePath(QStringLiteral("anna.pdf"));
  ChoosePdfFile(pdf);
  int dialogs = 0;
  // Replaces the function that ChoosePdfFile left behind. It counts and cancels, so a dialog that
  // came up would both be noticed and stop the print.
  printing_.runDialog = [&](QDialog&) { return ++dialogs, int(QDialog::Rejected); };
  TypeGramsWithoutLeaving(QStringLiteral("45"));
  ASSERT_TRUE(PrintForm(printing_, *view_));
  EXPECT_EQ(dialogs, 0);
  const std::string text = PdfText(pdf);
  // The page in reading order, with the edit typed just before printing.
  const char* pieces[] = {"Child's Information",
                          "Name: Anna Example",
                          "Sex: Girl",
                          "Ketogenic Diet",
                          "Individual Meal Plan",
                          "Menu: Breakfast",
                          "45 Egg 5.67 4.50 0.36 64",
                          "90 Heavy cream 36% 1.89 32.49 2.52 306",
                          "135 This Menu Total",
                          "This menu for use only at the direction of a physician."};
  std::size_t at = 0;
  for (const char* piece : pieces) {
    // Each search starts where the last piece was found, so the pieces must come in this order.
    // The egg's 64.8 kcal is printed as 64, cut off and not rounded, and 135 is the sum of 45 and
    // 90.
    const std::size_t found = text.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << text;
    at = found;
  }
  EXPECT_EQ(view_->Form().plan.menu.rows[0].grams, 45);
}

TEST_F(MenuPrintingTest, WithoutAnyPrinterPrintAsksThePrintDialogFirst) {
  const QString pdf = dir_.filePath(QStringLiteral("asked.pdf"));
  QString dialogType;
  bool offersFile = false;
  printing_.runDialog = [&](QDialog& dialog) {
    dialogType = QString::fromLatin1(dialog.metaObject()->className());
    auto& print = static_cast<QPrintDialog&>(dialog);
    // Without a printer a file is the only target left, so the dialog has to offer it.
    offersFile = print.testOption(QAbstractPrintDialog::PrintToFile);
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(PrintForm(printing_, *view_));
  EXPECT_EQ(dialogType, QStringLiteral("QPrintDialog"));
  EXPECT_TRUE(offersFile);
  EXPECT_TRUE(Told().empty());  // Cancel is no failure

  // The same command with the dialog accepted: the file chosen there is written by this very
  // print, with no second command.
  printing_.runDialog = [pdf](QDialog& dialog) {
    static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(pdf);
    return int(QDialog::Accepted);
  };
  EXPECT_TRUE(PrintForm(printing_, *view_));
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(MenuPrintingTest, PrinterSetupChoosesWithoutPrintingAndAFailedPrintIsTold) {
  QString title, okText;
  printing_.runDialog = [&](QDialog& dialog) {
    title = dialog.windowTitle();
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
      okText = buttons->button(QDialogButtonBox::Ok)->text();
    // The folder does not exist and Qt does not create it, so the choice itself succeeds and only
    // the later print can fail.
    static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(
        dir_.filePath(QStringLiteral("no/such/folder/out.pdf")));
    return int(QDialog::Accepted);
  };
  ASSERT_TRUE(printing_.Setup(view_.get()));
  EXPECT_EQ(title, QStringLiteral("Printer Setup"));
  EXPECT_EQ(okText, QStringLiteral("OK"));
  // Choosing a printer must not write anything, not even the first folder of the path.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("no"))));
  EXPECT_EQ(printing_.Printer().resolution(), kPrintDpi);

  EXPECT_FALSE(PrintForm(printing_, *view_));
  // Told leaves out the question about the ratio, which was asked and answered Yes, so only the
  // failure remains.
  ASSERT_EQ(Told().size(), 1u);
  EXPECT_EQ(Told()[0], "The menu could not be printed.");
}

TEST_F(MenuPrintingTest, AMenuOutsideThePrescriptionIsPrintedOnlyWhenTheUserSaysSo) {
  int dialogs = 0;
  printing_.runDialog = [&](QDialog&) { return ++dialogs, int(QDialog::Rejected); };
  const std::string question = "Menu 1 is 5.0 % above the prescribed ratio. Print it anyway?";
  // No: neither the print dialog nor the preview comes up.
  prompter_.Plan(MessageAnswer::No);
  EXPECT_FALSE(PrintForm(printing_, *view_));
  prompter_.Plan(MessageAnswer::No);
  PreviewForm(printing_, *view_);
  EXPECT_EQ(dialogs, 0);
  ASSERT_EQ(prompter_.Records().size(), 2u);
  for (const auto& record : prompter_.Records()) {
    EXPECT_EQ(record.message.text, question);
    EXPECT_EQ(record.message.buttons, MessageButtons::YesNo);
  }
  // Yes goes on to the print dialog.
  prompter_.Plan(MessageAnswer::Yes);
  // Still false: the question was answered Yes, but the dialog that then comes up is cancelled.
  EXPECT_FALSE(PrintForm(printing_, *view_));
  EXPECT_EQ(dialogs, 1);
}

// The printing needs no form: a page the core made and the prompter to tell a failure to.
TEST(MenuPrintingPage, PrintsAGivenPageAndTellsItsFailureToTheGivenPrompter) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  MenuPageContent page;
  page.child.name = "Ben Example";
  page.menu = Breakfast();
  ScriptedPrompter told;
  MenuPrinting printing;
  printing.systemHasPrinter = [] { return false; };
  QString target;
  // The target is captured by reference, so one function serves both prints and takes whatever
  // path is set just before each.
  printing.runDialog = [&target](QDialog& dialog) {
    static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(target);
    return int(QDialog::Accepted);
  };

  target = dir.filePath(QStringLiteral("ben.pdf"));
  EXPECT_TRUE(printing.Print(page, LogFont{}, told, nullptr));
  EXPECT_GT(QFileInfo(target).size(), 0);
  EXPECT_TRUE(told.Records().empty());

  target = dir.filePath(QStringLiteral("no/such/folder/ben.pdf"));
  // The new path can reach the printer only through the dialog, so this print has to ask again. A
  // file chosen in Print's own dialog is not kept as one chosen in Printer Setup is.
  EXPECT_FALSE(printing.Print(page, LogFont{}, told, nullptr));
  ASSERT_EQ(told.Records().size(), 1u);
  EXPECT_EQ(told.Records()[0].message.text, "The menu could not be printed.");
}

// The File commands of a document window reach the printing of the window's form.
class PrintCommandsTest : public testing::ShellTest {
 protected:
  void TearDown() override {
    // The application goes first and its pending deletes run while the fixture's profile and
    // prompter, which it was given, still exist.
    app_.reset();
    FlushDeletes();
  }
  std::unique_ptr<DietorixApplication> app_;
};

TEST_F(PrintCommandsTest, FileCommandsRouteToTheActiveForm) {
  app_ = std::make_unique<DietorixApplication>(profile_, prompter_, fileNames_);
  // The empty command line opens a new document, so the active window and its form used below are
  // there.
  ASSERT_TRUE(app_->InitInstance(""));
  MainWindow& frame = *app_->MainFrame();
  MenuFormWidget& view = *frame.ActiveFrame()->View();
  MenuPrinting& printing = frame.Printing();
  printing.systemHasPrinter = [] { return false; };
  QStringList shown;
  // Cancels each dialog after noting its class, so nothing is printed and the order of the names
  // shows which command opened which dialog.
  printing.runDialog = [&](QDialog& dialog) {
    shown << QString::fromLatin1(dialog.metaObject()->className());
    return int(QDialog::Rejected);
  };
  frame.Action(cmd::kFilePrintPreview)->trigger();
  frame.Action(cmd::kFilePrint)->trigger();
  frame.Action(cmd::kFilePrintSetup)->trigger();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("QPrintPreviewDialog"),
                                QStringLiteral("QPrintDialog"), QStringLiteral("QPrintDialog")}));

  // This run's own descriptions, so that no other test's font is changed.
  PrintFontDescriptions fonts;
  view.Form().Services().printFonts = &fonts;
  int asked = 0;
  // Stands in for the font dialog and returns a height of -19. The form keeps four times that, -19
  // * 4 = -76, and the same number goes into the profile.
  view.Form().Services().chooseFont = [&](const LogFont&) {
    ++asked;
    LogFont chosen;
    chosen.height = -19;
    chosen.faceName = "DejaVu Sans";
    return std::optional<LogFont>(chosen);
  };
  frame.Action(cmd::kPrinterFont)->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(view.Form().printFont->height, -76);
  EXPECT_EQ(profile_.GetProfileString("Font", "Height"), "-76");
}

}  // namespace
}  // namespace dietorix

namespace dietorix {
namespace {

TEST_F(MenuPrintingTest, ExchangeListsInTheirPreviewAndAfterEachMenuOfTheWeek) {
  // Yes to every yes/no question, so that both the question for one menu and the one for the week
  // let the preview come up.
  prompter_.SetFallback([](const Message& m) {
    return m.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : m.defaultAnswer;
  });
  QString title;
  int pages = 0;
  printing_.runDialog = [&](QDialog& dialog) {
    title = dialog.windowTitle();
    pages = PreviewPages(dialog);
    return int(QDialog::Rejected);
  };
  PrintExchangeListForm(printing_, *view_);
  EXPECT_EQ(title, QStringLiteral("Print Exchange List"));
  EXPECT_EQ(pages, 1);
  // The last argument adds the exchange lists: one more page than the three of the plain week,
  // since only the breakfast has a list.
  PrintWeekForm(printing_, *view_, true);
  EXPECT_EQ(title, QStringLiteral("Print Week"));
  EXPECT_EQ(pages, 4);  // the overview, the breakfast's page and its exchange list, the shopping

  // A menu without a food has no list: said, and nothing previewed.
  title.clear();
  view_->Form().ClearMenuCommand();
  PrintExchangeListForm(printing_, *view_);
  EXPECT_TRUE(title.isEmpty());
  EXPECT_EQ(Told().back(), "This menu holds no food: there is no exchange list to print.");
}

}  // namespace
}  // namespace dietorix
