#pragma once
// The "Page Header" dialog over its core (page_header_dlg.h): four lines of at most 100
// characters, OK, Reset and Cancel, laid out as the dialog template places them. OK ends the
// dialog only when the core wrote the lines; Cancel, Escape and the close box drop them.

#include <QDialog>
#include <array>
#include <map>

#include "settings/page_header_dlg.h"

class QLineEdit;
class QPushButton;

namespace dietorix {

class CPageHeaderDlgUi : public QDialog {
  Q_OBJECT

 public:
  explicit CPageHeaderDlgUi(CPageHeaderDlg& core, QWidget* parent = nullptr);
  ~CPageHeaderDlgUi() override;

  // The edit of line n (1..4).
  QLineEdit* lineEdit(int n) const;
  // Buttons 1, 2, 256.
  QPushButton* button(int id) const;

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createControls();
  void reshow();
  void moveFocus(int controlId);

  CPageHeaderDlg& core_;
  std::array<QLineEdit*, kHeaderLineCount> edits_{};
  std::map<int, QPushButton*> buttons_;
  bool shown_ = false;
};

}  // namespace dietorix
