#pragma once
// The About dialog: the program's icon at twice its size in a shadowed frame, its name and
// version, a rule, and the number of foods in the food database. It has no buttons: Enter,
// Escape and the close box end it.

#include <QAbstractButton>

#include "form/about_dlg.h"
#include "platform/dialog_support_ui.h"

class QLabel;

namespace dietorix {

// The program's icon at twice the standard icon size, in a black frame with a dark grey shadow
// at the right and bottom. A picture, not a button: it takes no clicks and no focus.
class DrawnIconButton : public QAbstractButton {
  Q_OBJECT

 public:
  static constexpr int kIconSize = 32;

  explicit DrawnIconButton(QWidget* parent = nullptr);
  // Twice the icon's size and a margin of 4 on each side, where the button stands now.
  void SizeToContent();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class AboutDialog : public CoreDialog<AboutPresenter> {
  Q_OBJECT

 public:
  explicit AboutDialog(AboutPresenter& core, QWidget* parent = nullptr);

  DrawnIconButton* IconButton() const { return icon_; }
  QLabel* FoodsLabel() const { return foods_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Reshow() override;

  DrawnIconButton* icon_ = nullptr;
  QLabel* foods_ = nullptr;
};

}  // namespace dietorix
