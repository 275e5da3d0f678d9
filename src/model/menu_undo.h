#pragma once
// The undo steps of the menus: what one command did to one menu, as the state before and after
// it, so that undoing gives back the stored record, the modified flag and the window's menu
// exactly as they were. The shell keeps the steps of a document on its undo stack; everything
// that decides what a step holds and how it is put back is here, without Qt.

#include <optional>
#include <string>

#include "document/dietorix_doc.h"
#include "document/menu_record.h"
#include "domain/records.h"
#include "model/planner.h"

namespace dietorix {

enum class MenuStepKind {
  Grams,
  FoodSelections,
  RecalculateBalance,
  BalanceExactly,
  ResetMenu,
  ClearMenu,
  MenuName,
  PlanMenus,
  ReplaceFood
};
// What Edit > Undo and Redo call the step: "Clear Menu" gives "Undo Clear Menu".
const char* MenuStepName(MenuStepKind kind);

// One window's working copy of its current menu, as far as the menu commands change it.
struct WorkingMenu {
  Menu menu;
  RecordGrams recordGrams{};
  FoodSelections selections{};
  bool menuEdited = false;
  std::int16_t balancePasses = 0;
  bool balanceStoppedShort = false;
};

// The document's texts, to see whether anything besides the steps changed them.
struct DocumentTexts {
  ParticularsText particulars;
  PrescriptionText prescription;
  AllowanceText allowance;
  std::array<std::string, kMenus> menus{};
  std::string notes;
  DocumentExtension extension;
  bool operator==(const DocumentTexts&) const = default;
};

struct MenuSnapshot {
  int menuNumber = 1;
  std::string record;  // the menu's record as the document stores it
  bool modified = false;
  WorkingMenu working;
  DocumentTexts texts;
};

struct MenuStep {
  MenuStepKind kind = MenuStepKind::Grams;
  MenuSnapshot before, after;
};

MenuSnapshot TakeMenuSnapshot(const Planner& p);
// The step from `before` to the planner as it is now; none when the command changed nothing.
std::optional<MenuStep> MakeMenuStep(MenuStepKind kind, MenuSnapshot before, const Planner& p);
// Puts the menu back as it was before the step (undo) or after it (redo), into the planner of
// the window that asks, which then shows that menu. The modified flag is set back exactly when
// nothing outside the steps touched the document since; after a save or another edit the
// document is marked modified instead, so its difference from the file is never lost.
void UndoMenuStep(Planner& p, const MenuStep& step);
void RedoMenuStep(Planner& p, const MenuStep& step);
// A menu name is taken at each key: the keys typed into one menu's name make one step. true when
// `next` went into `into`.
bool MergeMenuStep(MenuStep& into, const MenuStep& next);

}  // namespace dietorix
