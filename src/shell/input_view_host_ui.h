#pragma once
// The form widget the document windows hold, and the message boxes the application shows.

#include "form/input_view_ui.h"
#include "platform/message_box_ui.h"

namespace dietorix {
using InputViewWidget = MenuFormWidget;
using MessageBoxPrompter = QtPrompter;
}  // namespace dietorix
