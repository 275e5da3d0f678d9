/*
 * Chooses between the icon theme's picture and the style's, skipping Qt's theme search where it
 * could find nothing. ThemeIconOr asks IconThemeMayHold, which walks the themes in use and their
 * parents and looks into their icon caches, then into the folders of loose icons. Doubt is
 * answered with true: that costs only the slower search, while a wrong false would hide a picture
 * the theme has.
 */
#include "shell/theme_icon_ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTextStream>
#include <string>
#include <vector>

#include "platform/icon_cache.h"

namespace dietorix {
namespace {

// The themes a theme's index names as its parents.
QStringList Parents(const QString& index) {
  QFile file(index);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool inThemeSection = false;
  QString line;
  while (in.readLineInto(&line)) {
    line = line.trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Parents are named only in the [Icon Theme] section, so the next heading ends the search.
      if (inThemeSection) break;
      inThemeSection = line == QLatin1String("[Icon Theme]");
    } else if (inThemeSection && line.startsWith(QLatin1String("Inherits"))) {
      const qsizetype equals = line.indexOf(QLatin1Char('='));
      if (equals < 0) continue;
      // "Inherits=a, b" gives "a" and "b", the blanks trimmed.
      QStringList parents = line.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
      for (QString& parent : parents) parent = parent.trimmed();
      return parents;
    }
  }
  return {};
}

// A platform theme plug-in may give icons an engine of its own, which searches as it likes.
bool PlatformThemePlugInMayLoad() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME") ||
      !qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH"))
    return true;
  const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                     QStringLiteral("/platformthemes"));
  return plugins.exists() && !plugins.entryList(QDir::Files).isEmpty();
}

}  // namespace

bool IconThemeMayHold(const QStringList& names) {
  if (PlatformThemePlugInMayLoad()) return true;
  std::vector<std::string> wanted;
  QStringList looseNames;
  for (QString name : names) {
    // "edit-undo" adds "edit-undo" and then "edit", the shorter name cut at the last dash.
    for (;;) {
      wanted.push_back(name.toStdString());
      looseNames << name;
      const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
      if (dash < 0) break;
      name.truncate(dash);
    }
  }
  QStringList themes{QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")};
  // The list grows as parents are appended, so it is walked by index and the theme's name is
  // copied out first.
  for (qsizetype i = 0; i < themes.size(); ++i) {
    const QString theme = themes[i];
    // A name seen earlier in the list is skipped, which also ends the walk when themes inherit
    // from each other in a circle.
    if (theme.isEmpty() || themes.indexOf(theme) < i) continue;
    for (const QString& root : QIcon::themeSearchPaths()) {
      const QString dir = root + QLatin1Char('/') + theme;
      if (root.startsWith(QLatin1Char(':'))) {
        // Themes built into the program have no cache.
        if (QDir(dir).exists()) return true;
        continue;
      }
      if (!QFileInfo(dir).isDir()) continue;
      if (IconCacheMayHold(QFile::encodeName(dir).toStdString(), wanted)) return true;
      themes << Parents(dir + QStringLiteral("/index.theme"));
    }
  }
  // Loose files are compared by the part before the first dot: "edit-undo.png" counts as
  // "edit-undo".
  for (const QString& root : QIcon::fallbackSearchPaths())
    for (const QString& file : QDir(root).entryList(QDir::Files))
      if (looseNames.contains(file.section(QLatin1Char('.'), 0, 0))) return true;
  return false;
}

QIcon ThemeIconOr(const QString& name, QStyle::StandardPixmap fallback,
                  const QStringList& styleNames) {
  // The style's own names are asked about too, since the style may take its fallback picture from
  // the theme.
  if (IconThemeMayHold(QStringList(styleNames) << name))
    return QIcon::fromTheme(name, QApplication::style()->standardIcon(fallback));
  // The style searches the theme only for a program that follows the desktop's settings; the
  // search would find nothing.
  const bool aware = QGuiApplication::desktopSettingsAware();
  QGuiApplication::setDesktopSettingsAware(false);
  QIcon icon = QApplication::style()->standardIcon(fallback);
  // The setting belongs to the whole application, so it is put back at once.
  QGuiApplication::setDesktopSettingsAware(aware);
  return icon;
}

}  // namespace dietorix
