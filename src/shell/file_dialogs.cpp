#include "shell/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace dietorix {
namespace {

QString Filter() { return QString::fromLatin1(kFileFilter.data(), kFileFilter.size()); }

// The window the dialog was opened from takes the activation back once the dialog is gone, also
// where no window manager hands it back; otherwise the shortcuts stay dead until a click.
void GiveActivationBack(QWidget* parent) {
  if (parent != nullptr && parent->window()->isVisible()) parent->window()->activateWindow();
}

}  // namespace

std::optional<std::string> QtFileNamePrompter::OpenFileName() {
  QString name = QFileDialog::getOpenFileName(parent_, QStringLiteral("Open"), QString(), Filter());
  GiveActivationBack(parent_);
  if (name.isEmpty()) return std::nullopt;
  return QFile::encodeName(name).toStdString();
}

std::optional<std::string> QtFileNamePrompter::SaveFileName(const std::string& proposed) {
  QFileDialog dialog(parent_, QStringLiteral("Save As"), QString(), Filter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("dtx"));
  dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(proposed)));
  const int result = dialog.exec();
  GiveActivationBack(parent_);
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace dietorix
