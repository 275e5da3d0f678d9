#include "platform/ui_language_ui.h"

#include <QStringList>

namespace dietorix {

QString UiLanguage() {
  // QLocale() is the system's locale unless a test set another default.
  const QStringList languages = QLocale().uiLanguages();
  if (languages.isEmpty()) return QStringLiteral("en");
  // "de-DE" and "de_DE" alike name the language before the region.
  QString first = languages.front().section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
  first = first.toLower();
  return first.isEmpty() || first == QLatin1String("c") ? QStringLiteral("en") : first;
}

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
