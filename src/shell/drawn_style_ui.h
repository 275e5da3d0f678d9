#pragma once
// The application's style: the platform's own, with the standard icons that the windows show
// from the start (the menu bar's and the toolbar's overflow buttons, a document window's
// buttons in the menu bar) drawn in code, and the arrows (Undo and Redo on the toolbar) read
// from Qt's own pictures without asking the image format plug-ins. Qt reads its own from image
// files, and finding the reader for one loads every image format plug-in there is.

#include <QProxyStyle>

namespace dietorix {

class DrawnIconStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// The style the user or the desktop chose (-style, QT_STYLE_OVERRIDE, the desktop's theme), with
// the drawn icons over it; Fusion where none was chosen. Forms, dialogs and message boxes then
// take the desktop's palette and font, a dark theme included.
QStyle* DesktopStyle();

}  // namespace dietorix
