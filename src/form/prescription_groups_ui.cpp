// The Prescription dialog's groups of the protein floor and of the medicines, and the small
// dialog that edits one medicine.

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "domain/ansi_text.h"
#include "form/prescription_dlg_ui.h"

namespace dietorix {
namespace {

// Medicine texts come from the core as ANSI, while fromStdString reads UTF-8, so without the
// conversion accented letters would be garbled.
QString Shown(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

// One medicine's name and grams; OK ends it only when the row is taken.
class MedicineEditor : public QDialog {
 public:
  // A row below the size of the list edits that medicine; any other row starts blank as a new one.
  // With three medicines, row 2 opens the last and row 3 adds.
  MedicineEditor(PrescriptionPresenter& core, std::size_t row, QWidget* parent)
      : QDialog(parent), core_(core), row_(row) {
    setWindowTitle(row < core.Medicines().size() ? tr("Edit Medicine") : tr("Add Medicine"));
    const Medicine start = row < core.Medicines().size() ? core.Medicines()[row] : Medicine{};
    name_ = new QLineEdit(Shown(start.name), this);
    name_->setObjectName(QStringLiteral("medicineName"));
    name_->setMaxLength(static_cast<int>(kMedicineNameChars));
    grams_ = new QLineEdit(Shown(start.grams), this);
    grams_->setObjectName(QStringLiteral("medicineGrams"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Name:"), name_);
    form->addRow(tr("&Carbohydrate a day (g):"), grams_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &MedicineEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
  }

  // Checks the fields in two steps and ends the dialog only after both. First the trimmed name
  // must convert to ANSI; then the core is offered the row and may refuse it. Either failure
  // returns early, so the editor stays open with what was typed, and the focus goes to the field
  // to correct.
  void accept() override {
    const std::optional<std::string> name =
        Utf8ToStorableAnsi(name_->text().trimmed().toStdString());
    if (!name) {
      TellUnstorable(core_.GetPrompter(), name_->text(), "the medicine's name");
      name_->setFocus();
      return;
    }
    // After a refusal, an empty name (spaces alone count as empty) takes the focus; otherwise the
    // grams do.
    if (!core_.PutMedicine(row_, Medicine{*name, grams_->text().trimmed().toStdString()})) {
      (name->empty() ? name_ : grams_)->setFocus();
      return;
    }
    // The base class's accept closes the dialog with Accepted, which RunMedicineEditor reads.
    QDialog::accept();
  }

 private:
  PrescriptionPresenter& core_;
  std::size_t row_;
  QLineEdit* name_;
  QLineEdit* grams_;
};

}  // namespace

// Each edit hands the raw text to the core; the range of 0.5 to 4 in the label is not checked
// here.
QGroupBox* PrescriptionDialog::CreateFloorGroup() {
  auto* box = new QGroupBox(tr("Protein floor"), this);
  auto* row = new QHBoxLayout(box);
  auto* label = new QLabel(tr("&Least protein (g per kg of weight a day, 0.5 to 4):"), box);
  auto* edit = Keep(rxctl::kProteinFloor, "edit", new QLineEdit(box));
  edit->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
  label->setBuddy(edit);
  connect(edit, &QLineEdit::textEdited, this,
          [this](const QString& text) { core_.FloorChanged(text.toStdString()); });
  row->addWidget(label);
  row->addWidget(edit);
  row->addStretch(1);
  box->setToolTip(
      tr("The form marks the meal allowance's protein when it gives less. The "
         "profile's floor holds for a document that sets none of its own."));
  return box;
}

// Lays out the table of medicines with its buttons beside it, and the sum and a note below across
// both columns. The table only shows the core's list: cells cannot be edited in place, and changes
// go through MedicineEditor or RemoveSelected.
QGroupBox* PrescriptionDialog::CreateMedicinesGroup() {
  auto* box = new QGroupBox(tr("Carbohydrate from medicines and supplements"), this);
  medicines_ = Keep(rxctl::kMedicines, "control", new QTableWidget(0, 2, box));
  medicines_->setHorizontalHeaderLabels({tr("Medicine or supplement"), tr("Carbohydrate g/day")});
  medicines_->setAccessibleName(tr("Medicines and supplements"));
  medicines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  medicines_->setSelectionBehavior(QAbstractItemView::SelectRows);
  medicines_->setSelectionMode(QAbstractItemView::SingleSelection);
  medicines_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  medicines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  medicines_->verticalHeader()->setVisible(false);
  medicines_->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 34);
  // Seven lines of text high: with a font height of 16 pixels, 112. A longer list scrolls.
  medicines_->setFixedHeight(fontMetrics().height() * 7);
  // Passes on only the current row, which is -1 when no cell is current.
  connect(medicines_, &QTableWidget::currentCellChanged, this,
          [this](int row) { core_.Select(row); });
  // The first click has already made the row current, so EditMedicine finds it as the core's
  // selection.
  connect(medicines_, &QTableWidget::cellDoubleClicked, this, &PrescriptionDialog::EditMedicine);
  auto* buttons = new QVBoxLayout;
  const struct {
    int id;
    QString caption;
    void (PrescriptionDialog::*run)();
  } kButtons[] = {{rxctl::kAdd, tr("A&dd..."), &PrescriptionDialog::AddMedicine},
                  {rxctl::kEdit, tr("&Edit..."), &PrescriptionDialog::EditMedicine},
                  {rxctl::kRemove, tr("&Remove"), &PrescriptionDialog::RemoveMedicine}};
  for (const auto& b : kButtons) {
    QPushButton* button = Keep(b.id, "button", new QPushButton(b.caption, box));
    connect(button, &QPushButton::clicked, this, b.run);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  medicinesSum_ = new QLabel(box);
  medicinesSum_->setObjectName(QStringLiteral("medicinesSum"));
  auto* note = new QLabel(
      tr("Taken off the day's carbohydrate before the meal allowance is divided by the meals."),
      box);
  note->setWordWrap(true);
  auto* grid = new QGridLayout(box);
  grid->addWidget(medicines_, 0, 0);
  grid->addLayout(buttons, 0, 1);
  grid->addWidget(medicinesSum_, 1, 0, 1, 2);
  grid->addWidget(note, 2, 0, 1, 2);
  return box;
}

void PrescriptionDialog::ReshowMedicines() {
  const std::vector<Medicine>& list = core_.Medicines();
  // Changing the row count or the current cell sends currentCellChanged, whose handler would
  // overwrite the core's selection before it is read below.
  const QSignalBlocker quiet(medicines_);
  medicines_->setRowCount(static_cast<int>(list.size()));
  for (int r = 0; r < static_cast<int>(list.size()); ++r) {
    medicines_->setItem(r, 0, new QTableWidgetItem(Shown(list[r].name)));
    auto* grams = new QTableWidgetItem(Shown(list[r].grams));
    grams->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    medicines_->setItem(r, 1, grams);
  }
  if (core_.Selected() >= 0) medicines_->setCurrentCell(core_.Selected(), 0);
  FindButton(rxctl::kEdit)->setEnabled(core_.Selected() >= 0);
  FindButton(rxctl::kRemove)->setEnabled(core_.Selected() >= 0);
  const std::string sum = core_.MedicinesSum();
  medicinesSum_->setText(sum.empty() ? tr("No medicines: the meal allowance is the diet plan's.")
                                     : QString::fromStdString(sum));
}

// Runs the editor on the row and tells whether the medicine was taken; runEditor, when set, stands
// in for the modal exec. The dialog is shown again after Cancel too, and the focus returns to the
// table.
bool PrescriptionDialog::RunMedicineEditor(std::size_t row) {
  MedicineEditor editor(core_, row, this);
  const bool taken = runEditor ? runEditor(editor) : editor.exec() == QDialog::Accepted;
  Reshow();
  medicines_->setFocus();
  return taken;
}

void PrescriptionDialog::AddMedicine() { RunMedicineEditor(core_.Medicines().size()); }

void PrescriptionDialog::EditMedicine() {
  // Without this test, -1 would turn into a huge row, which MedicineEditor takes for a new
  // medicine.
  if (core_.Selected() >= 0) RunMedicineEditor(static_cast<std::size_t>(core_.Selected()));
}

void PrescriptionDialog::RemoveMedicine() {
  core_.RemoveSelected();
  Reshow();
}

}  // namespace dietorix
