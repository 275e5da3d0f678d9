#pragma once
// Writes an icon theme's icon cache (icon-theme.cache) as the desktop's cache writer lays it out:
// the header, the folder list, a hash table of `buckets` chains and the icons' names.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace dietorix::testing {

struct CachedIcon {
  std::string name;
  std::vector<int> folders;  // indices into the cache's folder list
};

inline void WriteIconCache(const std::string& path, const std::vector<std::string>& folders,
                           const std::vector<CachedIcon>& icons, std::uint32_t buckets = 7) {
  std::string out(12, '\0');
  auto put32 = [&out](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>(v >> (24 - 8 * i));
  };
  auto add32 = [&](std::uint32_t v) {
    out.append(4, '\0');
    put32(out.size() - 4, v);
  };
  auto addText = [&out](const std::string& text) {
    const auto at = static_cast<std::uint32_t>(out.size());
    out += text;
    out += '\0';
    while (out.size() % 4) out += '\0';
    return at;
  };
  // Signed characters, widened with their sign, as the desktop's writer hashes names.
  auto hash = [](const std::string& name) {
    auto widened = [](char c) {
      const std::uint32_t byte = static_cast<unsigned char>(c);
      return byte & 0x80u ? byte | 0xffffff00u : byte;
    };
    std::uint32_t h = widened(name[0]);
    for (std::size_t i = 1; i < name.size(); ++i) h = (h << 5) - h + widened(name[i]);
    return h;
  };
  out[1] = 1;  // version 1.0
  std::vector<std::uint32_t> folderNames;
  folderNames.reserve(folders.size());
  for (const std::string& folder : folders) folderNames.push_back(addText(folder));
  const auto folderList = static_cast<std::uint32_t>(out.size());
  add32(static_cast<std::uint32_t>(folders.size()));
  for (std::uint32_t name : folderNames) add32(name);
  // Each icon: next in chain, name, image list (count, then folder index and image data).
  std::vector<std::uint32_t> heads(buckets, 0xffffffffu);
  for (const CachedIcon& icon : icons) {
    const std::uint32_t name = addText(icon.name);
    const auto images = static_cast<std::uint32_t>(out.size());
    add32(static_cast<std::uint32_t>(icon.folders.size()));
    for (int folder : icon.folders) {
      out.append(2, '\0');
      out[out.size() - 1] = static_cast<char>(folder);
      out.append(2, '\0');  // flags
      add32(0);             // no image data
    }
    const auto entry = static_cast<std::uint32_t>(out.size());
    std::uint32_t& head = heads[hash(icon.name) % buckets];
    add32(head);
    add32(name);
    add32(images);
    head = entry;
  }
  const auto table = static_cast<std::uint32_t>(out.size());
  add32(buckets);
  for (std::uint32_t head : heads) add32(head);
  put32(4, table);
  put32(8, folderList);
  std::ofstream(path, std::ios::binary) << out;
}

}  // namespace dietorix::testing
