// The form view's small dialogs: Notes, About and Page Setup, each modal over the program's
// window (the dialog has no owner of its own; the main window owns it).

#include <QDialog>

#include "form/about_dlg.h"
#include "form/about_dlg_ui.h"
#include "form/input_view_ui.h"
#include "form/kind_dlg_ui.h"
#include "form/notes_dlg.h"
#include "form/notes_dlg_ui.h"
#include "settings/page_header_dlg.h"
#include "settings/page_header_dlg_ui.h"

namespace dietorix {

void MenuFormWidget::InstallDialogs() {
  runDialog = [](QDialog& dialog) { dialog.exec(); };
  form_.Services().runNotes = [this](NotesPresenter& core) {
    NotesDialog dialog(core, window());
    RunModal(dialog);
  };
  form_.Services().runKind = [this](KindPresenter& core) {
    KindDialog dialog(core, window());
    RunModal(dialog);
    return dialog.result() == QDialog::Accepted;
  };
}

void MenuFormWidget::RunModal(QDialog& dialog) {
  // The dialog takes the activation like a message box: the field that had the focus is not
  // left, and no handler runs for it.
  const Running handler(handlerDepth_);
  const Running prompt(promptDepth_);
  runDialog(dialog);
  // The window takes the activation back, also where no window manager hands it back.
  if (window()->isVisible()) window()->activateWindow();
}

void MenuFormWidget::NotesCommand() { form_.NotesCommand(); }

void MenuFormWidget::PrescriptionKindCommand() {
  form_.PrescriptionKindCommand();
  NotifyOtherViews();  // the other windows of the document show the kind too
}

void MenuFormWidget::AboutCommand() {
  AboutPresenter core(form_.Services().foodDatabasePath);
  AboutDialog dialog(core, window());
  RunModal(dialog);
}

void MenuFormWidget::PageSetupCommand() {
  PageHeaderPresenter core(form_.Services().profile, prompter_);
  PageHeaderDialog dialog(core, window());
  RunModal(dialog);
}

}  // namespace dietorix
