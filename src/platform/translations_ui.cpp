#include "platform/translations_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <memory>

#include "domain/ansi_text.h"
#include "domain/ui_text.h"

namespace dietorix {
namespace {

struct Installed {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
  QString language = QStringLiteral("en");
};

Installed& Current() {
  static Installed installed;
  return installed;
}

// A core text in the user's language, in the core's Windows-1252; the English text where the
// translation holds none, or one that Windows-1252 cannot hold.
std::string TranslateCoreText(const char* context, const char* text) {
  const QByteArray translated = QCoreApplication::translate(context, text).toUtf8();
  if (translated == text) return text;
  return Utf8ToAnsi(translated.toStdString()).value_or(std::string(text));
}

// "de" of "de_DE" and of "de-AT"; the language code alone, as the help's folders are named.
QString LanguageCode(const QString& name) {
  const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[_-]")));
  return end < 0 ? name : name.left(end);
}

bool Install(QCoreApplication& app, std::unique_ptr<QTranslator> program) {
  Installed& current = Current();
  const QString language = LanguageCode(program->language());
  app.installTranslator(program.get());
  current.program = std::move(program);
  current.language = language.isEmpty() ? QStringLiteral("en") : language;
  SetTextTranslator(TranslateCoreText);
  return true;
}

}  // namespace

void InstallTranslations(QCoreApplication& app) {
  RemoveTranslations(app);
  // The system's languages in the user's order; English, the texts as written, ends the search,
  // so a user who puts it before German sees English. The translations are embedded, so no
  // installed file can be missing.
  for (const QString& name : QLocale::system().uiLanguages()) {
    const QString code = LanguageCode(name);
    if (code == QLatin1String("en") || code == QLatin1String("C")) return;
    auto program = std::make_unique<QTranslator>();
    QString file = QString(name).replace(QLatin1Char('-'), QLatin1Char('_'));
    // "dietorix_de_AT" is looked for, then "dietorix_de".
    if (!program->load(QStringLiteral("dietorix_") + file, QStringLiteral(":/i18n"))) continue;
    Install(app, std::move(program));
    break;
  }
  if (!Current().program) return;
  // Qt's own in the program's language only: a file dialog in a language the program does not
  // speak would mix two on one screen.
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QLocale(Current().language), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    app.installTranslator(qt.get());
    Current().qt = std::move(qt);
  }
}

bool InstallTranslationFile(QCoreApplication& app, const QString& qmFile) {
  RemoveTranslations(app);
  auto program = std::make_unique<QTranslator>();
  if (!program->load(qmFile)) return false;
  return Install(app, std::move(program));
}

void RemoveTranslations(QCoreApplication& app) {
  Installed& current = Current();
  SetTextTranslator(nullptr);
  if (current.qt) app.removeTranslator(current.qt.get());
  if (current.program) app.removeTranslator(current.program.get());
  current = Installed{};
}

QString UiLanguage() { return Current().language; }

}  // namespace dietorix
