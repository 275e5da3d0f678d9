#include "form/input_view_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>

#include "document/dietorix_doc.h"
#include "domain/ansi_text.h"
#include "domain/ui_text.h"
#include "food/food_selection_dlg.h"
#include "food/food_selection_dlg_ui.h"
#include "form/form_locale_ui.h"
#include "form/form_picture_ui.h"
#include "platform/control_ids.h"
#include "platform/dialog_support_ui.h"
#include "platform/ui_language_ui.h"
#include "print/font_dialog_ui.h"

namespace dietorix {

namespace {

// The name takes at most kChildNameChars characters as it is typed or pasted, as its exchange
// demands; a longer name that comes from a document is shown whole (and then refused by the
// exchange).

// An edit that tells the view when it lost the focus, after it has handled the loss itself, so
// a handler that gives the focus back leaves the edit with a working cursor.
class FormEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  std::function<void(Qt::FocusReason)> focusLost;
  std::function<void()> focusGained;
  std::function<void()> pressedInInactiveWindow;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    if (focusGained) focusGained();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QLineEdit::focusOutEvent(event);
    if (focusLost) focusLost(event->reason());
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (!isActiveWindow() && pressedInInactiveWindow) pressedInInactiveWindow();
    QLineEdit::mousePressEvent(event);
  }
};

// A check box that a click does not toggle: the handler decides what is checked. It has no text;
// its indicator grows with the form's zoom, in the middle of the box, with the focus frame round
// it (which the style would draw round the text).
class FormCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;
  std::function<void()> pressedInInactiveWindow;

  // Sits centred on `square` (the zoomed square of the template).
  void Place(const QRect& square, int percent) {
    const int side = static_cast<int>(std::lround(
        style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) * percent / 100.0));
    const int margin = std::max(3, static_cast<int>(std::lround(3 * percent / 100.0)));
    indicator_ = QRect(margin, margin, side, side);
    QRect outer(0, 0, side + 2 * margin, side + 2 * margin);
    outer.moveCenter(square.center());
    setGeometry(outer);
    update();
  }

 protected:
  void nextCheckState() override {}
  void mousePressEvent(QMouseEvent* event) override {
    if (!isActiveWindow() && pressedInInactiveWindow) pressedInInactiveWindow();
    QCheckBox::mousePressEvent(event);
  }
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = indicator_;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      focus.rect = rect().adjusted(1, 1, -1, -1);
      painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
  }

 private:
  QRect indicator_;
};

// What a field tells the form.
enum class FieldSignal { Changed, Left, Clicked };

// A handler of the form, with the arguments it takes; true but for a leave handler that refused
// the field's text.
using FieldHandler = bool (*)(InputForm& form);

template <auto Handler, int... Arguments>
bool Call(InputForm& form) {
  if constexpr (std::is_void_v<decltype((form.*Handler)(Arguments...))>) {
    (form.*Handler)(Arguments...);
    return true;
  } else {
    return (form.*Handler)(Arguments...);
  }
}

struct FieldRoute {
  int id;
  FieldSignal signal;
  FieldHandler handler;
};

