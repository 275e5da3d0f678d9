#include "domain/ansi_text.h"

#include <algorithm>
#include <cstdint>

namespace dietorix {

namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value, so every byte has a character
// and every such character its byte: files survive a round trip through the shell unchanged.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char32_t CharacterOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// The byte for a character, or -1 when Windows-1252 has none.
int ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return 0x80 + i;
  return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char byte : ansi) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
  return out;
}

namespace {

// Calls `take` with each character of `utf8`; false when the text is not valid UTF-8 or `take`
// refuses a character.
template <class Take>
bool ForEachUtf8Character(std::string_view utf8, Take take) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    char32_t c;
    std::size_t length;
    if (lead < 0x80) {
      c = lead;
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      c = lead & 0x1F;
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      c = lead & 0x0F;
      length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      c = lead & 0x07;
      length = 4;
    } else {
      return false;  // continuation byte, overlong lead or beyond U+10FFFF
    }
    if (i + length > utf8.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid UTF-8.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
      return false;
    if (!take(c)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::optional<std::string> Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const bool held = ForEachUtf8Character(utf8, [&out](char32_t c) {
    int byte = ByteOf(c);
    if (byte < 0) return false;
    out += static_cast<char>(byte);
    return true;
  });
  if (!held) return std::nullopt;
  return out;
}

bool IsRefusedControl(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

bool HoldsRefusedControl(std::string_view ansi) {
  return std::any_of(ansi.begin(), ansi.end(),
                     [](char c) { return IsRefusedControl(static_cast<unsigned char>(c)); });
}

std::optional<std::string> Utf8ToStorableAnsi(std::string_view utf8) {
  std::optional<std::string> ansi = Utf8ToAnsi(utf8);
  if (ansi && HoldsRefusedControl(*ansi)) return std::nullopt;
  return ansi;
}

bool IsValidUtf8(std::string_view text) {
  return ForEachUtf8Character(text, [](char32_t) { return true; });
}

unsigned char AnsiFoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + ('a' - 'A'));
  // À..Þ except the multiplication sign; Š, Œ, Ž; Ÿ.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 0x10);
  if (c == 0x9F) return 0xFF;
  return c;
}

bool AnsiLessIgnoringCase(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return AnsiFoldCase(static_cast<unsigned char>(x)) <
           AnsiFoldCase(static_cast<unsigned char>(y));
  });
}

bool AnsiEqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AnsiFoldCase(static_cast<unsigned char>(a[i])) !=
        AnsiFoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool AnsiStartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         AnsiEqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace dietorix
