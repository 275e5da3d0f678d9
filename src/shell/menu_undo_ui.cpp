/*
 * Turns menu and document edits that are already done into Qt undo commands, and keeps one undo
 * stack per open document inside a single QUndoGroup. Push wraps a step and sends it to the
 * document's stack, or into batch_ while RunAsOneStep is collecting. SetActive chooses the stack
 * that the group, and so the two bound actions, work on. Undoing or redoing passes the step back
 * to a form or document and then has the views follow. The commands keep references to documents
 * and entries, so Forget has to drop a stack before its document goes away.
 */
#include "shell/menu_undo_ui.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QUndoCommand>
#include <QUndoStack>

#include "document/document_manager.h"
#include "form/input_form.h"

namespace dietorix {
namespace {

// The merge id of menu-name steps; the other steps merge with nothing.
constexpr int kMenuNameMerge = 1;

class MenuUndoCommand : public QUndoCommand {
 public:
  // The base class is initialised first, so step.kind is read before the step is moved into step_.
  MenuUndoCommand(MenuStep step, MenuFormWidget* origin, std::function<InputViewWidget*()> window)
      : QUndoCommand(QString::fromLatin1(MenuStepName(step.kind))),
        step_(std::move(step)),
        origin_(origin),
        window_(std::move(window)) {}

  void undo() override { PutBack(true); }
  void redo() override {
    // Pushing the step calls this, but the form did the edit already.
    if (done_) PutBack(false);
    done_ = true;
  }
  // QUndoStack tries to merge two commands only when their ids are equal and not -1, so only
  // menu-name steps ever reach mergeWith.
  int id() const override { return step_.kind == MenuStepKind::MenuName ? kMenuNameMerge : -1; }
  bool mergeWith(const QUndoCommand* other) override {
    // The cast holds because MenuUndoCommand alone returns kMenuNameMerge; DocumentUndoCommand
    // keeps the default id of -1.
    const auto* next = static_cast<const MenuUndoCommand*>(other);
    return next->origin_ == origin_ && MergeMenuStep(step_, next->step_);
  }

 private:
  void PutBack(bool undo) {
    // origin_ is a QPointer and turns null when its window is destroyed; window_ is then asked for
    // another one. With no window at all the step is skipped.
    InputViewWidget* view = origin_ ? origin_.data() : window_();
    if (view == nullptr) return;
    InputForm& form = view->Form();
    undo ? form.UndoMenuStep(step_) : form.RedoMenuStep(step_);
    view->NotifyOtherViews();
  }

  MenuStep step_;
  QPointer<MenuFormWidget> origin_;
  std::function<InputViewWidget*()> window_;
  bool done_ = false;
};

class DocumentUndoCommand : public QUndoCommand {
 public:
  DocumentUndoCommand(ChildDocument& doc, const QString& text, DocumentStep step)
      : QUndoCommand(text), doc_(doc), step_(std::move(step)) {}

  void undo() override {
    UndoDocumentStep(doc_, step_);
    doc_.UpdateAllViews(nullptr);
  }
  void redo() override {
    // Pushing the step calls this, but the dialog changed the document already.
    if (done_) {
      RedoDocumentStep(doc_, step_);
      doc_.UpdateAllViews(nullptr);
    }
    done_ = true;
  }

