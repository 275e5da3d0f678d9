// The main window's commands of the child over time: Record Visit and the Visits dialog.

#include <QCoreApplication>
#include <QDate>
#include <QUndoStack>

#include "document/document_manager.h"
#include "model/visit_record.h"
#include "shell/child_frame_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/menu_undo_ui.h"
#include "shell/visits_dlg_ui.h"

namespace dietorix {
namespace {

QString Today() { return QDate::currentDate().toString(Qt::ISODate); }

}  // namespace

void MainWindow::RecordVisitCommand() {
  DocumentWindow* frame = ActiveFrame();
  // The figure being typed counts only once its field took it.
  if (frame == nullptr || !LeaveFocusedField()) return;
  ChildDocument& doc = frame->Entry().doc;
  std::vector<Visit> visits = VisitsOf(doc.extension);
  visits.push_back(VisitOfToday(doc, Today().toStdString()));
  undo_->StackOf(frame->Entry())
      .push(new FollowUpStep(doc, QCoreApplication::translate("Command", "Record Visit"),
                             kVisitsTag, VisitsPayload(visits)));
  UpdateTitles();
}

void MainWindow::VisitsCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr || !LeaveFocusedField()) return;
  DocumentEntry& entry = frame->Entry();
  VisitsDialog dialog([&entry] { return VisitsOf(entry.doc.extension); },
                      [this, &entry](const QString& step, const std::vector<Visit>& visits) {
                        undo_->StackOf(entry).push(
                            new FollowUpStep(entry.doc, step, kVisitsTag, VisitsPayload(visits)));
                        UpdateTitles();
                      },
                      prompter_, Today(), this);
  runDialog(dialog);
}

}  // namespace dietorix
