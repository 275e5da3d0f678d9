#pragma once
// Edit > Undo and Redo of the menus: one undo stack per open document, the stack of the active
// window's document in force. The steps come from the forms (model/menu_undo.h); a step is put
// back into the window that made it, or once that is closed the active window of its document;
// the other windows then follow.

#include <QHash>
#include <QObject>
#include <QUndoGroup>
#include <functional>
#include <optional>
#include <vector>

#include "model/document_step.h"
#include "model/menu_undo.h"
#include "shell/input_view_host_ui.h"

class QAction;
class QUndoCommand;
class QUndoStack;

namespace dietorix {

struct DocumentEntry;

class MenuUndo : public QObject {
 public:
  // `windowOf`: the window of a document a step is put back into (its active one).
  MenuUndo(std::function<InputViewWidget*(const DocumentEntry&)> windowOf, QObject* parent);

  QUndoGroup& Group() { return group_; }
  // The document's stack, made on first use.
  QUndoStack& StackOf(const DocumentEntry& entry);
  // A step the form of `origin` reported, onto its document's stack; it was done already. The
  // step is put back into that window, which holds the menu it changed, while it is open.
  void Push(const DocumentEntry& entry, const MenuStep& step, MenuFormWidget* origin);
  // Runs a command that changes several menus: the steps it reports become one step named
  // `text`, so that one Undo takes them all back. Nothing goes on the stack when it changed none.
  // A change of the document outside its menus (the Prescription dialog's), done already: undo
  // and redo put its texts back and every window of the document reads them again.
  void PushDocumentStep(DocumentEntry& entry, const QString& text, const DocumentStep& step);
  void RunAsOneStep(const DocumentEntry& entry, const QString& text,
                    const std::function<void()>& command);
  void SetActive(const DocumentEntry* entry);
  // The document closed: its steps go with it.
  void Forget(const DocumentEntry* entry);
  // Edit > Undo and Redo show the step they would take and are usable only while there is one.
  void Bind(QAction* undo, QAction* redo);
  // "Undo Clear Menu" for the menu item, with the key after a tab; plain "Undo" when none.
  static QString ItemText(const char* verb, const QString& step, const char* key);

 protected:
  // Ctrl+Z in a field with nothing of its own to undo undoes the last menu step.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<InputViewWidget*(const DocumentEntry&)> windowOf_;
  QUndoGroup group_;
  QHash<const DocumentEntry*, QUndoStack*> stacks_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  // The steps of the command RunAsOneStep runs, while it runs.
  std::optional<std::vector<QUndoCommand*>> batch_;
};

}  // namespace dietorix
