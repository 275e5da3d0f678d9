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
    bool checked = false;  // the message's check box, as answered
  };

  // Answers used in order, one per message; `checked` checks the message's check box (a message
  // without one, or asked without it, ignores it).
  void Plan(MessageAnswer answer, bool checked = false) { planned_.push_back({answer, checked}); }
  // Answers messages once the plan is used up; by default the message's default button.
  void SetFallback(std::function<MessageAnswer(const Message&)> fallback) {
    fallback_ = std::move(fallback);
  }

  MessageAnswer Ask(const Message& message) override { return Answer(message, false).answer; }
  MessageReply AskWithCheckBox(const Message& message) override {
    return Answer(message, !message.checkBox.empty());
  }

  const std::vector<Record>& Records() const { return records_; }
  int Unplanned() const { return unplanned_; }
  int PlannedLeft() const { return static_cast<int>(planned_.size()); }
  void Clear() {
    records_.clear();
    planned_.clear();
    unplanned_ = 0;
  }

 private:
  MessageReply Answer(const Message& message, bool boxShown) {
    MessageReply reply;
    if (!planned_.empty()) {
      reply = planned_.front();
      planned_.pop_front();
    } else {
      ++unplanned_;
      reply.answer = fallback_ ? fallback_(message) : message.defaultAnswer;
    }
    reply.checked = reply.checked && boxShown;
    records_.push_back({message, reply.answer, reply.checked});
    return reply;
  }

  std::deque<MessageReply> planned_;
  std::function<MessageAnswer(const Message&)> fallback_;
  std::vector<Record> records_;
  int unplanned_ = 0;
};

}  // namespace dietorix
