#include "settings/general_settings_dlg_ui.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "platform/dialog_support_ui.h"

namespace dietorix {

namespace {

struct RadioPair {
  const char* group;
  int first, second;
  const char* firstCaption;
  const char* secondCaption;
};

constexpr RadioPair kPairs[] = {
    {"Sex", gsctl::kBoy, gsctl::kGirl, "&Boy", "&Girl"},
    {"Height", gsctl::kCentimeters, gsctl::kInches, "&Centimeters", "&Inches"},
    {"Weight", gsctl::kKilograms, gsctl::kPounds, "&Kilograms", "&Pounds"},
};

}  // namespace

CGeneralSettingsDlgUi::CGeneralSettingsDlgUi(CGeneralSettingsDlg& core, QWidget* parent)
    : QDialog(parent), core_(core) {
  setWindowTitle(QStringLiteral("General Settings"));
  // The guide's page on this dialog, for F1 and the What's This texts of its controls.
  setProperty("helpPage", QStringLiteral("general-settings.html"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  createControls();
  core_.SetFocusHandler([this](int id) { moveFocus(id); });
  core_.OnInitDialog();
  reshow();
}

// The core outlives the dialog.
CGeneralSettingsDlgUi::~CGeneralSettingsDlgUi() { core_.SetFocusHandler(nullptr); }

QWidget* CGeneralSettingsDlgUi::control(int id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}
QRadioButton* CGeneralSettingsDlgUi::radio(int id) const { return qobject_cast<QRadioButton*>(control(id)); }
QLineEdit* CGeneralSettingsDlgUi::edit(int id) const { return qobject_cast<QLineEdit*>(control(id)); }
QPushButton* CGeneralSettingsDlgUi::button(int id) const { return qobject_cast<QPushButton*>(control(id)); }

void CGeneralSettingsDlgUi::createControls() {
  const DialogUnits du(font());
  auto name = [this](QWidget* w, int id) {
    w->setObjectName(QStringLiteral("control%1").arg(id));
    controls_[id] = w;
  };

  // The three choices side by side, each a group of two.
  auto* choices = new QHBoxLayout;
  choices->setSpacing(du.x(6));
  const std::function<void()> clickHandlers[3][2] = {
      {[this] { core_.OnBoy(); }, [this] { core_.OnGirl(); }},
      {[this] { core_.OnCentimeters(); }, [this] { core_.OnInches(); }},
      {[this] { core_.OnKilograms(); }, [this] { core_.OnPounds(); }},
  };
  for (int g = 0; g < 3; ++g) {
    const RadioPair& pair = kPairs[g];
    auto* box = new QGroupBox(QString::fromLatin1(pair.group), this);
    auto* column = new QVBoxLayout(box);
    groups_[g] = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
      auto* r = new QRadioButton(QString::fromLatin1(k == 0 ? pair.firstCaption : pair.secondCaption), box);
      name(r, k == 0 ? pair.first : pair.second);
      groups_[g]->addButton(r);
      column->addWidget(r);
      connect(r, &QAbstractButton::clicked, this, [this, handler = clickHandlers[g][k]] {
        handler();
        reshow();
      });
    }
    choices->addWidget(box);
  }

  // Diet: Meals and Ratio.
  auto* diet = new QGroupBox(QStringLiteral("Diet"), this);
  auto* dietRow = new QHBoxLayout(diet);
  const int editWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000")) + 12;
  struct Field {
    int id;
    const char* caption;
  };
  for (const Field& f : {Field{gsctl::kMeals, "&Meals:"}, Field{gsctl::kRatio, "&Ratio:"}}) {
    auto* e = new QLineEdit(diet);
    name(e, f.id);
    e->setFixedWidth(editWidth);
    auto* caption = new QLabel(QString::fromLatin1(f.caption), diet);
    caption->setBuddy(e);
    dietRow->addWidget(caption);
    dietRow->addWidget(e);
    dietRow->addSpacing(du.x(10));
    const int id = f.id;
    // Only the user's typing runs the exchange; the dialog's own showing of a value does not.
    connect(e, &QLineEdit::textEdited, this, [this, id](const QString& text) {
      const std::string typed = text.toStdString();  // not a number unless plain ASCII
      if (id == gsctl::kMeals)
        core_.OnChangeMeals(typed);
      else
        core_.OnChangeRatio(typed);
    });
  }
  dietRow->addStretch(1);

  // Save, Cancel, Reset, Help in a column at the right.
  auto* buttons = new QVBoxLayout;
  struct Button {
    int id;
    const char* caption;
  };
  for (const Button& b : {Button{gsctl::kSave, "&Save"}, Button{gsctl::kCancel, "Cancel"},
                          Button{gsctl::kReset, "R&eset"}, Button{gsctl::kHelp, "&Help"}}) {
    auto* pb = new QPushButton(QString::fromLatin1(b.caption), this);
    name(pb, b.id);
    pb->setMinimumWidth(du.x(50));
    buttons->addWidget(pb);
  }
  buttons->addStretch(1);
  button(gsctl::kSave)->setDefault(true);
  connect(button(gsctl::kSave), &QPushButton::clicked, this, &CGeneralSettingsDlgUi::accept);
  connect(button(gsctl::kCancel), &QPushButton::clicked, this, &QDialog::reject);
  connect(button(gsctl::kReset), &QPushButton::clicked, this, [this] {
    core_.OnReset();
    reshow();
  });
  connect(button(gsctl::kHelp), &QPushButton::clicked, this, [this] { core_.OnHelp(); });

  auto* left = new QVBoxLayout;
  left->addLayout(choices);
  left->addWidget(diet);
  auto* grid = new QHBoxLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->setSpacing(du.x(8));
  grid->addLayout(left);
  grid->addLayout(buttons);

  // Tab goes as the eye reads: the choices, Meals, Ratio, then the buttons.
  QWidget* previous = nullptr;
  for (int id : {gsctl::kBoy, gsctl::kGirl, gsctl::kCentimeters, gsctl::kInches, gsctl::kKilograms,
                 gsctl::kPounds, gsctl::kMeals, gsctl::kRatio, gsctl::kSave, gsctl::kCancel,
                 gsctl::kReset, gsctl::kHelp}) {
    if (previous) QWidget::setTabOrder(previous, control(id));
    previous = control(id);
  }
}

void CGeneralSettingsDlgUi::reshow() {
  for (int g = 0; g < 3; ++g) {
    // An exclusive group keeps one button checked; "not set" needs both cleared.
    groups_[g]->setExclusive(false);
    for (int id : {kPairs[g].first, kPairs[g].second}) radio(id)->setChecked(core_.IsChecked(id));
    groups_[g]->setExclusive(true);
  }
  for (auto [id, text] : {std::pair{gsctl::kMeals, &core_.mealsText()},
                          std::pair{gsctl::kRatio, &core_.ratioText()}}) {
    QLineEdit* e = edit(id);
    const QString shown = ShownText(*text);
    if (e->text() != shown) e->setText(shown);
  }
}

void CGeneralSettingsDlgUi::moveFocus(int controlId) {
  if (QWidget* target = control(controlId)) {
    target->setFocus(Qt::OtherFocusReason);
    // The whole text of a refused field is marked, so the next key replaces it.
    if (auto* e = qobject_cast<QLineEdit*>(target); e) e->selectAll();
  }
}

void CGeneralSettingsDlgUi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  CentreOnOwner(*this);
  moveFocus(core_.focusedControl());
}

void CGeneralSettingsDlgUi::accept() {
  if (core_.OnOK()) QDialog::accept();
}

}  // namespace dietorix
