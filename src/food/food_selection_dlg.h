#pragma once
// FoodSelectionPresenter: the Food Selection dialog without its widgets. It holds what the dialog
// shows (the category, the Food Choices and Selections lists, the Food Label) and the six
// selection slots, and runs every button's operation on the food database, asking the user
// through the Prompter. The Qt dialog (food_selection_dlg_ui.h) only moves text between its
// widgets and this object and shows its lists again after each operation.
//
// One object serves one run of the dialog:
//   LoadSelections (the window's six foods) -> Initialize -> the user's operations ->
//   Accept or Cancel (true: the dialog may close) -> Result (the foods for the menu, if any).
//
// Every operation reads the food file as it is now, so a change another program made between
// two clicks is seen; after every write, successful or not, Food Choices shows what the file
// holds.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/records.h"
#include "food/food_database.h"
#include "food/food_search.h"
#include "platform/prompter.h"

namespace dietorix {

// Control ids of the dialog's template.
namespace foodctl {
inline constexpr int kDone = 1;
inline constexpr int kChoicesList = 193, kSelectionsList = 194;
inline constexpr int kAdd = 195, kRemove = 196, kClear = 206;
inline constexpr int kDelete = 257, kPaste = 258, kCut = 260, kSave = 261;
inline constexpr int kFirstCategory = 198;  // Dairy; Misc is 205
// The label edits in the order of FoodFields: name, serving, protein, fat, carbohydrate,
// calories.
inline constexpr std::array<int, 6> kLabel{212, 207, 208, 209, 210, 211};
// The search of all foods, its list, and a found table food's serving, measures and category.
inline constexpr int kSearch = 213, kFoundList = 214;
inline constexpr int kTableServing = 215, kTableMeasures = 216, kSaveCategory = 217;
}  // namespace foodctl

// A Food Label field, in the order of FoodFields.
enum class LabelField { Name, Serving, Protein, Fat, Carbohydrate, Calories };

class FoodSelectionPresenter {
 public:
  FoodSelectionPresenter(FoodDatabase& database, Prompter& prompter);
  // The choices are views into the object's own text.
  FoodSelectionPresenter(const FoodSelectionPresenter&) = delete;
  FoodSelectionPresenter& operator=(const FoodSelectionPresenter&) = delete;

  // The window's six foods in slot order, before the dialog opens. Initialize takes every slot
  // with a name as used and empties the others.
  void LoadSelections(const FoodSelections& selections);
  // The six foods the menu's rows are to be refilled with, in the list's order after Done; none
  // when the selections were not changed or the dialog was cancelled.
  std::optional<FoodSelections> Result() const;

  // Without a list on the screen (the command line), Food Choices stays empty and the operations
  // do not read the category to fill it: saving one food into a million lists none of them.
  void ShowNoChoices() { listsChoices_ = false; }

  // --- operations, one per control or event --------------------------------------------------
  void Initialize();
  void ShowCategory(std::string_view section);
  void ShowLabel();
  void AddSelection();
  void RemoveSelection();
  void ClearSelections();
  // Save and Delete: true when the food database was changed (the label saved, the food
  // removed); every reason it was not has been told through the Prompter, except a food to
  // delete that was no longer there.
  bool SaveLabel();
  bool DeleteFood();
  void CutFood();
  void PasteFood();
  // Done. A cut line that was not pasted goes back to its category first. false: that failed
  // and the user chose to stay in the dialog.
  bool Accept();
  // The close box and Escape: the selections are given back as they were loaded and nothing is
  // to be applied; database changes already written stay written. The cut line goes back as
  // for Done; false as for Done.
  bool Cancel();
  // Puts the keyboard focus on the button of the category shown (Vegetables included).
  void FocusCategoryButton();

  // --- the search of all foods ------------------------------------------------------------------
  // The USDA table, once it has been read (in the background: searches before then find the
  // database's foods alone); null with the reason when it could not be read.
  void SetTable(std::shared_ptr<const UsdaTable> table, const std::string& problem = {});
  // The words typed in the search field; the found foods follow at once.
  void Search(std::string query);
  // A found database food is chosen as from its category (which is then shown); a found table
  // food fills the label with its figures for the serving (100 g at first), to be put on the
  // menu or saved into the save category.
  void ChooseFound(std::size_t index);
  // The grams typed for the chosen table food's serving; the label's figures follow.
  void SetTableServing(std::string grams);
  void SetSaveCategory(std::string section) { saveCategory_ = std::move(section); }

