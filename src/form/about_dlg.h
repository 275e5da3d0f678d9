#pragma once
// AboutPresenter: the About dialog's texts, without its widgets: the program's name and version, and
// how many foods the food database holds when the dialog opens.

#include <cstdint>
#include <string>
#include <utility>

#include "domain/ui_text.h"

namespace dietorix {

namespace aboutctl {
inline constexpr int kIcon = 105, kFoods = 268;
}  // namespace aboutctl

inline constexpr char kAboutCaption[] =
    DIETORIX_TEXT("Dialog", "Dietorix - The Ketogenic Diet Menu Planner");
inline constexpr char kAboutVersionText[] = "Version " DIETORIX_VERSION;

class AboutPresenter {
 public:
  explicit AboutPresenter(std::string foodDatabasePath) : path_(std::move(foodDatabasePath)) {}

  // Counts the foods of the eight categories in the food database as it is now; a missing
  // file, or a category without a count, adds nothing.
  void Initialize();

  // "Foods: " and the count once the dialog is initialised.
  const std::string& FoodsText() const { return foodsText_; }
  std::uint64_t FoodCount() const { return count_; }

 private:
  std::string path_;
  std::string foodsText_ = "(Foods)";
  std::uint64_t count_ = 0;
};

}  // namespace dietorix
