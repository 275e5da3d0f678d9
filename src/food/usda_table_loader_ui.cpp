/*
 * Looks for the table's text file and loads it on a pool thread, handing every caller the same
 * future. The result carries either a table or a problem text, so a reader tests the pointer
 * first.
 */
#include "food/usda_table_loader_ui.h"

#include <QCoreApplication>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <filesystem>

namespace dietorix {

std::vector<std::string> UsdaTablePaths() {
  const QString installed = QCoreApplication::applicationDirPath() +
                            QStringLiteral("/../" DIETORIX_INSTALLED_DATA "/usda-sr28/ABBREV.txt");
  return {QFile::encodeName(installed).toStdString(), DIETORIX_SOURCE_DATA "/usda-sr28/ABBREV.txt"};
}

QFuture<LoadedUsdaTable> UsdaTableInBackground() {
  // Started in the interface thread, where the first dialog opens; kept for the program's run.
  static const QFuture<LoadedUsdaTable> kReading = QtConcurrent::run([paths = UsdaTablePaths()] {
    LoadedUsdaTable loaded;
    for (const std::string& path : paths) {
      // With the error code a failed look does not throw; it counts as no file.
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      std::string error;
      if (std::optional<UsdaTable> table = UsdaTable::Load(path, &error))
        loaded.table = std::make_shared<const UsdaTable>(std::move(*table));
      else
        loaded.problem = error;
      // The first file found settles it: if it fails to load, the next path is not tried.
      return loaded;
    }
    loaded.problem = "there is no " + paths.front();
    return loaded;
  });
  return kReading;
}

}  // namespace dietorix
