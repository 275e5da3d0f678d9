/*
 * Lists the documents an ended run left unsaved and lets the user decide what becomes of them. The
 * constructor lays out the controls and then opens the dialog, and Reshow() fills the list from
 * the presenter's rows. The answer stays in the presenter, where RunRecoverDialog() reads it once
 * the modal loop ends.
 */
#include "shell/recover_dlg_ui.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace dietorix {

RecoverDialog::RecoverDialog(RecoverPresenter& core, QWidget* parent)
    : CoreDialog(core, {kRecoverDialogTitle, "files.html#recovery"}, parent) {
  // The controls must exist before Open(): Reshow() writes through list_, which is null until
  // CreateControls() sets it.
  CreateControls();
  Open();
}

void RecoverDialog::CreateControls() {
  const DialogUnits du(font());
  setFixedSize(du.X(320), du.Y(150));

  auto* intro =
      new QLabel(tr("Dietorix ended without closing these documents. Their unsaved changes were "
                    "kept:"),
                 this);
  intro->setWordWrap(true);
  intro->setGeometry(du.Rect(9, 7, 302, 18));

  list_ = Keep(recoverctl::kList, "control", new QTreeWidget(this));
  list_->setAccessibleName(tr("Documents left"));
  list_->setGeometry(du.Rect(9, 27, 302, 94));
  list_->setHeaderLabels({tr("Document"), tr("Child"), tr("Last change")});
  list_->setRootIsDecorated(false);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  // Off, so that the spare width goes to the document names and not to the last column.
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  list_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

  AddButtonRow(du,
               {{recoverctl::kRecover, QT_TRANSLATE_NOOP("Dialog", "&Recover"), 151},
                {recoverctl::kDiscard, QT_TRANSLATE_NOOP("Dialog", "&Discard"), 206},
                {recoverctl::kLater, QT_TRANSLATE_NOOP("Dialog", "&Later"), 261}},
               129);
  FindButton(recoverctl::kRecover)->setDefault(true);
  ConnectEnding(recoverctl::kRecover, recoverctl::kLater);
  // Wired apart from the other two buttons, since core_.Discard() may return false and the dialog
  // then stays open.
  connect(FindButton(recoverctl::kDiscard), &QPushButton::clicked, this, [this] {
    if (core_.Discard()) done(QDialog::Accepted);
  });
  ChainTabs({FindButton(recoverctl::kRecover), FindButton(recoverctl::kDiscard),
             FindButton(recoverctl::kLater), list_});
}

void RecoverDialog::Reshow() {
  // Rebuilt from nothing, so a repeated call doubles no row.
  list_->clear();
  for (const RecoverPresenter::Row& row : core_.Rows())
    list_->addTopLevelItem(new QTreeWidgetItem({QString::fromStdString(row.document),
                                                QString::fromStdString(row.child),
                                                QString::fromStdString(row.changed)}));
}

RecoverChoice RunRecoverDialog(RecoverPresenter& core, QWidget* parent) {
  RecoverDialog dialog(core, parent);
  // The result is not used: accepted or rejected could not tell three buttons apart.
  dialog.exec();
  return core.Choice();
}

}  // namespace dietorix
