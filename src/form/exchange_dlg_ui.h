#pragma once
// Replace With...: the foods that can take the place of one food of the menu, best first. The
// list is looked for in the background (the food database and the USDA table, read there), with
// a progress bar while it takes long, so the window never waits; a filter keeps the foods whose
// names hold the words typed. Replace (or Enter, or a double-click) ends the dialog with the
// exchange chosen; Cancel or Escape with none, stopping the search.

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "food/usda_table_loader_ui.h"
#include "model/exchange_list.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace dietorix {

class ExchangeDialog : public QDialog {
  Q_OBJECT

 public:
  // The exchanges of row `row` (0..5) of `menu`, from the food database at `databasePath` and
  // the USDA table `table` will give (none when it gives none).
  ExchangeDialog(const Menu& menu, int row, const MealAllowance& allowance, double ratio,
                 const std::string& databasePath, const QFuture<LoadedUsdaTable>& table,
                 QWidget* parent = nullptr);
  // Stops the search and waits for it.
  ~ExchangeDialog() override;

  // The exchange of the food chosen, once the dialog was accepted.
  std::optional<Exchange> Chosen() const;
  // Waits for the search and shows its list (for tests; the dialog itself never waits).
  void WaitForList();
  bool Searching() const { return !listed_; }

  QTreeWidget* List() const { return list_; }
  QLineEdit* Filter() const { return filter_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* ReplaceButton() const { return replace_; }

 private:
  struct Search {
    std::atomic<std::size_t> done{0}, total{0};
    std::atomic<bool> stop{false};
  };

  void ShowProgress();
  void ShowList();
  void ApplyFilter();

  int row_ = 0;
  std::vector<ExchangeOffer> offers_;
  std::shared_ptr<Search> search_ = std::make_shared<Search>();
  QFutureWatcher<std::vector<ExchangeOffer>> watcher_;
  QTimer poll_;
  bool listed_ = false;
  QLabel* status_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* replace_ = nullptr;
};

}  // namespace dietorix
