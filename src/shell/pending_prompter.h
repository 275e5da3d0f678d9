#pragma once
// Stand-in message boxes until the application's own prompter is in the tree.

#include "platform/prompter.h"

namespace dietorix {

class PendingPrompter : public Prompter {
 public:
  MessageAnswer Ask(const Message& message) override;
};

}  // namespace dietorix
