// The Food Selection dialog's search of all foods: the search field, the found foods in place of
// Food Choices, and the figures of a found table food with its serving and the category it is
// saved into.
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QStackedWidget>
#include <algorithm>
#include <cstdio>

#include "domain/ansi_text.h"
#include "food/food_selection_dlg_ui.h"

namespace dietorix {

namespace {

// The core's texts are ANSI bytes and Qt's are Unicode, so text from the core passes through here
// on its way to a widget, and Typed takes the opposite way.
QString Shown(std::string_view ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

// Text that Utf8ToAnsi cannot convert goes on as its UTF-8 bytes, so the core still receives
// something rather than an empty string.
std::string Typed(const QString& text) {
  const std::string utf8 = text.toStdString();
  return Utf8ToAnsi(utf8).value_or(utf8);
}

// "%g" drops trailing zeros and keeps six significant digits: 240.0 becomes "240" and 28.35 stays
// "28.35". The same text serves the measure list and the serving handed to the core.
QString GramsText(double grams) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", grams);
  return QString::fromLatin1(text);
}

// Gives the untranslated caption; FoundRows translates it in the "Food" context. A section that is
// no known category gives an empty caption.
const char* CategoryCaption(std::string_view section) {
  const std::optional<FoodCategory> category = CategoryFromSection(section);
  return category ? CategoryInfo(*category).caption : "";
}

// One row of the found list: a found food (its index among the core's), or a heading or note.
struct FoundRow {
  QString text;
  // Index into core.Found(); -1 marks a heading or note, which stands for no food.
  int index = -1;
  QString tip;
};

constexpr int kIndexRole = Qt::UserRole;

FoundRow Note(const QString& text) { return {text, -1, {}}; }

// Builds the rows in the order of core.Found(), with a heading before the first food of each kind.
// Two foods of the database followed by one of the table give five rows: heading, 0, 1, heading,
// 2. The row number is therefore not the food's index, which is why each row carries its own.
std::vector<FoundRow> FoundRows(const FoodSelectionPresenter& core) {
  std::vector<FoundRow> rows;
  const std::vector<FoundFood>& found = core.Found();
  bool ownHeading = false;
  bool tableHeading = false;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const FoundFood& food = found[i];
    const int index = static_cast<int>(i);
    if (!food.tableFood) {
      if (!ownHeading) rows.push_back(Note(FoodSelectionDialog::tr("In the food database")));
      ownHeading = true;
      rows.push_back({Shown(food.name) + QStringLiteral("  (") +
                          QCoreApplication::translate("Food", CategoryCaption(food.section)) +
                          QLatin1Char(')'),
                      index,
                      {}});
      continue;
    }
    if (!tableHeading) rows.push_back(Note(FoodSelectionDialog::tr("In the USDA table")));
    tableHeading = true;
    // The list cuts long names at the right and has no horizontal scroll bar, so the tip repeats
    // the name in full above the NDB number.
    rows.push_back({Shown(food.name), index,
                    Shown(food.name) + QStringLiteral("\nNDB ") +
                        QString::fromStdString(food.tableFood->ndb)});
  }
  if (found.empty())
    rows.push_back(Note(FoodSelectionDialog::tr("No food holds all these words.")));
  if (core.MoreFound())
    rows.push_back(
        Note(FoodSelectionDialog::tr("More foods of the table hold them: type another word.")));
  // The status is added whether or not foods were found, so it can stand below results as well as
  // below the "no food" note.
  if (!core.TableStatus().empty()) rows.push_back(Note(Shown(core.TableStatus())));
  return rows;
}

}  // namespace

// Needs choices_ to exist already: its minimum width is copied and it becomes a page of the stack.
void FoodSelectionDialog::CreateSearch() {
  search_ = Keep(foodctl::kSearch, "edit", new QLineEdit(this));
  search_->setPlaceholderText(tr("words of a food's name (Ctrl+K)"));
  search_->setClearButtonEnabled(true);
  // textChanged, not textEdited: the clear button empties the search too.
  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    core_.Search(Typed(text));
    Reshow();
  });
  auto* focusSearch = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
  connect(focusSearch, &QShortcut::activated, this, [this] {
    search_->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old words lets the next key typed replace them.
    search_->selectAll();
  });

  found_ = Keep(foodctl::kFoundList, "list", new QListWidget(this));
  found_->setSelectionMode(QAbstractItemView::SingleSelection);
  found_->setMinimumWidth(choices_->minimumWidth());
  found_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  found_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  found_->setTextElideMode(Qt::ElideRight);
  // Hands a newly selected food to the core. An emptied selection and a row with index -1 stop
  // here, since a negative index cast to size_t would become a huge one.
  connect(found_, &QListWidget::itemSelectionChanged, this, [this] {
    const QList<QListWidgetItem*> chosen = found_->selectedItems();
    if (chosen.isEmpty()) return;
    const int index = chosen.front()->data(kIndexRole).toInt();
    if (index < 0) return;
    core_.ChooseFound(static_cast<std::size_t>(index));
    Reshow();
  });
  // Selecting the row has already passed its food to the core through the handler above, so the
  // double click has only the adding left to do.
  connect(found_, &QListWidget::itemDoubleClicked, this,
          [this] { Run(&FoodSelectionPresenter::AddSelection); });

  // The two lists share one place in the dialog; ReshowFound picks the page. Food Choices is added
  // first and so is the page shown at the start.
  choiceStack_ = new QStackedWidget(this);
  choiceStack_->addWidget(choices_);
  choiceStack_->addWidget(found_);
}

