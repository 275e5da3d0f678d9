/*
 * Prints and previews menu pages, week booklets and exchange lists on one printer object, which
 * MenuPrinting makes at first use and keeps. The form functions at the end are the way in: they
 * have the field in use left, let the form ask its questions, collect the content and hand it to
 * MenuPrinting. Questions and dialogs run inside the view's RunModal. Print and preview of a menu
 * call the same paint function, so both show one layout.
 */
#include "shell/menu_printing_ui.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include "form/input_view_ui.h"
#include "platform/prompter.h"
#include "print/painter_canvas_ui.h"

namespace dietorix {

namespace {

// Shows the wait cursor for the length of a scope. Qt keeps override cursors on a stack, so each
// set needs exactly one restore; a copy would restore twice, hence no copying.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// A job has one page: no page range, selection or collation to choose.
void OnePageOptions(QPrintDialog& dialog) {
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
}

// A form without a print font of its own gets a default LogFont.
LogFont FontOf(MenuFormWidget& view) { return view.Form().printFont.value_or(LogFont{}); }

// The field in use left, then the question on a menu outside the prescription.
bool ReadyForPage(MenuFormWidget& view) {
  // The field comes first: if it refuses its text, no question is asked and the page is given up.
  // In the questions below, a no to the first one skips the second.
  if (!view.LeaveFocusedField()) return false;
  bool confirmed = false;
  // One question for each reason the page may mislead: an allowance behind the child's figures,
  // then a menu outside the prescription.
  view.RunModal(
      [&] { confirmed = view.Form().ConfirmPrintAllowance() && view.Form().ConfirmPrint(); });
  return confirmed;
}

}  // namespace

// Success is what end() reports, so a job that fails while being finished counts as not printed,
// just like one that could not begin.
bool PrintMenuPage(QPrinter& printer, const LogFont& font, const MenuPageContent& page) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintMenuPage(painter, printer, font, page);
  return painter.end();
}

// The test for a printer is a replaceable function; Printer() calls it once, when it makes the
// printer object.
MenuPrinting::MenuPrinting()
    : systemHasPrinter([] { return !QPrinterInfo::availablePrinters().isEmpty(); }) {}

MenuPrinting::~MenuPrinting() = default;

QPrinter& MenuPrinting::Printer() {
  // Made on first use, so a run that never prints does not look for printers. Later calls return
  // the same object with the choices the dialogs made on it.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Without a printer in the system, the page goes to a PDF file.
    if (!systemHasPrinter()) printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setResolution(kPrintDpi);
    // The output format is settled before this test. Only PDF output gets the default page size; a
    // real printer keeps the one it came with.
    if (printer_->outputFormat() == QPrinter::PdfFormat) printer_->setPageSize(DefaultPageSize());
    printer_->setPageMargins(PageMargins(), QPageLayout::Millimeter);
    printer_->setDocName(QCoreApplication::translate("Printing", "Dietorix menu"));
  }
  return *printer_;
}

// Tells whether Print may go ahead without a dialog: after an accepted Setup, or with a real
// printer that has a name. PDF output without Setup gives false, so Print asks each time.
bool MenuPrinting::ReadyToPrint() {
  QPrinter& p = Printer();
  if (chosenInSetup_) return true;
  // Without a choice, a file name would be the last one typed: each PDF is asked for anew.
  return p.outputFormat() == QPrinter::NativeFormat && !p.printerName().isEmpty();
}

// False covers both a cancelled dialog and a failed job, but only the failure brings a message,
// since the user knows of the cancelling.
bool MenuPrinting::Print(const MenuPageContent& page, const LogFont& font, Prompter& prompter,
                         QWidget* owner) {
  if (!ReadyToPrint()) {
    QPrintDialog dialog(&Printer(), owner);
    OnePageOptions(dialog);
    if (runDialog(dialog) != QDialog::Accepted) return false;
    // The dialog works on this same printer and may change its resolution, so it is set back
    // before painting.
    Printer().setResolution(kPrintDpi);
  }
  bool printed = false;
  {
    // The scope ends before the message below, so the user does not answer it under a wait cursor.
    const WaitCursor wait;
    printed = PrintMenuPage(Printer(), font, page);
  }
  if (!printed)
    prompter.Tell(Tr("Printing", "The menu could not be printed."), kApplicationCaption,
                  MessageIcon::Exclamation);
  return printed;
}

