// The form view's small dialogs: Notes, About, Page Setup and Replace With, each modal over the program's
// window (the dialog has no owner of its own; the main window owns it).

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

#include "form/about_dlg.h"
#include "form/about_dlg_ui.h"
#include "form/exchange_dlg_ui.h"
#include "form/input_view_ui.h"
#include "form/notes_dlg.h"
#include "form/notes_dlg_ui.h"
#include "form/prescription_dlg_ui.h"
#include "form/weighing_dlg_ui.h"
#include "settings/page_header_dlg.h"
#include "settings/page_header_dlg_ui.h"

namespace dietorix {

void MenuFormWidget::InstallDialogs() {
  runDialog = [](QDialog& dialog) { dialog.exec(); };
  form_.Services().runNotes = [this](NotesPresenter& core) {
    NotesDialog dialog(core, window());
    RunModal(dialog);
  };
  form_.Services().runPrescription = [this](PrescriptionPresenter& core) {
    PrescriptionDialog dialog(core, window());
    if (auto* weighing = core.FindGroup<WeighingGroup>()) {
      std::function<void()> reshow;
      QGroupBox* box = CreateWeighingBox(weighing->Presenter(), reshow);
      dialog.AddGroup(box, std::move(reshow));
    }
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

void MenuFormWidget::PrescriptionCommand() {
  if (!LeaveFocusedField()) return;
  form_.PrescriptionCommand();
  NotifyOtherViews();  // the other windows of the document show it too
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

void MenuFormWidget::AddReplaceWith(QLineEdit* edit, int row) {
  // The Menu key and Shift+F10 open it too.
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, this, [this, edit, row](const QPoint& at) {
    QMenu menu(edit);
    QAction* replace = menu.addAction(QStringLiteral("Replace With..."));
    replace->setEnabled(!form_.plan.menu.rows[row].empty());
    if (menu.exec(edit->mapToGlobal(at)) == replace) ReplaceWithCommand(row);
  });
}

void MenuFormWidget::ReplaceWithCommand(int row) {
  if (row < 0 || row >= kRows || form_.plan.menu.rows[row].empty()) return;
  if (!LeaveFocusedField()) return;
  const Running running(handlerDepth_);
  if (!form_.CheckMealAllowance()) return;
  const Planner& p = form_.plan;
  ExchangeDialog dialog(p.menu, row, p.allowance, p.prescription.ratio,
                        form_.Services().foodDatabasePath, exchangeTable(), window());
  RunModal(dialog);
  const std::optional<Exchange> chosen = dialog.Chosen();
  if (dialog.result() != QDialog::Accepted || !chosen) return;
  form_.ReplaceWithExchangeCommand(row, *chosen);
  NotifyOtherViews();
}

}  // namespace dietorix
