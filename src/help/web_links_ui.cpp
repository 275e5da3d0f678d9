/*
 * Resolves a link to its QUrl once, then uses it both for the desktop call and the failure
 * message.
 */
#include "help/web_links_ui.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStatusBar>

namespace dietorix {

QUrl WebLinkUrl(WebLink link) {
  switch (link) {
    case WebLink::HomePage: return QUrl(QStringLiteral(DIETORIX_HOME_PAGE_URL));
    case WebLink::Upgrade: return QUrl(QStringLiteral(DIETORIX_UPGRADE_URL));
    case WebLink::TechnicalSupport:
      return QUrl(QStringLiteral("mailto:") + QStringLiteral(DIETORIX_SUPPORT_EMAIL));
  }
  // Only a value outside the enumerators gets here; the empty QUrl is invalid, so OpenWebLink
  // never calls the desktop.
  return {};
}

bool OpenWebLink(WebLink link, QStatusBar* status) {
  const QUrl url = WebLinkUrl(link);
  // True means the desktop accepted the request, not that a page loaded.
  if (url.isValid() && QDesktopServices::openUrl(url)) return true;
  if (status) {
    // Without a timeout the message stays until replaced or cleared.
    status->showMessage(
        (link == WebLink::TechnicalSupport
             ? QCoreApplication::translate("Help", "The mail program could not be started for %1.")
             : QCoreApplication::translate("Help", "The web browser could not be started for %1."))
            .arg(url.toDisplayString()));
  }
  return false;
}

}  // namespace dietorix
