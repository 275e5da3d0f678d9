#pragma once
// The What's This texts of the dialogs: found by the guide page the dialog names as its
// "helpPage" and by the control's object name ("button1", "edit131", "control125", "fontSize",
// ...; an empty name for the dialog itself). Control ids repeat from dialog to dialog, so the
// page decides whose text it is.

#include <QString>

namespace dietorix {

// The short text of a control of the dialog whose guide page is `page`; empty when the dialog or
// the control has none.
QString DialogControlText(const QString& page, const QString& objectName);

}  // namespace dietorix
