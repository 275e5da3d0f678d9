/*
 * Looks up display texts through one process-wide translator pointer and fills numbered
 * placeholders in patterns.
 */
#include "domain/ui_text.h"

#include <atomic>

namespace dietorix {
namespace {

std::atomic<TextTranslator> installed{nullptr};

}  // namespace

void SetTextTranslator(TextTranslator translator) { installed.store(translator); }

std::string Tr(const char* context, const char* text) {
  // Loaded once, so the pointer tested for null is the one called even if it is replaced
  // meanwhile.
  const TextTranslator translator = installed.load();
  return translator ? translator(context, text) : std::string(text);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      // Wraps to a huge value below '1', hence the digit test first; with two arguments %2 gives
      // index 1, while %3 gives 2 and stays.
      const std::size_t index = static_cast<std::size_t>(next - '1');
      if (next >= '1' && next <= '9' && index < args.size()) {
        out += *(args.begin() + index);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace dietorix
