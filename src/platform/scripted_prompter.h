#pragma once
// A prompter that answers from a plan and records every message: for tests (an unplanned message
// is a failure the test checks with unplanned()) and for dietorix-cli (its options are the plan).

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/prompter.h"

namespace dietorix {

class ScriptedPrompter : public Prompter {
 public:
  struct Record {
    Message message;
    MessageAnswer answer;
  };

  // Answers used in order, one per message.
  void Plan(MessageAnswer answer) { planned_.push_back(answer); }
  // Answers messages once the plan is used up; by default the message's default button.
  void SetFallback(std::function<MessageAnswer(const Message&)> fallback) {
    fallback_ = std::move(fallback);
  }

  MessageAnswer Ask(const Message& message) override {
    MessageAnswer answer;
    if (!planned_.empty()) {
      answer = planned_.front();
      planned_.pop_front();
    } else {
      ++unplanned_;
      answer = fallback_ ? fallback_(message) : message.defaultAnswer;
    }
    records_.push_back({message, answer});
    return answer;
  }

  const std::vector<Record>& records() const { return records_; }
  int unplanned() const { return unplanned_; }
  int plannedLeft() const { return static_cast<int>(planned_.size()); }
  void Clear() {
    records_.clear();
    planned_.clear();
    unplanned_ = 0;
  }

 private:
  std::deque<MessageAnswer> planned_;
  std::function<MessageAnswer(const Message&)> fallback_;
  std::vector<Record> records_;
  int unplanned_ = 0;
};

}  // namespace dietorix
