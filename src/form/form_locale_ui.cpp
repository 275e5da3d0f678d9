/*
 * Picks one translated date pattern by the locale's day order and puts it on the field in two
 * places.
 */
#include "form/form_locale_ui.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace dietorix {

void ShowBirthDateHint(QLineEdit* field, const TextLocale& locale) {
  if (field == nullptr) return;
  const QString form = locale.dayFirst
                           ? QCoreApplication::translate("MenuFormWidget", "dd.mm.yyyy")
                           : QCoreApplication::translate("MenuFormWidget", "mm/dd/yyyy");
  // The texts are translated at the call, so a change of language needs another.
  field->setPlaceholderText(form);
  field->setToolTip(
      QCoreApplication::translate("MenuFormWidget", "Type the birth date as %1.").arg(form));
}

}  // namespace dietorix
