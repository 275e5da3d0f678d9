#include "help/web_links_ui.h"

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
  return {};
}

bool OpenWebLink(WebLink link, QStatusBar* status) {
  const QUrl url = WebLinkUrl(link);
  if (url.isValid() && QDesktopServices::openUrl(url)) return true;
  if (status) {
    const QString what = link == WebLink::TechnicalSupport ? QStringLiteral("The mail program")
                                                           : QStringLiteral("The web browser");
    status->showMessage(what + QStringLiteral(" could not be started for ") +
                        url.toDisplayString() + QStringLiteral("."));
  }
  return false;
}

}  // namespace dietorix
