#include "food/food_selection_dlg_ui.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "domain/ansi_text.h"
#include "domain/local_number_text.h"
#include "food/usda_table_loader_ui.h"
#include "platform/dialog_support_ui.h"
#include "platform/ui_language_ui.h"

namespace dietorix {

namespace {

QString Shown(std::string_view ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

int MaxChars(LabelField field) {
  return static_cast<int>(field == LabelField::Name ? kFoodNameChars : kFoodValueChars);
}

// The categories' captions with the letter that reaches them from the keyboard, in the order of
// FoodCategory.
constexpr const char* kMnemonicCaptions[] = {
    QT_TRANSLATE_NOOP("Dialog", "&Dairy"),      QT_TRANSLATE_NOOP("Dialog", "&Fish"),
    QT_TRANSLATE_NOOP("Dialog", "&Meat"),       QT_TRANSLATE_NOOP("Dialog", "Fresh F&ruit"),
    QT_TRANSLATE_NOOP("Dialog", "&Vegetables"), QT_TRANSLATE_NOOP("Dialog", "&Baby"),
    QT_TRANSLATE_NOOP("Dialog", "&Prepared"),   QT_TRANSLATE_NOOP("Dialog", "M&isc.")};

// Lists as wide as the longest name a label takes, a little more for the scroll bar.
int ListWidth(const QFontMetrics& fm) {
  return fm.horizontalAdvance(QString(26, QLatin1Char('n'))) + 28;
}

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

FoodSelectionDialog::FoodSelectionDialog(FoodSelectionPresenter& core, QWidget* parent)
    : CoreDialog(core,
                 {.title = QT_TRANSLATE_NOOP("Dialog", "Ketogenic Diet Food Selection"),
                  .helpPage = "food-selection.html",
                  .marksFocusedText = false,
                  .reshowsOnEnding = true},
                 parent) {
  CreateControls();
  Open();
  // The table arrives in the interface thread, once read; a dialog closed before then drops
  // the watcher with it, and the next one finds the table read.
  auto* watcher = new QFutureWatcher<LoadedUsdaTable>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    const LoadedUsdaTable loaded = watcher->result();
    core_.SetTable(loaded.table, loaded.problem);
    Reshow();
  });
  watcher->setFuture(UsdaTableInBackground());
}

void FoodSelectionDialog::CreateControls() {
  const QFontMetrics fm(font());

  // Food Categories: the eight buttons in a column, as tall together as the lists beside them.
  auto* categories = new QGroupBox(tr("Food Categories"), this);
  auto* categoryColumn = new QVBoxLayout(categories);
  categoryColumn->setSpacing(4);
  for (const FoodCategoryInfo& info : FoodCategories()) {
    QPushButton* b = AddButton(
        info.buttonId, DialogText(kMnemonicCaptions[static_cast<std::size_t>(info.category)]));
    RunOnClick(b, [section = std::string(info.section)](FoodSelectionPresenter& c) {
      c.ShowCategory(section);
    });
    categoryColumn->addWidget(b);
  }
  categoryColumn->addStretch(1);

  choices_ = Keep(foodctl::kChoicesList, "list", new QListWidget(this));
  selections_ = Keep(foodctl::kSelectionsList, "list", new QListWidget(this));
  for (QListWidget* list : {choices_, selections_}) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumWidth(ListWidth(fm));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  choices_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  choicesCaption_ = new QLabel(tr("Food &Choices"), this);
  choicesCaption_->setBuddy(choices_);
  CreateSearch();
  auto* selectionsCaption = new QLabel(tr("S&elections"), this);
  selectionsCaption->setBuddy(selections_);

  connect(choices_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = choices_->currentRow();
    const bool chosen = row >= 0 && choices_->item(row)->isSelected() &&
                        row < static_cast<int>(core_.Choices().size());
    core_.SetChoice(chosen ? std::string(core_.Choices()[static_cast<std::size_t>(row)])
                           : std::string());
    if (chosen) core_.ShowLabel();
    ReshowLabel();
  });
  connect(choices_, &QListWidget::itemDoubleClicked, this,
          [this] { Run(&FoodSelectionPresenter::AddSelection); });
  connect(selections_, &QListWidget::itemSelectionChanged, this, [this] {
    const int row = selections_->currentRow();
    const bool chosen = row >= 0 && selections_->item(row)->isSelected() &&
                        row < static_cast<int>(core_.Selected().size());
    core_.SetSelected(chosen ? core_.Selected()[static_cast<std::size_t>(row)] : std::string());
  });
  connect(selections_, &QListWidget::itemDoubleClicked, this,
          [this] { Run(&FoodSelectionPresenter::RemoveSelection); });

