#pragma once
// The commands of dietorix-cli. Each takes the arguments after its name and returns the exit
// status: 0 ran, 1 document unreadable/unwritable or unusable --food line (for food: the
// database unreadable or unwritable, a food refused, an unknown category or name), 2 usage error.

#include <optional>
#include <string>
#include <vector>

namespace dietorix::cli {

using Args = std::vector<std::string>;

int RunShow(const Args& args);
int RunBalance(const Args& args);
int RunReset(const Args& args);
int RunCompose(const Args& args);
int RunPlan(const Args& args);
int RunPrint(const Args& args);
int RunShoppingList(const Args& args);
int RunExport(const Args& args);
// plan-menus: Plan Menus from a file of foods.
int RunPlanMenus(const Args& args);
// The visits and the diary of a document; diary --import adds rows from a CSV file.
int RunVisits(const Args& args);
int RunDiary(const Args& args);
// food list|add|remove: the food database, without a document.
int RunFood(const Args& args);
// food import: foods from a reference table into the food database (`args` after "import").
int RunFoodImport(const Args& args);
// The section of a category argument ("Fruit", "fresh fruit"); nothing, reported on standard
// error, when it names no category.
std::optional<std::string> FoodCategoryArgument(const std::string& utf8);

// exchange: the foods that can take the place of one food of a menu.
int RunExchange(const Args& args);

// Prints the message and the usage on standard error; returns 2.
int UsageError(const std::string& message);

}  // namespace dietorix::cli
