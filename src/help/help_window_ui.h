#pragma once
// The program's help window: the user guide built into the program, with its contents, back and
// forward, a search through every page of the guide that lists the pages found and marks the
// words on them, and Find Next on the page shown. Escape closes it.

#include <QKeySequence>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace dietorix {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows a page of the guide ("index.html", "food-selection.html", ...), the window raised.
  void ShowPage(const QString& page);
  QTextBrowser* Browser() const { return browser_; }
  QLineEdit* SearchField() const { return search_; }
  // Finds the search text from the cursor on, wrapping once; false when the page lacks it.
  bool FindNext();
  // Searches every page of the guide for the search text's words: lists the pages found and
  // opens the first, or says that no page holds them. The number of pages found.
  int SearchGuide();
  QListWidget* Results() const { return results_; }
  QLabel* ResultNote() const { return resultNote_; }

 private:
  void OpenResult(int row);
  // Marks every place of the searched words on the page shown, and shows the first.
  void MarkWords();

  QTextBrowser* browser_ = nullptr;
  QLineEdit* search_ = nullptr;
  QWidget* resultPanel_ = nullptr;
  QListWidget* results_ = nullptr;
  QLabel* resultNote_ = nullptr;
  QStringList words_;  // of the last search through the guide
};

// Makes the guide's pages readable under kGuideRoot (done by the help window itself).
void LoadGuide();
// Where the guide's pages are kept as resources.
inline constexpr const char* kGuideRoot = "qrc:/help/";
// The address of a page of the guide ("form.html#rows") in the program's language: its folder
// under kGuideRoot, or the English pages.
QUrl GuideUrl(const QString& page);

// The one help window of the program, made on first use. A modal dialog blocks every other
// window, so while one is open the help window belongs to it (and goes with it).
HelpWindow* ShowHelpPage(const QString& page);
// The help window when one is open, else null.
HelpWindow* CurrentHelpWindow();

// F1 anywhere (`pageKey`) opens the page of the active window or dialog (its "helpPage"
// property, or the nearest parent's); Shift+F1 (`modeKey`) starts What's This mode, whose clicks
// get the texts of the toolbar's commands and of the form's and dialogs' controls. Installed once
// on the application: the keys of the first call hold.
void InstallContextHelp(const QKeySequence& pageKey, const QKeySequence& modeKey);
// The property of a command's action that holds its What's This text, for its toolbar button.
inline constexpr const char* kCommandHelpText = "commandHelpText";
// The help page for `window` (a command of that window asked), or for the window that has the
// keyboard now.
QString ContextHelpPage(QWidget* window = nullptr);
// The What's This text for a widget: its own, its toolbar command's or its control's.
QString WhatsThisFor(const QWidget* widget);
// Gives a widget without an accessible description its What's This text as one, so that a
// screen reader reads with a control's name what the control is for; a field the user cannot
// change adds that it is read-only. The context help does this for every widget as it is first
// shown.
void DescribeForScreenReaders(QWidget* widget);

}  // namespace dietorix
