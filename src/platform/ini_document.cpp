// The parsed content of an INI file: reading it line by line, writing it back, and the lookups
// and edits on it.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/ini_text.h"
#include "platform/private_profile.h"

namespace dietorix {

using namespace ini;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::size_t kEditBlock = 64 * 1024;

// A key that is a plain number: decimal digits without a leading zero ("0" itself is one), at
// most nine of them. "01" is another key than "1".
bool NumberOf(std::string_view key, std::uint32_t& number) {
  if (key.empty() || key.size() > 9 || (key.front() == '0' && key.size() > 1)) return false;
  std::uint32_t n = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::uint32_t>(c - '0');
  }
  number = n;
  return true;
}

}  // namespace

std::optional<std::size_t> IniDocument::SectionIndex::Lookup(std::string_view key) const {
  std::uint32_t n = 0;
  if (NumberOf(key, n) && n < numbered.size() && numbered[n] != kNoLine) return numbered[n];
  if (named.empty()) return std::nullopt;
  auto it = named.find(Lower(key));
  if (it == named.end()) return std::nullopt;
  return it->second;
}

bool IniDocument::SectionIndex::Add(std::string_view key, std::size_t line) {
  if (Lookup(key)) return false;
  std::uint32_t n = 0;
  // A number far beyond the others would leave the table mostly empty: it goes with the names.
  if (NumberOf(key, n) && line < kNoLine && n <= numbered.size() + numbered.size() / 2 + 64) {
    if (n >= numbered.size()) numbered.resize(std::size_t{n} + 1, kNoLine);
    numbered[n] = static_cast<std::uint32_t>(line);
    return true;
  }
  named.emplace(Lower(key), line);
  return true;
}

void IniDocument::SectionIndex::Erase(std::string_view key) {
  std::uint32_t n = 0;
  if (NumberOf(key, n) && n < numbered.size() && numbered[n] != kNoLine) {
    numbered[n] = kNoLine;
    return;
  }
  named.erase(Lower(key));
}

void IniDocument::SectionIndex::Shift() {
  for (std::size_t n = 0; n < numbered.size(); ++n) {
    std::uint32_t& line = numbered[n];
    if (line == kNoLine) continue;
    if (line + 1 == kNoLine) {  // past what the table holds
      named.emplace(std::to_string(n), std::size_t{line} + 1);
      line = kNoLine;
    } else {
      ++line;
    }
  }
  for (auto& [key, line] : named) ++line;
}

std::string_view IniDocument::EolText(Eol eol) {
  switch (eol) {
    case Eol::Lf: return "\n";
    case Eol::CrLf: return "\r\n";
    case Eol::Cr: return "\r";
    case Eol::None: break;
  }
  return {};
}

std::string_view IniDocument::Text(const Line& line) const {
  if (line.size == 0) return {};
  if (line.edited)
    return {edits_[line.at >> 32].get() + (line.at & 0xFFFFFFFF),
            static_cast<std::size_t>(line.size)};
  return {bytes_.data() + line.at, static_cast<std::size_t>(line.size)};
}

// `skip` bytes at the start (a byte order mark) belong to the text but not to the syntax.
IniDocument::Kind IniDocument::KindOf(std::string_view text, std::size_t skip) {
  const std::string_view t = Trim(text.substr(skip));
  if (t.empty() || t.front() == ';' || t.front() == '#') return Kind::Other;
  if (t.front() == '[') return t.find(']') == std::string_view::npos ? Kind::Other : Kind::Section;
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos || Trim(t.substr(0, eq)).empty()) return Kind::Other;
  return Kind::Key;
}

IniDocument::Parts IniDocument::PartsOf(const Line& line) const {
  const Kind kind = line.GetKind();
  if (kind != Kind::Section && kind != Kind::Key) return {};
  const std::string_view t = Trim(Text(line).substr(line.bom ? kBom.size() : 0));
  if (kind == Kind::Section) return {Trim(t.substr(1, t.find(']') - 1)), {}};
  const std::size_t eq = t.find('=');
  return {Trim(t.substr(0, eq)), Unquote(Trim(t.substr(eq + 1)))};
}

