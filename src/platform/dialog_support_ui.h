#pragma once
// What the small Qt dialogs share: dialog units (the template measure, a quarter of the font's
// average character width across and an eighth of its height down), centring on the owner
// window at the first showing, refusing text that Windows-1252 cannot hold where it is typed,
// and the skeleton of a dialog over its GUI-free core (CoreDialog).
//
// A dialog over its core makes its controls, keeps each under the template's id, then opens:
//   class PageHeaderDialog : public CoreDialog<PageHeaderPresenter> {
//     PageHeaderDialog(PageHeaderPresenter& core, QWidget* parent)
//         : CoreDialog(core, {"Page Header", "page-header.html"}, parent) {
//       createControls();  // AddButton, Keep
//       Open();            // the core's Initialize, then Reshow()
//     }
//     void Reshow() override;  // the core's values into the controls
//   };
// The core's focus changes move the focus to the control of that id; OK (Enter on the default
// button) ends the dialog only when the core's Accept agrees, Cancel, Escape and the close box run
// the core's Cancel where it has one (and end the dialog unless it says no).

#include <QAbstractButton>
#include <QDialog>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

class QFont;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dietorix {

class Prompter;

// Dialog units of `font` in pixels.
struct DialogUnits {
  explicit DialogUnits(const QFont& font);
  int X(int units) const { return (units * baseX_ + 2) / 4; }
  int Y(int units) const { return (units * baseY_ + 4) / 8; }
  QRect Rect(int left, int top, int width, int height) const {
    return QRect(X(left), Y(top), X(width), Y(height));
  }

 private:
  int baseX_, baseY_;
};

// Moves the dialog so that its frame is centred on its owner's window (on the screen when it
// has none). Call at the first showing, once the frame has its size.
void CentreOnOwner(QDialog& dialog);

// A text of a dialog's table (marked QT_TRANSLATE_NOOP("Dialog", ...)) in the user's language.
QString DialogText(const char* text);

// "U+03A9" for the first character of `text` that Windows-1252 cannot hold; empty when none.
QString FirstUnstorableCharacter(const QString& text);
// Tells the user that `typed` holds a character Windows-1252 cannot store; `where` names what the
// text is for ("the page header"). The caller has already given the field its text back.
void TellUnstorable(Prompter& prompter, const QString& typed, const char* where);

// The text the user just typed into `edit`, in Windows-1252; the edit then takes at most
// `maxChars` characters again, or as many as it holds (a longer text it was given may be
// shortened, never lengthened). Nothing when Windows-1252 cannot hold the text: the edit gets back
// `previous` with the cursor where it was, and the user is told what the text is for (`where`).
std::optional<std::string> TakeTyped(QLineEdit& edit, int maxChars, const QString& previous,
                                     Prompter& prompter, const char* where);

// Windows-1252 text as Qt shows it.
QString ShownText(const std::string& ansi);

// Opens a page of the user guide ("general-settings.html"). The help layer makes it show the help
// window when it installs the context help; before that, or with no guide, it does nothing.
void SetGuideOpener(std::function<void(const QString& page)> opener);
void OpenGuidePage(const QString& page);

// How a dialog over its core presents itself.
struct DialogFrame {
  const char* title;     // Latin-1
  const char* helpPage;  // the guide's page on the dialog, for F1 and What's This
  // A line edit the core puts the focus in has its whole text marked, so the next key replaces it.
  bool marksFocusedText = true;
  // The dialog shows the core again after OK and Cancel, whether it ends or not.
  bool reshowsOnEnding = false;
};

// The part of CoreDialog that does not depend on the core: the controls by the template's ids,
// the focus, the first showing.
class CoreDialogBase : public QDialog {
  Q_OBJECT

 public:
  // The control of a template id; nullptr for another id, and from button() also for a control
  // that is no push button.
  QWidget* Control(int id) const;
  QPushButton* FindButton(int id) const;

 protected:
  CoreDialogBase(const DialogFrame& frame, QWidget* parent);

