#pragma once
// The texts the window shows, written in English where they are made. The program installs a
// translator that gives each in the user's language; nothing else does, so the command-line
// companion and the tests read the English texts byte for byte. The translation tools collect
// every Tr(context, text) as Qt's translate(context, text).

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the translation tools where it is declared (a table, a constant) and is
// translated where it is shown: Tr(context, text) or Qt's translate(context, text).
#define DIETORIX_TEXT(context, text) text

namespace dietorix {

// A text in the user's language as Windows-1252, like every core string; `text` is English and
// ASCII. A translator returns `text` itself for a text it does not hold.
using TextTranslator = std::string (*)(const char* context, const char* text);

// Installed once at the start, before any thread is started; null removes it.
void SetTextTranslator(TextTranslator translator);

std::string Tr(const char* context, const char* text);

// `pattern` with %1 to %9 replaced by the arguments in order, as the translated pattern may move
// them, each argument put in once (a "%1" an argument holds stays as it is); a % before anything
// else, or before a number no argument has, stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace dietorix
