#pragma once
// MenuFormWidget: the menu-planning form as a widget. It owns the GUI-free InputForm and is its
// FormControls: the form's handlers read and write the controls through GetText/SetText,
// GetCheck/SetCheck and SetFocus, and the widget routes the controls' notifications to them.
//
// Notification rules (what the widget does on behalf of the handlers):
// - A change handler (name, birth date, meals, menu name) runs for every change the user makes.
//   A change the program makes (SetText) notifies nobody: a handler that cuts or resets its own
//   field does itself what the field's text then means, and showing a document never marks it
//   modified.
// - A focus-out handler runs when the field loses the focus, except while one of the form's
//   handlers runs or one of its messages is open (its own message box or focus change must not
//   re-enter it), except for a menu popping up, and except after leaveFocusedField ran it for
//   the text the field still holds.
// - A check box click (or Space on the box) does not toggle the box; its handler sets the checks.
//   The click takes the focus first, so the field left is handled before the box.
// - The focus goes to the name field when the form is shown and when its window is activated
//   again after another window had the activation; not after the form's own messages and
//   dialogs, and never for a repaint.
// - Text the document's character set (Windows-1252) cannot hold is refused where it is typed:
//   a message says so and the field gets back its text from before the keystroke.
// - The form's InitializeForm runs once, at the first showing (or first paint), before anything
//   is drawn.

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "food/usda_table_loader_ui.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "form/local_texts.h"
#include "platform/prompter.h"

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QLineEdit;

namespace dietorix {

class ChildDocument;
class Profile;

class MenuFormWidget : public QWidget, public FormControls, public DocumentView {
  Q_OBJECT

 public:
  static constexpr int kWidth = 600, kHeight = 432;  // at 100 %

  MenuFormWidget(ChildDocument& doc, Profile& profile, Prompter& prompter,
                 QWidget* parent = nullptr);
  ~MenuFormWidget() override;

  InputForm& Form() { return form_; }

  // The whole form, fonts included, at a zoom in percent (kZoomSteps' range; 100 at the start).
  void SetZoom(int percent);
  int Zoom() const { return zoom_; }
  ChildDocument& Document() { return doc_; }

  // Shows the model in the controls (ShowFields) without notifying any handler.
  void Refresh();

  // Food Selections with the Qt dialog, modal over the form's window.
  void FoodSelectionsCommand();
  // Replace With... on row `row` (0..5): the exchanges of its food in their dialog, the one
  // chosen put on the menu. A food row's context menu offers it.
  void ReplaceWithCommand(int row);
  // The USDA table for Replace With... (tests give none, or their own).
  std::function<QFuture<LoadedUsdaTable>()> exchangeTable = UsdaTableInBackground;
  // Printer Font with the font dialog.
  void PrinterFontCommand();
  // Runs a dialog of the form's (print, preview): the field left for it is not handled again.
  void RunModal(const std::function<void()>& dialog);
  // Notes, About and Page Setup with their Qt dialogs, modal over the form's window
  // (form/input_view_dialogs_ui.cpp).
  void NotesCommand();
  // The Prescription dialog, reached by the button on the Ketogenic Diet block
  // (form/prescription_dlg_ui.cpp).
  void PrescriptionCommand();
  void AboutCommand();
  void PageSetupCommand();
  // Runs one of those dialogs until the user ends it: exec() unless a test drives the dialog.
  std::function<void(QDialog& dialog)> runDialog;

  // Every other window of the document shows what this one changed. The view calls it after
  // each of its handlers; the shell after each form command it routes here.
  void NotifyOtherViews();
  // DocumentView: another window changed the document.
  void DocumentChanged() override;

  // Runs the focus-out handler of the field in use, as if the user left it, and leaves the focus
  // where it is. The commands that save, close or open a window call it first, so a value typed
  // into a field that was never left reaches the document, and the handler's message comes
  // before the command's own windows. False when the handler refused the field's text (its
  // message shown, the focus back in the field): the command stops there. Once the text is
  // accepted, the field's next focus loss with that same text runs no handler again.
  bool LeaveFocusedField();

  // The controls by id, for the shell and for tests; nullptr for an unknown id.
  QLineEdit* Edit(int id) const;
  QCheckBox* CheckBox(int id) const;
  QWidget* Control(int id) const;