// Which handler hears what of which field. A field or signal not named here has no handler.
constexpr FieldRoute kFieldRoutes[] = {
    {ctl::kName, FieldSignal::Changed, Call<&InputForm::NameChanged>},
    {ctl::kBirthDate, FieldSignal::Changed, Call<&InputForm::BirthDateChanged>},
    {ctl::kMeals, FieldSignal::Changed, Call<&InputForm::MealsChanged>},
    {ctl::kMenuName, FieldSignal::Changed, Call<&InputForm::MenuNameChanged>},
    {ctl::kBirthDate, FieldSignal::Left, Call<&InputForm::BirthDateLeft>},
    {ctl::kMeals, FieldSignal::Left, Call<&InputForm::MealsLeft>},
    {ctl::kHeight, FieldSignal::Left, Call<&InputForm::HeightLeft>},
    {ctl::kWeight, FieldSignal::Left, Call<&InputForm::WeightLeft>},
    {ctl::kRatio, FieldSignal::Left, Call<&InputForm::RatioLeft>},
    {ctl::kCaloriesPerKg, FieldSignal::Left, Call<&InputForm::CaloriesPerKgLeft>},
    {ctl::kCaloriesPerDay, FieldSignal::Left, Call<&InputForm::CaloriesPerDayLeft>},
    {ctl::kMenuNumber, FieldSignal::Left, Call<&InputForm::MenuNumberLeft>},
    {ctl::kGrams[0], FieldSignal::Left, Call<&InputForm::GramsLeft, 1>},
    {ctl::kGrams[1], FieldSignal::Left, Call<&InputForm::GramsLeft, 2>},
    {ctl::kGrams[2], FieldSignal::Left, Call<&InputForm::GramsLeft, 3>},
    {ctl::kGrams[3], FieldSignal::Left, Call<&InputForm::GramsLeft, 4>},
    {ctl::kGrams[4], FieldSignal::Left, Call<&InputForm::GramsLeft, 5>},
    {ctl::kGrams[5], FieldSignal::Left, Call<&InputForm::GramsLeft, 6>},
    {ctl::kBoy, FieldSignal::Clicked, Call<&InputForm::BoyClicked>},
    {ctl::kGirl, FieldSignal::Clicked, Call<&InputForm::GirlClicked>},
    {ctl::kCentimetres, FieldSignal::Clicked, Call<&InputForm::CentimetersClicked>},
    {ctl::kInches, FieldSignal::Clicked, Call<&InputForm::InchesClicked>},
    {ctl::kKilograms, FieldSignal::Clicked, Call<&InputForm::KilogramsClicked>},
    {ctl::kPounds, FieldSignal::Clicked, Call<&InputForm::PoundsClicked>},
};

FieldHandler HandlerOf(int id, FieldSignal signal) {
  for (const FieldRoute& route : kFieldRoutes)
    if (route.id == id && route.signal == signal) return route.handler;
  return nullptr;
}

}  // namespace

MenuFormWidget::MenuFormWidget(ChildDocument& doc, Profile& profile, Prompter& prompter,
                               QWidget* parent)
    : QWidget(parent),
      doc_(doc),
      prompter_(prompter, *this),
      localized_(*this, UiTextLocale()),
      form_(doc, FormServices{prompter_, localized_, profile}) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  form_.Services().locale = localized_.Locale();
  form_.Services().waitCursor = [](bool on) {
    if (on)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  };
  form_.Services().runFoodSelection = [this](FoodSelectionPresenter& core) {
    // The dialog takes the activation like a message box: the field left is not handled again.
    const Running open(promptDepth_);
    FoodSelectionDialog dialog(core, window());
    dialog.exec();
    // The window takes the activation back, also where no window manager hands it back: the
    // keyboard shortcuts would stay dead until the user clicks into the window.
    if (window()->isVisible()) window()->activateWindow();
  };
  form_.Services().chooseFont = [this](const LogFont& initial) {
    const Running open(promptDepth_);
    return ChooseFontInDialog(initial, window());
  };
  InstallDialogs();
  CreateControls();
  ShowBirthDateHint(Edit(ctl::kBirthDate), localized_.Locale());
  doc_.AddView(this);
  SetZoom(kActualSize);
  // The neutral values of a form just constructed; the real content comes at the first showing.
  Refresh();
}

MenuFormWidget::~MenuFormWidget() {
  // The controls go first, while the form still exists: a focused control that dies reports
  // its focus loss, and nothing may answer it any more.
  closing_ = true;
  doc_.RemoveView(this);
  for (auto& [id, edit] : edits_) delete edit;
  for (auto& [id, box] : checks_) delete box;
  edits_.clear();
  checks_.clear();
}

