/*
 * Asks where a form's menus should go, then has the form write them there. ExportMenusForm goes
 * through leaving the field, choosing and writing in that order, and stops at the first step that
 * fails or is cancelled. The chooser is a parameter, so the export can run without the save
 * dialog.
 */
#include "shell/export_menus_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "domain/ansi_text.h"
#include "form/input_view_ui.h"

namespace dietorix {

namespace {

const QString kCsvFilter = QCoreApplication::translate("Export", "CSV files (*.csv)");
const QString kOdsFilter =
    QCoreApplication::translate("Export", "OpenDocument spreadsheets (*.ods)");

}  // namespace

std::optional<std::pair<std::string, ExportFormat>> ChooseExportFile(
    QWidget* parent, const std::string& proposedName) {
  QFileDialog dialog(parent, QCoreApplication::translate("Export", "Export Menus"), QString(),
                     kCsvFilter + QStringLiteral(";;") + kOdsFilter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  dialog.setDirectory(folder);
  dialog.selectFile(QString::fromStdString(proposedName) + QStringLiteral(".csv"));
  // The suffix is added to a name typed without one, so it has to follow the filter picked.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& f) {
    dialog.setDefaultSuffix(f == kOdsFilter ? QStringLiteral("ods") : QStringLiteral("csv"));
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().first();
  // A known extension in the name wins over the filter: "week.ods" under the CSV filter is written
  // as Ods. The filter decides for other names, so "week.txt" under the ODS filter is Ods too and
  // keeps its name.
  const bool ods = name.endsWith(QStringLiteral(".ods"), Qt::CaseInsensitive) ||
                   (!name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) &&
                    dialog.selectedNameFilter() == kOdsFilter);
  return std::pair{QFile::encodeName(name).toStdString(),
                   ods ? ExportFormat::Ods : ExportFormat::Csv};
}

bool ExportMenusForm(MenuFormWidget& view, const ExportFileChooser& choose) {
  // Comes before anything is asked: a field that will not be left ends the export with no dialog
  // shown.
  if (!view.LeaveFocusedField()) return false;
  const std::string child = AnsiToUtf8(view.Form().plan.child.name);
  std::optional<std::pair<std::string, ExportFormat>> target;
  view.RunModal([&] { target = choose(view.window(), child.empty() ? "Menus" : child); });
  if (!target) return false;
  bool written = false;
  view.RunModal([&] { written = view.Form().ExportMenus(target->first, target->second); });
  return written;
}

}  // namespace dietorix
