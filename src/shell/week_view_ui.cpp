/*
 * Shows the week's stored menus as a read-only table with a day's totals at the end of each row.
 * Rebuild is the one path for new data: it makes a fresh WeekTable from the document and the plan,
 * hands it to the model, then picks the table or the note and shows or hides the balance offer.
 * The model only turns that table into text and tints for Qt. Actions leave through the openMenu
 * and balanceAll callbacks. The view registers with the document on construction and unregisters
 * on destruction.
 */
#include "shell/week_view_ui.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "domain/ansi_text.h"

namespace dietorix {
namespace {

// QString::fromStdString reads UTF-8, so ANSI text must be converted first or its accented letters
// would be garbled.
QString Text(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

// A cell as the view shows it: the mark's line starts with a symbol, so that the verdict does
// not rest on colour alone.
QString CellText(const WeekCell& cell) {
  // Menu number 0 means no menu, and the cell stays blank. Otherwise a menu titled Lunch with Egg
  // and butter that meets the prescription gives four lines: Lunch, Egg, butter, then the check
  // mark with its text; a mark detail adds a fifth.
  if (cell.menu == 0) return {};
  QString text = Text(cell.title);
  for (const std::string& food : cell.foods) text += QLatin1Char('\n') + Text(food);
  QString symbol;
  if (cell.holdsFood) symbol = cell.within ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ");
  text += QLatin1Char('\n') + symbol + Text(cell.mark);
  return cell.markDetail.empty() ? text : text + QLatin1Char('\n') + Text(cell.markDetail);
}

QString Lines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << Text(line);
  return texts.join(QLatin1Char('\n'));
}

}  // namespace

void WeekTableModel::SetTable(WeekTable table) {
  // The reset makes attached views drop their indexes and current cell, since the new table may
  // have other dimensions.
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

int WeekTableModel::MenuAt(const QModelIndex& index) const {
  const WeekCell* cell = table_.CellAt(index.row(), index.column());
  return cell ? cell->menu : 0;
}

int WeekTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int WeekTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.columnTitles.size());
}

QVariant WeekTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const WeekRow& row = table_.rows[index.row()];
  // A null cell is no error here: it stands for the totals column, which the text roles below fill
  // from the row.
  const WeekCell* cell = table_.CellAt(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: return cell ? CellText(*cell) : Lines(row.totals);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignLeft | Qt::AlignTop);
    case Qt::BackgroundRole:
      // Beside the symbol, a tint for the menus that miss the prescription.
      if (cell && cell->holdsFood && !cell->within) return QColor(252, 228, 224);
      return {};
    default: return {};
  }
}

QVariant WeekTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || section < 0) return {};
  if (orientation == Qt::Horizontal)
    return section < columnCount() ? Text(table_.columnTitles[section]) : QVariant();
  return section < rowCount() ? Text(table_.rows[section].title) : QVariant();
}

// The model is a member that also has this view as its parent. It is destroyed before QWidget
// deletes its children and takes itself off that list, so it is not deleted twice.
WeekView::WeekView(ChildDocument& document, std::function<const Planner&()> plan, QWidget* parent)
    : QWidget(parent), document_(document), plan_(std::move(plan)), model_(this) {
  setObjectName(QStringLiteral("week"));
  // The widgets are created without a parent; the layout installed on this view adopts them.
  missing_ = new QLabel;
  missing_->setWordWrap(true);
  balanceButton_ =
      new QPushButton(QCoreApplication::translate("WeekView", "Balance All Menus Exactly"));
  auto* offer = new QHBoxLayout;
  offer->addWidget(missing_, 1);
  offer->addWidget(balanceButton_);
  balanceButton_->setWhatsThis(QCoreApplication::translate(
      "WeekView",
      "Balance All Menus Exactly: runs Balance Exactly on every menu that holds a food, then "
      "lists which menus meet the prescription and why the others cannot. One Undo takes all of "
      "it back."));
  connect(balanceButton_, &QPushButton::clicked, this, [this] {
    // The callback is looked up at each click, so it may be set after construction or left empty.
    if (balanceAll) balanceAll();
  });

  table_ = new QTableView;
  table_->setModel(&model_);
  table_->setWordWrap(true);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->setWhatsThis(QCoreApplication::translate(
      "WeekView",
      "The week: a row a day, a column a meal, each cell a stored menu with its foods and whether "
      "it meets the prescription; the last column holds the day's totals against the daily "
      "allowance. Double-click a menu or press Enter to open it on the form."));
  // Double-click and Enter both activate a cell.
  connect(table_, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (const int menu = model_.MenuAt(index); menu != 0 && openMenu) openMenu(menu);
  });

  empty_ = new QLabel;
  empty_->setWordWrap(true);
  empty_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  empty_->setMargin(12);
  pages_ = new QStackedWidget;
  pages_->addWidget(table_);
  pages_->addWidget(empty_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addLayout(offer);
  layout->addWidget(pages_, 1);
  document_.AddView(this);
  // Rebuild uses the table, both labels, the pages and the button, so it must come after all of
  // them exist.
  Rebuild();
}

WeekView::~WeekView() { document_.RemoveView(this); }

void WeekView::Rebuild() {
  const Planner& plan = plan_();
  // Taken before SetTable, whose reset clears the current cell. Afterwards only its row and column
  // numbers are used, to build a new index.
  const QModelIndex current = table_->currentIndex();
  model_.SetTable(MakeWeekTable(document_, plan.prescription.mealsPerDay, plan.allowance,
                                plan.prescription.ratio));
  const WeekTable& table = model_.Table();
  // The cell chosen stays chosen when the week is read again.
  if (current.isValid() && current.row() < model_.rowCount() &&
      current.column() < model_.columnCount())
    table_->setCurrentIndex(model_.index(current.row(), current.column()));
  // The cast gives both branches one type, as the two pointer classes do not convert to each
  // other.
  pages_->setCurrentWidget(table.anyFood ? static_cast<QWidget*>(table_) : empty_);
  empty_->setText(Text(EmptyWeekText()));
  const std::string missing = MissingMenusText(table.missing.size());
  missing_->setText(Text(missing));
  missing_->setVisible(!missing.empty());
  balanceButton_->setVisible(!missing.empty());
}

}  // namespace dietorix