void MenuFormWidget::CreateControls() {
  for (const ControlPlace& place : FormControlPlaces()) {
    QWidget* widget = nullptr;
    const int id = place.id;
    if (place.kind == ControlKind::CheckBox) {
      auto* box = new FormCheckBox(this);
      connect(box, &QAbstractButton::clicked, this,
              [this, handler = HandlerOf(id, FieldSignal::Clicked)] { CheckBoxClicked(handler); });
      box->pressedInInactiveWindow = [this] { activatedByClick_ = true; };
      checks_[id] = box;
      widget = box;
    } else {
      auto* edit = new FormEdit(this);
      edit->setFrame(false);
      edit->setAutoFillBackground(true);
      // The text starts one pixel inside the white box: most of the edit's own side margins are
      // given back to the small boxes.
      edit->setTextMargins(-1, 0, -1, 0);
      edit->setContentsMargins(0, 0, 0, 0);
      edit->setReadOnly(place.kind == ControlKind::ReadOnlyEdit);
      if (id == ctl::kName) edit->setMaxLength(kChildNameChars);
      edit->focusLost = [this, id, handler = HandlerOf(id, FieldSignal::Left)](
                            Qt::FocusReason reason) { FieldLeft(id, reason, handler); };
      edit->pressedInInactiveWindow = [this] { activatedByClick_ = true; };
      // Hiding the form (its window restored or maximized) makes the toolkit pass the focus on
      // to the next field; the user was never in that field, so leaving it is no field left.
      edit->focusGained = [this, id] { enteredWhileHidden_ = isVisible() ? 0 : id; };
      connect(edit, &QLineEdit::textChanged, this,
              [this, id, handler = HandlerOf(id, FieldSignal::Changed)] {
                FieldTextChanged(id, handler);
              });
      edits_[id] = edit;
      widget = edit;
      const auto food = std::find(ctl::kFood.begin(), ctl::kFood.end(), id);
      if (food != ctl::kFood.end())
        AddReplaceWith(edit, static_cast<int>(food - ctl::kFood.begin()));
    }
    widget->setObjectName(QStringLiteral("control%1").arg(id));
    // The captions are drawn on the picture, so nothing names the control for a screen reader.
    widget->setAccessibleName(FormControlName(id));
    // Only the tab stops are reached with Tab; every control takes a click.
    widget->setFocusPolicy(place.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  }
  verdict_ = new QLabel(this);
  verdict_->setObjectName(QStringLiteral("control%1").arg(ctl::kMenuVerdict));
  verdict_->setAccessibleName(FormControlName(ctl::kMenuVerdict));
  verdict_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  units_ = new QLabel(this);
  units_->setObjectName(QStringLiteral("control%1").arg(ctl::kDietaryUnits));
  units_->setAccessibleName(FormControlName(ctl::kDietaryUnits));
  units_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  drift_ = new QLabel(this);
  drift_->setObjectName(QStringLiteral("control%1").arg(ctl::kScaleDrift));
  drift_->setAccessibleName(FormControlName(ctl::kScaleDrift));
  drift_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  QWidget* previous = nullptr;
  for (const int id : FormReadingOrder()) {
    QWidget* widget = Control(id);
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

void MenuFormWidget::SetZoom(int percent) {
  percent = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  if (percent == zoom_) return;
  zoom_ = percent;
  setFixedSize(ZoomedFormSize(zoom_));
  const QFont font = FormFieldFont(zoom_);
  for (const ControlPlace& place : FormControlPlaces()) {
    const QRect rect = ZoomedRect(place.rect, zoom_);
    if (auto* box = static_cast<FormCheckBox*>(CheckBox(place.id))) {
      box->Place(rect, zoom_);
    } else if (QLineEdit* e = Edit(place.id)) {
      e->setFont(font);
      e->setGeometry(rect);
    }
  }
  verdict_->setFont(font);
  verdict_->setGeometry(ZoomedRect(FormVerdictRect(), zoom_));
  units_->setFont(font);
  units_->setGeometry(ZoomedRect(FormDietaryUnitsRect(), zoom_));
  drift_->setFont(font);
  drift_->setGeometry(ZoomedRect(FormScaleDriftRect(), zoom_));
  PlaceMarks();
  update();
}

QWidget* MenuFormWidget::Control(int id) const {
  if (QLineEdit* e = Edit(id)) return e;
  return CheckBox(id);
}

QLineEdit* MenuFormWidget::Edit(int id) const {
  auto it = edits_.find(id);
  return it == edits_.end() ? nullptr : it->second;
}

QCheckBox* MenuFormWidget::CheckBox(int id) const {
  auto it = checks_.find(id);
  return it == checks_.end() ? nullptr : it->second;
}

void MenuFormWidget::Refresh() { form_.ShowFields(); }

void MenuFormWidget::FoodSelectionsCommand() {
  const Running running(handlerDepth_);
  form_.FoodSelectionsCommand();
}

void MenuFormWidget::NotifyOtherViews() {
  // Every handler and command ends here: the marks follow what it changed in this view too.
  form_.ShowAllowanceMarks();
  doc_.UpdateAllViews(this);
}

void MenuFormWidget::DocumentChanged() {
  if (!initialized_ || closing_) return;
  const Running running(handlerDepth_);
  form_.RefreshFromDocument();
}

void MenuFormWidget::PrinterFontCommand() {
  const Running running(handlerDepth_);
  form_.PrinterFontCommand();
}

void MenuFormWidget::RunModal(const std::function<void()>& dialog) {
  const Running running(handlerDepth_);
  const Running open(promptDepth_);
  dialog();
}

bool MenuFormWidget::LeaveFocusedField() {
  // The window's focus field is the field in use also while a box or dialog has the activation.
  const QWidget* focused = window()->focusWidget();
  for (const auto& [id, e] : edits_) {
    if (e != focused) continue;
    if (id == leftField_ && e->text() == leftText_) return true;
    leftField_ = 0;
    if (!FieldLeft(id, Qt::OtherFocusReason, HandlerOf(id, FieldSignal::Left))) return false;
    leftField_ = id;
    leftText_ = e->text();
    return true;
  }
  return true;
}

// --- FormControls ------------------------------------------------------------------------------

std::string MenuFormWidget::GetText(int id) const {
  if (id == ctl::kMenuVerdict) return verdictText_;
  if (id == ctl::kDietaryUnits) return units_->text().toStdString();     // ASCII
  if (id == ctl::kScaleDrift) return drift_->text().toStdString();       // ASCII
  if (const QLabel* note = Note(id)) return note->text().toStdString();  // ASCII
  const QLineEdit* e = Edit(id);
  if (e == nullptr) return {};
  if (auto ansi = Utf8ToStorableAnsi(e->text().toStdString())) return *ansi;
  // Unreachable while typed text is checked as it comes; the last storable text stands in.
  auto it = acceptedText_.find(id);
  if (it != acceptedText_.end())
    if (auto ansi = Utf8ToStorableAnsi(it->second.toStdString())) return *ansi;
  return {};
}

void MenuFormWidget::SetText(int id, const std::string& text) {
  if (id == ctl::kDietaryUnits) return units_->setText(QString::fromStdString(AnsiToUtf8(text)));
  if (QLabel* note = Note(id)) return ShowNote(*note, text);
  if (id == ctl::kScaleDrift) return drift_->setText(QString::fromStdString(AnsiToUtf8(text)));
  if (id == ctl::kMenuVerdict) {
    verdictText_ = text;
    ShowVerdict();
    return;
  }
  QLineEdit* e = Edit(id);
  if (e == nullptr) return;
  const QString value = QString::fromStdString(AnsiToUtf8(text));
  if (e->text() == value) return;  // only a real change notifies
  acceptedText_[id] = value;
  if (id == ctl::kName) e->setMaxLength(std::max<int>(kChildNameChars, value.size()));
  SetTextQuietly(e, value);
  // A field in use keeps its cursor at the end; any other shows the beginning of its text. The
  // field in use is the window's focus field even while the window waits for its activation to
  // come back after a message box: keys typed then already reach it.
  if (e->window()->focusWidget() != e) {
    e->setCursorPosition(0);
  } else if (id == refusedField_) {
    // The handler that refused the text shows the member again: the whole of it stays marked.
    e->selectAll();
    refusedField_ = 0;
  }
}

bool MenuFormWidget::GetCheck(int id) const {
  if (id == ctl::kMenuVerdict) return verdictWithin_;
  const QCheckBox* box = CheckBox(id);
  return box != nullptr && box->isChecked();
}

void MenuFormWidget::ShowVerdict() {
  // A symbol as well as the words, so the verdict reads in any colour scheme and in print.
  const QString symbol = verdictWithin_ ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ");
  const QString note = QString::fromStdString(AnsiToUtf8(verdictText_));
  verdict_->setText(note.isEmpty() ? QString() : symbol + note);
}

void MenuFormWidget::SetCheck(int id, bool checked) {
  if (id == ctl::kMenuVerdict) {
    verdictWithin_ = checked;
    ShowVerdict();
    return;
  }
  if (QCheckBox* box = CheckBox(id)) box->setChecked(checked);
}

void MenuFormWidget::SelectAllText(int id) {
  if (QLineEdit* e = Edit(id)) {
    e->selectAll();
    refusedField_ = id;
  }
}

void MenuFormWidget::SetFocus(int id) {
  if (QLineEdit* e = Edit(id))
    e->setFocus(Qt::OtherFocusReason);
  else if (QCheckBox* box = CheckBox(id))
    box->setFocus(Qt::OtherFocusReason);
}

// --- showing and painting ------------------------------------------------------------------------

void MenuFormWidget::InitializeOnce() {
  if (initialized_) return;
  initialized_ = true;
  // No change handler runs for the texts the initialisation shows (see the header).
  if (!form_.plan.initialized) form_.InitializeForm();
}

void MenuFormWidget::FocusNameField() {
  if (QLineEdit* name = Edit(ctl::kName)) name->setFocus(Qt::OtherFocusReason);
}

void MenuFormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  InitializeOnce();
  FocusNameField();
  enteredWhileHidden_ = 0;
}

void MenuFormWidget::paintEvent(QPaintEvent* event) {
  InitializeOnce();  // a widget grabbed before it was ever shown
  QPainter painter(this);
  DrawFormPicture(painter, event->rect(), zoom_, palette());
}

bool MenuFormWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      // A message box or dialog took the activation: closing it gives the focus back where the
      // handler put it. Any other window covering the form uncovers it when it goes.
      deactivatedByPrompt_ = promptDepth_ > 0 || QApplication::activeModalWidget() != nullptr;
      activatedByClick_ = false;
      break;
    case QEvent::WindowActivate:
      // A click into a control of the inactive window activates it after the control took the
      // focus: the focus stays where the user clicked.
      if (!deactivatedByPrompt_ && !activatedByClick_ && !closing_ && handlerDepth_ == 0 &&
          promptDepth_ == 0 && isVisible())
        FocusNameField();
      deactivatedByPrompt_ = false;
      activatedByClick_ = false;
      break;
    default: break;
  }
  return QWidget::event(event);
}