 private:
  ChildDocument& doc_;
  DocumentStep step_;
  bool done_ = false;
};

}  // namespace

MenuUndo::MenuUndo(std::function<InputViewWidget*(const DocumentEntry&)> windowOf, QObject* parent)
    : QObject(parent), windowOf_(std::move(windowOf)) {
  qApp->installEventFilter(this);
}

QUndoStack& MenuUndo::StackOf(const DocumentEntry& entry) {
  // The lookup inserts a null pointer for a new entry, and the reference lets the new stack be
  // stored in that slot. The key is the entry's address, so an entry must stay where it is while
  // its document is open.
  QUndoStack*& stack = stacks_[&entry];
  if (stack == nullptr) {
    stack = new QUndoStack(&group_);
    group_.addStack(stack);
  }
  return *stack;
}

void MenuUndo::Push(const DocumentEntry& entry, const MenuStep& step, MenuFormWidget* origin) {
  // The window is looked up when the step is undone, not now, so it is the one that fits at that
  // moment. The lambda keeps the entry by reference.
  auto* command = new MenuUndoCommand(step, origin, [this, &entry] { return windowOf_(entry); });
  if (batch_)
    batch_->push_back(command);
  else
    StackOf(entry).push(command);
}

void MenuUndo::PushDocumentStep(DocumentEntry& entry, const QString& text,
                                const DocumentStep& step) {
  StackOf(entry).push(new DocumentUndoCommand(entry.doc, text, step));
}

void MenuUndo::RunAsOneStep(const DocumentEntry& entry, const QString& text,
                            const std::function<void()>& command) {
  batch_.emplace();
  command();
  // Moving the vector out leaves batch_ still engaged; the reset that follows is what sends later
  // steps to the stack again.
  std::vector<QUndoCommand*> steps = std::move(*batch_);
  batch_.reset();
  // An empty macro would still show up as a step that undoes nothing.
  if (steps.empty()) return;
  // The steps are done already: pushing them into the macro only records them.
  QUndoStack& stack = StackOf(entry);
  stack.beginMacro(text);
  for (QUndoCommand* step : steps) stack.push(step);
  stack.endMacro();
}

void MenuUndo::SetActive(const DocumentEntry* entry) {
  // A null entry leaves the group without an active stack, so both actions go off. The actions
  // themselves are null until Bind has run.
  group_.setActiveStack(entry ? &StackOf(*entry) : nullptr);
  // The window's menus enable every document command when a window opens: these follow the
  // stack instead.
  if (undo_ != nullptr) undo_->setEnabled(group_.canUndo());
  if (redo_ != nullptr) redo_->setEnabled(group_.canRedo());
}

void MenuUndo::Forget(const DocumentEntry* entry) {
  // take gives null for a document that never had a stack. Removing the key also keeps a later
  // entry at the same address from finding the old steps.
  if (QUndoStack* stack = stacks_.take(entry)) delete stack;
}

void MenuUndo::Bind(QAction* undo, QAction* redo) {
  undo_ = undo;
  redo_ = redo;
  struct Face {
    QAction* action;
    const char* verb;
    const char* key;
  };
  for (const Face& face : {Face{undo, "&Undo", "Ctrl+Z"}, Face{redo, "&Redo", "Ctrl+Shift+Z"}}) {
    QAction* action = face.action;
    const bool isUndo = action == undo;
    auto show = [action, face](const QString& step) {
      action->setText(ItemText(face.verb, step, face.key));
      // With an empty key the text ends in a tab, which trimmed removes: "&Undo Clear Menu" plus a
      // tab becomes "Undo Clear Menu".
      action->setToolTip(QString(ItemText(face.verb, step, "")).remove(QLatin1Char('&')).trimmed());
    };
    // The group signals only changes, so the starting text and state are set by hand.
    show(QString());
    action->setEnabled(false);
    connect(&group_, isUndo ? &QUndoGroup::undoTextChanged : &QUndoGroup::redoTextChanged, action,
            show);
    connect(&group_, isUndo ? &QUndoGroup::canUndoChanged : &QUndoGroup::canRedoChanged, action,
            &QAction::setEnabled);
  }
}

QString MenuUndo::ItemText(const char* verb, const QString& step, const char* key) {
  QString text = QString::fromLatin1(verb);
  if (!step.isEmpty()) text += QLatin1Char(' ') + step;
  return text + QLatin1Char('\t') + QString::fromLatin1(key);
}

bool MenuUndo::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // Only the fields of a form: a dialog's fields keep their own Ctrl+Z.
  bool inForm = false;
  // For anything but a line edit the loop does not run and the event passes. The walk up the
  // parents ends at the window, so a dialog opened over a form does not count as part of it.
  for (QWidget* w = edit; w != nullptr && !inForm; w = w->isWindow() ? nullptr : w->parentWidget())
    inForm = qobject_cast<MenuFormWidget*>(w) != nullptr;
  if (!inForm) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // A line edit claims Ctrl+Z by accepting this event. Returning true keeps the event from the
  // field, so the key goes on to the menu shortcut; while the field has typing to undo, it gets
  // the key itself.
  if (key->matches(QKeySequence::Undo)) return !edit->isUndoAvailable();
  if (key->matches(QKeySequence::Redo)) return !edit->isRedoAvailable();
  return false;
}

}  // namespace dietorix
