#pragma once
// A form over its own document with memory-backed controls, prompter and profile, keeping every
// undo step and status-bar text the form reports, so that a test can read what a command did.

#include <string>
#include <vector>

#include "document/dietorix_doc.h"
#include "form/form_controls.h"
#include "form/input_form.h"
#include "model/planner.h"
#include "platform/memory_profile.h"
#include "platform/scripted_prompter.h"

namespace dietorix::test {

struct RecordingForm {
  ChildDocument doc;
  std::vector<MenuStep> steps;      // every step the form reported, in order
  std::vector<std::string> status;  // every status-bar text, in order
  ScriptedPrompter prompter;
  MemoryControls controls;
  MemoryProfile profile;
  InputForm form{doc, Services()};
  Planner& plan = form.plan;

  FormServices Services() {
    FormServices services{prompter, controls, profile};
    services.menuStep = [this](const MenuStep& step) { steps.push_back(step); };
    services.statusText = [this](const std::string& text) { status.push_back(text); };
    return services;
  }
};

}  // namespace dietorix::test
