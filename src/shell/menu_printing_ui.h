#pragma once
// Print, Print Preview and Printer Setup for the menu-planning forms. One printer serves the whole
// run: Printer Setup chooses it, Print and Print Preview use it as Printer Setup left it.
// MenuPrinting prints a page the core made (MenuPageContent) and tells its failures through the
// prompter it is given; PrintForm and PreviewForm hand it what a form shows.

#include <QDialog>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>

#include "print/menu_page.h"
#include "print/print_font.h"
#include "print/week_pages.h"

class QPainter;
class QPrinter;
class QString;
class QWidget;

namespace dietorix {

class MenuFormWidget;
class Prompter;

class MenuPrinting {
 public:
  MenuPrinting();
  ~MenuPrinting();
  MenuPrinting(const MenuPrinting&) = delete;
  MenuPrinting& operator=(const MenuPrinting&) = delete;

  // The printer of the run, made on first use at kPrintDpi.
  QPrinter& Printer();

  // The page in `font` on the printer at once. With no printer to print on (none in the system,
  // and none chosen in Printer Setup), the print dialog comes first, over `owner`; it offers a PDF
  // file. False when nothing was printed (dialog cancelled, or the printer failed: told through
  // `prompter`).
  bool Print(const MenuPageContent& page, const LogFont& font, Prompter& prompter, QWidget* owner);
  // The page in the print preview window over `owner`, until the user closes it.
  void Preview(const MenuPageContent& page, const LogFont& font, QWidget* owner);
  // Printer Setup: the print dialog chooses the printer and its paper; nothing is printed.
  bool Setup(QWidget* parent);
  // The booklet in the print preview window over `owner`; its Print button prints every page.
  void PreviewBooklet(const BookletContent& booklet, const LogFont& font, QWidget* owner);
  // A menu's exchange list in the print preview window over `owner`.
  void PreviewExchangeList(const ExchangeListContent& list, const LogFont& font, QWidget* owner);

  // Runs a dialog modally and returns its result; tests answer without a modal loop.
  std::function<int(QDialog&)> runDialog = [](QDialog& dialog) { return dialog.exec(); };
  // Whether the system has a printer at all.
  std::function<bool()> systemHasPrinter;

 private:
  bool ReadyToPrint();
  // The print preview over `owner` (its title, when given), painted by `paint`.
  void RunPreview(QWidget* owner, const QString& title,
                  const std::function<void(QPainter&, QPrinter&)>& paint);

  std::unique_ptr<QPrinter> printer_;
  bool chosenInSetup_ = false;
};

// The form's current menu printed, or in the preview: what is typed in the field in use is left
// first as the user would leave it (a text the field refuses stops the command there, false), then
// the form's page goes to `printing` as one of the form's dialogs.
bool PrintForm(MenuPrinting& printing, MenuFormWidget& view);
void PreviewForm(MenuPrinting& printing, MenuFormWidget& view);

// File > Print Week: the field in use left, the questions asked (a week without a food is told
// instead), then the booklet of the form's document in the print preview.
// `exchangeLists`: each menu page followed by its exchange list.
// `dated`: the day the booklet is dated with (a prescription step's), instead of today.
void PrintWeekForm(MenuPrinting& printing, MenuFormWidget& view, bool exchangeLists = false,
                   std::optional<std::time_t> dated = std::nullopt);
// File > Print Exchange List: the field in use left, then the current menu's exchange list in the
// print preview; a menu without a food or without an allowance is told instead.
void PrintExchangeListForm(MenuPrinting& printing, MenuFormWidget& view);

// Paints one page on the printer; false when the printer could not be started or finished.
bool PrintMenuPage(QPrinter& printer, const LogFont& font, const MenuPageContent& page);

}  // namespace dietorix
