#pragma once
// The prescription kind's choice without its widgets: classic, MCT with its share of the day's
// energy, or modified Atkins with its net carbohydrate a day and its least share of energy from
// fat. The dialog edits a copy of the document's kind; OK takes the figures only when each one
// is a number within its range, and puts the focus on the first that is not.
//
// One object serves one run: the kind in -> Initialize -> choices and typing -> Accept (true:
// Result() holds the kind the document takes) or Cancel.

#include <string>

#include "diet/prescription_kind.h"
#include "platform/prompter.h"
#include "settings/dialog_exchange.h"

namespace dietorix {

namespace kindctl {
inline constexpr int kOk = kIdOk, kCancel = kIdCancel;
inline constexpr int kClassic = 301, kMct = 302, kAtkins = 303;
inline constexpr int kMctPercent = 304, kAtkinsCarb = 305, kAtkinsFat = 306;
}  // namespace kindctl

class KindPresenter : public DialogFocus {
 public:
  KindPresenter(Prompter& prompter, const KindPrescription& kind);

  void Initialize();
  void Choose(PrescriptionKind kind);
  // The text of one of the three figures' fields (kindctl::kMctPercent ...).
  void TextChanged(int field, std::string text);
  bool Accept();
  void Cancel() {}

  PrescriptionKind Chosen() const { return chosen_; }
  const std::string& Text(int field) const;
  // The field takes text while its kind is the one chosen.
  bool FieldEnabled(int field) const;
  const KindPrescription& Result() const { return result_; }

 private:
  Prompter& prompter_;
  PrescriptionKind chosen_;
  std::string mctPercent_, atkinsCarb_, atkinsFat_;
  KindPrescription result_;
};

}  // namespace dietorix
