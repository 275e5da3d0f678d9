#include "help/help_window_ui.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

// The guide lives in the shell library's resources, which a static link would otherwise drop.
static void InitGuideResources() { Q_INIT_RESOURCE(resources); }

namespace dietorix {

void LoadGuide() {
  static const bool kLoaded = (InitGuideResources(), true);
  (void)kLoaded;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  LoadGuide();
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(QStringLiteral("Dietorix Help"));
  setProperty("helpPage", QStringLiteral("using-help.html"));
  auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
  auto* back = new QPushButton(QStringLiteral("< &Back"), this);
  auto* forward = new QPushButton(QStringLiteral("&Forward >"), this);
  auto* searchCaption = new QLabel(QStringLiteral("&Search:"), this);
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(QStringLiteral("text on this page"));
  searchCaption->setBuddy(search_);
  auto* find = new QPushButton(QStringLiteral("Find &Next"), this);
  browser_ = new QTextBrowser(this);
  browser_->setAccessibleName(QStringLiteral("Help page"));
  browser_->setOpenLinks(true);
  // Pages of the guide open here; a link out of it goes to the desktop's browser.
  browser_->setOpenExternalLinks(true);
  back->setEnabled(false);
  forward->setEnabled(false);
  contents->setWhatsThis(QStringLiteral("Shows the guide's contents."));
  back->setWhatsThis(QStringLiteral("Goes back to the page shown before."));
  forward->setWhatsThis(QStringLiteral("Goes forward again after Back."));
  search_->setWhatsThis(
      QStringLiteral("Type a word and press Enter to find it on the page shown."));
  find->setWhatsThis(QStringLiteral("Finds the next place of the search text on this page."));
  browser_->setWhatsThis(QStringLiteral("The page of the guide. Click a link to follow it."));

  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addWidget(forward);
  bar->addSpacing(16);
  bar->addWidget(searchCaption);
  bar->addWidget(search_, 1);
  bar->addWidget(find);
  auto* column = new QVBoxLayout(this);
  column->addLayout(bar);
  column->addWidget(browser_, 1);

  connect(contents, &QPushButton::clicked, this,
          [this] { ShowPage(QStringLiteral("index.html")); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::FindNext);
  connect(find, &QPushButton::clicked, this, &HelpWindow::FindNext);
  resize(760, 620);
}

void HelpWindow::ShowPage(const QString& page) {
  browser_->setSource(QUrl(QString::fromLatin1(kGuideRoot) + page));
  show();
  raise();
  activateWindow();
}

bool HelpWindow::FindNext() {
  const QString text = search_->text();
  if (text.isEmpty()) return false;
  if (browser_->find(text)) return true;
  QTextCursor start = browser_->textCursor();
  start.movePosition(QTextCursor::Start);
  browser_->setTextCursor(start);
  return browser_->find(text);
}

static QPointer<HelpWindow>& TheHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

HelpWindow* CurrentHelpWindow() { return TheHelpWindow(); }

HelpWindow* ShowHelpPage(const QString& page) {
  QPointer<HelpWindow>& window = TheHelpWindow();
  QWidget* modal = QApplication::activeModalWidget();
  if (window && modal && window->parentWidget() != modal) delete window;
  if (!window) window = new HelpWindow(modal);
  window->ShowPage(page);
  return window;
}

}  // namespace dietorix
