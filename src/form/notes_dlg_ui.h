#pragma once
// The "Notes" dialog over its core (notes_dlg.h): one large edit, Finished, Cancel and Erase, as
// the dialog template places them. Every change the user makes to the text goes to the core;
// a character the document cannot hold (Windows-1252) is refused where it is typed. Finished
// ends the dialog only when the core takes the text.

#include <QDialog>
#include <map>

#include "form/notes_dlg.h"

class QPlainTextEdit;
class QPushButton;

namespace dietorix {

class CNotesDlgUi : public QDialog {
  Q_OBJECT

 public:
  explicit CNotesDlgUi(CNotesDlg& core, QWidget* parent = nullptr);
  ~CNotesDlgUi() override;

  QPlainTextEdit* notesEdit() const { return edit_; }
  // Buttons 1, 2, 263.
  QPushButton* button(int id) const;

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  void reshow();
  void onTextChanged();
  void moveFocus(int controlId);

  CNotesDlg& core_;
  QPlainTextEdit* edit_ = nullptr;
  std::map<int, QPushButton*> buttons_;
  bool programSetting_ = false;
  bool shown_ = false;
};

}  // namespace dietorix