  // >>, << and Clear between the lists.
  auto* moveColumn = new QVBoxLayout;
  moveColumn->addStretch(1);
  RunOnClick(AddButton(foodctl::kAdd, QStringLiteral(">>")), &FoodSelectionPresenter::AddSelection);
  RunOnClick(AddButton(foodctl::kRemove, QStringLiteral("<<")),
             &FoodSelectionPresenter::RemoveSelection);
  RunOnClick(AddButton(foodctl::kClear, tr("C&lear ")), &FoodSelectionPresenter::ClearSelections);
  for (int id : {foodctl::kAdd, foodctl::kRemove, foodctl::kClear}) {
    FindButton(id)->setFixedWidth(fm.horizontalAdvance(QStringLiteral("Clear")) + 36);
    moveColumn->addWidget(FindButton(id));
  }
  moveColumn->addStretch(1);

  // Food Label: the name on its own line, the five figures side by side below it.
  auto* labelGroup = new QGroupBox(tr("Food Label"), this);
  auto* labelGrid = new QGridLayout(labelGroup);
  labelGrid->setHorizontalSpacing(8);
  labelGrid->setVerticalSpacing(3);
  static constexpr const char* kCaptions[6] = {QT_TRANSLATE_NOOP("Dialog", "&Name"),
                                               QT_TRANSLATE_NOOP("Dialog", "Serving (g)"),
                                               QT_TRANSLATE_NOOP("Dialog", "Protein (g)"),
                                               QT_TRANSLATE_NOOP("Dialog", "Fat (g)"),
                                               QT_TRANSLATE_NOOP("Dialog", "Carbohydrate (g)"),
                                               QT_TRANSLATE_NOOP("Dialog", "Calories")};
  const int numberWidth = fm.horizontalAdvance(QStringLiteral("0000000000")) + 12;
  for (std::size_t k = 0; k < label_.size(); ++k) {
    const auto field = static_cast<LabelField>(k);
    auto* edit = Keep(foodctl::kLabel[k], "edit", new QLineEdit(this));
    edit->setMaxLength(MaxChars(field));
    label_[k] = edit;
    auto* caption = new QLabel(DialogText(kCaptions[k]), this);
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
    connect(edit, &QLineEdit::textEdited, this, [this, field] { LabelTyped(field); });
  }

  // The database buttons in the order they are used, Done apart from them.
  auto* fileButtons = new QGridLayout;
  fileButtons->setSpacing(6);
  struct Action {
    int id;
    const char* caption;
    std::function<void(FoodSelectionPresenter&)> operation;
  };
  const Action actions[] = {
      {foodctl::kSave, QT_TRANSLATE_NOOP("Dialog", "&Save"), &FoodSelectionPresenter::SaveLabel},
      {foodctl::kDelete, QT_TRANSLATE_NOOP("Dialog", "Dele&te"),
       &FoodSelectionPresenter::DeleteFood},
      {foodctl::kCut, QT_TRANSLATE_NOOP("Dialog", "C&ut"), &FoodSelectionPresenter::CutFood},
      {foodctl::kPaste, QT_TRANSLATE_NOOP("Dialog", "P&aste"), &FoodSelectionPresenter::PasteFood},
  };
  int place = 0;
  for (const Action& a : actions) {
    QPushButton* b = AddButton(a.id, DialogText(a.caption));
    RunOnClick(b, a.operation);
    fileButtons->addWidget(b, place / 2, place % 2);
    ++place;
  }
  QPushButton* done = AddButton(foodctl::kDone, tr("D&one"));
  done->setDefault(true);
  connect(done, &QPushButton::clicked, this, [this] { accept(); });
  fileButtons->addWidget(done, 2, 0, 1, 2);
  fileButtons->setRowMinimumHeight(2, done->sizeHint().height() + 10);
  fileButtons->setAlignment(done, Qt::AlignBottom);

