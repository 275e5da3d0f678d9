// The menu-planning form's printing operations.

#include "document/document_file.h"
#include "form/input_form.h"
#include "model/balance_all.h"
#include "model/menu_verdict.h"
#include "platform/atomic_file.h"
#include "platform/prompter.h"

namespace dietorix {

// The clock is read here, once per call, so the content keeps the time it was made and not the
// time it is drawn.
MenuPageContent InputForm::PrintContent() {
  return PageContentOf(plan, Services().profile, Services().now());
}

bool InputForm::ConfirmPrint() {
  const std::string question = PrintQuestionText(plan);
  // An empty text means there is nothing to ask, and printing goes ahead without a message.
  if (question.empty()) return true;
  return Services().prompter.Ask(Message{question, kApplicationCaption, MessageIcon::Question,
                                         MessageButtons::YesNo, MessageAnswer::No}) ==
         MessageAnswer::Yes;
}

// Reads the food database anew on each call, only to index the foods' categories; the menus
// themselves come from the plan.
BookletContent InputForm::WeekBooklet() {
  FoodDatabase foods(Services().foodDatabasePath);
  return BookletContentOf(plan, Services().profile, IndexFoodCategories(foods.Read()),
                          Services().now());
}

ExchangeListContent InputForm::ExchangeList() {
  FoodDatabase database(Services().foodDatabasePath);
  return ExchangeListOf(plan.menu, plan.allowance, plan.prescription.ratio,
                        ExchangeFoods(database.Read(), nullptr),
                        ReadHeaderLines(Services().profile), plan.child.name, Services().now());
}

// Adds to the caller's booklet in place, so the booklet must already be built, as by WeekBooklet.
void InputForm::AddExchangeListsTo(BookletContent& booklet) {
  FoodDatabase database(Services().foodDatabasePath);
  AddExchangeLists(booklet, ExchangeFoods(database.Read(), nullptr));
}

namespace {

// Shared by ConfirmPrintWeek and ExportMenus; each passes it through Tr at the moment it is shown.
constexpr char kNothingInTheWeek[] =
    DIETORIX_TEXT("Form", "No menu holds a food yet: choose foods with Food Selections.");

}  // namespace

// The checks run from the one that rules printing out to those the user may overrule: a week
// without food, an out-of-date allowance, then menus off the prescription. The first refusal ends
// it, so later questions are not asked.
bool InputForm::ConfirmPrintWeek(const BookletContent& booklet) {
  if (!booklet.week.AnyFood()) {
    Services().prompter.Tell(Tr("Form", kNothingInTheWeek), kApplicationCaption,
                             MessageIcon::Information);
    return false;
  }
  if (!ConfirmPrintAllowance()) return false;
  std::vector<int> missing;
  // Each page is measured against the booklet's own allowance and ratio, the figures it carries,
  // and not against the plan.
  for (const MenuPageContent& page : booklet.menuPages)
    if (!DeviationFromPrescription(page.menu, booklet.allowance, booklet.prescription.ratio)
             .Within())
      missing.push_back(page.menu.number);
  if (missing.empty()) return true;
  // With only menu 3 missing the prescription the singular text names it; with menus 2 and 5 the
  // plural text takes both numbers from NumberList.
  const std::string question = FormatText(
      missing.size() == 1
          ? Tr("Form", "Menu %1 does not meet the prescription within 2 %. Print the week anyway?")
          : Tr("Form", "Menus %1 do not meet the prescription within 2 %. Print the week anyway?"),
      {NumberList(missing)});
  return Services().prompter.Ask(Message{question, kApplicationCaption, MessageIcon::Question,
                                         MessageButtons::YesNo, MessageAnswer::No}) ==
         MessageAnswer::Yes;
}

// Unlike ConfirmPrintWeek it asks nothing about the allowance or the deviations: any week with a
// food is exported.
bool InputForm::ExportMenus(const std::string& path, ExportFormat format) {
  const BookletContent booklet = WeekBooklet();
  if (!booklet.week.AnyFood()) {
    Services().prompter.Tell(Tr("Form", kNothingInTheWeek), kApplicationCaption,
                             MessageIcon::Information);
    return false;
  }
  std::string error;
  // The whole content is made in memory first, so a failed conversion returns before the file at
  // the path is touched.
  const std::optional<std::string> bytes =
      ExportBytes(MenuExportTable(booklet.week), format, &error);
  if (!bytes) {
    Services().prompter.Tell(
        FormatText(Tr("Form", "The menus could not be exported to %1: %2."), {path, error}),
        kApplicationCaption, MessageIcon::Exclamation);
    return false;
  }
  const AtomicWriteResult written = AtomicWriteFile(path, *bytes);
  if (!written)
    Services().prompter.Tell(WriteFailureMessage(written, path), kApplicationCaption,
                             MessageIcon::Exclamation);
  return bool(written);
}

void InputForm::PrinterFontCommand() {
  PrintFontDescriptions& fonts = *Services().printFonts;
  // A form not yet painted has no font of its own: it starts from the one last created.
  LogFont font = printFont.value_or(fonts.printFont);
  const WriteResult written =
      ChoosePrintFont(Services().profile, fonts, font, Services().chooseFont);
  // Set before the write result is looked at: when the profile cannot be written, the form still
  // takes the font. From here on printFont has a value, and the next call starts from it.
  printFont = font;
  if (!written)
    Services().prompter.Tell(written.error.empty()
                                 ? Tr("Form", "The settings file could not be written.")
                                 : written.error,
                             kApplicationCaption, MessageIcon::Exclamation);
}

}  // namespace dietorix
