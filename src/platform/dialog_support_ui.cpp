#include "platform/dialog_support_ui.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include "domain/ansi_text.h"
#include "platform/prompter.h"

namespace dietorix {

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics fm(font);
  // The average width of the 52 letters, rounded, as the dialog manager measures it.
  const int letters =
      fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  baseX_ = std::max(1, (letters / 26 + 1) / 2);
  baseY_ = std::max(1, fm.height());
}

void CentreOnOwner(QDialog& dialog) {
  QRect area;
  if (QWidget* owner = dialog.parentWidget())
    area = owner->window()->frameGeometry();
  else if (QScreen* screen = dialog.screen())
    area = screen->availableGeometry();
  if (!area.isValid()) return;
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(area.center());
  dialog.move(frame.topLeft());
}

QString FirstUnstorableCharacter(const QString& text) {
  for (const char32_t code : text.toUcs4()) {
    const QString one = QString::fromUcs4(&code, 1);
    if (!Utf8ToAnsi(one.toStdString()))
      return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
  }
  return {};
}

void TellUnstorable(Prompter& prompter, const QString& typed, const char* where) {
  prompter.Tell("The character " + FirstUnstorableCharacter(typed).toStdString() + " cannot be stored in " +
                    where + ".\r\rOnly Western European (Windows-1252) characters can be entered.",
                kStopCaption, MessageIcon::Stop);
}

QString ShownText(const std::string& ansi) { return QString::fromStdString(AnsiToUtf8(ansi)); }

}  // namespace dietorix