bool MenuFormWidget::focusNextPrevChild(bool next) {
  // As in a dialog: the next (previous) tab stop after (before) the focused control in reading
  // order, coming round at the ends; from a control without a tab stop as well.
  const std::vector<int>& order = FormReadingOrder();
  const int count = static_cast<int>(order.size());
  int at = -1;
  for (int i = 0; i < count; ++i)
    if (Control(order[i]) == QApplication::focusWidget()) at = i;
  if (at < 0) return QWidget::focusNextPrevChild(next);
  for (int step = 1; step <= count; ++step) {
    QWidget* candidate = Control(order[((next ? at + step : at - step) % count + count) % count]);
    if (candidate->focusPolicy() == Qt::StrongFocus) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

// --- notifications -------------------------------------------------------------------------------

void MenuFormWidget::SetTextQuietly(QLineEdit* e, const QString& text) {
  const bool outer = programSetting_;
  programSetting_ = true;
  e->setText(text);
  programSetting_ = outer;
}

bool MenuFormWidget::RefuseUnstorableText(QLineEdit* e, int id) {
  const QString typed = e->text();
  if (Utf8ToStorableAnsi(typed.toStdString())) return false;
  const QString previous = acceptedText_[id];
  const int cursor = e->cursorPosition() - (typed.size() - previous.size());
  SetTextQuietly(e, previous);
  e->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(previous.size())));
  const std::string code = FirstUnstorableCharacter(typed).toStdString();
  const Running running(handlerDepth_);
  prompter_.Tell(FormatText(Tr("Dialog",
                               "The character %1 cannot be stored in %2.\r\rOnly Western "
                               "European (Windows-1252) characters can be entered."),
                            {code, Tr("Dialog", "a Dietorix document")}),
                 Tr("Message", kStopCaption), MessageIcon::Stop);
  return true;
}

