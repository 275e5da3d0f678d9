#pragma once
// File names for Open and Save As from the standard file dialogs.

#include <QPointer>
#include <QWidget>

#include "document/document_manager.h"

namespace dietorix {

class QtFileNamePrompter : public FileNamePrompter {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> OpenFileName() override;
  std::optional<std::string> SaveFileName(const std::string& proposed) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace dietorix
