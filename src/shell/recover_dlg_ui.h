#pragma once
// The "Recover Documents" dialog over its core (model/recover_dlg.h): the documents a program
// that is gone left, one line each (the document, the child, the time of the last change kept),
// and Recover, Discard and Later. Discard ends the dialog only once the user confirms it.

#include "model/recover_dlg.h"
#include "platform/dialog_support_ui.h"

class QTreeWidget;

namespace dietorix {

class RecoverDialog : public CoreDialog<RecoverPresenter> {
  Q_OBJECT

 public:
  explicit RecoverDialog(RecoverPresenter& core, QWidget* parent = nullptr);

  QTreeWidget* List() const { return list_; }

 private:
  void CreateControls();
  void Reshow() override;

  QTreeWidget* list_ = nullptr;
};

// Shows the dialog modally and gives the user's choice.
RecoverChoice RunRecoverDialog(RecoverPresenter& core, QWidget* parent);

}  // namespace dietorix
