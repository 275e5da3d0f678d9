// The menu-planning form's printing operations.

#include "form/input_form.h"
#include "model/menu_verdict.h"
#include "platform/prompter.h"

namespace dietorix {

MenuPageContent InputForm::PrintContent() {
  return PageContentOf(plan, Services().profile, Services().now());
}

bool InputForm::ConfirmPrint() {
  const std::string question = PrintQuestionText(plan);
  if (question.empty()) return true;
  return Services().prompter.Ask(Message{question, kApplicationCaption, MessageIcon::Question,
                                         MessageButtons::YesNo, MessageAnswer::No}) ==
         MessageAnswer::Yes;
}

void InputForm::PrinterFontCommand() {
  PrintFontDescriptions& fonts = *Services().printFonts;
  // A form not yet painted has no font of its own: it starts from the one last created.
  LogFont font = printFont.value_or(fonts.printFont);
  const WriteResult written =
      ChoosePrintFont(Services().profile, fonts, font, Services().chooseFont);
  printFont = font;
  if (!written)
    Services().prompter.Tell(written.error.empty()
                                 ? std::string("The settings file could not be written.")
                                 : written.error,
                             kApplicationCaption, MessageIcon::Exclamation);
}

}  // namespace dietorix