QFrame* FoodSelectionDialog::CreateTablePanel() {
  // A framed panel, not a group: it comes and goes with the table food chosen.
  tablePanel_ = new QFrame(this);
  tablePanel_->setFrameShape(QFrame::StyledPanel);
  auto* grid = new QGridLayout(tablePanel_);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(4);
  tableName_ = new QLabel(tablePanel_);
  tableName_->setWordWrap(true);
  QFont bold = tableName_->font();
  bold.setBold(true);
  tableName_->setFont(bold);
  tableFigures_ = new QLabel(tablePanel_);
  tableFigures_->setWordWrap(true);
  tableProblem_ = new QLabel(tablePanel_);
  tableProblem_->setWordWrap(true);
  tableProblem_->setStyleSheet(QStringLiteral("color: #a00000;"));

  tableServing_ = Keep(foodctl::kTableServing, "edit", new QLineEdit(tablePanel_));
  tableServing_->setMaxLength(static_cast<int>(kFoodValueChars));
  tableServing_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
  // textEdited fires for the user's typing and not for setText, so ReshowTableFood can write the
  // field without coming back here. The measure box returns to "grams typed" because the weight no
  // longer comes from a measure; setCurrentIndex does not emit activated, so the handler below
  // stays quiet.
  connect(tableServing_, &QLineEdit::textEdited, this, [this](const QString& text) {
    measures_->setCurrentIndex(0);
    core_.SetTableServing(Typed(text));
    ReshowLabel();
    ReshowTableFood();
  });
  measures_ = Keep(foodctl::kTableMeasures, "control", new QComboBox(tablePanel_));
  connect(measures_, &QComboBox::activated, this, [this](int index) {
    const QVariant grams = measures_->itemData(index);
    // The first entry, "grams typed", carries no data, so choosing it leaves the serving as it is.
    if (!grams.isValid()) return;
    core_.SetTableServing(GramsText(grams.toDouble()).toStdString());
    Reshow();
  });
  saveCategory_ = Keep(foodctl::kSaveCategory, "control", new QComboBox(tablePanel_));
  // Each entry shows the translated caption but carries the section as its data; the section is
  // what goes to the core and what ReshowTableFood looks up.
  for (const FoodCategoryInfo& info : FoodCategories())
    saveCategory_->addItem(QCoreApplication::translate("Food", info.caption),
                           QString::fromLatin1(info.section));
  connect(saveCategory_, &QComboBox::activated, this, [this](int index) {
    core_.SetSaveCategory(saveCategory_->itemData(index).toString().toStdString());
  });

  // The letter after "&" moves the focus to the caption's buddy, so these letters must stay
  // distinct within the dialog.
  auto* servingCaption = new QLabel(tr("Servin&g (g)"), tablePanel_);
  servingCaption->setBuddy(tableServing_);
  auto* measuresCaption = new QLabel(tr("&Household measure"), tablePanel_);
  measuresCaption->setBuddy(measures_);
  auto* saveCaption = new QLabel(tr("Save into categor&y"), tablePanel_);
  saveCaption->setBuddy(saveCategory_);
  grid->addWidget(tableName_, 0, 0, 1, 4);
  grid->addWidget(tableFigures_, 1, 0, 1, 4);
  grid->addWidget(servingCaption, 2, 0);
  grid->addWidget(measuresCaption, 2, 1);
  grid->addWidget(saveCaption, 2, 2);
  grid->addWidget(tableServing_, 3, 0);
  grid->addWidget(measures_, 3, 1);
  grid->addWidget(saveCategory_, 3, 2);
  // The empty fourth column takes the spare width, which keeps the three fields together at the
  // left; name, figures and problem span all four.
  grid->setColumnStretch(3, 1);
  grid->addWidget(tableProblem_, 4, 0, 1, 4);
  // Stays hidden until ReshowTableFood finds a table food chosen.
  tablePanel_->hide();
  return tablePanel_;
}

