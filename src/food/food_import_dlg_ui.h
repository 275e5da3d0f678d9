#pragma once
// File > Import Foods...: foods of a reference table into the food database. The user names the
// table (the USDA abbreviated file with the NDB numbers wanted, or a CSV table whose header
// names its columns), the category, the serving and, where the table does not say it, what its
// carbohydrate holds; Import saves the foods in one write and tells what was imported and which
// rows were refused, by their line.

#include <QDialog>
#include <string>

#include "food/food_import.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace dietorix {

class Prompter;

class ImportFoodsDialog : public QDialog {
  Q_OBJECT

 public:
  ImportFoodsDialog(FoodDatabase& db, Prompter& prompter, QWidget* parent = nullptr);

  QLineEdit* TableEdit() const { return table_; }
  QLineEdit* NumbersEdit() const { return numbers_; }
  QComboBox* CategoryBox() const { return category_; }
  QLineEdit* ServingEdit() const { return serving_; }
  QComboBox* CarbohydrateBox() const { return carbohydrate_; }
  QPushButton* ImportButton() const { return import_; }

  // Import: the dialog ends when foods were saved; it stays, the message told, otherwise.
  void Import();

 private:
  void Browse();

  FoodDatabase& db_;
  Prompter& prompter_;
  QLineEdit* table_ = nullptr;
  QLineEdit* numbers_ = nullptr;
  QComboBox* category_ = nullptr;
  QLineEdit* serving_ = nullptr;
  QComboBox* carbohydrate_ = nullptr;
  QPushButton* import_ = nullptr;
};

// The message Import tells: how many foods went into which category, which were refused and why.
std::string ImportReport(const ImportResult& result, const std::string& section);

}  // namespace dietorix
