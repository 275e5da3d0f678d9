#pragma once
// The search through every page of the user guide. The guide is a few dozen kilobytes of HTML
// built into the program, so its index is the pages' plain text, read on the first search (the
// program's start reads none of it).

#include <QString>
#include <QStringList>
#include <vector>

namespace dietorix {

struct GuideHit {
  QString page;    // "balancing.html"
  QString title;   // the page's title
  int places = 0;  // how many times the words stand on it
};

class GuideIndex {
 public:
  // The pages under `root` (a resource or a folder, "*.html"), read on the first search; with a
  // `language`, the pages of its folder under `root`, and the English pages it lacks.
  explicit GuideIndex(QString root, QString language = {});

  // The pages that hold every word of `query` (case and accents aside), those that hold the
  // words as typed, one after the other, first, then the ones with the most places. A word is
  // found at the start of a word of the page: "balanc" finds "balancing".
  std::vector<GuideHit> Search(const QString& query);
  // The words of a query as the search takes them.
  static QStringList Words(const QString& query);
  bool Read() const { return read_; }

 private:
  struct Page {
    QString file, title, text;  // text: folded plain text
  };
  void ReadPages();

  QString root_, language_;
  std::vector<Page> pages_;
  bool read_ = false;
};

// The guide's one index in the program, over the pages built into it in the program's language.
GuideIndex& TheGuideIndex();

// The file that serves `page` ("form.html", "images/form.png") of the guide under `root` in
// `language`: the language's own when it has one, else the English one. The guide's languages
// are folders beside the English pages ("de/form.html").
QString GuideFile(const QString& root, const QString& language, const QString& page);
// The language whose pages the program's guide shows: the program's language when the guide has
// a folder for it, else English (empty).
QString GuideLanguage();

}  // namespace dietorix
