#include "shell/file_dialogs.h"

#include <QFile>
#include <QFileDialog>

namespace dietorix {
namespace {

QString Filter() { return QString::fromLatin1(kFileFilter.data(), kFileFilter.size()); }

}  // namespace

std::optional<std::string> QtFileNamePrompter::OpenFileName() {
  QString name = QFileDialog::getOpenFileName(parent_, QStringLiteral("Open"), QString(), Filter());
  if (name.isEmpty()) return std::nullopt;
  return QFile::encodeName(name).toStdString();
}

std::optional<std::string> QtFileNamePrompter::SaveFileName(const std::string& proposed) {
  QFileDialog dialog(parent_, QStringLiteral("Save As"), QString(), Filter());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("dtx"));
  dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(proposed)));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace dietorix
