/*
 * Searches for replacement foods on a pool thread and lists them when the search ends. The worker
 * and the dialog share a small block of atomics: the worker writes the total and the count done,
 * the timer reads them for the progress bar, and the destructor sets the stop flag. The end of the
 * search fills the list once, and each item carries an index into the stored offers. The filter
 * only hides items, so those indexes stay valid.
 */
#include "form/exchange_dlg_ui.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "domain/ansi_text.h"
#include "domain/number_text.h"
#include "food/usda_table.h"

namespace dietorix {

namespace {

QString Text(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

QString Grams(double grams) {
  return QCoreApplication::translate("Form", "%1 g").arg(Text(ShortestText(grams)));
}

// The search waits no longer than this before the progress bar shows: a short one never
// flickers a bar.
constexpr int kProgressAfterMs = 250;

}  // namespace

ExchangeDialog::ExchangeDialog(const Menu& menu, int row, const MealAllowance& allowance,
                               double ratio, const std::string& databasePath,
                               const QFuture<LoadedUsdaTable>& table, QWidget* parent)
    : QDialog(parent), row_(row) {
  setWindowTitle(tr("Replace With"));
  auto* layout = new QVBoxLayout(this);
  const MenuRow& replaced = menu.rows[row];
  auto* heading =
      new QLabel(tr("Foods that can take the place of %1 (%2), the other foods moving at most "
                    "%3 g each:")
                     .arg(Text(replaced.label.name), Grams(replaced.grams))
                     .arg(kExchangeMostMoved),
                 this);
  heading->setWordWrap(true);
  layout->addWidget(heading);
  filter_ = new QLineEdit(this);
  filter_->setPlaceholderText(tr("Show only foods whose names hold these words"));
  layout->addWidget(filter_);
  list_ = new QTreeWidget(this);
  list_->setHeaderLabels({tr("Food"), tr("Grams"), tr("Others moved"), tr("Protein"), tr("From")});
  list_->setRootIsDecorated(false);
  list_->setAllColumnsShowFocus(true);
  list_->setUniformRowHeights(true);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  layout->addWidget(list_, 1);
  status_ = new QLabel(tr("Looking for foods..."), this);
  layout->addWidget(status_);
  progress_ = new QProgressBar(this);
  progress_->setVisible(false);
  layout->addWidget(progress_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  replace_ = buttons->addButton(tr("&Replace"), QDialogButtonBox::AcceptRole);
  replace_->setEnabled(false);
  layout->addWidget(buttons);
  resize(640, 420);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Activating an item may accept the dialog only when it yields a choice, as Replace does.
  connect(list_, &QTreeWidget::itemActivated, this, [this] {
    if (Chosen()) accept();
  });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
    replace_->setEnabled(list_->currentItem() && !list_->currentItem()->isHidden());
  });
  connect(filter_, &QLineEdit::textChanged, this, &ExchangeDialog::ApplyFilter);
  // Connected before the future is set, so that a search that ends at once is not missed.
  connect(&watcher_, &QFutureWatcherBase::finished, this, &ExchangeDialog::ShowList);
  connect(&poll_, &QTimer::timeout, this, &ExchangeDialog::ShowProgress);

  // The search waits for the table's reading, started in the interface thread.
  watcher_.setFuture(QtConcurrent::run([=, search = search_] {
    const std::shared_ptr<const UsdaTable> loaded = table.result().table;
    FoodDatabase database(databasePath);
    const std::vector<ExchangeFood> foods = ExchangeFoods(database.Read(), loaded.get());
    // Stays 0 until the foods are gathered, which tells the progress display that there is nothing
    // to measure yet.
    search->total = foods.size();
    return ListExchanges(menu, row, allowance, ratio, foods, [&](std::size_t done, std::size_t) {
      search->done = done;
      return !search->stop;
    });
  }));
  poll_.start(kProgressAfterMs);
}

ExchangeDialog::~ExchangeDialog() {
  // Set before the wait; the other way round, closing the dialog would last as long as the whole
  // search.
  search_->stop = true;
  watcher_.waitForFinished();
}

void ExchangeDialog::ShowProgress() {
  if (listed_) return;
  // The first tick comes after 250 ms, the later ones every 100 ms: at about 250, 350 and 450.
  poll_.setInterval(100);
  const std::size_t total = search_->total, done = search_->done;
  // A range of 0 to 0 would turn the bar into Qt's busy indicator.
  if (total == 0) return;
  progress_->setVisible(true);
  progress_->setRange(0, static_cast<int>(total));
  progress_->setValue(static_cast<int>(done));
  status_->setText(tr("Looking at food %1 of %2...").arg(done).arg(total));
}

void ExchangeDialog::WaitForList() {
  watcher_.waitForFinished();
  ShowList();
}

void ExchangeDialog::ShowList() {
  // WaitForList calls this directly and the finished signal can still arrive afterwards; without
  // the guard each food would be listed twice.
  if (listed_) return;
  listed_ = true;
  poll_.stop();
  progress_->setVisible(false);
  offers_ = watcher_.result();
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    const ExchangeOffer& offer = offers_[i];
    const Exchange& e = offer.exchange;
    auto* item = new QTreeWidgetItem(
        {Text(e.food.name), Grams(e.grams[row_]), Grams(e.moved),
         QCoreApplication::translate("Form", "%1 g").arg(QString::number(e.protein, 'f', 1)),
         offer.fromTable ? tr("USDA table") : tr("Your foods")});
    // The position in offers_, by which Chosen finds the exchange again.
    item->setData(0, Qt::UserRole, static_cast<qulonglong>(i));
    list_->addTopLevelItem(item);
  }
  // Words typed while the search was still running take effect here.
  ApplyFilter();
  status_->setText(offers_.empty()
                       ? tr("No food of the food database or the USDA table can "
                            "take its place.")
                       : tr("%1 foods can take its place, best first.").arg(offers_.size()));
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  list_->setFocus();
}

void ExchangeDialog::ApplyFilter() {
  const std::vector<std::string> words = SearchWords(filter_->text().toStdString());
  for (int i = 0; i < list_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = list_->topLevelItem(i);
    const std::string name = FoldCase(item->text(0).toStdString());
    item->setHidden(!words.empty() && !HoldsAllWords(name, words));
  }
  // Hiding the current item need not change which item is current, so the button is set here as
  // well as in the selection's handler.
  replace_->setEnabled(list_->currentItem() && !list_->currentItem()->isHidden());
}

std::optional<Exchange> ExchangeDialog::Chosen() const {
  const QTreeWidgetItem* item = list_->currentItem();
  // A current item hidden by the filter is no choice, so nothing out of sight can be returned.
  if (!listed_ || !item || item->isHidden()) return std::nullopt;
  return offers_[item->data(0, Qt::UserRole).toULongLong()].exchange;
}

}  // namespace dietorix
