#pragma once
// The form tests' one rig: a form on notifying in-memory controls, a scripted prompter and an
// in-memory profile, with a clock fixed in mid-2026 (the same year in every time zone).

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/control_ids.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::testing {

inline constexpr std::time_t kMid2026 = 1782907200;  // 2026-07-01 12:00:00 UTC

// Controls that notify like the widget: the user's edits of a field run its change handler, a
// text the program sets does not. With notifyEveryChange they stand for controls that report
// the program's changes as well, which the form must survive.
class NotifyingControls : public MemoryControls {
 public:
  std::function<void(int id)> onChange;  // the change handler of a field
  bool notifyEveryChange = false;
  std::vector<int> writes;  // the field of every SetText the program asked for, in order

  void SetText(int id, const std::string& text) override {
    writes.push_back(id);
    if (GetText(id) == text) return;
    MemoryControls::SetText(id, text);
    if (notifyEveryChange && depth_[id] < 4) Notify(id);
  }
  // Text the user typed or pasted into a field, followed by its change notification.
  void UserEdit(int id, const std::string& text) {
    MemoryControls::SetText(id, text);
    Notify(id);
  }

 private:
  void Notify(int id) {
    if (!onChange) return;
    ++depth_[id];
    onChange(id);
    --depth_[id];
  }
  std::map<int, int> depth_;  // change handlers of each field running now
};

// Records the steps the handlers run that tests follow: the diet plan (not run) and the store of
// the current menu (run), each with the model as it stands when the step starts, and each change
// of menu (run) with the record it read.
class SpyForm : public InputForm {
 public:
  using InputForm::InputForm;

  struct PlanCall {
    double caloriesPerKg, caloriesPerDay;
    bool caloriesEdited;
  };
  struct StoreCall {
    int menu;
    std::string name;
    std::array<std::string, kRows> foods;
    std::array<double, kRows> grams;
  };

  struct LoadCall {
    int menu;
    std::string record;
  };

  std::vector<PlanCall> plans;
  std::vector<StoreCall> stores;
  std::vector<LoadCall> loads;

  void CalculateDietPlan() override {
    const DietPrescription& rx = plan.prescription;
    plans.push_back({rx.caloriesPerKg, rx.caloriesPerDay, rx.caloriesEdited});
  }
  void StoreCurrentMenu() override {
    StoreCall call{plan.menu.number, plan.menu.name, {}, {}};
    for (int r = 0; r < kRows; ++r) {
      call.foods[r] = plan.menu.rows[r].label.name;
      call.grams[r] = plan.menu.rows[r].grams;
    }
    stores.push_back(call);
    InputForm::StoreCurrentMenu();
  }
  void ChangeToMenu(int menu) override {
    InputForm::ChangeToMenu(menu);
    loads.push_back({plan.menu.number, plan.document.MenuRecord(plan.menu.number)});
  }
};

// One document window's form and its surroundings; several may share a document.
struct FormRig {
  explicit FormRig(ChildDocument& doc)
      : form(doc, FormServices{prompter, controls, profile, [this] { return now; }}) {
    controls.onChange = [this](int id) {
      switch (id) {
        case ctl::kName: form.NameChanged(); break;
        case ctl::kBirthDate: form.BirthDateChanged(); break;
        case ctl::kMeals: form.MealsChanged(); break;
        case ctl::kMenuName: form.MenuNameChanged(); break;
        default: break;
      }
    };
  }
  FormRig(const FormRig&) = delete;
  FormRig& operator=(const FormRig&) = delete;

  ScriptedPrompter prompter;
  NotifyingControls controls;
  MemoryProfile profile;
  std::time_t now = kMid2026;
  SpyForm form;
};

class FormTest : public ::testing::Test {
 protected:
  // Shows the model, as the form does once it is painted, so that every field holds text.
  void Show() { form_.ShowFields(); }

  // Particulars and prescription complete enough for the diet plan.
  void MakeComplete() { MakeComplete(form_); }
  static void MakeComplete(InputForm& form) {
    ChildInfo& child = form.plan.child;
    child.name = "Ann";
    child.birthDate = "04/01/2020";
    child.sex = Sex::Girl;
    child.height = 110;
    child.heightUnit = HeightUnit::Centimetres;
    child.weight = 20;
    child.weightUnit = WeightUnit::Kilograms;
    form.plan.prescription.ratio = 4;
    form.plan.prescription.mealsPerDay = 3;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : prompter_.Records()) texts.push_back(record.message.text);
    return texts;
  }

  ChildDocument doc_;
  FormRig rig_{doc_};
  ScriptedPrompter& prompter_ = rig_.prompter;
  NotifyingControls& controls_ = rig_.controls;
  MemoryProfile& profile_ = rig_.profile;
  std::time_t& now_ = rig_.now;
  SpyForm& form_ = rig_.form;
};

}  // namespace dietorix::testing
