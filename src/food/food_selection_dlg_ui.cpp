#include "food/food_selection_dlg_ui.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "domain/ansi_text.h"
#include "platform/dialog_support_ui.h"

namespace dietorix {

namespace {

QString Shown(std::string_view ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

int MaxChars(LabelField field) {
  return static_cast<int>(field == LabelField::Name ? kFoodNameChars : kFoodValueChars);
}

// The categories' captions with the letter that reaches them from the keyboard.
const char* MnemonicCaption(int buttonId) {
  switch (buttonId) {
    case 198: return "&Dairy";
    case 199: return "&Fish";
    case 200: return "&Meat";
    case 201: return "Fresh F&ruit";
    case 202: return "&Vegetables";
    case 203: return "&Baby";
    case 204: return "&Prepared";
    case 205: return "M&isc.";
    default: return "";
  }
}

// Lists as wide as the longest name a label takes, a little more for the scroll bar.
int ListWidth(const QFontMetrics& fm) { return fm.horizontalAdvance(QString(26, QLatin1Char('n'))) + 28; }

template <class Text>
void ReplaceItems(QListWidget* list, const std::vector<Text>& entries) {
  bool same = list->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == Shown(entries[static_cast<std::size_t>(i)]);
  if (same) return;
  list->clear();
  for (const Text& entry : entries) list->addItem(Shown(entry));
}

// Shows the core's choice: nothing chosen clears the list's selection.
void ShowChoice(QListWidget* list, const std::string& chosen) {
  if (chosen.empty() && !list->selectedItems().isEmpty()) list->clearSelection();
}

}  // namespace

CFoodSelectionDlgUi::CFoodSelectionDlgUi(CFoodSelectionDlg& core, QWidget* parent)
    : QDialog(parent), core_(core) {
  setWindowTitle(QStringLiteral("Ketogenic Diet Food Selection"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setProperty("helpPage", QStringLiteral("food-selection.html"));
  createControls();
  core_.SetFocusHandler([this](int id) { moveFocus(id); });
  core_.OnInitDialog();
  reshow();
}

// The core outlives the dialog (the command reads its selections afterwards).
CFoodSelectionDlgUi::~CFoodSelectionDlgUi() { core_.SetFocusHandler(nullptr); }

QPushButton* CFoodSelectionDlgUi::button(int id) const {
  auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

void CFoodSelectionDlgUi::createControls() {
  auto makeButton = [this](int id, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QStringLiteral("button%1").arg(id));
    buttons_[id] = b;
    return b;
  };
  const QFontMetrics fm(font());

  // Food Categories: the eight buttons in a column, as tall together as the lists beside them.
  auto* categories = new QGroupBox(QStringLiteral("Food Categories"), this);
  auto* categoryColumn = new QVBoxLayout(categories);
  categoryColumn->setSpacing(4);
  for (const FoodCategoryInfo& info : FoodCategories()) {
    QPushButton* b = makeButton(info.buttonId, QString::fromLatin1(MnemonicCaption(info.buttonId)));
    const std::string section = info.section;
    connect(b, &QPushButton::clicked, this, [this, section] {
      run([this, &section] { core_.ShowCategory(section); });
    });
    categoryColumn->addWidget(b);
  }
  categoryColumn->addStretch(1);

  choices_ = new QListWidget(this);
  choices_->setObjectName(QStringLiteral("list193"));
  selections_ = new QListWidget(this);
  selections_->setObjectName(QStringLiteral("list194"));
  for (QListWidget* list : {choices_, selections_}) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumWidth(ListWidth(fm));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  choices_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* choicesCaption = new QLabel(QStringLiteral("Food &Choices"), this);
  choicesCaption->setBuddy(choices_);
  auto* selectionsCaption = new QLabel(QStringLiteral("S&elections"), this);
  selectionsCaption->setBuddy(selections_);

  connect(choices_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = choices_->currentRow();
    const bool chosen = row >= 0 && choices_->item(row)->isSelected() &&
                        row < static_cast<int>(core_.choices().size());
    core_.SetChoice(chosen ? std::string(core_.choices()[static_cast<std::size_t>(row)]) : std::string());
    if (chosen) core_.ShowLabel();
    reshowLabel();
  });
  connect(choices_, &QListWidget::itemDoubleClicked, this,
          [this] { run([this] { core_.AddSelection(); }); });
  connect(selections_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = selections_->currentRow();
    const bool chosen = row >= 0 && selections_->item(row)->isSelected() &&
                        row < static_cast<int>(core_.selected().size());
    core_.SetSelected(chosen ? core_.selected()[static_cast<std::size_t>(row)] : std::string());
  });
  connect(selections_, &QListWidget::itemDoubleClicked, this,
          [this] { run([this] { core_.RemoveSelection(); }); });

  // >>, << and Clear between the lists.
  auto* moveColumn = new QVBoxLayout;
  moveColumn->addStretch(1);
  connect(makeButton(foodctl::kAdd, QStringLiteral(">>")), &QPushButton::clicked, this,
          [this] { run([this] { core_.AddSelection(); }); });
  connect(makeButton(foodctl::kRemove, QStringLiteral("<<")), &QPushButton::clicked, this,
          [this] { run([this] { core_.RemoveSelection(); }); });
  connect(makeButton(foodctl::kClear, QStringLiteral("C&lear ")), &QPushButton::clicked, this,
          [this] { run([this] { core_.ClearSelections(); }); });
  for (int id : {foodctl::kAdd, foodctl::kRemove, foodctl::kClear}) {
    button(id)->setFixedWidth(fm.horizontalAdvance(QStringLiteral("Clear")) + 36);
    moveColumn->addWidget(button(id));
  }
  moveColumn->addStretch(1);

  // Food Label: the name on its own line, the five figures side by side below it.
  auto* labelGroup = new QGroupBox(QStringLiteral("Food Label"), this);
  auto* labelGrid = new QGridLayout(labelGroup);
  labelGrid->setHorizontalSpacing(8);
  labelGrid->setVerticalSpacing(3);
  static constexpr const char* kCaptions[6] = {"&Name",   "Serving (g)",      "Protein (g)",
                                               "Fat (g)", "Carbohydrate (g)", "Calories"};
  const int numberWidth = fm.horizontalAdvance(QStringLiteral("0000000000")) + 12;
  for (std::size_t k = 0; k < label_.size(); ++k) {
    const auto field = static_cast<LabelField>(k);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("edit%1").arg(foodctl::kLabel[k]));
    edit->setMaxLength(MaxChars(field));
    label_[k] = edit;
    auto* caption = new QLabel(QString::fromLatin1(kCaptions[k]), this);
    caption->setBuddy(edit);
    if (field == LabelField::Name) {
      labelGrid->addWidget(caption, 0, 0, 1, 5);
      labelGrid->addWidget(edit, 1, 0, 1, 5);
    } else {
      const int column = static_cast<int>(k) - 1;
      edit->setFixedWidth(numberWidth);
      labelGrid->addWidget(caption, 2, column);
      labelGrid->addWidget(edit, 3, column);
    }
    connect(edit, &QLineEdit::textEdited, this, [this, field] { onLabelEdited(field); });
  }

