#pragma once
// Home Page, Upgrade and Technical Support: each hands one fixed address, chosen when the program
// is built, to the desktop's URL handler. Nothing else is run and no text from a document or the
// user goes into the address.

#include <QString>
#include <QUrl>

class QStatusBar;

namespace dietorix {

enum class WebLink { HomePage, Upgrade, TechnicalSupport };

// The configured address: a web URL for the home and upgrade pages, a mailto: URL for support.
QUrl WebLinkUrl(WebLink link);

// Opens the link's address; when the desktop cannot, says so in the status bar (when there is
// one) and returns false.
bool OpenWebLink(WebLink link, QStatusBar* status);

}  // namespace dietorix
