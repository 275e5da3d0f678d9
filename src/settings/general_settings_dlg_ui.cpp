#include "settings/general_settings_dlg_ui.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "domain/local_number_text.h"
#include "platform/dialog_support_ui.h"
#include "platform/ui_language_ui.h"

namespace dietorix {

namespace {

struct RadioPair {
  const char* group;
  int first, second;
  const char* firstCaption;
  const char* secondCaption;
};

constexpr RadioPair kPairs[] = {
    {QT_TRANSLATE_NOOP("Dialog", "Sex"), gsctl::kBoy, gsctl::kGirl,
     QT_TRANSLATE_NOOP("Dialog", "&Boy"), QT_TRANSLATE_NOOP("Dialog", "&Girl")},
    {QT_TRANSLATE_NOOP("Dialog", "Height"), gsctl::kCentimeters, gsctl::kInches,
     QT_TRANSLATE_NOOP("Dialog", "&Centimeters"), QT_TRANSLATE_NOOP("Dialog", "&Inches")},
    {QT_TRANSLATE_NOOP("Dialog", "Weight"), gsctl::kKilograms, gsctl::kPounds,
     QT_TRANSLATE_NOOP("Dialog", "&Kilograms"), QT_TRANSLATE_NOOP("Dialog", "&Pounds")},
};

}  // namespace

GeneralSettingsDialog::GeneralSettingsDialog(GeneralSettingsPresenter& core, QWidget* parent)
    : CoreDialog(core, {QT_TRANSLATE_NOOP("Dialog", "General Settings"), "general-settings.html"},
                 parent) {
  CreateControls();
  Open();
}

QRadioButton* GeneralSettingsDialog::Radio(int id) const {
  return qobject_cast<QRadioButton*>(Control(id));
}
QLineEdit* GeneralSettingsDialog::Edit(int id) const {
  return qobject_cast<QLineEdit*>(Control(id));
}

void GeneralSettingsDialog::CreateControls() {
  const DialogUnits du(font());

  // The three choices side by side, each a group of two.
  auto* choices = new QHBoxLayout;
  choices->setSpacing(du.X(6));
  using Click = void (GeneralSettingsPresenter::*)();
  constexpr Click kClicks[3][2] = {
      {&GeneralSettingsPresenter::BoyClicked, &GeneralSettingsPresenter::GirlClicked},
      {&GeneralSettingsPresenter::CentimetersClicked, &GeneralSettingsPresenter::InchesClicked},
      {&GeneralSettingsPresenter::KilogramsClicked, &GeneralSettingsPresenter::PoundsClicked},
  };
  for (int g = 0; g < 3; ++g) {
    const RadioPair& pair = kPairs[g];
    auto* box = new QGroupBox(DialogText(pair.group), this);
    auto* column = new QVBoxLayout(box);
    groups_[g] = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
      auto* r =
          Keep(k == 0 ? pair.first : pair.second, "control",
               new QRadioButton(DialogText(k == 0 ? pair.firstCaption : pair.secondCaption), box));
      groups_[g]->addButton(r);
      column->addWidget(r);
      RunOnClick(r, kClicks[g][k]);
    }
    choices->addWidget(box);
  }

  // Diet: Meals and Ratio.
  auto* diet = new QGroupBox(tr("Diet"), this);
  auto* dietRow = new QHBoxLayout(diet);
  const int editWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000")) + 12;
  struct Field {
    int id;
    const char* caption;
  };
  for (const Field& f : {Field{gsctl::kMeals, QT_TRANSLATE_NOOP("Dialog", "&Meals:")},
                         Field{gsctl::kRatio, QT_TRANSLATE_NOOP("Dialog", "&Ratio:")}}) {
    auto* e = Keep(f.id, "control", new QLineEdit(diet));
    e->setFixedWidth(editWidth);
    auto* caption = new QLabel(DialogText(f.caption), diet);
    caption->setBuddy(e);
    dietRow->addWidget(caption);
    dietRow->addWidget(e);
    dietRow->addSpacing(du.X(10));
    const int id = f.id;
    // The user's typing reaches the core, the dialog's own showing of a value does not; the
    // check follows when the field is left (eventFilter).
    e->installEventFilter(this);
    connect(e, &QLineEdit::textEdited, this, [this, id](const QString& text) {
      const std::string typed = text.toStdString();  // not a number unless plain ASCII
      if (id == gsctl::kMeals)
        core_.MealsChanged(typed);
      else
        core_.RatioChanged(StoredNumber(typed, UiTextLocale()));
    });
  }
  dietRow->addStretch(1);

