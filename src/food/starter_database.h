#pragma once
// The first start in a folder without a food database: the user may start from the starter
// database shipped with the program instead of empty lists. The starter is copied, never linked,
// so foods added later change only the user's own file.

#include <string>
#include <vector>

#include "platform/prompter.h"

namespace dietorix {

enum class StarterOutcome { Present, NoStarter, Declined, Copied, Failed };

// When `foodPath` does not exist and one of `starters` (first found wins) does, asks whether to
// copy it there; an existing file is never replaced. A failed copy is told with the reason.
StarterOutcome OfferStarterDatabase(const std::string& foodPath,
                                    const std::vector<std::string>& starters, Prompter& prompter);

}  // namespace dietorix
