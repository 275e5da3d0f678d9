#pragma once
// The form's controls as the core sees them: text by control id, check boxes, focus. The shell's
// MenuFormWidget widget implements it; tests use MemoryControls.

#include <map>
#include <string>

namespace dietorix {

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

 private:
  std::map<int, std::string> text_;
  std::map<int, bool> checks_;
  int focus_ = 0;
};

}  // namespace dietorix
