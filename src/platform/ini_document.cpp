// The parsed content of an INI file: reading it line by line, writing it back, and the lookups
// and edits on it.

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/ini_text.h"
#include "platform/private_profile.h"

namespace dietorix {

using namespace ini;

namespace {

std::uint32_t Offset(std::string_view whole, std::string_view part) {
  return static_cast<std::uint32_t>(part.data() - whole.data());
}

}  // namespace

std::string_view IniDocument::EolText(Eol eol) {
  switch (eol) {
    case Eol::Lf: return "\n";
    case Eol::CrLf: return "\r\n";
    case Eol::Cr: return "\r";
    case Eol::None: break;
  }
  return {};
}

// `skip` bytes at the start (a byte order mark) belong to the text but not to the syntax.
IniDocument::Line IniDocument::ParseLine(std::string_view text, std::size_t skip) {
  Line line;
  line.text = std::string(text);
  // Names and values are kept as places in the text; a line beyond those places' range (4 GB)
  // stays a line the reader does not understand.
  if (line.text.size() > std::numeric_limits<std::uint32_t>::max()) return line;
  const std::string_view whole(line.text);
  std::string_view t = Trim(whole.substr(skip));
  if (t.empty() || t.front() == ';' || t.front() == '#') return line;
  if (t.front() == '[') {
    std::size_t close = t.find(']');
    if (close == std::string_view::npos) return line;
    const std::string_view name = Trim(t.substr(1, close - 1));
    line.kind = Kind::Section;
    line.nameAt = Offset(whole, name);
    line.nameSize = static_cast<std::uint32_t>(name.size());
    return line;
  }
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return line;
  std::string_view name = Trim(t.substr(0, eq));
  if (name.empty()) return line;
  const std::string_view value = Unquote(Trim(t.substr(eq + 1)));
  line.kind = Kind::Key;
  line.nameAt = Offset(whole, name);
  line.nameSize = static_cast<std::uint32_t>(name.size());
  line.valueAt = Offset(whole, value);
  line.valueSize = static_cast<std::uint32_t>(value.size());
  return line;
}

IniDocument::Line IniDocument::KeyLineOf(std::string_view key, std::string_view value, Eol eol) {
  const bool quoted = NeedsQuotes(value);
  Line line;
  line.kind = Kind::Key;
  line.text.reserve(key.size() + 1 + value.size() + (quoted ? 2 : 0));
  line.text.append(key).append("=");
  if (quoted) line.text.append("\"");
  line.text.append(value);
  if (quoted) line.text.append("\"");
  line.nameSize = static_cast<std::uint32_t>(key.size());
  line.valueAt = static_cast<std::uint32_t>(key.size() + 1 + (quoted ? 1 : 0));
  line.valueSize = static_cast<std::uint32_t>(value.size());
  line.eol = eol;
  return line;
}

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  bool eolSeen = false;
  // In a file without a single line feed, as editors that write only carriage returns leave it,
  // a carriage return ends a line. Anywhere else a lone one stays part of its line: splitting
  // there would let a line added after it run into it when the file is read again.
  const bool crOnly = bytes.find('\n') == std::string_view::npos;
  // An editor's UTF-8 byte order mark stays in the file but must not hide the first section.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const bool bom = bytes.substr(0, kBom.size()) == kBom;
  doc.lines_.reserve(
      static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), crOnly ? '\r' : '\n')) + 1);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t nl = bytes.find(crOnly ? '\r' : '\n', pos);
    std::string_view text;
    Eol eol = Eol::None;
    if (nl == std::string_view::npos) {
      text = bytes.substr(pos);
      pos = bytes.size();
    } else {
      text = bytes.substr(pos, nl - pos);
      eol = crOnly ? Eol::Cr : Eol::Lf;
      if (!crOnly && !text.empty() && text.back() == '\r') {
        text.remove_suffix(1);
        eol = Eol::CrLf;
      }
      pos = nl + 1;
    }
    if (!eolSeen && eol != Eol::None) {
      doc.defaultEol_ = eol;
      eolSeen = true;
    }
    const bool first = doc.lines_.empty();
    Line line = ParseLine(text, first && bom ? kBom.size() : 0);
    line.eol = eol;
    doc.lines_.push_back(std::move(line));
  }
  return doc;
}

std::string IniDocument::Serialize() const {
  std::size_t lastKept = lines_.size();
  std::size_t total = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::Removed) continue;
    lastKept = i;
    total += lines_[i].text.size() + 2;
  }
  std::string out;
  out.reserve(total);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::Removed) continue;
    out += line.text;
    if (line.eol != Eol::None)
      out += EolText(line.eol);
    else if (i != lastKept)
      out += EolText(defaultEol_);
  }
  return out;
}

void IniDocument::Reindex() const {
  if (!indexDirty_) return;
  index_.clear();
  SectionIndex* current = nullptr;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Kind::Section) {
      auto [it, added] = index_.try_emplace(Lower(line.Name()));
      // A repeated section header starts a part the lookups do not see: the first one counts.
      current = added ? &it->second : nullptr;
      if (current) current->header = current->last = i;
    } else if (line.kind == Kind::Key && current) {
      if (!current->keys.try_emplace(Lower(line.Name()), i).second) current->repeatsKeys = true;
      current->last = i;
    }
  }
  indexDirty_ = false;
}

