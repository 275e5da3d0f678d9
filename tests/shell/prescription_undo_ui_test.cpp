// The Prescription dialog's change as one step of Edit > Undo: undo gives back every section of
// the document's extension as it was, redo the dialog's result, and the form follows both ways.

#include <gtest/gtest.h>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "diet/prescription_kind.h"
#include "form/input_form.h"
#include "platform/command_ids.h"
#include "platform/control_ids.h"
#include "shell/app_fixture.h"

namespace dietorix {
namespace {

using testing::AppTest;

void Type(QDialog& d, const char* name, const QString& text) {
  QLineEdit* edit = d.findChild<QLineEdit*>(QString::fromLatin1(name));
  ASSERT_NE(edit, nullptr) << name;
  edit->setText(text);
  emit edit->textEdited(text);
}

TEST_F(AppTest, ThePrescriptionDialogsChangeIsOneUndoStep) {
  Start("");
  DocumentWindow* window = Frame().ActiveFrame();
  ASSERT_NE(window, nullptr);
  ChildDocument& doc = window->Entry().doc;
  doc.extension.Set("visits", "2026-01-10\t104.5\t16.2");  // a section the dialog leaves alone
  const std::optional<std::string> bytesBefore = EncodeExtension(doc.extension);
  window->View()->runDialog = [](QDialog& d) {
    d.findChild<QRadioButton*>(QStringLiteral("control302"))->setChecked(true);
    Type(d, "edit304", QStringLiteral("45"));
    d.findChild<QPushButton*>(QStringLiteral("button1"))->click();
  };
  window->View()->findChild<QPushButton*>(QStringLiteral("control260"))->click();
  const Planner& plan = window->View()->Form().plan;
  ASSERT_EQ(plan.kind.kind, PrescriptionKind::Mct);
  const std::optional<std::string> bytesAfter = EncodeExtension(doc.extension);
  EXPECT_TRUE(Frame().Action(cmd::kEditUndo)->text().startsWith("&Undo Prescription"))
      << Frame().Action(cmd::kEditUndo)->text().toStdString();

  Trigger(cmd::kEditUndo);
  EXPECT_EQ(EncodeExtension(doc.extension), bytesBefore);
  EXPECT_EQ(plan.kind.kind, PrescriptionKind::Classic);
  const QLabel* mark = window->View()->Mark(FormMark::PrescriptionKind);
  EXPECT_TRUE(mark == nullptr || !mark->isVisible());

  Trigger(cmd::kEditRedo);
  EXPECT_EQ(EncodeExtension(doc.extension), bytesAfter);
  EXPECT_EQ(plan.kind.mctPercent, 45);
}

}  // namespace
}  // namespace dietorix
