#pragma once
// What the small Qt dialogs share: dialog units (the template measure, a quarter of the font's
// average character width across and an eighth of its height down), centring on the owner
// window at the first showing, and refusing text that Windows-1252 cannot hold where it is typed.

#include <QRect>
#include <QString>
#include <string>

class QDialog;
class QFont;
class QWidget;

namespace dietorix {

class Prompter;

// Dialog units of `font` in pixels.
struct DialogUnits {
  explicit DialogUnits(const QFont& font);
  int x(int units) const { return (units * baseX_ + 2) / 4; }
  int y(int units) const { return (units * baseY_ + 4) / 8; }
  QRect rect(int left, int top, int width, int height) const {
    return QRect(x(left), y(top), x(width), y(height));
  }

 private:
  int baseX_, baseY_;
};

// Moves the dialog so that its frame is centred on its owner's window (on the screen when it
// has none). Call at the first showing, once the frame has its size.
void CentreOnOwner(QDialog& dialog);

// "U+03A9" for the first character of `text` that Windows-1252 cannot hold; empty when none.
QString FirstUnstorableCharacter(const QString& text);
// Tells the user that `typed` holds a character Windows-1252 cannot store; `where` names what the
// text is for ("the page header"). The caller has already given the field its text back.
void TellUnstorable(Prompter& prompter, const QString& typed, const char* where);

// Windows-1252 text as Qt shows it.
QString ShownText(const std::string& ansi);

}  // namespace dietorix
