#pragma once
// The form widget the document windows hold.

#include "shell/pending_input_view.h"

namespace dietorix {
using InputViewWidget = PendingInputView;
}  // namespace dietorix

#include "shell/pending_prompter.h"

namespace dietorix {
using MessageBoxPrompter = PendingPrompter;
}  // namespace dietorix