char* IniDocument::EditSpace(std::size_t n, std::uint64_t& at) {
  at = 0;
  if (n == 0) return nullptr;
  if (n > editsFree_) {
    editsBlock_ = editsFree_ = std::max(n, kEditBlock);
    edits_.push_back(std::make_unique_for_overwrite<char[]>(editsBlock_));
    editsSize_ += editsBlock_;
  }
  const std::size_t offset = editsBlock_ - editsFree_;  // below 2^32: a larger text starts a block
  editsFree_ -= n;
  at = (static_cast<std::uint64_t>(edits_.size() - 1) << 32) | offset;
  return edits_.back().get() + offset;
}

IniDocument::Line IniDocument::EditedLine(std::string_view text, Kind kind, Eol eol) {
  Line line;
  if (char* to = EditSpace(text.size(), line.at)) std::copy(text.begin(), text.end(), to);
  line.size = text.size();
  line.edited = 1;
  line.SetKind(kind);
  line.SetEol(eol);
  return line;
}

IniDocument::Line IniDocument::KeyLineOf(std::string_view key, std::string_view value, Eol eol) {
  const bool quoted = NeedsQuotes(value);
  const std::size_t size = key.size() + 1 + value.size() + (quoted ? 2 : 0);
  Line line;
  if (char* to = EditSpace(size, line.at)) {
    to = std::copy(key.begin(), key.end(), to);
    *to++ = '=';
    if (quoted) *to++ = '"';
    to = std::copy(value.begin(), value.end(), to);
    if (quoted) *to = '"';
  }
  line.size = size;
  line.edited = 1;
  line.SetKind(Kind::Key);
  line.SetEol(eol);
  return line;
}

IniDocument IniDocument::Parse(std::string_view bytes) { return Adopt(std::string(bytes)); }

IniDocument IniDocument::Adopt(std::string&& bytes) {
  IniDocument doc;
  doc.bytes_ = std::move(bytes);
  const std::string_view all(doc.bytes_);
  bool eolSeen = false;
  // In a file without a single line feed, as editors that write only carriage returns leave it,
  // a carriage return ends a line. Anywhere else a lone one stays part of its line: splitting
  // there would let a line added after it run into it when the file is read again.
  const char end = all.find('\n') == std::string_view::npos ? '\r' : '\n';
  // An editor's UTF-8 byte order mark stays in the file but must not hide the first section.
  const bool bom = all.substr(0, kBom.size()) == kBom;
  // Room for a few lines more: the first line a write adds must not move every line.
  const auto breaks = static_cast<std::size_t>(std::count(all.begin(), all.end(), end));
  doc.lines_.reserve(breaks + breaks / 32 + 8);
  std::size_t pos = 0;
  while (pos < all.size()) {
    std::size_t nl = all.find(end, pos);
    std::string_view text;
    Eol eol = Eol::None;
    if (nl == std::string_view::npos) {
      text = all.substr(pos);
    } else {
      text = all.substr(pos, nl - pos);
      eol = end == '\r' ? Eol::Cr : Eol::Lf;
      if (end == '\n' && !text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
        eol = Eol::CrLf;
      }
    }
    if (!eolSeen && eol != Eol::None) {
      doc.defaultEol_ = eol;
      eolSeen = true;
    }
    const bool first = doc.lines_.empty();
    Line line;
    line.at = pos;
    line.size = text.size();
    line.bom = first && bom;
    line.SetKind(KindOf(text, line.bom ? kBom.size() : 0));
    line.SetEol(eol);
    doc.lines_.push_back(line);
    pos = nl == std::string_view::npos ? all.size() : nl + 1;
  }
  return doc;
}

std::size_t IniDocument::LastKept() const {
  for (std::size_t i = lines_.size(); i-- > 0;)
    if (lines_[i].GetKind() != Kind::Removed) return i;
  return lines_.size();
}