  // Four columns: categories, Food Choices (or the found foods), the move buttons, Selections,
  // the search above the three lists; the label runs under the first three, the file buttons
  // and Done stand under Selections, a found table food's figures under them all.
  auto* searchRow = new QHBoxLayout;
  auto* searchCaption = new QLabel(tr("Search all foods"), this);
  searchCaption->setBuddy(search_);
  searchRow->setSpacing(8);
  searchRow->addWidget(searchCaption);
  searchRow->addWidget(search_, 1);
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(3);
  grid->addLayout(searchRow, 0, 1, 1, 3);
  grid->setRowMinimumHeight(1, 6);
  grid->addWidget(categories, 2, 0, 2, 1);
  grid->addWidget(choicesCaption_, 2, 1);
  grid->addWidget(choiceStack_, 3, 1);
  grid->addLayout(moveColumn, 3, 2);
  grid->addWidget(selectionsCaption, 2, 3);
  grid->addWidget(selections_, 3, 3);
  grid->setRowMinimumHeight(4, 8);
  grid->addWidget(labelGroup, 5, 0, 1, 3);
  grid->addLayout(fileButtons, 5, 3, Qt::AlignBottom);
  grid->addWidget(CreateTablePanel(), 6, 0, 1, 4);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  // Tab goes as the eye reads: categories, the search, the lists and their buttons, the label,
  // the file buttons, Done, a table food's serving.
  std::vector<QWidget*> order;
  for (const FoodCategoryInfo& info : FoodCategories()) order.push_back(FindButton(info.buttonId));
  order.push_back(search_);
  order.push_back(choices_);
  order.push_back(found_);
  for (int id : {foodctl::kAdd, foodctl::kRemove, foodctl::kClear}) order.push_back(FindButton(id));
  order.push_back(selections_);
  order.insert(order.end(), label_.begin(), label_.end());
  for (const Action& a : actions) order.push_back(FindButton(a.id));
  order.push_back(done);
  order.push_back(tableServing_);
  order.push_back(measures_);
  order.push_back(saveCategory_);
  ChainTabs(order);
}

void FoodSelectionDialog::Reshow() {
  for (QListWidget* list : {choices_, selections_}) list->blockSignals(true);
  ReplaceItems(choices_, core_.Choices());
  ReplaceItems(selections_, core_.Selected());
  ShowChoice(choices_, core_.Choice());
  ShowChoice(selections_, core_.SelectedEntry());
  for (QListWidget* list : {choices_, selections_}) list->blockSignals(false);
  ReshowFound();
  ReshowLabel();
  ReshowTableFood();
}

void FoodSelectionDialog::ReshowLabel() {
  for (std::size_t k = 0; k < label_.size(); ++k) {
    QLineEdit* edit = label_[k];
    const QString text = LabelShown(static_cast<LabelField>(k));
    if (edit->text() == text) continue;
    // A longer text from the file is shown whole; it may be shortened, never lengthened.
    edit->setMaxLength(std::max<int>(MaxChars(static_cast<LabelField>(k)), text.size()));
    edit->setText(text);  // no textEdited: the dialog's own filling is no edit
    if (!edit->hasFocus()) edit->setCursorPosition(0);
  }
}

// The figures of the label in the user's language: "0,4" in German; sr.dat keeps "0.4", whose
// lines a comma would split.
QString FoodSelectionDialog::LabelShown(LabelField field) const {
  const std::string& text = core_.GetLabelField(field);
  return Shown(field == LabelField::Name ? text : ShownNumber(text, UiTextLocale()));
}

void FoodSelectionDialog::LabelTyped(LabelField field) {
  if (std::optional<std::string> ansi =
          TakeTyped(*LabelEdit(field), MaxChars(field), LabelShown(field), core_.GetPrompter(),
                    QT_TRANSLATE_NOOP("Dialog", "the food database")))
    core_.EditLabel(
        field, field == LabelField::Name ? std::move(*ansi) : StoredNumber(*ansi, UiTextLocale()));
}

}  // namespace dietorix
