#pragma once
// Core strings hold Windows-1252 bytes, exactly as files hold them. Conversion to and from Unicode
// (UTF-8) happens once, at the shell's edge.

#include <optional>
#include <string>
#include <string_view>

namespace dietorix {

// Every Windows-1252 byte has a Unicode character (the five unassigned bytes map to the C1
// controls of the same value), so this never fails.
std::string AnsiToUtf8(std::string_view ansi);

// Refuses (nullopt) text that Windows-1252 cannot hold or that is not valid UTF-8.
std::optional<std::string> Utf8ToAnsi(std::string_view utf8);

// The control characters no text of a document holds: every one below the blank but the tab,
// the carriage return and the line feed, and DEL. A file holding one is not a document of ours.
bool IsRefusedControl(unsigned char c);
bool HoldsRefusedControl(std::string_view ansi);
// What a user types into a text a document keeps: Utf8ToAnsi, refusing a refused control as
// well, so that every document the program writes opens again.
std::optional<std::string> Utf8ToStorableAnsi(std::string_view utf8);
bool IsValidUtf8(std::string_view text);

// Windows-1252 text compared without regard to case, the way the program's sorted lists order
// their entries: A-Z and the accented capitals fold to their small letters byte by byte; no
// locale is consulted, so the order is the same on every machine.
unsigned char AnsiFoldCase(unsigned char c);
bool AnsiLessIgnoringCase(std::string_view a, std::string_view b);
bool AnsiEqualIgnoringCase(std::string_view a, std::string_view b);
// Whether `text` begins with `prefix` without regard to case (a list box's prefix search).
bool AnsiStartsWithIgnoringCase(std::string_view text, std::string_view prefix);

}  // namespace dietorix
