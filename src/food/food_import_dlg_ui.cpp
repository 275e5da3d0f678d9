/*
 * Collects the choices for an import, runs it and tells the outcome. Import checks the table's
 * path and the serving, builds ImportOptions from the fields and passes everything to ImportFoods,
 * which does the reading and saving. ImportReport turns the result into one message, and the
 * dialog closes when the write succeeded. The combo boxes tie the form to the import: the category
 * box holds section names as item data, and the position in the carbohydrate box is the enum
 * value.
 */
#include "food/food_import_dlg_ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "platform/dialog_support_ui.h"
#include "platform/prompter.h"

namespace dietorix {

namespace {

// The macro just marks the text for translation; the translation itself is looked up where the
// caption is shown.
constexpr char kCaption[] = QT_TRANSLATE_NOOP("Dialog", "Import Foods");

// The NDB numbers typed: digits, between spaces, commas or semicolons.
std::vector<std::string> Numbers(const QString& text) {
  // Skipping empty parts matters beyond tidiness: a blank field must give an empty list, because
  // one empty entry would make ImportFoods read the file as the USDA table. "01053, 11233" gives
  // two entries. The parts are not checked for digits; one the table lacks is refused in the plan.
  std::vector<std::string> numbers;
  for (const QString& part :
       text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts))
    numbers.push_back(part.toStdString());
  return numbers;
}

}  // namespace

ImportFoodsDialog::ImportFoodsDialog(FoodDatabase& db, Prompter& prompter, QWidget* parent)
    : QDialog(parent), db_(db), prompter_(prompter) {
  setWindowTitle(DialogText(kCaption));
  setProperty("helpPage", QStringLiteral("food-tables.html"));

  table_ = new QLineEdit(this);
  table_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(40, QLatin1Char('n'))));
  auto* browse = new QPushButton(tr("&Browse..."), this);
  connect(browse, &QPushButton::clicked, this, &ImportFoodsDialog::Browse);
  auto* tableRow = new QHBoxLayout;
  tableRow->addWidget(table_, 1);
  tableRow->addWidget(browse);

  numbers_ = new QLineEdit(this);
  numbers_->setPlaceholderText(tr("for the USDA table: 01053 11233 ..."));
  category_ = new QComboBox(this);
  // The translated caption is what the user sees, while the section name stored as item data is
  // what the database is given, so the language does not affect where foods go.
  for (const FoodCategoryInfo& info : FoodCategories())
    category_->addItem(QCoreApplication::translate("Food", info.caption),
                       QString::fromLatin1(info.section));
  serving_ = new QLineEdit(QStringLiteral("100"), this);
  // The same limit ServingProblem applies, so typing stops where the check would refuse.
  serving_->setMaxLength(static_cast<int>(kFoodValueChars));
  carbohydrate_ = new QComboBox(this);
  // The order of these three items must follow CarbohydrateBasis (Unstated, Total, Net), as Import
  // casts the index to it. An item inserted or moved here without the enum would change how
  // carbohydrate is counted.
  carbohydrate_->addItem(tr("As the table's header says"));
  carbohydrate_->addItem(tr("Total: the fibre is in it"));
  carbohydrate_->addItem(tr("Net: the fibre is left out"));

  auto* form = new QFormLayout;
  auto* tableLabel = new QLabel(tr("&Table:"), this);
  // The row is a layout, for which the form sets no buddy by itself; without this line the label's
  // Alt key would not reach the edit.
  tableLabel->setBuddy(table_);
  form->addRow(tableLabel, tableRow);
  form->addRow(tr("&NDB numbers:"), numbers_);
  form->addRow(tr("&Category:"), category_);
  form->addRow(tr("&Serving (g):"), serving_);
  form->addRow(tr("Ca&rbohydrate:"), carbohydrate_);

  auto* note =
      new QLabel(tr("Figures per 100 g. The USDA table (ABBREV.txt) needs the NDB numbers of "
                    "the foods; a CSV table's header names its columns (F1 tells how)."),
                 this);
  note->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  import_ = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
  import_->setDefault(true);
  // The button's click is connected, not the box's accepted signal to accept(), so a failed import
  // leaves the dialog open with its entries.
  connect(import_, &QPushButton::clicked, this, &ImportFoodsDialog::Import);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  table_->setWhatsThis(
      tr("The file of the food table: the USDA table (ABBREV.txt) "
         "or a CSV table."));
  browse->setWhatsThis(tr("Browse: chooses the food table's file."));
  numbers_->setWhatsThis(tr("The NDB numbers of the USDA table foods to import, between spaces."));
  category_->setWhatsThis(tr("The category the foods are imported into."));
  serving_->setWhatsThis(
      tr("The serving in grams each food is stored with; the table's figures per "
         "100 g are scaled to it."));
  carbohydrate_->setWhatsThis(
      tr("Whether the table's carbohydrate holds the fibre; the food database "
         "keeps net carbohydrate."));
  import_->setWhatsThis(tr("Import: adds the foods to the food database."));
  if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
    cancel->setWhatsThis(tr("Cancel: imports nothing."));

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(note);
  column->addWidget(buttons);
}