const IniDocument::SectionIndex* IniDocument::FindSection(std::string_view section) const {
  Reindex();
  auto it = index_.find(Lower(Trim(section)));
  return it == index_.end() ? nullptr : &it->second;
}

bool IniDocument::HasSection(std::string_view section) const {
  return FindSection(section) != nullptr;
}

void IniDocument::ForEachKey(
    std::string_view section,
    const std::function<void(std::string_view key, std::string_view value)>& visit) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  for (const auto& [key, line] : sec->keys) visit(key, lines_[line].Value());
}

void IniDocument::ForEachKeyInOrder(std::string_view section,
                                    const std::function<void(const KeyLine& key)>& visit) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  for (std::size_t i = sec->header + 1; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
    if (lines_[i].kind == Kind::Key) visit(KeyLine{i, lines_[i].Name(), lines_[i].Value()});
}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return std::nullopt;
  auto it = sec->keys.find(Lower(Trim(key)));
  if (it == sec->keys.end()) return std::nullopt;
  return lines_[it->second].Value();
}

void IniDocument::SetValueAt(std::size_t index, std::string_view value) {
  if (index >= lines_.size() || lines_[index].kind != Kind::Key) return;
  Line& line = lines_[index];
  // Nothing changes when the line already reads as it would be written: name=value.
  const std::string_view text(line.text), name = line.Name();
  const bool quoted = NeedsQuotes(value);
  const std::size_t at = name.size() + 1 + (quoted ? 1 : 0);
  if (text.size() == at + value.size() + (quoted ? 1 : 0) && text.substr(0, name.size()) == name &&
      text[name.size()] == '=' && (!quoted || (text[at - 1] == '"' && text.back() == '"')) &&
      text.substr(at, value.size()) == value)
    return;
  line = KeyLineOf(name, value, line.eol);
  changed_ = true;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  const SectionIndex* sec = FindSection(section);
  if (sec) {
    auto it = sec->keys.find(Lower(key));
    if (it != sec->keys.end()) {
      SetValueAt(it->second, value);
      return;
    }
  }
  Line line = KeyLineOf(key, value, defaultEol_);
  changed_ = true;
  if (!sec) {
    // The previous last line may have had no line break; Serialize supplies one.
    Line header;
    header.kind = Kind::Section;
    header.text.append("[").append(section).append("]");
    header.nameAt = 1;
    header.nameSize = static_cast<std::uint32_t>(section.size());
    header.eol = defaultEol_;
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(line));
    indexDirty_ = true;
    return;
  }
  // The new line goes after the section's last key; the lines after it move down by one, and
  // with them the sections that follow (parts of a section do not overlap, so a section whose
  // header lies before the new line lies wholly before it). A key added to the last section of
  // a file moves nothing.
  const std::size_t at = sec->last + 1;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
  for (auto& [name, other] : index_) {
    if (&other == sec || other.header < at) continue;
    ++other.header;
    ++other.last;
    for (auto& [k, i] : other.keys) ++i;
  }
  SectionIndex& own = const_cast<SectionIndex&>(*sec);
  own.last = at;
  own.keys.emplace(Lower(key), at);
}

void IniDocument::Delete(std::string_view section, std::string_view key) {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  auto it = sec->keys.find(Lower(Trim(key)));
  if (it == sec->keys.end()) return;
  lines_[it->second].kind = Kind::Removed;
  // Removed lines stay in the vector, so the other positions hold.
  const_cast<SectionIndex*>(sec)->keys.erase(it);
  if (sec->repeatsKeys) indexDirty_ = true;  // a later line of the same name now counts
  changed_ = true;
}

void IniDocument::DeleteSection(std::string_view section) {
  const SectionIndex* sec = FindSection(section);
  if (!sec) return;
  std::size_t i = sec->header;
  lines_[i].kind = Kind::Removed;
  for (++i; i < lines_.size() && lines_[i].kind != Kind::Section; ++i)
    lines_[i].kind = Kind::Removed;
  changed_ = true;
  indexDirty_ = true;
}

void IniDocument::SettleAfterWrite() {
  // Serialize gave a line without a line break the default one when more lines followed it, and
  // a parse takes the first line break in the file as the default for lines added later.
  std::size_t removed = 0, lastKept = lines_.size();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Kind::Removed)
      ++removed;
    else
      lastKept = i;
  }
  Eol firstEol = Eol::None;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    if (line.kind == Kind::Removed) continue;
    if (line.eol == Eol::None && i != lastKept) line.eol = defaultEol_;
    if (firstEol == Eol::None) firstEol = line.eol;
  }
  defaultEol_ = firstEol == Eol::None ? Eol::Lf : firstEol;
  // Removed lines cost nothing but memory; they go once they are many.
  if (removed > 64 && removed > lines_.size() / 8) {
    std::erase_if(lines_, [](const Line& line) { return line.kind == Kind::Removed; });
    indexDirty_ = true;
  }
  changed_ = false;
}

}  // namespace dietorix
