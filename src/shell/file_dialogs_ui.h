#pragma once
// File names for Open and Save As from the standard file dialogs.

#include <QPointer>
#include <QString>
#include <QWidget>

#include "document/document_manager.h"

namespace dietorix {

class QtFileNamePrompter : public FileNamePrompter {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> OpenFileName() override;
  std::optional<std::string> SaveFileName(const std::string& proposed) override;

  // Where the next dialog starts: the folder the last one ended in, while it is there; the
  // documents folder before that.
  QString StartFolder() const;

 private:
  QPointer<QWidget> parent_;
  QString lastFolder_;
};

}  // namespace dietorix