std::string_view IniDocument::BreakAfter(std::size_t i, std::size_t last) const {
  const Eol eol = lines_[i].GetEol();
  if (eol != Eol::None) return EolText(eol);
  return i != last ? EolText(defaultEol_) : std::string_view();
}

std::size_t IniDocument::PiecesFrom(std::size_t i, std::size_t last, std::string_view& first,
                                    std::string_view& second) const {
  first = second = {};
  while (i < lines_.size() && lines_[i].GetKind() == Kind::Removed) ++i;
  if (i == lines_.size()) return i;
  // A line as parsed, with the line break it had, is its bytes in the file. The last line of the
  // file had none: the one a write gave it is not there.
  const auto asParsed = [&](const Line& line) {
    return line.GetKind() != Kind::Removed && !line.edited && line.GetEol() != Eol::None &&
           line.at + line.size + EolText(line.GetEol()).size() <= bytes_.size();
  };
  if (!asParsed(lines_[i])) {
    first = Text(lines_[i]);
    second = BreakAfter(i, last);
    return i + 1;
  }
  const std::uint64_t from = lines_[i].at;
  std::uint64_t to = from;
  for (; i < lines_.size() && asParsed(lines_[i]) && lines_[i].at == to; ++i)
    to = lines_[i].at + lines_[i].size + EolText(lines_[i].GetEol()).size();
  first = std::string_view(bytes_).substr(from, to - from);
  return i;
}

int IniDocument::WriteTo(const std::function<int(std::string_view piece)>& put) const {
  if (pristine_) return bytes_.empty() ? 0 : put(bytes_);
  const std::size_t last = LastKept();
  std::string_view first, second;
  for (std::size_t i = 0; i < lines_.size();) {
    i = PiecesFrom(i, last, first, second);
    if (!first.empty())
      if (int e = put(first)) return e;
    if (!second.empty())
      if (int e = put(second)) return e;
  }
  return 0;
}

std::uint64_t IniDocument::SerializedSize() const {
  if (pristine_) return bytes_.size();
  const std::size_t last = LastKept();
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].GetKind() != Kind::Removed) total += lines_[i].size + BreakAfter(i, last).size();
  return total;
}

std::string IniDocument::Serialize() const {
  std::string out;
  out.reserve(static_cast<std::size_t>(SerializedSize()));
  WriteTo([&](std::string_view piece) {
    out += piece;
    return 0;
  });
  return out;
}

IniDocument::Comparison::Comparison(const IniDocument& doc) : doc_(doc), last_(doc.LastKept()) {}

bool IniDocument::Comparison::Next(std::string_view bytes) {
  if (differs_) return false;
  if (doc_.pristine_) {
    differs_ = bytes.size() > doc_.bytes_.size() - offset_ ||
               std::string_view(doc_.bytes_).substr(offset_, bytes.size()) != bytes;
    offset_ += bytes.size();
    return !differs_;
  }
  while (!bytes.empty()) {
    if (rest_.empty()) {
      if (!then_.empty()) {
        rest_ = std::exchange(then_, {});
      } else if (next_ < doc_.lines_.size()) {
        next_ = doc_.PiecesFrom(next_, last_, rest_, then_);
      } else {
        return !(differs_ = true);  // more bytes than the document has
      }
      continue;
    }
    const std::size_t n = std::min(rest_.size(), bytes.size());
    if (rest_.substr(0, n) != bytes.substr(0, n)) return !(differs_ = true);
    rest_.remove_prefix(n);
    bytes.remove_prefix(n);
  }
  return true;
}

bool IniDocument::Comparison::Equal() const {
  if (differs_) return false;
  if (doc_.pristine_) return offset_ == doc_.bytes_.size();
  if (!rest_.empty() || !then_.empty()) return false;
  std::string_view first, second;
  for (std::size_t i = next_; i < doc_.lines_.size();) {
    i = doc_.PiecesFrom(i, last_, first, second);
    if (!first.empty() || !second.empty()) return false;
  }
  return true;
}

