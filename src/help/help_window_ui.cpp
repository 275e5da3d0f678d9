/*
 * Builds and runs the help window: a browser over the guide's pages, a search field and a list of
 * the pages found. A search stores its words, fills the list and opens the first result; a change
 * of the browser's source then marks those words on the new page. Pages are addressed in the
 * language's folder, and the browser falls back to the English copy as it loads them. One window
 * is shared, and remade when a modal dialog needs to own it.
 */
#include "help/help_window_ui.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "help/guide_search_ui.h"

// The guide lives in the shell library's resources, which a static link would otherwise drop.
static void InitGuideResources() { Q_INIT_RESOURCE(resources); }

namespace dietorix {
namespace {

// The guide's pages in the program's language, each page and picture the language lacks shown
// from the English guide: links and pictures of a translated page resolve in its folder.
class GuideBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  // Only the file read is changed, not the browser's source, so links go on resolving in the
  // language's folder. For "de", "/help/de/form.html" gives "form.html", and without a German copy
  // the path served is "/help/form.html". Other schemes and folders pass through as they are.
  QVariant loadResource(int type, const QUrl& name) override {
    const QString language = GuideLanguage();
    const QString folder = QStringLiteral("/help/") + language + QLatin1Char('/');
    if (language.isEmpty() || name.scheme() != QLatin1String("qrc") ||
        !name.path().startsWith(folder))
      return QTextBrowser::loadResource(type, name);
    // ":/help/de/form.html" or, when the language lacks it, ":/help/form.html".
    const QString file =
        GuideFile(QStringLiteral(":/help"), language, name.path().mid(folder.size()));
    QUrl served(name);
    // Drops the leading ":", which marks a resource in file names but has no place in a qrc URL's
    // path.
    served.setPath(file.mid(1));
    return QTextBrowser::loadResource(type, served);
  }
};

}  // namespace

QUrl GuideUrl(const QString& page) {
  const QString language = GuideLanguage();
  return QUrl(QString::fromLatin1(kGuideRoot) +
              (language.isEmpty() ? page : language + QLatin1Char('/') + page));
}

// The static's initializer runs once, so callers can ask for this before touching the guide at no
// further cost.
void LoadGuide() {
  static const bool kLoaded = (InitGuideResources(), true);
  (void)kLoaded;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  LoadGuide();
  setObjectName(QStringLiteral("helpWindow"));
  setWindowTitle(tr("Dietorix Help"));
  // PageOf climbs from the focused widget to this property, so the page key pressed here shows the
  // page about help itself.
  setProperty("helpPage", QStringLiteral("using-help.html"));
  auto* contents = new QPushButton(tr("&Contents"), this);
  auto* back = new QPushButton(tr("< &Back"), this);
  auto* forward = new QPushButton(tr("&Forward >"), this);
  auto* searchCaption = new QLabel(tr("&Search:"), this);
  search_ = new QLineEdit(this);
  search_->setPlaceholderText(tr("words to find in the guide"));
  searchCaption->setBuddy(search_);
  auto* searchAll = new QPushButton(tr("Search &Guide"), this);
  auto* find = new QPushButton(tr("Find &Next"), this);
  browser_ = new GuideBrowser(this);
  // DescribeForScreenReaders takes a missing name from the caption whose buddy the widget is; the
  // browser has no caption, so it is named here.
  browser_->setAccessibleName(tr("Help page"));
  browser_->setOpenLinks(true);
  // Pages of the guide open here; a link out of it goes to the desktop's browser.
  browser_->setOpenExternalLinks(true);
  // There is no history yet; the availability signals connected below switch both buttons from
  // here on.
  back->setEnabled(false);
  forward->setEnabled(false);
  contents->setWhatsThis(tr("Shows the guide's contents."));
  back->setWhatsThis(tr("Goes back to the page shown before."));
  forward->setWhatsThis(tr("Goes forward again after Back."));
  search_->setWhatsThis(
      tr("Type words and press Enter to find the pages of the guide that hold them."));
  searchAll->setWhatsThis(QStringLiteral(
      "Search Guide: lists the pages of the guide that hold every word typed, and marks the "
      "words on them."));
  find->setWhatsThis(tr("Finds the next place of the search text on this page."));
  browser_->setWhatsThis(tr("The page of the guide. Click a link to follow it."));

  // The pages found, beside the page; shown from the first search on.
  resultPanel_ = new QWidget(this);
  auto* resultsCaption = new QLabel(tr("&Pages found:"), resultPanel_);
  results_ = new QListWidget(resultPanel_);
  resultsCaption->setBuddy(results_);
  // Long titles wrap rather than hide their ends.
  results_->setWordWrap(true);
  results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  results_->setWhatsThis(
      tr("The pages that hold the words searched for, the best first. Click one "
         "to read it with the words marked."));
  resultNote_ = new QLabel(resultPanel_);
  resultNote_->setWordWrap(true);
  auto* resultColumn = new QVBoxLayout(resultPanel_);
  resultColumn->setContentsMargins(0, 0, 0, 0);
  resultColumn->addWidget(resultsCaption);
  resultColumn->addWidget(results_, 1);
  resultColumn->addWidget(resultNote_);
  resultPanel_->hide();
  auto* splitter = new QSplitter(Qt::Horizontal, this);
  splitter->addWidget(resultPanel_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({220, 540});

  auto* bar = new QHBoxLayout;
  bar->addWidget(contents);
  bar->addWidget(back);
  bar->addWidget(forward);
  bar->addSpacing(16);
  bar->addWidget(searchCaption);
  bar->addWidget(search_, 1);
  bar->addWidget(searchAll);
  bar->addWidget(find);
  auto* column = new QVBoxLayout(this);
  column->addLayout(bar);
  column->addWidget(splitter, 1);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, &QWidget::close);

  connect(contents, &QPushButton::clicked, this,
          [this] { ShowPage(QStringLiteral("index.html")); });
  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(search_, &QLineEdit::returnPressed, this, &HelpWindow::SearchGuide);
  connect(searchAll, &QPushButton::clicked, this, &HelpWindow::SearchGuide);
  connect(find, &QPushButton::clicked, this, &HelpWindow::FindNext);
  // Follows the current row rather than clicks, so the arrow keys open pages too.
  connect(results_, &QListWidget::currentRowChanged, this, &HelpWindow::OpenResult);
  // A page reached from the results, or through a link from one, shows the words marked.
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::MarkWords);
  resize(760, 620);
}

