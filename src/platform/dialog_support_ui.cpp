/*
 * Measures and places dialogs in units of their font, keeps text that Windows-1252 cannot hold out
 * of line edits, and runs the part of a dialog that does not depend on its core. Controls sit in a
 * map from template id to widget, which the button and focus helpers search, so a control must be
 * kept before it is connected or focused. Help buttons reach the guide through one opener shared
 * by the whole process.
 */
#include "platform/dialog_support_ui.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "domain/ansi_text.h"
#include "domain/ui_text.h"
#include "platform/prompter.h"

namespace dietorix {

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics fm(font);
  // The average width of the 52 letters, rounded, as the dialog manager measures it.
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Dividing by 26 gives twice the average width, so adding one and halving rounds it: 390 / 26 =
  // 15, and (15 + 1) / 2 = 8 for an average of 7.5. The minimum of 1 keeps rectangles from
  // collapsing to nothing.
  baseX_ = std::max(1, (letters / 26 + 1) / 2);
  baseY_ = std::max(1, fm.height());
}

void CentreOnOwner(QDialog& dialog) {
  QRect area;
  if (QWidget* owner = dialog.parentWidget())
    area = owner->window()->frameGeometry();
  else if (QScreen* screen = dialog.screen())
    area = screen->availableGeometry();
  // With neither an owner nor a screen the rectangle stays invalid and the dialog keeps its place.
  if (!area.isValid()) return;
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(area.center());
  dialog.move(frame.topLeft());
}

QString FirstUnstorableCharacter(const QString& text) {
  // UCS-4 keeps a character beyond U+FFFF whole, where UTF-16 would give two surrogates.
  for (const char32_t code : text.toUcs4()) {
    const QString one = QString::fromUcs4(&code, 1);
    if (!Utf8ToStorableAnsi(one.toStdString()))
      return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
  }
  return {};
}

void TellUnstorable(Prompter& prompter, const QString& typed, const char* where) {
  prompter.Tell(FormatText(Tr("Dialog",
                              "The character %1 cannot be stored in %2.\r\rOnly Western "
                              "European (Windows-1252) characters can be entered."),
                           {FirstUnstorableCharacter(typed).toStdString(), Tr("Dialog", where)}),
                Tr("Message", kStopCaption), MessageIcon::Stop);
}

std::optional<std::string> TakeTyped(QLineEdit& edit, int maxChars, const QString& previous,
                                     Prompter& prompter, const char* where) {
  const QString typed = edit.text();
  if (std::optional<std::string> ansi = Utf8ToStorableAnsi(typed.toStdString())) {
    // A limit below the present length would make Qt cut the text: with maxChars 10 and 14
    // characters held, the limit becomes 14, then 13 after one deletion.
    edit.setMaxLength(std::max<int>(maxChars, typed.size()));
    return ansi;
  }
  // Refused where it is typed: the edit gets back what it held before the keystroke.
  const int cursor = edit.cursorPosition() - static_cast<int>(typed.size() - previous.size());
  // The cursor goes back by as much as the text grew: a character typed after the "a" of "abc"
  // gives length 4 and cursor 2, so 2 - (4 - 3) = 1. It is set after the text because setText
  // moves it to the end.
  edit.setText(previous);
  edit.setCursorPosition(std::clamp(cursor, 0, static_cast<int>(previous.size())));
  TellUnstorable(prompter, typed, where);
  return std::nullopt;
}

QString DialogText(const char* text) { return QCoreApplication::translate("Dialog", text); }

QString ShownText(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

namespace {
std::function<void(const QString&)>& GuideOpener() {
  static std::function<void(const QString&)> opener;
  return opener;
}
}  // namespace

void SetGuideOpener(std::function<void(const QString& page)> opener) {
  GuideOpener() = std::move(opener);
}

void OpenGuidePage(const QString& page) {
  // Calling an empty std::function would throw.
  if (GuideOpener()) GuideOpener()(page);
}

void CoreDialogBase::ConnectHelp(int id) {
  if (QPushButton* help = FindButton(id))
    connect(help, &QPushButton::clicked, this,
            [this] { OpenGuidePage(property("helpPage").toString()); });
}

CoreDialogBase::CoreDialogBase(const DialogFrame& frame, QWidget* parent)
    : QDialog(parent),
      marksFocusedText_(frame.marksFocusedText),
      reshowsOnEnding_(frame.reshowsOnEnding) {
  setWindowTitle(DialogText(frame.title));
  setProperty("helpPage", QString::fromLatin1(frame.helpPage));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QWidget* CoreDialogBase::Control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

QPushButton* CoreDialogBase::FindButton(int id) const {
  return qobject_cast<QPushButton*>(Control(id));
}

void CoreDialogBase::KeepControl(int id, const char* kind, QWidget* widget) {
  widget->setObjectName(QLatin1String(kind) + QString::number(id));
  controls_[id] = widget;
}

QPushButton* CoreDialogBase::AddButton(int id, const QString& caption) {
  return Keep(id, "button", new QPushButton(caption, this));
}

void CoreDialogBase::AddButtonRow(const DialogUnits& du,
                                  std::initializer_list<PlacedButton> buttons, int top) {
  for (const PlacedButton& b : buttons)
    AddButton(b.id, DialogText(b.caption))->setGeometry(du.Rect(b.left, top, 50, 14));
}

void CoreDialogBase::ConnectEnding(int ok, int cancel) {
  // accept() and reject() are virtual, so a derived dialog's override decides whether the click
  // ends it.
  connect(FindButton(ok), &QPushButton::clicked, this, [this] { accept(); });
  connect(FindButton(cancel), &QPushButton::clicked, this, [this] { reject(); });
}

void CoreDialogBase::ChainTabs(const std::vector<QWidget*>& order) {
  for (std::size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

void CoreDialogBase::MoveFocus(int controlId) {
  QWidget* target = Control(controlId);
  if (target == nullptr) return;
  target->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(target); edit && marksFocusedText_) edit->selectAll();
}

bool CoreDialogBase::Ends(bool agreed) {
  // Comes before the answer is returned, so the controls are refreshed even when the core refuses
  // and the dialog stays open.
  if (reshowsOnEnding_) Reshow();
  return agreed;
}

void CoreDialogBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored;
  // neither they nor a later show() may move a dialog the user has placed.
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  CentreOnOwner(*this);
  // The focus the initialisation gave, now that there is a window to hold it.
  if (const int focused = FocusedControl()) MoveFocus(focused);
}

}  // namespace dietorix
