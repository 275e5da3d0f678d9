#pragma once
// A form on in-memory controls, a scripted prompter and an in-memory profile, with a clock fixed
// in mid-2026 (the same year in every time zone).

#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/control_ids.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::testing {

inline constexpr std::time_t kMid2026 = 1782907200;  // 2026-07-01 12:00:00 UTC

// Controls that notify like the widget: the user's edits of a field run its change handler, and
// a change the program makes to a field while that field's handler runs (by default only the
// birth date's) notifies the handler again.
class NotifyingControls : public MemoryControls {
 public:
  std::function<void(int id)> onChange;  // the change handler of a field
  std::set<int> renotified = {ctl::kBirthDate};
  bool notifyEveryChange = false;  // as controls that report the program's changes as well
  int renotifications = 0;

  void SetText(int id, const std::string& text) override {
    if (GetText(id) == text) return;
    MemoryControls::SetText(id, text);
    if ((notifyEveryChange || (renotified.count(id) && depth_[id] > 0)) && depth_[id] < 4) {
      ++renotifications;
      Notify(id);
    }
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

// Records what the form asks of the operations other parts of the system own.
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
    Rows grams;
  };

  bool runDietPlan = false;
  std::vector<PlanCall> plans;
  std::vector<StoreCall> stores;
  std::vector<std::string> loads;  // the work string at each record read

  void CalculateDietPlan() override {
    plans.push_back({m_dCaloriesPerKg, m_dCaloriesPerDay, m_bCaloriesEdited});
    if (runDietPlan) InputForm::CalculateDietPlan();
  }
  void StoreCurrentMenu() override {
    stores.push_back({m_nMenu, m_strMenuName, m_strFood, m_dGrams});
    InputForm::StoreCurrentMenu();
  }
  void LoadMenuRecord() override {
    loads.push_back(m_strScratch);
    InputForm::LoadMenuRecord();
  }
};

class FormTest : public ::testing::Test {
 protected:
  FormTest() {
    controls.onChange = [this](int id) {
      switch (id) {
        case ctl::kName: form.OnChangeName(); break;
        case ctl::kBirthDate: form.OnChangeBirthDate(); break;
        case ctl::kMeals: form.OnChangeMeals(); break;
        case ctl::kMenuName: form.OnChangeMenuName(); break;
        default: break;
      }
    };
  }

  // Shows the members, as the form does once it is painted, so that every field holds text.
  void Show() { form.UpdateData(false); }

  // Particulars and prescription complete enough for the diet plan.
  void MakeComplete() {
    form.m_strName = "Ann";
    form.m_strBirthDate = "04/01/2020";
    form.m_nSex = 1;
    form.m_dHeight = 110;
    form.m_nHeightUnit = 0;
    form.m_dWeight = 20;
    form.m_nWeightUnit = 0;
    form.m_dRatio = 4;
    form.m_nMeals = 3;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& record : prompter.records()) texts.push_back(record.message.text);
    return texts;
  }

  CDietorixDoc doc;
  ScriptedPrompter prompter;
  NotifyingControls controls;
  MemoryProfile profile;
  std::time_t now = kMid2026;
  SpyForm form{doc, FormServices{prompter, controls, profile, [this] { return now; }}};
};

}  // namespace dietorix::testing