  // --- the controls' values, as the user sets them ------------------------------------------
  // The entry chosen in Food Choices / Selections; empty when none.
  void SetChoice(std::string name) { choice_ = std::move(name); }
  void SetSelected(std::string name) { selected_ = std::move(name); }
  // The user typed in a label edit (Windows-1252 text): the label counts as edited. The
  // dialog's own filling of the edits does not come here.
  void EditLabel(LabelField field, std::string text);

  // --- what the dialog shows --------------------------------------------------------------------
  const std::string& Category() const { return category_; }
  unsigned FoodCount() const { return foodCount_; }
  // Both lists in their case-insensitive alphabetical order. The choices stay valid until the
  // list is filled again (the next operation).
  const std::vector<std::string_view>& Choices() const { return choices_; }
  const std::vector<std::string>& Selected() const { return selectionList_; }
  const std::string& Choice() const { return choice_; }
  const std::string& SelectedEntry() const { return selected_; }
  const FoodFields& Label() const { return label_; }
  const std::string& GetLabelField(LabelField field) const;
  const std::string& Query() const { return query_; }
  const std::vector<FoundFood>& Found() const { return found_.foods; }
  bool MoreFound() const { return found_.moreInTable; }
  // "Reading the USDA table...", why it could not be read, or empty text once it is there.
  const std::string& TableStatus() const { return tableStatus_; }
  // The table food chosen among the found foods; null when the label holds none.
  const UsdaFood* TableFood() const { return tableFood_; }
  const std::string& TableServing() const { return tableServing_; }
  // Why the chosen table food's label is not a food line (a figure the table lacks, a serving
  // that is no number of grams); empty when it is.
  const std::string& TableFoodProblem() const { return tableProblem_; }
  const std::string& SaveCategory() const { return saveCategory_; }

  // --- state the tests look at ---------------------------------------------------------------------
  const FoodSelections& SelectionSlots() const { return selection_; }
  bool SelectionsChanged() const { return selectionsChanged_; }
  bool LabelEdited() const { return labelEdited_; }
  const std::string& Clipboard() const { return clipboard_; }

  // Where the operations put the keyboard focus, as a control id; the Qt dialog moves it there.
  void SetFocusHandler(std::function<void(int controlId)> handler) { focus_ = std::move(handler); }
  int FocusedControl() const { return focused_; }

  Prompter& GetPrompter() { return prompter_; }

 private:
  void SetFocus(int controlId);
  void FillChoices();
  void RefreshSearch();
  void LeaveTableFood() { tableFood_ = nullptr; }
  // Tells why the chosen table food cannot be a food line; false when it can, or none is chosen.
  bool RefusedTableFood();
  void EmptyLabel() { label_ = {}; }
  // Delete and Cut: OK and Cancel, Cancel the default.
  bool Confirm(const std::string& question, const std::string& caption);
  // Removes the food of that name from the category shown and gives its line; nothing when the
  // write failed (reported) or the food was not there.
  std::optional<std::string> RemoveFood(const std::string& name);
  // The cut line back at the end of its category; false when the user chose to stay.
  bool PutBackClipboard(bool closing);
  void ReportWriteFailure(const WriteResult& result);

  FoodDatabase& db_;
  Prompter& prompter_;
  std::function<void(int)> focus_;
  int focused_ = 0;

  bool listsChoices_ = true;
  std::string category_ = "Dairy";
  unsigned foodCount_ = 0;
  FoodSelections selection_{};
  FoodSelections loaded_{};  // as LoadSelections gave them, for Cancel
  bool selectionsChanged_ = false;
  bool labelEdited_ = false;
  std::string clipboard_;
  std::string clipboardSection_;  // where the cut line came from
  FoodFields label_;
  std::string choice_;
  std::string selected_;
  std::string choiceText_;                 // the names of Food Choices, one after another
  std::vector<std::string_view> choices_;  // into choiceText_
  std::vector<std::string> selectionList_;

  std::shared_ptr<const UsdaTable> table_;
  std::string tableStatus_ = "Reading the USDA table...";
  std::string query_;
  FoundFoods found_;
  const UsdaFood* tableFood_ = nullptr;  // into table_
  std::string tableServing_;
  std::string tableProblem_;
  std::string saveCategory_ = "Dairy";
};

}  // namespace dietorix
