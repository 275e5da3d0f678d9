#pragma once
// The language the program speaks to the user, from the desktop's settings (LANGUAGE, LANG and
// the like, as QLocale reads them). The help guide picks its pages by it; the form writes its
// figures and dates the way it does.

#include <QLocale>
#include <QString>

#include "domain/local_number_text.h"
#include "platform/translations_ui.h"

namespace dietorix {

// The language the program speaks, UiLanguage(), is the translation loaded at start
// (platform/translations_ui.h).
// The locale of that language, whose decimal separator and date order the form shows.
QLocale UiLocale();
// Its decimal separator and date order, as the form and the dialogs show figures and dates.
TextLocale UiTextLocale();

}  // namespace dietorix