void IniDocument::Reindex() const {
  if (!indexDirty_) return;
  lastFound_ = nullptr;
  index_.clear();
  SectionIndex* current = nullptr;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Kind kind = lines_[i].GetKind();
    if (kind == Kind::Section) {
      auto [it, added] = index_.try_emplace(Lower(NameOf(i)));
      // A repeated section header starts a part the lookups do not see: the first one counts.
      current = added ? &it->second : nullptr;
      if (!current) continue;
      current->header = current->last = i;
      std::size_t keys = 0;
      for (std::size_t j = i + 1; j < lines_.size() && lines_[j].GetKind() != Kind::Section; ++j)
        keys += lines_[j].GetKind() == Kind::Key;
      current->numbered.reserve(keys + keys / 32 + 8);  // and room for the keys a write adds
    } else if (kind == Kind::Key && current) {
      if (!current->Add(NameOf(i), i)) current->repeatsKeys = true;
      current->last = i;
    }
  }
  indexDirty_ = false;
}

const IniDocument::SectionIndex* IniDocument::FindSection(std::string_view section) const {
  Reindex();
  section = Trim(section);
  if (lastFound_ && section.size() == lastName_.size() &&
      std::equal(section.begin(), section.end(), lastName_.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
      }))
    return lastFound_;
  auto it = index_.find(Lower(section));
  if (it == index_.end()) return nullptr;
  lastName_ = it->first;
  lastFound_ = &it->second;
  return lastFound_;
}

bool IniDocument::HasSection(std::string_view section) const {
  return FindSection(section) != nullptr;
}

void IniDocument::ForEachKey(
    std::string_view section,
    const std::function<void(std::string_view key, std::string_view value)>& visit) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  for (std::size_t n = 0; n < sec->numbered.size(); ++n)
    if (sec->numbered[n] != kNoLine) visit(std::to_string(n), ValueOf(sec->numbered[n]));
  for (const auto& [key, line] : sec->named) visit(key, ValueOf(line));
}

void IniDocument::ForEachKeyInOrder(std::string_view section,
                                    const std::function<void(const KeyLine& key)>& visit) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  for (std::size_t i = sec->header + 1; i < lines_.size(); ++i) {
    const Kind kind = lines_[i].GetKind();
    if (kind == Kind::Section) break;
    if (kind != Kind::Key) continue;
    const Parts parts = PartsOf(lines_[i]);
    visit(KeyLine{i, parts.name, parts.value});
  }
}

void IniDocument::ForEachNumberedKey(
    std::string_view section, std::uint64_t n,
    const std::function<void(std::uint64_t i, const KeyLine& key)>& visit) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  // Numbers the table does not hold are names: those up to n join the table's keys in order.
  std::vector<std::pair<std::uint64_t, std::size_t>> others;
  for (const auto& [key, line] : sec->named) {
    if (key.empty() || key.size() > 19 || key.front() == '0') continue;
    std::uint64_t i = 0;
    bool digits = true;
    for (char c : key) {
      digits = digits && c >= '0' && c <= '9';
      i = i * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (digits && i <= n) others.emplace_back(i, line);
  }
  std::sort(others.begin(), others.end());
  const auto emit = [&](std::uint64_t i, std::size_t line) {
    const Parts parts = PartsOf(lines_[line]);
    visit(i, KeyLine{line, parts.name, parts.value});
  };
  std::size_t o = 0;
  for (std::uint64_t i = 1; i <= n && i < sec->numbered.size(); ++i) {
    for (; o < others.size() && others[o].first < i; ++o) emit(others[o].first, others[o].second);
    if (sec->numbered[i] != kNoLine) emit(i, sec->numbered[i]);
  }
  for (; o < others.size(); ++o) emit(others[o].first, others[o].second);
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return std::nullopt;
  const std::optional<std::size_t> line = sec->Lookup(Trim(key));
  if (!line) return std::nullopt;
  return ValueOf(*line);
}