  auto* exact = Keep(gsctl::kExactAfterFoods, "control",
                     new QCheckBox(tr("Balance e&xactly after choosing foods"), this));
  connect(exact, &QCheckBox::clicked, this,
          [this](bool checked) { core_.ExactAfterFoodsClicked(checked); });

  // Save, Cancel, Reset, Help in a column at the right.
  auto* buttons = new QVBoxLayout;
  struct Button {
    int id;
    const char* caption;
  };
  for (const Button& b : {Button{gsctl::kSave, QT_TRANSLATE_NOOP("Dialog", "&Save")},
                          Button{gsctl::kCancel, QT_TRANSLATE_NOOP("Dialog", "Cancel")},
                          Button{gsctl::kReset, QT_TRANSLATE_NOOP("Dialog", "R&eset")},
                          Button{gsctl::kHelp, QT_TRANSLATE_NOOP("Dialog", "&Help")}}) {
    auto* pb = Keep(b.id, "control", new QPushButton(DialogText(b.caption), this));
    pb->setMinimumWidth(du.X(50));
    buttons->addWidget(pb);
  }
  buttons->addStretch(1);
  FindButton(gsctl::kSave)->setDefault(true);
  ConnectEnding(gsctl::kSave, gsctl::kCancel);
  RunOnClick(FindButton(gsctl::kReset), &GeneralSettingsPresenter::Reset);
  ConnectHelp(gsctl::kHelp);

  auto* left = new QVBoxLayout;
  left->addLayout(choices);
  left->addWidget(diet);
  left->addWidget(exact);
  auto* grid = new QHBoxLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->setSpacing(du.X(8));
  grid->addLayout(left);
  grid->addLayout(buttons);

  // Tab goes as the eye reads: the choices, Meals, Ratio, then the buttons; the check box, a
  // choice made once, last.
  std::vector<QWidget*> order;
  for (int id : {gsctl::kBoy, gsctl::kGirl, gsctl::kCentimeters, gsctl::kInches, gsctl::kKilograms,
                 gsctl::kPounds, gsctl::kMeals, gsctl::kRatio, gsctl::kSave, gsctl::kCancel,
                 gsctl::kReset, gsctl::kHelp, gsctl::kExactAfterFoods})
    order.push_back(Control(id));
  ChainTabs(order);
}

bool GeneralSettingsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FocusOut || checking_)
    return CoreDialog::eventFilter(watched, event);
  const auto reason = static_cast<QFocusEvent*>(event)->reason();
  // A menu, another window or the check's own message box taking the keyboard is not the user
  // leaving the field; nor is the way out through Save, which checks everything itself, or
  // through Cancel or Reset, which drop what was typed.
  const QWidget* next = QApplication::focusWidget();
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
  for (int button : {gsctl::kSave, gsctl::kCancel, gsctl::kReset})
    if (next == FindButton(button)) return false;
  for (int id : {gsctl::kMeals, gsctl::kRatio}) {
    if (watched != Control(id)) continue;
    // Checked once the focus has arrived where it goes, so that the check's message and its
    // return of the focus to the field follow the move rather than cut into it.
    QTimer::singleShot(0, this, [this, id] {
      if (!isVisible()) return;
      checking_ = true;
      core_.FieldLeft(id);
      checking_ = false;
    });
  }
  return CoreDialog::eventFilter(watched, event);
}

void GeneralSettingsDialog::Reshow() {
  for (int g = 0; g < 3; ++g) {
    // An exclusive group keeps one button checked; "not set" needs both cleared.
    groups_[g]->setExclusive(false);
    for (int id : {kPairs[g].first, kPairs[g].second}) Radio(id)->setChecked(core_.IsChecked(id));
    groups_[g]->setExclusive(true);
  }
  for (auto [id, text] : {std::pair{gsctl::kMeals, &core_.MealsText()},
                          std::pair{gsctl::kRatio, &core_.RatioText()}}) {
    QLineEdit* e = Edit(id);
    // The ratio in the user's language ("2,5" in German); the profile keeps "2.5".
    const QString shown =
        ShownText(id == gsctl::kRatio ? ShownNumber(*text, UiTextLocale()) : *text);
    if (e->text() != shown) e->setText(shown);
  }
  if (auto* exact = qobject_cast<QCheckBox*>(Control(gsctl::kExactAfterFoods)))
    exact->setChecked(core_.ExactAfterFoods());
}

}  // namespace dietorix