void HelpWindow::ShowPage(const QString& page) {
  browser_->setSource(GuideUrl(page));
  show();
  raise();
  activateWindow();
}

// Searches for the field's text as typed, from the cursor on, and wraps once to the start. False
// means the field is empty or the page lacks the text.
bool HelpWindow::FindNext() {
  const QString text = search_->text();
  if (text.isEmpty()) return false;
  if (browser_->find(text)) return true;
  QTextCursor start = browser_->textCursor();
  start.movePosition(QTextCursor::Start);
  browser_->setTextCursor(start);
  return browser_->find(text);
}

int HelpWindow::SearchGuide() {
  const QString query = search_->text().trimmed();
  // Kept for MarkWords, so it must be set before OpenResult loads a page.
  words_ = GuideIndex::Words(query);
  const std::vector<GuideHit> hits = TheGuideIndex().Search(query);
  // Clearing the list and setting its row change the current row; with the signals held back,
  // OpenResult runs just once, by the call below.
  const QSignalBlocker quiet(results_);
  results_->clear();
  for (const GuideHit& hit : hits) {
    auto* item = new QListWidgetItem(hit.title, results_);
    item->setData(Qt::UserRole, hit.page);
    item->setToolTip(tr("%1: %2 places").arg(hit.page).arg(hit.places));
  }
  resultPanel_->show();
  if (words_.isEmpty()) {
    resultNote_->setText(tr("Type the words to search for."));
  } else if (hits.empty()) {
    resultNote_->setText(tr("No page of the guide holds \"%1\".").arg(query));
  } else {
    resultNote_->setText(hits.size() == 1 ? tr("1 page found.")
                                          : tr("%1 pages found.").arg(hits.size()));
    results_->setCurrentRow(0);
    OpenResult(0);
  }
  return static_cast<int>(hits.size());
}

void HelpWindow::OpenResult(int row) {
  QListWidgetItem* item = results_->item(row);
  if (!item) return;
  const QUrl page = GuideUrl(item->data(Qt::UserRole).toString());
  // The page already shown needs just its marks redone for the new words; another page gets them
  // through sourceChanged once it is loaded.
  if (browser_->source() == page)
    MarkWords();
  else
    browser_->setSource(page);
}

void HelpWindow::MarkWords() {
  // Extra selections are painted over the text and leave the document unchanged; setting an empty
  // list removes earlier marks.
  QList<QTextEdit::ExtraSelection> marks;
  QTextDocument* page = browser_->document();
  QTextCharFormat mark;
  mark.setBackground(palette().color(QPalette::Highlight));
  mark.setForeground(palette().color(QPalette::HighlightedText));
  for (const QString& word : words_) {
    // A word found at the start of a word of the page, as the search found it.
    const QRegularExpression start(
        QStringLiteral("\\b") + QRegularExpression::escape(word),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (QTextCursor at = page->find(start); !at.isNull(); at = page->find(start, at))
      marks.push_back({at, mark});
  }
  browser_->setExtraSelections(marks);
  if (marks.isEmpty()) return;
  // The marks are grouped by word, not by place: for "fat ratio", a "fat" at 300 is listed before
  // a "ratio" at 40, and the view must go to 40.
  auto first = std::min_element(marks.begin(), marks.end(), [](const auto& a, const auto& b) {
    return a.cursor.position() < b.cursor.position();
  });
  QTextCursor shown = first->cursor;
  // The cursor stays at the end of the first match, so Find Next searches on from there, and no
  // selection covers the mark's colours.
  shown.clearSelection();
  browser_->setTextCursor(shown);
  browser_->ensureCursorVisible();
}

// The QPointer turns null when a parent dialog destroys the window, so the next request makes a
// new one.
static QPointer<HelpWindow>& TheHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

HelpWindow* CurrentHelpWindow() { return TheHelpWindow(); }

HelpWindow* ShowHelpPage(const QString& page) {
  QPointer<HelpWindow>& window = TheHelpWindow();
  QWidget* modal = QApplication::activeModalWidget();
  // A modal dialog blocks input to windows that are not its children, so the window is made anew
  // under it. Deleting clears the pointer, which makes the next line create it. Without a modal
  // dialog the existing window is kept.
  if (window && modal && window->parentWidget() != modal) delete window;
  if (!window) window = new HelpWindow(modal);
  window->ShowPage(page);
  return window;
}

}  // namespace dietorix