  // The database buttons in the order they are used, Done apart from them.
  auto* fileButtons = new QGridLayout;
  fileButtons->setSpacing(6);
  struct Action {
    int id;
    const char* caption;
    std::function<void(CFoodSelectionDlg&)> operation;
  };
  const Action actions[] = {
      {foodctl::kSave, "&Save", [](CFoodSelectionDlg& c) { c.SaveLabel(); }},
      {foodctl::kDelete, "Dele&te", [](CFoodSelectionDlg& c) { c.DeleteFood(); }},
      {foodctl::kCut, "C&ut", [](CFoodSelectionDlg& c) { c.CutFood(); }},
      {foodctl::kPaste, "P&aste", [](CFoodSelectionDlg& c) { c.PasteFood(); }},
  };
  int place = 0;
  for (const Action& a : actions) {
    QPushButton* b = makeButton(a.id, QString::fromLatin1(a.caption));
    connect(b, &QPushButton::clicked, this, [this, operation = a.operation] {
      run([this, &operation] { operation(core_); });
    });
    fileButtons->addWidget(b, place / 2, place % 2);
    ++place;
  }
  QPushButton* done = makeButton(foodctl::kDone, QStringLiteral("D&one"));
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, &CFoodSelectionDlgUi::accept);
  fileButtons->addWidget(done, 2, 0, 1, 2);
  fileButtons->setRowMinimumHeight(2, done->sizeHint().height() + 10);
  fileButtons->setAlignment(done, Qt::AlignBottom);

