/*
 * Keeps what a command did to one menu as two snapshots and puts either of them back. The caller
 * takes a snapshot, runs the command and hands the snapshot to MakeMenuStep, which takes the
 * second one itself. Undo and redo are the same Restore with the snapshots swapped. Each snapshot
 * also holds the document's texts, which Restore compares with the present ones to decide the
 * modified flag.
 */
#include "model/menu_undo.h"

#include <algorithm>
#include <tuple>
#include "domain/ui_text.h"

namespace dietorix {
namespace {

// Ties references without copying, so the result must not outlive the row. A field missing here
// would let a change to it pass as no change.
auto RowFields(const MenuRow& r) {
  return std::tie(r.label, r.grams, r.protein, r.fat, r.carbohydrate, r.calories, r.reserved);
}

bool SameMenu(const Menu& a, const Menu& b) {
  if (std::tie(a.number, a.name, a.totalProtein, a.totalFat, a.totalCarbohydrate, a.totalCalories,
               a.actualRatio) != std::tie(b.number, b.name, b.totalProtein, b.totalFat,
                                          b.totalCarbohydrate, b.totalCalories, b.actualRatio))
    return false;
  // Only the end of `a` is given, so `b` must have at least as many rows.
  return std::equal(
      a.rows.begin(), a.rows.end(), b.rows.begin(),
      [](const MenuRow& x, const MenuRow& y) { return RowFields(x) == RowFields(y); });
}

// Compares what the window holds beyond the stored record, such as an edit that waits for its
// save.
bool SameWorkingMenu(const WorkingMenu& a, const WorkingMenu& b) {
  return SameMenu(a.menu, b.menu) && a.recordGrams == b.recordGrams &&
         a.selections == b.selections && a.menuEdited == b.menuEdited &&
         a.balancePasses == b.balancePasses && a.balanceStoppedShort == b.balanceStoppedShort;
}

DocumentTexts TextsOf(const ChildDocument& doc) {
  return {doc.particulars, doc.prescription, doc.allowance, doc.menus, doc.notes, doc.extension};
}

// The texts apart from one menu's record, which the step itself sets.
DocumentTexts WithoutMenu(DocumentTexts texts, int menu) {
  // `menu` counts from 1 and must lie within 1 to kMenus. The texts came by value, so only the
  // copy is cleared.
  texts.menus[menu - 1].clear();
  return texts;
}

// From the state `from` the document should be in, to the state `to`.
void Restore(Planner& p, const MenuSnapshot& from, const MenuSnapshot& to) {
  ChildDocument& doc = p.document;
  // An edit this window holds of another menu is stored first, as moving to a menu does.
  if (p.menu.number != to.menuNumber) StoreCurrentMenuBeforeSave(p);
  // Must be worked out before the record and flag are overwritten below. Say a command took the
  // document from unmodified to modified: undone at once, the flag matches `from` and goes back to
  // unmodified. After a save in between, the flag is false where `from` has true, so the undo
  // marks the document modified.
  const bool untouched =
      doc.IsModified() == from.modified &&
      WithoutMenu(TextsOf(doc), to.menuNumber) == WithoutMenu(from.texts, to.menuNumber);
  doc.MenuRecord(to.menuNumber) = to.record;
  p.menu = to.working.menu;
  p.recordGrams = to.working.recordGrams;
  p.selections = to.working.selections;
  p.menuEdited = to.working.menuEdited;
  p.balancePasses = to.working.balancePasses;
  p.balanceStoppedShort = to.working.balanceStoppedShort;
  doc.SetModifiedFlag(untouched ? to.modified : true);
}

}  // namespace

const char* MenuStepName(MenuStepKind kind) {
  switch (kind) {
    case MenuStepKind::Grams: return DIETORIX_TEXT("Command", "Grams");
    case MenuStepKind::FoodSelections: return DIETORIX_TEXT("Command", "Food Selections");
    case MenuStepKind::RecalculateBalance: return DIETORIX_TEXT("Command", "Recalculate Balance");
    case MenuStepKind::BalanceExactly: return DIETORIX_TEXT("Command", "Balance Exactly");
    case MenuStepKind::ResetMenu: return DIETORIX_TEXT("Command", "Reset Menu");
    case MenuStepKind::ClearMenu: return DIETORIX_TEXT("Command", "Clear Menu");
    case MenuStepKind::PlanMenus: return DIETORIX_TEXT("Command", "Plan Menus");
    case MenuStepKind::ReplaceFood: return DIETORIX_TEXT("Command", "Replace Food");
    // Shares the return below, which also covers a value outside the enum. Without a default label
    // the compiler can warn about a kind left out.
    case MenuStepKind::MenuName: break;
  }
  return DIETORIX_TEXT("Command", "Menu Name");
}

MenuSnapshot TakeMenuSnapshot(const Planner& p) {
  // The clamp keeps the record lookup in range; a number of 0 reads record 1. The working menu is
  // copied with its own number unchanged.
  const int number = std::clamp(static_cast<int>(p.menu.number), 1, static_cast<int>(kMenus));
  return {
      number,
      p.document.MenuRecord(number),
      p.document.IsModified(),
      {p.menu, p.recordGrams, p.selections, p.menuEdited, p.balancePasses, p.balanceStoppedShort},
      TextsOf(p.document)};
}

std::optional<MenuStep> MakeMenuStep(MenuStepKind kind, MenuSnapshot before, const Planner& p) {
  MenuSnapshot after = TakeMenuSnapshot(p);
  if (after.menuNumber != before.menuNumber) return std::nullopt;  // a move, not an edit
  // The other document texts are not compared, so a command that changed only those gives no step.
  if (after.record == before.record && after.modified == before.modified &&
      SameWorkingMenu(after.working, before.working))
    return std::nullopt;
  return MenuStep{kind, std::move(before), std::move(after)};
}

// The document is expected to be in the state after the step; redo expects the state before it.
void UndoMenuStep(Planner& p, const MenuStep& step) { Restore(p, step.after, step.before); }

void RedoMenuStep(Planner& p, const MenuStep& step) { Restore(p, step.before, step.after); }

bool MergeMenuStep(MenuStep& into, const MenuStep& next) {
  if (into.kind != MenuStepKind::MenuName || next.kind != MenuStepKind::MenuName ||
      into.after.menuNumber != next.before.menuNumber)
    return false;
  // `into` keeps its own `before`, so typing "Egg" as three merged steps is undone at once to the
  // name before the first key. When the merge is refused, `into` stays as it was.
  into.after = next.after;
  return true;
}

}  // namespace dietorix
