/*
 * Turns a JSON text into a tree of values and gives typed access to it. Parse runs a recursive
 * descent in which the helpers share one offset, passed by reference, and each leaves it just past
 * what it has read. Nested arrays and objects come from ParseValue calling itself. The readers
 * then go through Get, which throws when the value is of another kind, so a test fails at the
 * first wrong assumption about the output's shape.
 */
#pragma once
// A small JSON reader for checking dietorix-cli's output in tests. Throws std::runtime_error on
// anything that is not JSON, so a malformed output fails the test that reads it.

#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dietorix::testing {

class JsonValue {
 public:
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;

  // Blanks may follow the value, such as the newline that ends the program's output, but a second
  // value or stray text throws.
  static JsonValue Parse(std::string_view text) {
    std::size_t at = 0;
    JsonValue value = ParseValue(text, at);
    SkipSpace(text, at);
    if (at != text.size()) throw std::runtime_error("trailing text after JSON value");
    return value;
  }

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsNumber() const { return std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  // The number's text as written, to check the shortest-form rule.
  const std::string& NumberText() const { return numberText_; }
  double AsNumber() const { return Get<double>("number"); }
  bool AsBoolean() const { return Get<bool>("boolean"); }
  const std::string& AsString() const { return Get<std::string>("string"); }
  // The reference points into storage shared by copies of this value, so it lasts as long as one
  // of them does. Taken from a temporary with no other copy, it dangles after the statement.
  const Array& AsArray() const { return *Get<std::shared_ptr<Array>>("array"); }
  const Object& AsObject() const { return *Get<std::shared_ptr<Object>>("object"); }
  // A missing key throws; it is not inserted or read as null. Has asks without throwing for the
  // key, but still throws when the value is not an object.
  const JsonValue& operator[](const std::string& key) const {
    auto it = AsObject().find(key);
    if (it == AsObject().end()) throw std::runtime_error("no key " + key);
    return it->second;
  }
  const JsonValue& operator[](std::size_t index) const { return AsArray().at(index); }
  bool Has(const std::string& key) const { return AsObject().count(key) != 0; }

 private:
  template <typename T>
  const T& Get(const char* what) const {
    if (!std::holds_alternative<T>(v_)) throw std::runtime_error(std::string("not a ") + what);
    return std::get<T>(v_);
  }
  static void SkipSpace(std::string_view t, std::size_t& at) {
    while (at < t.size() && (t[at] == ' ' || t[at] == '\n' || t[at] == '\r' || t[at] == '\t')) ++at;
  }
  // At the end of the text substr gives an empty or shortened view, which differs from the word,
  // so truncated input throws here without reading past the end.
  static void Expect(std::string_view t, std::size_t& at, std::string_view word) {
    if (t.substr(at, word.size()) != word)
      throw std::runtime_error("bad JSON near " + std::to_string(at));
    at += word.size();
  }
  // Four hex digits reach at most 0xFFFF, so three bytes are the longest form needed. For example
  // 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
  static void AppendUtf8(std::string& out, std::uint32_t c) {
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
  static std::string ParseString(std::string_view t, std::size_t& at) {
    Expect(t, at, "\"");
    std::string out;
    while (true) {
      if (at >= t.size()) throw std::runtime_error("unterminated string");
      char c = t[at++];
      if (c == '"') return out;
      // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
      // there and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20)
        throw std::runtime_error("raw control character in string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at >= t.size()) throw std::runtime_error("bad escape");
      char e = t[at++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          // Checked before from_chars, which is given a pointer four characters ahead.
          if (at + 4 > t.size()) throw std::runtime_error("bad \\u escape");
          std::uint32_t code = 0;
          auto [p, ec] = std::from_chars(t.data() + at, t.data() + at + 4, code, 16);
          // from_chars stops at the first character that is no hex digit and still reports
          // success: "12G4" would pass as 0x12 without the check on p.
          if (ec != std::errc() || p != t.data() + at + 4)
            throw std::runtime_error("bad \\u escape");
          at += 4;
          AppendUtf8(out, code);
          break;
        }
        default: throw std::runtime_error("bad escape");
      }
    }
  }
  // Chooses the kind of value by its first character. Whatever matches no other branch is tried as
  // a number, so an unknown word ends as "bad number".
  static JsonValue ParseValue(std::string_view t, std::size_t& at) {
    SkipSpace(t, at);
    if (at >= t.size()) throw std::runtime_error("unexpected end of JSON");
    JsonValue value;
    char c = t[at];
    if (c == '{') {
      auto object = std::make_shared<Object>();
      ++at;
      SkipSpace(t, at);
      if (at < t.size() && t[at] == '}') {
        ++at;
      } else {
        while (true) {
          SkipSpace(t, at);
          // A repeated key keeps its last value, since the assignment below overwrites.
          std::string key = ParseString(t, at);
          SkipSpace(t, at);
          Expect(t, at, ":");
          (*object)[key] = ParseValue(t, at);
          SkipSpace(t, at);
          if (at < t.size() && t[at] == ',') {
            ++at;
            continue;
          }
          Expect(t, at, "}");
          break;
        }
      }
      value.v_ = object;
    } else if (c == '[') {
      auto array = std::make_shared<Array>();
      ++at;
      SkipSpace(t, at);
      // The empty array is handled apart because the loop demands a value each time round. That
      // also refuses a trailing comma: in "[1,]" ParseValue meets the bracket and throws.
      if (at < t.size() && t[at] == ']') {
        ++at;
      } else {
        while (true) {
          array->push_back(ParseValue(t, at));
          SkipSpace(t, at);
          if (at < t.size() && t[at] == ',') {
            ++at;
            continue;
          }
          Expect(t, at, "]");
          break;
        }
      }
      value.v_ = array;
    } else if (c == '"') {
      value.v_ = ParseString(t, at);
    } else if (c == 't') {
      Expect(t, at, "true");
      value.v_ = true;
    } else if (c == 'f') {
      Expect(t, at, "false");
      value.v_ = false;
    } else if (c == 'n') {
      // Nothing is assigned: a new JsonValue already holds monostate, which stands for null.
      Expect(t, at, "null");
    } else {
      std::size_t start = at;
      if (t[at] == '-') ++at;
      // Gathers characters loosely and leaves the judgement to from_chars, which must use them
      // all. "1-2" is gathered whole, but the conversion stops at the second sign and throws; so
      // does a number too large for a double.
      while (at < t.size() && ((t[at] >= '0' && t[at] <= '9') || t[at] == '.' || t[at] == 'e' ||
                               t[at] == 'E' || t[at] == '+' || t[at] == '-'))
        ++at;
      double number = 0;
      auto [p, ec] = std::from_chars(t.data() + start, t.data() + at, number);
      if (ec != std::errc() || p != t.data() + at || at == start)
        throw std::runtime_error("bad number");
      value.v_ = number;
      value.numberText_ = std::string(t.substr(start, at - start));
    }
    return value;
  }

  // The first alternative is the default, so an unset value is null. Arrays and objects sit behind
  // pointers because they contain JsonValue itself, which is incomplete here; copying a value
  // therefore shares its children.
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      v_;
  // Empty unless the value is a number.
  std::string numberText_;
};

}  // namespace dietorix::testing