  // Four columns: categories, Food Choices, the move buttons, Selections; the label runs under
  // the first three, the file buttons and Done stand under Selections.
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(3);
  grid->addWidget(categories, 0, 0, 2, 1);
  grid->addWidget(choicesCaption, 0, 1);
  grid->addWidget(choices_, 1, 1);
  grid->addLayout(moveColumn, 1, 2);
  grid->addWidget(selectionsCaption, 0, 3);
  grid->addWidget(selections_, 1, 3);
  grid->setRowMinimumHeight(2, 8);
  grid->addWidget(labelGroup, 3, 0, 1, 3);
  grid->addLayout(fileButtons, 3, 3, Qt::AlignBottom);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  // Tab goes as the eye reads: categories, the lists and their buttons, the label, the file
  // buttons, Done.
  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* w) {
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  };
  for (const FoodCategoryInfo& info : FoodCategories()) chain(button(info.buttonId));
  chain(choices_);
  for (int id : {foodctl::kAdd, foodctl::kRemove, foodctl::kClear}) chain(button(id));
  chain(selections_);
  for (QLineEdit* edit : label_) chain(edit);
  for (const Action& a : actions) chain(button(a.id));
  chain(done);
}

template <typename Operation>
void CFoodSelectionDlgUi::run(Operation operation) {
  operation();
  reshow();
}

void CFoodSelectionDlgUi::reshow() {
  for (QListWidget* list : {choices_, selections_}) list->blockSignals(true);
  ReplaceItems(choices_, core_.choices());
  ReplaceItems(selections_, core_.selected());
  ShowChoice(choices_, core_.choice());
  ShowChoice(selections_, core_.selectedEntry());
  for (QListWidget* list : {choices_, selections_}) list->blockSignals(false);
  reshowLabel();
}

void CFoodSelectionDlgUi::reshowLabel() {
  for (std::size_t k = 0; k < label_.size(); ++k) {
    QLineEdit* edit = label_[k];
    const QString text = Shown(core_.labelField(static_cast<LabelField>(k)));
    if (edit->text() == text) continue;
    // A longer text from the file is shown whole; it may be shortened, never lengthened.
    edit->setMaxLength(std::max<int>(MaxChars(static_cast<LabelField>(k)), text.size()));
    edit->setText(text);  // no textEdited: the dialog's own filling is no edit
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  }
}

void CFoodSelectionDlgUi::onLabelEdited(LabelField field) {
  QLineEdit* edit = labelEdit(field);
  const QString typed = edit->text();
  if (std::optional<std::string> ansi = Utf8ToAnsi(typed.toStdString())) {
    edit->setMaxLength(std::max<int>(MaxChars(field), typed.size()));
    core_.EditLabel(field, std::move(*ansi));
    return;
  }
  // Refused where it is typed: the field gets back what it held before the keystroke.
  const QString previous = Shown(core_.labelField(field));
  const int cursor = edit->cursorPosition() - static_cast<int>(typed.size() - previous.size());
  edit->setText(previous);
  edit->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(previous.size())));
  core_.prompter().Tell("The character " + FirstUnstorableCharacter(typed).toStdString() +
                            " cannot be stored in the food database.\r\rOnly Western European "
                            "(Windows-1252) characters can be entered.",
                        kStopCaption, MessageIcon::Stop);
}

void CFoodSelectionDlgUi::moveFocus(int controlId) {
  QWidget* target = button(controlId);
  for (std::size_t k = 0; k < label_.size() && target == nullptr; ++k)
    if (foodctl::kLabel[k] == controlId) target = label_[k];
  if (controlId == foodctl::kChoicesList) target = choices_;
  if (controlId == foodctl::kSelectionsList) target = selections_;
  if (target != nullptr) target->setFocus(Qt::OtherFocusReason);
}

void CFoodSelectionDlgUi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  // Centred on the program's window, whichever of its widgets owns the dialog.
  if (QWidget* owner = parentWidget()) {
    const QRect area = owner->window()->frameGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
  }
  // The focus the initialisation gave, now that there is a window to hold it.
  moveFocus(core_.focusedControl());
}

void CFoodSelectionDlgUi::accept() {
  const bool close = core_.OnOK();
  reshow();
  if (close) QDialog::accept();
}

void CFoodSelectionDlgUi::reject() {
  const bool close = core_.OnCancel();
  reshow();
  if (close) QDialog::reject();
}

}  // namespace dietorix