void FoodSelectionDialog::ReshowFound() {
  const bool searching = !core_.Query().empty();
  choiceStack_->setCurrentWidget(searching ? found_ : choices_);
  choicesCaption_->setBuddy(searching ? found_ : choices_);
  const std::vector<FoundRow> rows = searching ? FoundRows(core_) : std::vector<FoundRow>{};
  // When texts and indexes match the rows already shown, the list is left alone, which keeps its
  // selection and scroll position. Without a search the wanted rows are empty, so old results are
  // cleared.
  bool same = found_->count() == static_cast<int>(rows.size());
  for (int i = 0; same && i < found_->count(); ++i) {
    const QListWidgetItem* item = found_->item(i);
    const FoundRow& row = rows[static_cast<std::size_t>(i)];
    same = item->text() == row.text && item->data(kIndexRole).toInt() == row.index;
  }
  if (same) return;
  // Clearing the list and setting the current item would otherwise emit itemSelectionChanged,
  // whose handler calls the core and Reshow in the middle of the rebuild. No return may come
  // between here and the unblocking at the end.
  found_->blockSignals(true);
  found_->clear();
  const std::vector<FoundFood>& found = core_.Found();
  for (const FoundRow& row : rows) {
    auto* item = new QListWidgetItem(row.text, found_);
    item->setData(kIndexRole, row.index);
    if (!row.tip.isEmpty()) item->setToolTip(row.tip);
    // This branch must end in continue, as -1 cannot index found below.
    if (row.index < 0) {
      // Headings and notes: read, never chosen.
      item->setFlags(Qt::ItemIsEnabled);
      QFont font = item->font();
      font.setItalic(true);
      item->setFont(font);
      continue;
    }
    // The food the core holds chosen stays chosen in the new list.
    const FoundFood& food = found[static_cast<std::size_t>(row.index)];
    // A table food is recognised by its address. A food of the database is recognised by section
    // and name together, and only while no table food is chosen.
    const bool chosen = food.tableFood ? food.tableFood == core_.TableFood()
                                       : !core_.TableFood() && food.section == core_.Category() &&
                                             food.name == core_.Choice();
    if (chosen) found_->setCurrentItem(item);
  }
  // A new search is read from its first food, or where the food chosen stands.
  if (QListWidgetItem* current = found_->currentItem())
    found_->scrollToItem(current);
  else
    found_->scrollToTop();
  found_->blockSignals(false);
}

void FoodSelectionDialog::ReshowTableFood() {
  const UsdaFood* food = core_.TableFood();
  tablePanel_->setVisible(food != nullptr);
  if (!food) {
    // Forgetting the food makes the panel fill afresh when one is chosen again, even the same one.
    panelFood_ = nullptr;
    return;
  }
  // Name, measures and category are filled only when the food changes. Refilling them at each call
  // would throw the measure box back to its first entry right after the user picked a measure.
  if (food != panelFood_) {
    panelFood_ = food;
    tableName_->setText(
        tr("USDA table: %1  (NDB %2)").arg(Shown(food->name), QString::fromStdString(food->ndb)));
    tableFigures_->setText(Shown(TableFiguresPer100(*food)));
    measures_->clear();
    measures_->addItem(tr("grams typed"));
    // A measure "1 cup, chopped" of 160 g reads "1 cup, chopped: 160 g" and carries 160 as its
    // data, which the measure handler turns into the serving.
    for (const HouseholdMeasure& measure : food->measures)
      measures_->addItem(Shown(measure.description).simplified() + QStringLiteral(": ") +
                             GramsText(measure.grams) + " g",
                         measure.grams);
    const int category = saveCategory_->findData(QString::fromStdString(core_.SaveCategory()));
    // findData gives -1 for a section not in the box; max turns that into the first entry.
    saveCategory_->setCurrentIndex(std::max(category, 0));
  }
  // setText moves the cursor to the end, so it is skipped while the field already holds the core's
  // text; otherwise typing in the middle of the number would be disturbed.
  if (const QString serving = Shown(core_.TableServing()); tableServing_->text() != serving)
    tableServing_->setText(serving);
  tableProblem_->setText(Shown(core_.TableFoodProblem()));
  tableProblem_->setVisible(!core_.TableFoodProblem().empty());
}

}  // namespace dietorix