  // --- FormControls ---------------------------------------------------------------------------
  std::string GetText(int id) const override;
  void SetText(int id, const std::string& text) override;
  bool GetCheck(int id) const override;
  void SetCheck(int id, bool checked) override;
  void SetFocus(int id) override;
  void SelectAllText(int id) override;
  void ShowMark(FormMark mark, const std::string& text, const std::string& tooltip) override;
  // The mark's label, for the shell and for tests.
  QLabel* Mark(FormMark mark) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  // Tab and Shift+Tab go round the form's own tab stops, whatever window holds the form.
  bool focusNextPrevChild(bool next) override;

 private:
  // Counts a running handler (or open message or dialog) for as long as it runs.
  class Running {
   public:
    explicit Running(int& count) : count_(count) { ++count_; }
    ~Running() { --count_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    int& count_;
  };

  // Forwards the form's messages and tells the view that one of them is open.
  class GuardedPrompter : public ForwardingPrompter {
   public:
    GuardedPrompter(Prompter& inner, MenuFormWidget& view)
        : ForwardingPrompter(inner), view_(view) {}

   private:
    void BeforeMessage() override { ++view_.promptDepth_; }
    void AfterMessage() override { --view_.promptDepth_; }

    MenuFormWidget& view_;
  };

  void CreateControls();
  void AddReplaceWith(QLineEdit* edit, int row);
  void InstallDialogs();
  void RunModal(QDialog& dialog);
  void InitializeOnce();
  void FocusNameField();
  // The form's handlers of a field's change, focus loss and click, from the table of fields
  // (nullptr: the field has none for that signal).
  void FieldTextChanged(int id, bool (*handler)(InputForm&));
  bool FieldLeft(int id, Qt::FocusReason reason, bool (*handler)(InputForm&));
  void CheckBoxClicked(bool (*handler)(InputForm&));
  void RunChangeHandler(int id, bool (*handler)(InputForm&));
  bool RefuseUnstorableText(QLineEdit* edit, int id);
  void SetTextQuietly(QLineEdit* edit, const QString& text);
  void PlaceMarks();  // the marks at the zoom in force (form/form_marks_ui.cpp)

  ChildDocument& doc_;
  GuardedPrompter prompter_;
  // The core reads and writes the fields through this: figures and dates in the user's language.
  LocalizedControls localized_;
  InputForm form_;

  std::map<int, QLineEdit*> edits_;
  std::map<int, QCheckBox*> checks_;
  // The note on the menu's verdict (ctl::kMenuVerdict): its text from the core, and the verdict
  // that picks the symbol in front of it.
  QLabel* verdict_ = nullptr;
  QLabel* units_ = nullptr;  // ctl::kDietaryUnits
  QLabel* drift_ = nullptr;  // ctl::kScaleDrift
  std::string verdictText_;
  bool verdictWithin_ = false;
  void ShowVerdict();
  std::map<FormMark, QLabel*> marks_;
  // On the Meal Allowance block's lower frame (form/form_marks_ui.cpp): ctl::kProteinFloorNote
  // and ctl::kMedicinesLine, shown only while they hold a text.
  std::map<int, QLabel*> notes_;
  QLabel* Note(int id) const;
  void ShowNote(QLabel& note, const std::string& text);
  void CreateNotes();
  // The notes and the protein floor's mark share the frame's line: alone, each takes all of it.
  void PlaceNotes();
  // On the Ketogenic Diet block: the Prescription dialog (ctl::kPrescriptionButton).
  QPushButton* prescriptionButton_ = nullptr;
  void CreatePrescriptionButton();
  std::map<int, QString> acceptedText_;  // last text of each edit that the document can hold
  bool programSetting_ = false;          // the program sets a text now: no handler hears it
  int refusedField_ = 0;                 // field the exchange refused, until the user edits it
  // The field leaveFocusedField handled and the text it accepted.
  int leftField_ = 0;
  QString leftText_;
  int handlerDepth_ = 0;  // form handlers running now
  int promptDepth_ = 0;   // the form's message boxes open now
  bool deactivatedByPrompt_ = false;
  bool activatedByClick_ = false;  // a control was pressed while the window was inactive
  int enteredWhileHidden_ = 0;     // id of the edit that took the focus while hidden
  bool initialized_ = false;
  bool closing_ = false;
  int zoom_ = 0;  // percent; 0 until the controls are first placed
};

}  // namespace dietorix
