#pragma once
// Stand-in for the form widget until it is available: the same constructor and accessors, a
// fixed 600 x 416 face and the form's initialisation at the first showing. Removed once the
// real form widget is in the tree.

#include <QWidget>
#include <memory>

#include "form/form_controls.h"
#include "form/input_form.h"

namespace dietorix {

class CDietorixDoc;
class Profile;
class Prompter;

class PendingInputView : public QWidget {
  Q_OBJECT
 public:
  PendingInputView(CDietorixDoc& doc, Profile& profile, Prompter& prompter,
                   QWidget* parent = nullptr);
  InputForm& form() { return *form_; }
  CDietorixDoc& document() { return doc_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  CDietorixDoc& doc_;
  MemoryControls controls_;
  std::unique_ptr<InputForm> form_;
};

}  // namespace dietorix