void IniDocument::SetValueAt(std::size_t index, std::string_view value) {
  if (index >= lines_.size() || lines_[index].GetKind() != Kind::Key) return;
  Line& line = lines_[index];
  // Nothing changes when the line already reads as it would be written: name=value.
  const std::string_view text = Text(line), name = PartsOf(line).name;
  const bool quoted = NeedsQuotes(value);
  const std::size_t at = name.size() + 1 + (quoted ? 1 : 0);
  if (text.size() == at + value.size() + (quoted ? 1 : 0) && text.substr(0, name.size()) == name &&
      text[name.size()] == '=' && (!quoted || (text[at - 1] == '"' && text.back() == '"')) &&
      text.substr(at, value.size()) == value)
    return;
  // The old text stays where it is: a name or value taken from it is still good.
  line = KeyLineOf(name, value, line.GetEol());
  changed_ = true;
  pristine_ = false;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  const SectionIndex* sec = FindSection(section);
  if (sec) {
    if (const std::optional<std::size_t> line = sec->Lookup(key)) {
      SetValueAt(*line, value);
      return;
    }
  }
  const Line line = KeyLineOf(key, value, defaultEol_);
  changed_ = true;
  pristine_ = false;
  if (!sec) {
    // The previous last line may have had no line break; Serialize supplies one.
    std::string header;
    header.reserve(section.size() + 2);
    header.append("[").append(section).append("]");
    lines_.push_back(EditedLine(header, Kind::Section, defaultEol_));
    lines_.push_back(line);
    indexDirty_ = true;
    return;
  }
  // The new line goes after the section's last key; the lines after it move down by one, and
  // with them the sections that follow (parts of a section do not overlap, so a section whose
  // header lies before the new line lies wholly before it). A key added to the last section of
  // a file moves nothing.
  const std::size_t at = sec->last + 1;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
  for (auto& [name, other] : index_) {
    if (&other == sec || other.header < at) continue;
    ++other.header;
    ++other.last;
    other.Shift();
  }
  SectionIndex& own = const_cast<SectionIndex&>(*sec);
  own.last = at;
  own.Add(key, at);
}

void IniDocument::Delete(std::string_view section, std::string_view key) {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  key = Trim(key);
  const std::optional<std::size_t> line = sec->Lookup(key);
  if (!line) return;
  lines_[*line].SetKind(Kind::Removed);
  // Removed lines stay in the vector, so the other positions hold.
  const_cast<SectionIndex*>(sec)->Erase(key);
  if (sec->repeatsKeys) indexDirty_ = true;  // a later line of the same name now counts
  changed_ = true;
  pristine_ = false;
}

void IniDocument::DeleteSection(std::string_view section) {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  std::size_t i = sec->header;
  lines_[i].SetKind(Kind::Removed);
  for (++i; i < lines_.size() && lines_[i].GetKind() != Kind::Section; ++i)
    lines_[i].SetKind(Kind::Removed);
  changed_ = true;
  pristine_ = false;
  indexDirty_ = true;
}

void IniDocument::SettleAfterWrite() {
  // Serialize gave a line without a line break the default one when more lines followed it, and
  // a parse takes the first line break in the file as the default for lines added later.
  std::size_t removed = 0;
  const std::size_t lastKept = LastKept();
  Eol firstEol = Eol::None;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    if (line.GetKind() == Kind::Removed) {
      ++removed;
      continue;
    }
    if (line.GetEol() == Eol::None && i != lastKept) line.SetEol(defaultEol_);
    if (firstEol == Eol::None) firstEol = line.GetEol();
  }
  defaultEol_ = firstEol == Eol::None ? Eol::Lf : firstEol;
  changed_ = false;
  // The texts of edited lines pile up over many writes: once they outweigh the file, the file as
  // written becomes the one buffer again.
  if (editsSize_ > bytes_.size() + (std::uint64_t{1} << 20)) {
    *this = Adopt(Serialize());
    return;
  }
  // Removed lines cost nothing but memory; they go once they are many.
  if (removed > 64 && removed > lines_.size() / 8) {
    std::erase_if(lines_, [](const Line& line) { return line.GetKind() == Kind::Removed; });
    indexDirty_ = true;
  }
}

}  // namespace dietorix
