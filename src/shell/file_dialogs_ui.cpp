#include "shell/file_dialogs_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace dietorix {
namespace {

QString Filter() { return QCoreApplication::translate("Document", kFileFilter); }

// The user's documents folder (XDG_DOCUMENTS_DIR), where the first Open starts and a document
// never saved is first proposed, rather than the program's working folder; the home folder when
// it does not exist.
QString DocumentsFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

// The window the dialog was opened from takes the activation back once the dialog is gone, also
// where no window manager hands it back; otherwise the shortcuts stay dead until a click.
void GiveActivationBack(QWidget* parent) {
  if (parent != nullptr && parent->window()->isVisible()) parent->window()->activateWindow();
}

// Tells what a file is from its name alone. The standard provider reads the beginning of every
// file whose name says nothing, in the program's only thread: a file whose reading never ends
// (the kernel log under /proc, listed as soon as "/proc/" is typed) froze the program with its
// unsaved documents.
class NameOnlyIconProvider : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::icon(info);
    const QMimeType mime = MimeType(info);
    return QIcon::fromTheme(
        mime.iconName(), QIcon::fromTheme(mime.genericIconName(), QFileIconProvider::icon(File)));
  }
  QString type(const QFileInfo& info) const override {
    if (!info.isFile()) return QFileIconProvider::type(info);
    const QMimeType mime = MimeType(info);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  static QMimeType MimeType(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
  }
};

}  // namespace

QString QtFileNamePrompter::StartFolder() const {
  if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir()) return lastFolder_;
  return DocumentsFolder();
}

std::optional<std::string> QtFileNamePrompter::OpenFileName() {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent_, QCoreApplication::translate("Files", "Open"), StartFolder(),
                     Filter());
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  const int result = dialog.exec();
  GiveActivationBack(parent_);
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString name = dialog.selectedFiles().first();
  if (name.isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(name).absolutePath();
  return QFile::encodeName(name).toStdString();
}

std::optional<std::string> QtFileNamePrompter::SaveFileName(const std::string& proposed) {
  NameOnlyIconProvider icons;
  QFileDialog dialog(parent_, QCoreApplication::translate("Files", "Save As"), QString(), Filter());
  dialog.setIconProvider(&icons);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("dtx"));
  // A document saved before keeps its folder; a bare name goes to the documents folder.
  QString name = QFile::decodeName(QByteArray::fromStdString(proposed));
  if (QFileInfo(name).isRelative()) name = QDir(StartFolder()).filePath(name);
  dialog.setDirectory(QFileInfo(name).absolutePath());
  dialog.selectFile(name);
  const int result = dialog.exec();
  GiveActivationBack(parent_);
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  lastFolder_ = QFileInfo(dialog.selectedFiles().first()).absolutePath();
  return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

}  // namespace dietorix
