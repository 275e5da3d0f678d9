// The main window's commands of the child over time: Record Visit, the Visits and the Diary
// dialogs.

#include <QDate>
#include <QUndoStack>

#include "document/document_manager.h"
#include "domain/ansi_text.h"
#include "model/visit_record.h"
#include "platform/prompter.h"
#include "shell/child_frame_ui.h"
#include "shell/diary_dlg_ui.h"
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
      .push(
          new FollowUpStep(doc, QStringLiteral("Record Visit"), kVisitsTag, VisitsPayload(visits)));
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

void MainWindow::DiaryCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr || !LeaveFocusedField()) return;
  DocumentEntry& entry = frame->Entry();
  // A diary this version cannot read (a later one wrote it) is kept as it is: a change here
  // would write over the days it holds.
  const std::string* stored = entry.doc.extension.Find(kDiaryTag);
  if (stored && !stored->empty() && DiaryOf(entry.doc.extension).empty()) {
    const QString text =
        tr("This document's diary is in a form this version of Dietorix cannot read (a later "
           "version may have written it). It is kept as it is, but cannot be shown or changed "
           "here.");
    prompter_.Tell(Utf8ToAnsi(text.toStdString()).value_or(text.toStdString()),
                   Utf8ToAnsi(tr("Diary").toStdString()).value_or("Diary"),
                   MessageIcon::Exclamation);
    return;
  }
  QUndoStack& stack = undo_->StackOf(entry);
  DiaryDialog dialog(
      [&entry] { return DiaryOf(entry.doc.extension); },
      [this, &entry, &stack](const QString& step, const std::vector<DiaryDay>& days) {
        stack.push(new FollowUpStep(entry.doc, step, kDiaryTag, DiaryPayload(days)));
        UpdateTitles();
      },
      stack, profile_, prompter_, Today(), this);
  runDialog(dialog);
}

}  // namespace dietorix
