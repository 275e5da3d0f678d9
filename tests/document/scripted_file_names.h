#pragma once
// File names for the document commands from a plan, as a test gives them: each question takes
// the next planned answer, or is cancelled when none is left.

#include <deque>
#include <optional>
#include <string>

#include "document/document_manager.h"

namespace dietorix::testing {

class ScriptedFileNames : public FileNamePrompter {
 public:
  void PlanOpen(std::optional<std::string> answer) { opens_.push_back(std::move(answer)); }
  void PlanSave(std::optional<std::string> answer) { saves_.push_back(std::move(answer)); }

  std::optional<std::string> OpenFileName() override {
    ++openAsked;
    return Next(opens_);
  }
  std::optional<std::string> SaveFileName(const std::string& proposed) override {
    ++saveAsked;
    lastProposed = proposed;
    return Next(saves_);
  }

  int openAsked = 0, saveAsked = 0;
  std::string lastProposed;

 private:
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& plan) {
    if (plan.empty()) return std::nullopt;
    auto answer = plan.front();
    plan.pop_front();
    return answer;
  }

  std::deque<std::optional<std::string>> opens_, saves_;
};

}  // namespace dietorix::testing