// Shared by the three previews, which differ in title and paint function. An empty title keeps the
// dialog's own.
void MenuPrinting::RunPreview(QWidget* owner, const QString& title,
                              const std::function<void(QPainter&, QPrinter&)>& paint) {
  QPrintPreviewDialog dialog(&Printer(), owner);
  if (!title.isEmpty()) dialog.setWindowTitle(title);
  // The preview paints on the printer's own metrics, so it shows the printed layout; its Print
  // button prints the same pages.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
    // The request can come again, for instance after a change of the page setup, so paint must
    // give the same pages each time. It is captured by reference, which holds because the dialog
    // ends before this function returns.
    QPainter painter;
    if (!painter.begin(target)) return;
    paint(painter, *target);
    painter.end();
  });
  runDialog(dialog);
}

void MenuPrinting::Preview(const MenuPageContent& page, const LogFont& font, QWidget* owner) {
  RunPreview(owner, QString(), [&](QPainter& painter, QPrinter& target) {
    PaintMenuPage(painter, target, font, page);
  });
}

void MenuPrinting::PreviewBooklet(const BookletContent& booklet, const LogFont& font,
                                  QWidget* owner) {
  RunPreview(
      owner, QCoreApplication::translate("Printing", "Print Week"),
      [&](QPainter& painter, QPrinter& target) { PaintBooklet(painter, target, font, booklet); });
}

void MenuPrinting::PreviewExchangeList(const ExchangeListContent& list, const LogFont& font,
                                       QWidget* owner) {
  RunPreview(owner, QCoreApplication::translate("Printing", "Print Exchange List"),
             [&](QPainter& painter, QPrinter& target) {
               PaintExchangeList(painter, target, font, list, false);
             });
}

bool MenuPrinting::Setup(QWidget* parent) {
  QPrintDialog dialog(&Printer(), parent);
  dialog.setWindowTitle(QCoreApplication::translate("Printing", "Printer Setup"));
  OnePageOptions(dialog);
  // The dialog only chooses here: its button must not promise a print.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
      ok->setText(QCoreApplication::translate("Printing", "OK"));
  // Cancelling leaves chosenInSetup_ as it was, so an earlier choice still counts.
  if (runDialog(dialog) != QDialog::Accepted) return false;
  Printer().setResolution(kPrintDpi);
  // From here on ReadyToPrint says yes, and Print goes to the chosen printer or file without a
  // dialog.
  chosenInSetup_ = true;
  return true;
}

bool PrintForm(MenuPrinting& printing, MenuFormWidget& view) {
  if (!ReadyForPage(view)) return false;
  // Collected only after the field is left and the questions are answered, so the page has the
  // form's state after both.
  const MenuPageContent page = view.Form().PrintContent();
  bool printed = false;
  view.RunModal([&] {
    printed = printing.Print(page, FontOf(view), view.Form().Services().prompter, view.window());
  });
  return printed;
}

void PreviewForm(MenuPrinting& printing, MenuFormWidget& view) {
  if (!ReadyForPage(view)) return;
  const MenuPageContent page = view.Form().PrintContent();
  view.RunModal([&] { printing.Preview(page, FontOf(view), view.window()); });
}

void PrintWeekForm(MenuPrinting& printing, MenuFormWidget& view, bool exchangeLists,
                   std::optional<std::time_t> dated) {
  if (!view.LeaveFocusedField()) return;
  // Built before the question, because ConfirmPrintWeek judges the booklet itself. A given date
  // replaces the booklet's own time.
  BookletContent booklet = view.Form().WeekBooklet();
  if (dated) booklet.now = *dated;
  bool confirmed = false;
  view.RunModal([&] { confirmed = view.Form().ConfirmPrintWeek(booklet); });
  if (!confirmed) return;
  // The lists are added only after the user agreed, so a refusal does not wait for them.
  if (exchangeLists) {
    const WaitCursor wait;
    view.Form().AddExchangeListsTo(booklet);
  }
  view.RunModal([&] { printing.PreviewBooklet(booklet, FontOf(view), view.window()); });
}

void PrintExchangeListForm(MenuPrinting& printing, MenuFormWidget& view) {
  if (!view.LeaveFocusedField()) return;
  InputForm& form = view.Form();
  // An empty menu ends here with a message, before the allowance is checked.
  if (!HoldsFood(form.plan.menu)) {
    view.RunModal([&] {
      form.Services().prompter.Tell(
          Tr("Printing", "This menu holds no food: there is no exchange list to print."),
          kApplicationCaption, MessageIcon::Information);
    });
    return;
  }
  bool ready = false;
  view.RunModal([&] { ready = form.CheckMealAllowance(); });
  if (!ready) return;
  // An optional, so it can be declared outside the block and filled inside it; the wait cursor is
  // gone before the preview opens.
  std::optional<ExchangeListContent> list;
  {
    const WaitCursor wait;
    list = form.ExchangeList();
  }
  view.RunModal([&] { printing.PreviewExchangeList(*list, FontOf(view), view.window()); });
}

}  // namespace dietorix
