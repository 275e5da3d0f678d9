// The main window's commands of the child over time: Record Visit, the Visits and the Diary
// dialogs, the prescription steps and the Follow-up view.

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QUndoStack>

#include "diet/diet_plan.h"
#include "document/document_manager.h"
#include "domain/ansi_text.h"
#include "model/prescription_steps.h"
#include "model/visit_record.h"
#include "platform/prompter.h"
#include "shell/child_frame_ui.h"
#include "shell/diary_dlg_ui.h"
#include "shell/follow_up_view_ui.h"
#include "shell/main_frame_ui.h"
#include "shell/menu_printing_ui.h"
#include "shell/menu_undo_ui.h"
#include "shell/steps_dlg_ui.h"
#include "shell/visits_dlg_ui.h"

namespace dietorix {
namespace {

// The date as ISO text such as "2024-03-05", the form in which the dialogs and the visit and step
// functions here take the current day.
QString Today() { return QDate::currentDate().toString(Qt::ISODate); }

}  // namespace

// Reads the whole visit list from the document's extension, appends a visit made from the current
// document and pushes the whole list as one undo step. Nothing is written here directly:
// QUndoStack runs a step's redo when it is pushed.
void MainWindow::RecordVisitCommand() {
  DocumentWindow* frame = ActiveFrame();
  // The figure being typed counts only once its field took it.
  if (frame == nullptr || !LeaveFocusedField()) return;
  ChildDocument& doc = frame->Entry().doc;
  std::vector<Visit> visits = VisitsOf(doc.extension);
  // Appended without looking for an earlier visit of the same day, so a second run adds a second
  // entry.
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
  // The dialog gets two functions instead of a list: the first reads the visits from the document
  // anew on each call, so it also sees what the second has just pushed. Both refer to the entry,
  // which has to stay open while the dialog runs.
  VisitsDialog dialog([&entry] { return VisitsOf(entry.doc.extension); },
                      [this, &entry](const QString& step, const std::vector<Visit>& visits) {
                        undo_->StackOf(entry).push(
                            new FollowUpStep(entry.doc, step, kVisitsTag, VisitsPayload(visits)));
                        UpdateTitles();
                      },
                      prompter_, Today(), this);
  runDialog(dialog);
}

void MainWindow::PrescriptionStepsCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr || !LeaveFocusedField()) return;
  DocumentEntry& entry = frame->Entry();
  // Works like the visits dialog, with a third function that applies the step at an index through
  // the form of the window that was active when the command began.
  StepsDialog dialog(
      [&entry] { return StepsOf(entry.doc.extension); },
      [this, &entry](const QString& step, const std::vector<PrescriptionStep>& steps) {
        undo_->StackOf(entry).push(
            new FollowUpStep(entry.doc, step, kStepsTag, StepsPayload(steps)));
        UpdateTitles();
      },
      [this, frame](std::size_t index) { ApplyStep(*frame, index); }, prompter_, Today(), this);
  runDialog(dialog);
}

// Applies one prescription step to the form's plan as a single undoable change, or leaves the
// document as it was when the step is refused. After success it offers to print the week booklet
// for the step's date.
void MainWindow::ApplyStep(DocumentWindow& frame, std::size_t index) {
  DocumentEntry& entry = frame.Entry();
  InputForm& form = frame.View()->Form();
  // A copy of the list, so the reference to the step stays valid while the document changes below.
  // An index past the end of the list is ignored.
  const std::vector<PrescriptionStep> steps = StepsOf(entry.doc.extension);
  if (index >= steps.size()) return;
  const PrescriptionStep& step = steps[index];
  // Taken before anything is changed; it serves both the way back after a refusal and the undo
  // step after success.
  ChildDocument before = entry.doc;
  AppliedStep applied;
  // Override cursors stack up, so this call needs its matching restore, which comes before the
  // refusal or the print question is shown.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  applied = ApplyPrescriptionStep(form.plan, index, Today().toStdString(), form.Services().now(),
                                  AskingPrompts(form.Services().prompter, entry.doc));
  QApplication::restoreOverrideCursor();
  if (!applied.refusal.empty()) {
    // The field rules may have taken part of the step: the document goes back as it was.
    entry.doc = before;
    entry.doc.UpdateAllViews(nullptr);
    prompter_.Tell(applied.refusal, "Apply Step", MessageIcon::Exclamation);
    return;
  }
  // The document already holds the applied state at this point, so the step is handed the earlier
  // copy.
  undo_->StackOf(entry).push(
      new WholeDocumentStep(entry.doc, QStringLiteral("Apply Step"), before));
  entry.doc.UpdateAllViews(nullptr);
  UpdateTitles();
  const std::string summary = AppliedStepSummary(step, applied);
  const Message offer{summary + "\r\n\r\nPrint the week booklet dated " + step.date + "?",
                      "Apply Step", MessageIcon::Question, MessageButtons::YesNo,
                      MessageAnswer::Yes};
  // Declining only skips the printing; the step stays applied and can be undone.
  if (prompter_.Ask(offer) != MessageAnswer::Yes) return;
  const QDate date = QDate::fromString(QString::fromStdString(step.date), Qt::ISODate);
  // Noon in local time keeps the moment within the step's day even where a clock change moves the
  // time by an hour.
  PrintWeekForm(Printing(), *frame.View(), false, QDateTime(date, QTime(12, 0)).toSecsSinceEpoch());
}

// Toggles the view in the active window. The window gets a function that makes the view, with the
// document's undo stack connected to it.
void MainWindow::FollowUpCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr) return;
  DocumentEntry& entry = frame->Entry();
  frame->ShowFollowUp(!frame->FollowUpShown(), [this, &entry] {
    // The view is also the context object of the connection below, so Qt drops the connection when
    // the view is destroyed and the stack cannot call into a dead view.
    auto* view = new FollowUpView(entry.doc, profile_, *printing_, prompter_);
    // A visit or a diary day recorded, undone or redone is a step of the document's stack.
    connect(&undo_->StackOf(entry), &QUndoStack::indexChanged, view,
            [view] { view->DocumentChanged(); });
    return view;
  });
  UpdateMenus();
}

void MainWindow::DiaryCommand() {
  DocumentWindow* frame = ActiveFrame();
  if (frame == nullptr || !LeaveFocusedField()) return;
  DocumentEntry& entry = frame->Entry();
  // A diary this version cannot read (a later one wrote it) is kept as it is: a change here
  // would write over the days it holds.
  const std::string* stored = entry.doc.extension.Find(kDiaryTag);
  // A missing or empty entry is simply a diary not begun yet and passes. Only stored text that
  // yields no days is refused, so a diary without days has to be stored as empty text to be opened
  // again.
  if (stored && !stored->empty() && DiaryOf(entry.doc.extension).empty()) {
    const QString text =
        tr("This document's diary is in a form this version of Dietorix cannot read (a later "
           "version may have written it). It is kept as it is, but cannot be shown or changed "
           "here.");
    // The prompter is given ANSI text; where the translation has no ANSI form, the UTF-8 text goes
    // in unchanged and the title falls back to the plain word.
    prompter_.Tell(Utf8ToAnsi(text.toStdString()).value_or(text.toStdString()),
                   Utf8ToAnsi(tr("Diary").toStdString()).value_or("Diary"),
                   MessageIcon::Exclamation);
    return;
  }
  // The dialog gets this stack as well as the function that pushes on it, so both work on the same
  // history.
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