void MenuFormWidget::FieldTextChanged(int id, bool (*handler)(InputForm&)) {
  if (closing_) return;
  QLineEdit* e = Edit(id);
  if (e == nullptr) return;
  if (programSetting_) return;
  if (RefuseUnstorableText(e, id)) return;
  if (id == refusedField_) refusedField_ = 0;  // the user's own edit ends the marking
  acceptedText_[id] = e->text();
  // A long name from a document may be shortened but never grow again. Setting the limit sets
  // the text anew, which would put the cursor at the end.
  if (id == ctl::kName) {
    const int cursor = e->cursorPosition();
    e->setMaxLength(std::max<int>(kChildNameChars, e->text().size()));
    e->setCursorPosition(cursor);
  }
  RunChangeHandler(id, handler);
}

void MenuFormWidget::RunChangeHandler(int id, bool (*handler)(InputForm&)) {
  if (handler == nullptr) return;
  QLineEdit* e = Edit(id);
  const int cursor = e->cursorPosition();
  const int length = static_cast<int>(e->text().size());
  // A handler that refuses a key or cuts the text shows the field again: the cursor stays where
  // the user was typing, moved back by what went.
  struct KeepCursor {
    QLineEdit* e;
    int cursor, length;
    ~KeepCursor() {
      const int now = static_cast<int>(e->text().size());
      if (now != length && e->window()->focusWidget() == e)
        e->setCursorPosition(std::clamp(cursor - (length - now), 0, now));
    }
  } keep{e, cursor, length};
  const Running running(handlerDepth_);
  handler(form_);
  NotifyOtherViews();
}

bool MenuFormWidget::FieldLeft(int id, Qt::FocusReason reason, bool (*handler)(InputForm&)) {
  // A handler's own message box or focus change, or a menu popping up, is not the user leaving
  // the field.
  if (closing_ || handlerDepth_ > 0 || promptDepth_ > 0 || reason == Qt::PopupFocusReason)
    return true;
  if (id == enteredWhileHidden_) {
    enteredWhileHidden_ = 0;
    return true;
  }
  // The command that left the field has run its handler for this very text: the dialogs and
  // windows the command opens next are no second leaving.
  if (id == leftField_) {
    if (Edit(id)->text() == leftText_) return true;
    leftField_ = 0;
  }
  if (handler == nullptr) return true;
  bool accepted = true;
  {
    const Running running(handlerDepth_);
    accepted = handler(form_);
  }
  NotifyOtherViews();
  return accepted;
}

void MenuFormWidget::CheckBoxClicked(bool (*handler)(InputForm&)) {
  if (closing_ || handlerDepth_ > 0) return;
  const Running running(handlerDepth_);
  if (handler != nullptr) handler(form_);
  NotifyOtherViews();
}

}  // namespace dietorix
