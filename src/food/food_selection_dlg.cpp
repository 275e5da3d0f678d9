#include "food/food_selection_dlg.h"

#include <algorithm>
#include <utility>

#include "domain/ansi_text.h"
#include "domain/ui_text.h"
#include "food/food_import.h"

namespace dietorix {

namespace {

// A search of one or two letters finds most of the table: the list shows that many, and says
// that more words find the rest.
constexpr std::size_t kTableFoodsListed = 400;

// File problems carry the caption of the program's other file messages.
constexpr const char* kFileCaption = kApplicationCaption;

bool Used(const FoodLabel& slot) { return !slot.name.empty(); }

void Free(FoodLabel& slot) { slot = FoodLabel{}; }

// Inserts after the entries that compare equal, as a sorted list box keeps its order stable.
void InsertSorted(std::vector<std::string>& list, std::string entry) {
  auto at = std::upper_bound(
      list.begin(), list.end(), entry,
      [](const std::string& a, const std::string& b) { return AnsiLessIgnoringCase(a, b); });
  list.insert(at, std::move(entry));
}

// The label's text for one field, writable where the label is.
template <typename Label>
auto& FieldOf(Label& label, LabelField field) {
  switch (field) {
    case LabelField::Name: return label.name;
    case LabelField::Serving: return label.serving;
    case LabelField::Protein: return label.protein;
    case LabelField::Fat: return label.fat;
    case LabelField::Carbohydrate: return label.carbohydrate;
    case LabelField::Calories: break;
  }
  return label.calories;
}

int CategoryButtonId(std::string_view section) {
  if (auto category = CategoryFromSection(section)) return CategoryInfo(*category).buttonId;
  return foodctl::kFirstCategory;
}

}  // namespace

FoodSelectionPresenter::FoodSelectionPresenter(FoodDatabase& database, Prompter& prompter)
    : db_(database), prompter_(prompter) {}

void FoodSelectionPresenter::LoadSelections(const FoodSelections& selections) {
  selection_ = selections;
  loaded_ = selections;
}

std::optional<FoodSelections> FoodSelectionPresenter::Result() const {
  if (!selectionsChanged_) return std::nullopt;
  return selection_;
}

void FoodSelectionPresenter::SetFocus(int controlId) {
  focused_ = controlId;
  if (focus_) focus_(controlId);
}

void FoodSelectionPresenter::FocusCategoryButton() { SetFocus(CategoryButtonId(category_)); }

const std::string& FoodSelectionPresenter::GetLabelField(LabelField field) const {
  return FieldOf(label_, field);
}

void FoodSelectionPresenter::EditLabel(LabelField field, std::string text) {
  FieldOf(label_, field) = std::move(text);
  labelEdited_ = true;
}

void FoodSelectionPresenter::Initialize() {
  selectionsChanged_ = false;
  labelEdited_ = false;
  ShowCategory("Dairy");
  selectionList_.clear();
  selected_.clear();
  for (FoodLabel& slot : selection_) {
    if (!Used(slot)) {
      Free(slot);  // a free slot holds no figures
      continue;
    }
    InsertSorted(selectionList_, slot.name);
  }
  FocusCategoryButton();
}

void FoodSelectionPresenter::FillChoices() {
  if (!listsChoices_) {
    choice_.clear();
    return;
  }
  // The count and the names from one look at the file.
  const FoodDatabase::View view = db_.Read();
  foodCount_ = view.GetFoodCount(category_);
  std::vector<std::string_view> names = view.ListFoods(category_);
  // The list outlives the parsed file (the next operation may read the file again), so the
  // names are copied: into one block of text, not one string each.
  std::size_t total = 0;
  for (std::string_view name : names) total += name.size();
  choiceText_.clear();
  choiceText_.reserve(total);
  for (std::string_view name : names) choiceText_ += name;
  std::size_t at = 0;
  for (std::string_view& name : names) {
    const std::size_t size = name.size();
    name = std::string_view(choiceText_).substr(at, size);
    at += size;
  }
  choices_ = std::move(names);
  std::stable_sort(choices_.begin(), choices_.end(), AnsiLessIgnoringCase);
  choice_.clear();  // a refilled list has nothing chosen
  // The found foods show what the file holds after every write, as the choices do.
  RefreshSearch();
}

void FoodSelectionPresenter::ShowCategory(std::string_view section) {
  category_ = std::string(section);
  LeaveTableFood();
  EmptyLabel();
  FillChoices();
}

void FoodSelectionPresenter::SetTable(std::shared_ptr<const UsdaTable> table,
                                      const std::string& problem) {
  table_ = std::move(table);
  tableStatus_ =
      table_ ? std::string()
             : FormatText(Tr("FoodSelection", "The USDA table could not be read: %1"), {problem});
  RefreshSearch();
}

void FoodSelectionPresenter::Search(std::string query) {
  query_ = std::move(query);
  RefreshSearch();
}

void FoodSelectionPresenter::RefreshSearch() {
  if (query_.empty()) {
    found_ = {};
    return;
  }
  found_ = SearchAllFoods(db_.Read(), table_.get(), query_, kTableFoodsListed);
}

void FoodSelectionPresenter::ChooseFound(std::size_t index) {
  if (index >= found_.foods.size()) return;
  const FoundFood found = found_.foods[index];
  if (!found.tableFood) {
    ShowCategory(found.section);
    SetChoice(found.name);
    ShowLabel();
    return;
  }
  tableFood_ = found.tableFood;
  saveCategory_ = category_;
  choice_.clear();
  label_ = FoodFields{};
  label_.name = TableFoodName(*tableFood_);
  // The food is not in the database yet: Save may store it as it stands.
  labelEdited_ = true;
  SetTableServing("100");
}

void FoodSelectionPresenter::SetTableServing(std::string grams) {
  if (!tableFood_) return;
  tableServing_ = std::move(grams);
  double value = 0;
  tableProblem_ = ServingProblem(tableServing_, value);
  std::string missing;
  std::optional<FoodFields> line;
  if (tableProblem_.empty()) {
    line = TableFoodLine(*tableFood_, label_.name, value, &missing);
    if (!line)
      tableProblem_ = FormatText(Tr("FoodSelection",
                                    "The table gives no %1 figure for this food: "
                                    "it cannot be put on a menu."),
                                 {missing});
  }
  // The name stays as the user may have edited it; the figures are the serving's or none.
  const std::string name = label_.name;
  label_ = line ? *line : FoodFields{};
  label_.name = name;
  if (!line) label_.serving = tableServing_;
}

void FoodSelectionPresenter::ShowLabel() {
  // The last food of that name wins, as it is the one Delete and Cut take.
  const std::vector<FoodFields> found = db_.FindFood(category_, choice_);
  if (!found.empty()) label_ = found.back();
}

bool FoodSelectionPresenter::RefusedTableFood() {
  if (!tableFood_ || tableProblem_.empty()) return false;
  prompter_.Tell(tableProblem_, Tr("Message", kStopCaption), MessageIcon::Stop);
  return true;
}

void FoodSelectionPresenter::AddSelection() {
  selectionsChanged_ = true;
  const std::string chosen = tableFood_ ? label_.name : choice_;
  if (chosen.empty()) return;
  auto freeSlot = std::find_if(selection_.begin(), selection_.end(),
                               [](const FoodLabel& slot) { return !Used(slot); });
  if (freeSlot == selection_.end()) {
    prompter_.Tell(FormatText(Tr("FoodSelection",
                                 "A menu holds six foods at most, and Selections has "
                                 "six.\r\rRemove one of them (<<) to add %1."),
                              {chosen}),
                   kApplicationCaption, MessageIcon::Information);
    return;
  }
  for (const std::string& entry : selectionList_)
    if (AnsiStartsWithIgnoringCase(entry, chosen)) return;
  if (RefusedTableFood()) return;

  // The label goes onto the menu as it stands in the edits, saved or not: a figure the food
  // line could not carry ("1,5") would be read as another number there. A table food goes
  // under the name its label gives it.
  FoodFields food = label_;
  if (!tableFood_) food.name = choice_;
  if (std::optional<std::string> refused = ValidateFoodLabel(food)) {
    prompter_.Tell(*refused, Tr("Message", kStopCaption), MessageIcon::Stop);
    return;
  }

  InsertSorted(selectionList_, chosen);
  *freeSlot = LabelOf(food);
}

void FoodSelectionPresenter::RemoveSelection() {
  selectionsChanged_ = true;
  if (selected_.empty()) return;
  for (FoodLabel& slot : selection_)
    if (slot.name == selected_) Free(slot);
  // Every entry of that name goes with its slots, so that no entry is left without a food.
  std::erase(selectionList_, selected_);
  selected_.clear();
}

void FoodSelectionPresenter::ClearSelections() {
  selectionList_.clear();
  selected_.clear();
  selectionsChanged_ = true;
  for (FoodLabel& slot : selection_) Free(slot);
}

void FoodSelectionPresenter::ReportWriteFailure(const WriteResult& result) {
  prompter_.Tell(result.error.empty()
                     ? FormatText(Tr("FoodSelection", "The food database %1 could not be written."),
                                  {db_.Path()})
                     : result.error,
                 kFileCaption, MessageIcon::Exclamation);
}

bool FoodSelectionPresenter::SaveLabel() {
  if (!labelEdited_) {
    SetFocus(foodctl::kLabel[0]);
    prompter_.Tell(
        Tr("FoodSelection",
           "There is nothing NEW to save!\r\rFirst edit the Food Label,\rthen click Save."),
        Tr("FoodSelection", "Save?"), MessageIcon::Exclamation);
    FocusCategoryButton();
    return false;
  }
  if (RefusedTableFood()) {
    FocusCategoryButton();
    return false;
  }
  // Refused before anything is written; the label stays as typed, to be corrected.
  if (std::optional<std::string> refused = ValidateFoodLabel(label_)) {
    prompter_.Tell(*refused, Tr("Message", kStopCaption), MessageIcon::Stop);
    FocusCategoryButton();
    return false;
  }
  labelEdited_ = false;
  // A table food goes into the category picked for it, which is then shown.
  const std::string section = tableFood_ ? saveCategory_ : category_;
  const WriteResult result = db_.SaveFood(section, label_);
  if (result) {
    category_ = section;
    LeaveTableFood();
    EmptyLabel();
  } else {
    labelEdited_ = true;  // nothing was saved: the typing is still new
    ReportWriteFailure(result);
  }
  FillChoices();
  FocusCategoryButton();
  return result.ok;
}

bool FoodSelectionPresenter::Confirm(const std::string& question, const std::string& caption) {
  return prompter_.Ask(Message{question, caption, MessageIcon::Question, MessageButtons::OkCancel,
                               MessageAnswer::Cancel}) == MessageAnswer::Ok;
}

std::optional<std::string> FoodSelectionPresenter::RemoveFood(const std::string& name) {
  const RemovedFood removed = db_.RemoveFood(category_, name);
  FillChoices();
  if (!removed.result) {
    ReportWriteFailure(removed.result);
    return std::nullopt;
  }
  // Gone already (another program removed it): the list shows so, and there is no line.
  if (!removed.found) return std::nullopt;
  return removed.line;
}

bool FoodSelectionPresenter::DeleteFood() {
  if (choice_.empty()) return false;
  const std::string name = choice_;
  bool removed = false;
  // A food of the menu stays on it: the menu holds its own copy of the label.
  const bool onMenu =
      std::find(selectionList_.begin(), selectionList_.end(), name) != selectionList_.end();
  const std::string menuNote =
      onMenu
          ? "\r\r" + FormatText(Tr("FoodSelection", "%1 is on the current menu, which keeps it."),
                                {name})
          : std::string();
  if (Confirm(FormatText(Tr("FoodSelection",
                            "Are you sure you want to delete\r%1 from the\r%2 "
                            "category?%3\r\rYou can't undo this operation."),
                         {name, category_, menuNote}),
              Tr("FoodSelection", "Confirm Delete")))
    removed = RemoveFood(name).has_value();
  FocusCategoryButton();
  return removed;
}

void FoodSelectionPresenter::CutFood() {
  if (choice_.empty()) return;
  const std::string name = choice_;
  // A second cut would drop the first food: that one goes back where it came from first.
  if (Confirm(FormatText(
                  Tr("FoodSelection", "Are you sure you want to remove\r%1 from the\r%2 category?"),
                  {name, category_}),
              Tr("FoodSelection", "Confirm Clipboard Cut")) &&
      PutBackClipboard(/*closing=*/false)) {
    if (std::optional<std::string> line = RemoveFood(name)) {
      clipboard_ = std::move(*line);
      clipboardSection_ = category_;
    }
  }
  FocusCategoryButton();
}

void FoodSelectionPresenter::PasteFood() {
  if (clipboard_.empty()) {
    prompter_.Tell(Tr("FoodSelection", "There is nothing to paste!"), Tr("FoodSelection", "Paste?"),
                   MessageIcon::Exclamation);
    FocusCategoryButton();
    return;
  }
  const WriteResult result = db_.AppendLine(category_, clipboard_);
  if (result) {
    clipboard_.clear();
    clipboardSection_.clear();
    EmptyLabel();
  } else {
    ReportWriteFailure(result);  // the line stays on the clipboard
  }
  FillChoices();
  FocusCategoryButton();
}

bool FoodSelectionPresenter::PutBackClipboard(bool closing) {
  if (clipboard_.empty()) return true;
  const std::string name = SplitFoodLine(clipboard_).name;
  const WriteResult result = db_.AppendLine(clipboardSection_, clipboard_);
  if (clipboardSection_ == category_) FillChoices();
  if (!result) {
    const std::string failure =
        (result.error.empty()
             ? FormatText(Tr("FoodSelection", "The food database %1 could not be written."),
                          {db_.Path()})
             : result.error) +
        "\r\r" +
        FormatText(Tr("FoodSelection",
                      "The food you cut could not be put back in the %1 "
                      "category:\r\r%2"),
                   {clipboardSection_, clipboard_});
    if (!closing) {
      prompter_.Tell(failure, kFileCaption, MessageIcon::Exclamation);
      return false;
    }
    const MessageAnswer answer = prompter_.Ask(Message{
        failure + "\r\r" + Tr("FoodSelection", "Close the dialog anyway and lose this food?"),
        kFileCaption, MessageIcon::Question, MessageButtons::OkCancel, MessageAnswer::Cancel});
    if (answer != MessageAnswer::Ok) return false;
  } else {
    prompter_.Tell(FormatText(Tr("FoodSelection",
                                 "The food you cut was not pasted:\r\r%1\r\rIt "
                                 "is back at the end of the %2 category."),
                              {name, clipboardSection_}),
                   Tr("FoodSelection", "Food Put Back"), MessageIcon::Information);
  }
  clipboard_.clear();
  clipboardSection_.clear();
  return true;
}

bool FoodSelectionPresenter::Accept() {
  if (!PutBackClipboard(/*closing=*/true)) return false;
  // The selections take the list's order; each entry takes a slot of its own, so two foods of
  // one name (a menu may hold them) stay two.
  FoodSelections ordered{};
  std::array<bool, kSelections> taken{};
  std::size_t k = 0;
  for (const std::string& entry : selectionList_) {
    if (k == ordered.size()) break;
    for (std::size_t s = 0; s < selection_.size(); ++s) {
      if (taken[s] || !Used(selection_[s]) || selection_[s].name != entry) continue;
      taken[s] = true;
      ordered[k++] = selection_[s];
      break;
    }
  }
  selection_ = ordered;
  return true;
}

bool FoodSelectionPresenter::Cancel() {
  if (!PutBackClipboard(/*closing=*/true)) return false;
  selection_ = loaded_;
  selectionsChanged_ = false;
  return true;
}

}  // namespace dietorix
