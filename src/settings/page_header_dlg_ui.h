#pragma once
// The "Page Header" dialog over its core (page_header_dlg.h): four lines of at most 100
// characters, OK, Reset and Cancel, laid out as the dialog template places them. OK ends the
// dialog only when the core wrote the lines; Cancel, Escape and the close box drop them.

#include "platform/dialog_support_ui.h"
#include "settings/page_header_dlg.h"

class QLineEdit;

namespace dietorix {

// Buttons 1, 2, 256 by button(id).
class PageHeaderDialog : public CoreDialog<PageHeaderPresenter> {
  Q_OBJECT

 public:
  explicit PageHeaderDialog(PageHeaderPresenter& core, QWidget* parent = nullptr);

  // The edit of line n (1..4).
  QLineEdit* LineEdit(int n) const;

 private:
  void CreateControls();
  void Reshow() override;
};

}  // namespace dietorix
