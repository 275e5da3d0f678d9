#include "platform/ui_language_ui.h"

#include <QStringList>

namespace dietorix {

QLocale UiLocale() {
  const QStringList languages = QLocale().uiLanguages();
  return languages.isEmpty() ? QLocale::c() : QLocale(languages.front());
}

TextLocale UiTextLocale() {
  const QLocale locale = UiLocale();
  TextLocale text;
  // Only a comma is taken for the point: other separators would not read back in every field.
  if (locale.decimalPoint() == QStringLiteral(",")) text.decimal = ',';
  // C writes its dates "d MMM yyyy" but is the program's own English: month first, as stored.
  const QString date = locale.dateFormat(QLocale::ShortFormat).toLower();
  text.dayFirst = locale.language() != QLocale::C &&
                  date.indexOf(QLatin1Char('d')) < date.indexOf(QLatin1Char('m'));
  return text;
}

}  // namespace dietorix
