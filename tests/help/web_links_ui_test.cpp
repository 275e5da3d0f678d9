// Help > Home Page, Upgrade and Technical Support with a stand-in URL handler: each hands over its
// configured address and nothing else; a launch the desktop refuses shows in the status bar.

#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QStatusBar>

#include "help/web_links_ui.h"
#include "platform/command_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {

class UrlRecorder : public QObject {
  Q_OBJECT
 public slots:
  void Open(const QUrl& url) { urls << url.toString(); }

 public:
  QStringList urls;
};

namespace {

using testing::AppTest;

TEST_F(AppTest, LinkCommandsHandOverExactlyTheConfiguredAddresses) {
  UrlRecorder recorder;
  for (const char* scheme : {"http", "https", "mailto"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "Open");
  Start("");
  struct Case {
    int command;
    QString url;
  } cases[] = {
      {cmd::kHomePage, QStringLiteral(DIETORIX_HOME_PAGE_URL)},
      {cmd::kUpgrade, QStringLiteral(DIETORIX_UPGRADE_URL)},
      {cmd::kTechnicalSupport, QStringLiteral("mailto:" DIETORIX_SUPPORT_EMAIL)},
  };
  for (const Case& c : cases) {
    recorder.urls.clear();
    Trigger(c.command);
    EXPECT_EQ(recorder.urls, QStringList{c.url}) << c.command;
  }
  EXPECT_TRUE(Frame().statusBar()->currentMessage().isEmpty());
  EXPECT_TRUE(Messages().empty());
  for (const char* scheme : {"http", "https", "mailto"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

TEST_F(AppTest, AFailedLaunchIsReportedInTheStatusBar) {
  Start("");
  // The offscreen platform has no URL handler, so the desktop refuses the launch.
  Trigger(cmd::kHomePage);
  const QString message = Frame().statusBar()->currentMessage();
  EXPECT_TRUE(message.contains(QStringLiteral("could not be started"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral(DIETORIX_HOME_PAGE_URL))) << message.toStdString();
  Trigger(cmd::kTechnicalSupport);
  EXPECT_TRUE(Frame().statusBar()->currentMessage().startsWith(QStringLiteral("The mail program")));
}

}  // namespace
}  // namespace dietorix

#include "web_links_ui_test.moc"
