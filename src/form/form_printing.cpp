// The menu-planning form's printing operations.

#include "form/input_form.h"
#include "platform/prompter.h"

namespace dietorix {

MenuPageContent InputForm::PrintContent() {
  return PageContentOf(plan, services().profile, services().now());
}

void InputForm::OnPrinterFont() {
  PrintFontDescriptions& fonts = *services().printFonts;
  // A form not yet painted has no font of its own: it starts from the one last created.
  LogFont font = printFont.value_or(fonts.printFont);
  const WriteResult written =
      ChoosePrintFont(services().profile, fonts, font, services().chooseFont);
  printFont = font;
  if (!written)
    services().prompter.Tell(
        written.error.empty() ? std::string("The settings file could not be written.") : written.error,
        kApplicationCaption, MessageIcon::Exclamation);
}

}  // namespace dietorix
