/*
 * Keeps the chosen prescription kind and the figures as raw text while the user edits, and turns
 * them into a KindPrescription only when Accept runs. Accept parses and checks a copy, and
 * replaces result_ once nothing is wrong, so a refused or cancelled run leaves Result() at its
 * previous value.
 */
#include "form/kind_dlg.h"

#include <optional>

#include "domain/number_text.h"
#include "model/kind_check.h"

namespace dietorix {

KindPresenter::KindPresenter(Prompter& prompter, const KindPrescription& kind)
    : prompter_(prompter),
      chosen_(kind.kind),
      mctPercent_(ShortestText(kind.mctPercent)),
      atkinsCarb_(ShortestText(kind.atkinsCarbPerDay)),
      atkinsFat_(ShortestText(kind.atkinsFatPercent)),
      result_(kind) {}

void KindPresenter::Initialize() {
  switch (chosen_) {
    case PrescriptionKind::Mct: SetFocus(kindctl::kMctPercent); break;
    case PrescriptionKind::ModifiedAtkins: SetFocus(kindctl::kAtkinsCarb); break;
    case PrescriptionKind::Classic: SetFocus(kindctl::kClassic); break;
  }
}

void KindPresenter::Choose(PrescriptionKind kind) { chosen_ = kind; }

void KindPresenter::TextChanged(int field, std::string text) {
  if (field == kindctl::kMctPercent)
    mctPercent_ = std::move(text);
  else if (field == kindctl::kAtkinsCarb)
    atkinsCarb_ = std::move(text);
  else if (field == kindctl::kAtkinsFat)
    atkinsFat_ = std::move(text);
}

// An id other than the two Atkins fields gets the MCT text, so callers must pass one of the three
// figure fields.
const std::string& KindPresenter::Text(int field) const {
  if (field == kindctl::kAtkinsCarb) return atkinsCarb_;
  if (field == kindctl::kAtkinsFat) return atkinsFat_;
  return mctPercent_;
}

bool KindPresenter::FieldEnabled(int field) const {
  if (field == kindctl::kMctPercent) return chosen_ == PrescriptionKind::Mct;
  return chosen_ == PrescriptionKind::ModifiedAtkins;
}

bool KindPresenter::Accept() {
  // Starting from result_ keeps the stored figures of the kinds not chosen.
  KindPrescription kind = result_;
  kind.kind = chosen_;
  // Only the chosen kind's figures are read: a half-typed share of a kind not chosen keeps
  // nobody from going back to the classic diet.
  const auto read = [this](int field, double& member) {
    const std::optional<double> value = StrictTextToDouble(Text(field));
    if (value) member = *value;
    return value.has_value();
  };
  int bad = 0;
  if (chosen_ == PrescriptionKind::Mct && !read(kindctl::kMctPercent, kind.mctPercent))
    bad = kindctl::kMctPercent;
  if (chosen_ == PrescriptionKind::ModifiedAtkins) {
    // Fat is read before carbohydrate on purpose: when neither is a number, the later assignment
    // wins and the focus goes to the carbohydrate field.
    if (!read(kindctl::kAtkinsFat, kind.atkinsFatPercent)) bad = kindctl::kAtkinsFat;
    if (!read(kindctl::kAtkinsCarb, kind.atkinsCarbPerDay)) bad = kindctl::kAtkinsCarb;
  }
  std::string problem = bad != 0 ? "Please enter a number." : KindFigureProblem(kind);
  // KindFigureProblem returns only a text, so the field at fault is worked out here. With modified
  // Atkins, a carbohydrate figure within its limits means the fat share was refused.
  if (bad == 0 && !problem.empty())
    bad = chosen_ == PrescriptionKind::Mct ? kindctl::kMctPercent
          : (kind.atkinsCarbPerDay < kLeastAtkinsCarb || kind.atkinsCarbPerDay > kMostAtkinsCarb)
              ? kindctl::kAtkinsCarb
              : kindctl::kAtkinsFat;
  if (!problem.empty()) {
    ShowExchangeFailure(prompter_, problem);
    SetFocus(bad);
    return false;
  }
  result_ = kind;
  return true;
}

}  // namespace dietorix