  // Keeps `widget` under the template's id and names it as the help texts know it: `kind` and the
  // id ("button1", "edit262", "control125").
  template <class Widget>
  Widget* Keep(int id, const char* kind, Widget* widget) {
    KeepControl(id, kind, widget);
    return widget;
  }
  // A push button of the dialog, kept as "button<id>".
  QPushButton* AddButton(int id, const QString& caption);
  // Buttons at the template's places: each 50 x 14 dialog units, at its left and `top`.
  struct PlacedButton {
    int id;
    const char* caption;  // Latin-1, with its mnemonic
    int left;
  };
  void AddButtonRow(const DialogUnits& du, std::initializer_list<PlacedButton> buttons, int top);
  // The dialog's Help button: it opens the dialog's page of the guide.
  void ConnectHelp(int id);
  // The buttons that end the dialog: `ok` runs accept(), `cancel` reject().
  void ConnectEnding(int ok, int cancel);
  // Tab goes from each widget to the next one.
  static void ChainTabs(const std::vector<QWidget*>& order);
  // The focus on the control of that id, its text marked if the frame says so.
  void MoveFocus(int controlId);

  // Shows the core's state in the controls again.
  virtual void Reshow() {}
  // The control the core holds the focus on; 0 for none.
  virtual int FocusedControl() const { return 0; }
  // The core's answer to OK or Cancel, with the core shown again where the frame says so.
  bool Ends(bool agreed);

  void showEvent(QShowEvent* event) override;

 private:
  void KeepControl(int id, const char* kind, QWidget* widget);

  std::map<int, QWidget*> controls_;
  bool marksFocusedText_;
  bool reshowsOnEnding_;
  bool shown_ = false;
};

// A Qt dialog over its core. The core outlives the dialog (the command reads its result
// afterwards). What the core offers decides what the dialog does: a focus handler
// (SetFocusHandler, focusedControl), Accept, Cancel (void, or bool: false keeps the dialog open).
template <class Core>
class CoreDialog : public CoreDialogBase {
 public:
  ~CoreDialog() override {
    if constexpr (kHasFocus) core_.SetFocusHandler(nullptr);
  }

  // OK: ends the dialog with Accepted when the core agrees.
  void accept() override {
    if constexpr (requires(Core & c) { c.Accept(); })
      if (!Ends(core_.Accept())) return;
    QDialog::accept();
  }
  // Cancel, Escape, the close box: ends it with Rejected unless the core says no.
  void reject() override {
    if constexpr (requires(Core & c) { c.Cancel(); }) {
      bool agreed = true;
      if constexpr (std::is_void_v<decltype(core_.Cancel())>)
        core_.Cancel();
      else
        agreed = core_.Cancel();
      if (!Ends(agreed)) return;
    }
    QDialog::reject();
  }

 protected:
  CoreDialog(Core& core, const DialogFrame& frame, QWidget* parent)
      : CoreDialogBase(frame, parent), core_(core) {}

  // Once the controls are made: the core initialises the dialog and the controls show it.
  void Open() {
    if constexpr (kHasFocus) core_.SetFocusHandler([this](int id) { MoveFocus(id); });
    core_.Initialize();
    Reshow();
  }

  // A click on `button` runs `operation` on the core (a member such as &Core::Reset, or a
  // callable that takes the core); the controls show the core again afterwards.
  template <class Operation>
  void RunOnClick(QAbstractButton* button, Operation operation) {
    connect(button, &QAbstractButton::clicked, this, [this, operation] { Run(operation); });
  }
  template <class Operation>
  void Run(const Operation& operation) {
    std::invoke(operation, core_);
    Reshow();
  }

  int FocusedControl() const override {
    if constexpr (kHasFocus)
      return core_.FocusedControl();
    else
      return 0;
  }

  Core& core_;

 private:
  static constexpr bool kHasFocus = requires(Core & c) {
    c.SetFocusHandler(nullptr);
    c.FocusedControl();
  };
};

}  // namespace dietorix
