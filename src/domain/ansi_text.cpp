#include "domain/ansi_text.h"

namespace dietorix {

std::string AnsiToUtf8(std::string_view ansi) { return std::string(ansi); }
std::optional<std::string> Utf8ToAnsi(std::string_view utf8) { return std::string(utf8); }

}  // namespace dietorix