void ImportFoodsDialog::Browse() {
  const QString file = QFileDialog::getOpenFileName(this, tr("Food Table"), table_->text(),
                                                    tr("Food tables (*.csv *.txt);;All files (*)"));
  // A cancelled file dialog returns an empty name, and the path already typed is then kept.
  if (!file.isEmpty()) table_->setText(file);
}

// The checks stop at the first problem, tell it and put the focus on the field to correct; nothing
// has been read or written by then.
void ImportFoodsDialog::Import() {
  const std::string table = table_->text().trimmed().toStdString();
  if (table.empty()) {
    prompter_.Tell(Tr("Dialog", "Please name the food table to import."), Tr("Dialog", kCaption),
                   MessageIcon::Exclamation);
    table_->setFocus();
    return;
  }
  ImportOptions options;
  // On success this also fills options.servingGrams, so the check and the conversion cannot
  // disagree.
  if (std::string problem = ServingProblem(serving_->text().toStdString(), options.servingGrams);
      !problem.empty()) {
    prompter_.Tell(problem, Tr("Dialog", kCaption), MessageIcon::Exclamation);
    serving_->setFocus();
    serving_->selectAll();
    return;
  }
  options.carbohydrate = static_cast<CarbohydrateBasis>(carbohydrate_->currentIndex());
  const std::string section = category_->currentData().toString().toStdString();
  const ImportResult result = ImportFoods(db_, section, table, Numbers(numbers_->text()), options);
  prompter_.Tell(ImportReport(result, section), Tr("Dialog", kCaption),
                 result.written ? MessageIcon::Information : MessageIcon::Exclamation);
  // Rows refused beside saved foods do not keep the dialog open; the report just shown has listed
  // them. Without a successful write the user can correct the entries and try again.
  if (result.written) accept();
}

// Puts the outcome first, then the refusals, which are also listed after a failure if the plan had
// any. Lines are separated by "\r", as in the other messages given to the prompter.
std::string ImportReport(const ImportResult& result, const std::string& section) {
  std::string text;
  if (result.written) {
    // All accepted foods are saved in one write, so after a success the plan's count is the number
    // imported.
    const std::size_t n = result.plan.foods.size();
    text = FormatText(n == 1 ? Tr("Dialog", "%1 food was imported into %2.")
                             : Tr("Dialog", "%1 foods were imported into %2."),
                      {std::to_string(n), section});
  } else {
    text = result.written.error;
  }
  if (!result.plan.refused.empty()) {
    text += "\r\r" + Tr("Dialog", "Not imported:");
    // Keeps the message to a readable height: of 23 refused rows 20 are listed, followed by "...
    // and 3 more."
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < result.plan.refused.size() && i < kShown; ++i)
      text += "\r" + DescribeRefusal(result.plan.refused[i]);
    if (result.plan.refused.size() > kShown)
      text += "\r" + FormatText(Tr("Dialog", "... and %1 more."),
                                {std::to_string(result.plan.refused.size() - kShown)});
  }
  if (result.written)
    text += "\r\r" +
            Tr("Dialog", "Check the figures against the labels of the products the child eats.");
  return text;
}

}  // namespace dietorix
