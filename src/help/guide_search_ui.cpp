/*
 * Ranks the guide's HTML pages against a typed query and picks which language's copy of a page is
 * served. The first search fills the index through GuideFile, and later searches reuse its folded
 * text. Queries and pages go through the same folding and splitting, so the two can be compared as
 * plain strings.
 */
#include "help/guide_search_ui.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>
#include <map>
#include <utility>

#include "help/help_window_ui.h"
#include "platform/ui_language_ui.h"

namespace dietorix {
namespace {

// Lower case without accents, so that "Crème" is found by "creme".
QString Folded(const QString& text) {
  // The KD form splits "è" into "e" and a combining mark, which the next line then removes.
  QString folded = text.normalized(QString::NormalizationForm_KD).toLower();
  folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
  return folded;
}

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber(); }

// The places in `text` where `word` starts a word.
int Places(const QString& text, const QString& word) {
  int places = 0;
  // Steps one character on, so every occurrence is tried: "balance rebalance" holds "balance" at 0
  // and 10, but the second follows an "e", so the count is 1.
  for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
    if (at == 0 || !IsWordCharacter(text[at - 1])) ++places;
  return places;
}

}  // namespace

GuideIndex::GuideIndex(QString root, QString language)
    : root_(std::move(root)), language_(std::move(language)) {}

QString GuideFile(const QString& root, const QString& language, const QString& page) {
  if (!language.isEmpty()) {
    QString own = root + QLatin1Char('/') + language + QLatin1Char('/') + page;
    if (QFile::exists(own)) return own;
  }
  return root + QLatin1Char('/') + page;
}

QString GuideLanguage() {
  const QString language = UiLanguage();
  if (language == QLatin1String("en")) return {};
  // The resource folder can only be seen once the resources are registered, so this comes before
  // the exists test.
  LoadGuide();
  return QDir(QStringLiteral(":/help/") + language).exists() ? language : QString();
}

QStringList GuideIndex::Words(const QString& query) {
  static const QRegularExpression kBetweenWords(QStringLiteral("[^\\w]+"));
  return Folded(query).split(kBetweenWords, Qt::SkipEmptyParts);
}

void GuideIndex::ReadPages() {
  // Set before reading, so a root without pages is not scanned again at each search.
  read_ = true;
  const QDir folder(root_);
  QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
  if (!language_.isEmpty()) {
    const QDir own(folder.filePath(language_));
    // Adds the pages that exist in the language alone; shared names are listed already, and
    // GuideFile picks their copy below.
    for (const QString& file : own.entryList({QStringLiteral("*.html")}, QDir::Files))
      if (!files.contains(file)) files.push_back(file);
  }
  for (const QString& file : files) {
    QFile html(GuideFile(root_, language_, file));
    if (!html.open(QIODevice::ReadOnly)) continue;
    const QTextDocumentFragment fragment =
        QTextDocumentFragment::fromHtml(QString::fromUtf8(html.readAll()));
    static const QRegularExpression kTitle(QStringLiteral("<title>([^<]*)</title>"));
    html.seek(0);
    const QString title = kTitle.match(QString::fromUtf8(html.readAll())).captured(1).trimmed();
    // The words of the page with single spaces between them, so that a phrase is found across
    // the lines and paragraphs of the page.
    static const QRegularExpression kBetweenWords(QStringLiteral("[^\\w]+"));
    const QString text = Folded(fragment.toPlainText())
                             .split(kBetweenWords, Qt::SkipEmptyParts)
                             .join(QLatin1Char(' '));
    pages_.push_back({file, title.isEmpty() ? file : title, text});
  }
}

std::vector<GuideHit> GuideIndex::Search(const QString& query) {
  if (!read_) ReadPages();
  const QStringList words = Words(query);
  // A query of punctuation alone has no words; without this, every page would pass the test below.
  if (words.isEmpty()) return {};
  const QString phrase = words.join(QLatin1Char(' '));
  struct Ranked {
    GuideHit hit;
    bool phrase;
  };
  std::vector<Ranked> found;
  for (const Page& page : pages_) {
    int places = 0;
    bool all = true;
    for (const QString& word : words) {
      const int n = Places(page.text, word);
      all = all && n > 0;
      places += n;
    }
    if (all) found.push_back({{page.file, page.title, places}, Places(page.text, phrase) > 0});
  }
  std::stable_sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
    // With "fat ratio", a page holding the phrase with 2 places comes before one with 7 scattered
    // places; equal pages keep their reading order.
    if (a.phrase != b.phrase) return a.phrase;
    return a.hit.places > b.hit.places;
  });
  std::vector<GuideHit> hits;
  hits.reserve(found.size());
  for (Ranked& r : found) hits.push_back(std::move(r.hit));
  return hits;
}

GuideIndex& TheGuideIndex() {
  LoadGuide();
  // One index per language: the language can change under a running program only in tests.
  static std::map<QString, GuideIndex> indexes;
  const QString language = GuideLanguage();
  auto it = indexes.find(language);
  if (it == indexes.end())
    it = indexes.emplace(language, GuideIndex(QStringLiteral(":/help"), language)).first;
  // Map entries do not move when others are added, so the reference stays good while the program
  // runs.
  return it->second;
}

}  // namespace dietorix
