#pragma once
// The form's controls as the core sees them: text by control id, check boxes, focus. The shell's
// MenuFormWidget widget implements it; tests use MemoryControls.

#include <map>
#include <string>
#include <utility>

namespace dietorix {

// The marks the form shows beside its blocks.
enum class FormMark {
  AllowanceOutOfDate,   // beside Meal Allowance: the particulars changed since it was calculated
  MenuForOldAllowance,  // beside the menu: it was balanced for an allowance since changed
  PrescriptionKind,     // beside Ketogenic Diet: an MCT or modified Atkins prescription
  ProteinBelowFloor     // under the allowance's protein: how far it lies under the protein floor
};

class FormControls {
 public:
  virtual ~FormControls() = default;
  virtual std::string GetText(int id) const = 0;  // Windows-1252
  // Sets the text only when it differs from what the control shows (a change notification
  // follows a real change only).
  virtual void SetText(int id, const std::string& text) = 0;
  virtual bool GetCheck(int id) const = 0;
  virtual void SetCheck(int id, bool checked) = 0;
  virtual void SetFocus(int id) = 0;
  // Marks the whole text of a field the exchange refused, so that the next key replaces it
  // rather than adding to what the field shows.
  virtual void SelectAllText(int id) { (void)id; }
  // A mark beside a block of the form, in words, with a tooltip that says why; an empty text
  // takes it away.
  virtual void ShowMark(FormMark mark, const std::string& text, const std::string& tooltip) {
    (void)mark, (void)text, (void)tooltip;
  }
};

// Controls held in memory: a map of id to text.
class MemoryControls : public FormControls {
 public:
  std::string GetText(int id) const override {
    auto it = text_.find(id);
    return it == text_.end() ? std::string() : it->second;
  }
  void SetText(int id, const std::string& text) override { text_[id] = text; }
  bool GetCheck(int id) const override {
    auto it = checks_.find(id);
    return it != checks_.end() && it->second;
  }
  void SetCheck(int id, bool checked) override { checks_[id] = checked; }
  void SetFocus(int id) override { focus_ = id; }
  int Focus() const { return focus_; }
  void ShowMark(FormMark mark, const std::string& text, const std::string& tooltip) override {
    marks_[mark] = {text, tooltip};
  }
  // The mark's text and tooltip; both empty while it is not shown.
  std::pair<std::string, std::string> Mark(FormMark mark) const {
    auto it = marks_.find(mark);
    return it == marks_.end() ? std::pair<std::string, std::string>() : it->second;
  }

 private:
  std::map<int, std::string> text_;
  std::map<int, bool> checks_;
  int focus_ = 0;
  std::map<FormMark, std::pair<std::string, std::string>> marks_;
};

}  // namespace dietorix
