#pragma once
// The hint on the birth date that says in which order to type it in the user's language.

#include "domain/local_number_text.h"

class QLineEdit;

namespace dietorix {

// The birth date's field says the form it takes: greyed in the empty field, and as its tooltip.
void ShowBirthDateHint(QLineEdit* field, const TextLocale& locale);

}  // namespace dietorix
