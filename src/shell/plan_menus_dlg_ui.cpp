/*
 * Lets the user gather foods, roles and rules, then runs the menu planner on a worker thread while
 * the window stays responsive. StartPlan builds the request from the controls, locks them and
 * starts the worker; a timer calls Poll, which moves the bar and, once done_ is set, joins the
 * thread and takes the plan from pending_. The two threads share only the atomics and pending_,
 * which the window reads after the join. A joinable worker_ means that planning is under way, and
 * reject, StartPlan and the destructor all go by it.
 */
#include "shell/plan_menus_dlg_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <chrono>
#include <utility>

#include "domain/ansi_text.h"
#include "model/plan_menus.h"

namespace dietorix {

namespace {

constexpr int kPermille = 1000;
// The order has to match the numeric values of FoodRole: AddFood selects a caption by the role's
// value, and Foods casts the chosen index back to a role.
const char* const kRoleCaptions[] = {"Any", "Fat source", "Protein", "Fruit or vegetable"};

QString Ui(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

}  // namespace

PlanMenusDialog::PlanMenusDialog(FoodDatabase& database, const std::vector<int>& emptyMenus,
                                 RequestMaker request, QWidget* parent)
    : QDialog(parent), database_(database), request_(std::move(request)) {
  setWindowTitle(tr("Plan Menus"));
  setProperty("helpPage", QStringLiteral("plan-menus.html"));
  category_ = new QComboBox(this);
  // Each item shows the caption without its mnemonic mark and carries the database section as its
  // data, which ShowCategory and AddChoice read.
  for (const FoodCategoryInfo& info : FoodCategories())
    category_->addItem(QString::fromUtf8(info.caption).remove('&'), QString(info.section));
  choices_ = new QListWidget(this);
  add_ = new QPushButton(tr("&Add >>"), this);
  remove_ = new QPushButton(tr("<< &Remove"), this);
  chosen_ = new QTableWidget(0, 2, this);
  chosen_->setHorizontalHeaderLabels({tr("Food the child eats"), tr("Role in a meal")});
  chosen_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  chosen_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  chosen_->setMinimumWidth(380);
  chosen_->verticalHeader()->hide();
  chosen_->setSelectionBehavior(QAbstractItemView::SelectRows);
  chosen_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  menus_ = new QLineEdit(QString::fromStdString(MenuListText(emptyMenus)), this);
  menus_->setPlaceholderText(tr("for instance 1-7,9"));
  perDay_ = new QSpinBox(this);
  perDay_->setRange(1, kMenus);
  perDay_->setValue(1);
  perWeek_ = new QSpinBox(this);
  perWeek_->setRange(1, kMenus);
  perWeek_->setValue(7);
  foodsPerMenu_ = new QSpinBox(this);
  foodsPerMenu_->setRange(kLeastFoodsPerMenu, kMostFoodsPerMenu);
  foodsPerMenu_->setValue(4);
  mealsDiffer_ = new QCheckBox(tr("The meals of a day must &differ"), this);
  mealsDiffer_->setChecked(true);
  progress_ = new QProgressBar(this);
  progress_->setRange(0, kPermille);
  progress_->setValue(0);
  progress_->setFormat(tr("Time limit %1 s").arg(std::chrono::duration<double>(timeLimit).count()));
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  plan_ = new QPushButton(tr("&Plan"), this);
  plan_->setDefault(true);
  cancel_ = new QPushButton(tr("Cancel"), this);

  auto* lists = new QGridLayout;
  auto* categoryLabel = new QLabel(tr("&Category:"), this);
  categoryLabel->setBuddy(category_);
  lists->addWidget(categoryLabel, 0, 0);
  lists->addWidget(category_, 1, 0);
  lists->addWidget(choices_, 2, 0, 3, 1);
  lists->addWidget(add_, 2, 1);
  lists->addWidget(remove_, 3, 1);
  lists->addWidget(chosen_, 0, 2, 5, 1);
  auto* rules = new QFormLayout;
  rules->addRow(tr("&Menus to fill:"), menus_);
  rules->addRow(tr("A food at most, per &day:"), perDay_);
  rules->addRow(tr("A food at most, per &week:"), perWeek_);
  rules->addRow(tr("&Foods per menu at most:"), foodsPerMenu_);
  rules->addRow(mealsDiffer_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(plan_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(lists);
  layout->addLayout(rules);
  layout->addWidget(progress_);
  layout->addWidget(note_);
  layout->addLayout(buttons);

  connect(category_, &QComboBox::currentIndexChanged, this, [this] { ShowCategory(); });
  connect(add_, &QPushButton::clicked, this, [this] { AddChoice(); });
  connect(choices_, &QListWidget::itemDoubleClicked, this, [this] { AddChoice(); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveChosen(); });
  connect(plan_, &QPushButton::clicked, this, [this] { StartPlan(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
  poll_.setInterval(30);
  // The categories were added before the signal was connected, so the first list is filled by
  // hand.
  ShowCategory();
}

PlanMenusDialog::~PlanMenusDialog() {
  // Destroying a joinable std::thread ends the program, and the worker still writes to members of
  // this dialog. It is asked to stop and waited for before they go.
  if (!worker_.joinable()) return;
  cancelRequested_ = true;
  worker_.join();
}

void PlanMenusDialog::ShowCategory() {
  choices_->clear();
  const std::string section = category_->currentData().toString().toStdString();
  for (const std::string& name : database_.ListFoods(section))
    if (!name.empty()) choices_->addItem(Ui(name));
}

void PlanMenusDialog::AddChoice() {
  const QListWidgetItem* item = choices_->currentItem();
  if (item == nullptr) return;
  const std::string section = category_->currentData().toString().toStdString();
  // The list holds Unicode text while the database is searched by ANSI name, so the name is
  // converted back; one that does not convert adds nothing.
  const std::optional<std::string> name = Utf8ToAnsi(item->text().toStdString());
  if (!name) return;
  const std::vector<FoodFields> found = database_.FindFood(section, *name);
  if (found.empty()) return;
  if (std::optional<std::string> refused = ValidateFoodLabel(found.front())) {
    note_->setText(Ui(*refused));
    return;
  }
  const std::optional<FoodCategory> category = CategoryFromSection(section);
  // The role guessed from the category is only a starting value; the user can change it in the
  // table.
  AddFood(LabelOf(found.front()), category ? LikelyRole(*category) : FoodRole::Any);
}

void PlanMenusDialog::AddFood(const FoodLabel& food, FoodRole role) {
  // Names are compared without regard to case and across categories, so a food can be in the table
  // only once.
  for (const FoodLabel& chosen : labels_)
    if (AnsiEqualIgnoringCase(chosen.name, food.name)) return;
  // Row i of the table belongs to labels_[i]. Both grow at the end here and shrink together in
  // RemoveChosen; Foods relies on the match.
  labels_.push_back(food);
  const int row = chosen_->rowCount();
  chosen_->insertRow(row);
  chosen_->setItem(row, 0, new QTableWidgetItem(Ui(food.name)));
  auto* roles = new QComboBox(chosen_);
  for (const char* caption : kRoleCaptions) roles->addItem(tr(caption));
  roles->setCurrentIndex(static_cast<int>(role));
  chosen_->setCellWidget(row, 1, roles);
}

void PlanMenusDialog::RemoveChosen() {
  const int row = chosen_->currentRow();
  // currentRow is -1 when no row is current.
  if (row < 0 || row >= static_cast<int>(labels_.size())) return;
  chosen_->removeRow(row);
  labels_.erase(labels_.begin() + row);
}

std::vector<PlanFood> PlanMenusDialog::Foods() const {
  std::vector<PlanFood> foods;
  for (int row = 0; row < static_cast<int>(labels_.size()); ++row) {
    const auto* roles = qobject_cast<QComboBox*>(chosen_->cellWidget(row, 1));
    foods.push_back({labels_[row], static_cast<FoodRole>(roles ? roles->currentIndex() : 0)});
  }
  return foods;
}

PlanRules PlanMenusDialog::Rules() const {
  return {perDay_->value(), perWeek_->value(), foodsPerMenu_->value(), mealsDiffer_->isChecked()};
}

void PlanMenusDialog::SetEditable(bool editable) {
  // cancel_ is left out on purpose, since it has to stay usable while the planner runs.
  for (QWidget* w :
       std::initializer_list<QWidget*>{category_, choices_, chosen_, add_, remove_, menus_, perDay_,
                                       perWeek_, foodsPerMenu_, mealsDiffer_, plan_})
    w->setEnabled(editable);
}

void PlanMenusDialog::StartPlan() {
  // Assigning to a thread that is still joinable would end the program, so a second start is
  // ignored until Poll has joined the first.
  if (worker_.joinable()) return;
  const std::optional<std::vector<int>> menus = ParseMenuList(menus_->text().toStdString());
  if (!menus) {
    note_->setText(tr("Menus to fill: menus 1 to 21, such as 1-7,9."));
    menus_->setFocus();
    return;
  }
  // The controls are read here, on the window's thread; the worker gets its own request and
  // touches no widget.
  PlanRequest request = request_(Foods(), Rules(), *menus);
  note_->setText(tr("Planning..."));
  SetEditable(false);
  cancelRequested_ = false;
  // The flags are cleared before the thread starts. A done_ left from an earlier run would make
  // Poll join at once and block the window until the planner ended.
  done_ = false;
  progressPermille_ = 0;
  progress_->setValue(0);
  const auto limit = timeLimit;
  worker_ = std::thread([this, request = std::move(request), limit] {
    PlanControl control;
    control.cancel = &cancelRequested_;
    control.timeLimit = limit;
    control.progress = [this](double share) {
      // A share of 0.25 is stored as 250.
      progressPermille_ = static_cast<int>(share * kPermille);
    };
    pending_ = PlanMenus(request, control);
    ReleasePlannerThread();
    // Set last, after pending_ is complete, because Poll takes it as the sign that the result can
    // be fetched.
    done_ = true;
  });
  startedAt_ = std::chrono::steady_clock::now();
  poll_.start();
}

void PlanMenusDialog::Poll() {
  const auto elapsed = std::chrono::steady_clock::now() - startedAt_;
  const int byTime = static_cast<int>(kPermille * std::chrono::duration<double>(elapsed) /
                                      std::chrono::duration<double>(timeLimit));
  // The bar shows whichever is further, time or the planner's own progress. With 4 s gone of a 10
  // s limit and a share of 0.25 it compares 400 with 250 and shows 400, never more than 1000.
  progress_->setValue(std::min(kPermille, std::max(byTime, progressPermille_.load())));
  if (!done_) return;
  poll_.stop();
  worker_.join();
  // A cancel asked for just as the planner finished still wins, and the finished plan is dropped.
  if (pending_.outcome == PlanOutcome::Cancelled || cancelRequested_) {
    QDialog::reject();
    return;
  }
  // A plan that fills no menu does not close the dialog; the user gets the reason below and can
  // change the choices.
  if (pending_.outcome == PlanOutcome::Planned && !pending_.planned.empty()) {
    progress_->setValue(kPermille);
    result_ = std::move(pending_);
    accept();
    return;
  }
  SetEditable(true);
  progress_->setValue(0);
  // The first unfilled menu's reason is shown when the planner ran through but left menus open;
  // otherwise the reason for the whole run.
  note_->setText(Ui(pending_.outcome == PlanOutcome::Planned && !pending_.unfilled.empty()
                        ? pending_.unfilled.front().reason
                        : pending_.reason));
}

// Escape and the close box come through here as well as the Cancel button. During planning this
// only raises the flag, and Poll closes the dialog after the join.
void PlanMenusDialog::reject() {
  // Planning stops first; the dialog closes once the planner has let go, changing nothing.
  if (worker_.joinable()) {
    cancelRequested_ = true;
    note_->setText(tr("Cancelling..."));
    return;
  }
  QDialog::reject();
}

}  // namespace dietorix
