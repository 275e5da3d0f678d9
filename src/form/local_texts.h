#pragma once
// The form's controls in the user's language: figures and the birth date shown the way the
// language writes them (domain/local_number_text.h) and read back as the document stores them.

#include <map>
#include <string>

#include "domain/local_number_text.h"
#include "form/form_controls.h"

namespace dietorix {

// The form's controls as the core reads them, over the controls the user sees: figures and the
// birth date shown in the locale's way and read back into the stored texts. A field the user
// left as it was shown reads as exactly the text that was set, so an unchanged field leaves the
// document untouched.
class LocalizedControls : public FormControls {
 public:
  LocalizedControls(FormControls& shown, TextLocale locale) : shown_(shown), locale_(locale) {}

  std::string GetText(int id) const override;
  void SetText(int id, const std::string& text) override;
  bool GetCheck(int id) const override { return shown_.GetCheck(id); }
  void SetCheck(int id, bool checked) override { shown_.SetCheck(id, checked); }
  void SetFocus(int id) override { shown_.SetFocus(id); }
  void SelectAllText(int id) override { shown_.SelectAllText(id); }
  void ShowMark(FormMark mark, const std::string& text, const std::string& tooltip) override {
    shown_.ShowMark(mark, text, tooltip);
  }
  const TextLocale& Locale() const { return locale_; }

 private:
  FormControls& shown_;
  TextLocale locale_;
  struct Set {
    std::string stored, shown;
  };
  std::map<int, Set> set_;  // per control: the last text set and how it was shown
};

// Whether a control of the form holds a decimal figure.
bool IsDecimalField(int id);

}  // namespace dietorix
