#pragma once
// The program's commands in one table: what each shows (menu text, status-bar prompt, tooltip,
// toolbar picture), its keys, what it does and its help; and where each is shown (the two menu
// bars and the toolbar). The main window builds its actions, menus, toolbar and accelerators
// from these alone, and hands the help keys to the context help.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "shell/toolbar_icons_ui.h"

namespace dietorix {

class DocumentWindow;
class MainWindow;

struct Command {
  // A toggle starts checked (the bars are shown). A fixed mark stays checked whatever is chosen,
  // has no picture in the menu, and its toolbar button is a plain one, not a pressed one.
  enum class Check { None, Toggle };

  int id = 0;
  const char* text = "";  // UTF-8, in the menu, with the accelerator's name after a tab
  const char* statusTip = "";
  const char* toolTip = nullptr;      // none: Qt's own, made from the text
  std::array<const char*, 2> keys{};  // the shortcut, and one more where keyboards differ
  std::optional<ToolbarImage> icon{};
  // What the command does: on the main window, on the active document window (the other
  // windows of its document then show the change), or open a page of the guide.
  void (*run)(MainWindow&) = nullptr;
  void (*runOnForm)(DocumentWindow&) = nullptr;
  const char* helpPage = nullptr;
  void (*toggled)(MainWindow&, bool on) = nullptr;
  Check check = Check::None;
  bool needsDocument = false;       // usable only while a document window is open
  const char* whatsThis = nullptr;  // what What's This says of its toolbar button
  // A check mark that follows the active document window (whether it shows a pane).
  bool (*shownOn)(DocumentWindow&) = nullptr;
};

std::span<const Command> Commands();
// The row of a command id; null when the table has none.
const Command* FindCommand(int id);

// Marks in a menu's entries beside the command ids and cmd::kSeparator: the recent files, which
// a separator ends; the list of open windows, after a separator, made each time the menu opens.
inline constexpr int kRecentFilesEntry = -1, kWindowListEntry = -2;

struct MenuLayout;

// An entry of a menu: a command id, cmd::kSeparator or a mark above (written as the number
// alone), a command under a text of its own (an item of its own that runs the same handler), or
// a submenu.
struct MenuEntry {
  MenuEntry(int id) : id(id) {}
  MenuEntry(int id, const char* text) : id(id), text(text) {}
  MenuEntry(const MenuLayout& submenu) : submenu(&submenu) {}

  int id = 0;
  const char* text = nullptr;
  const MenuLayout* submenu = nullptr;
};

struct MenuLayout {
  const char* title;
  std::vector<MenuEntry> entries;
};

// The menu bar while no document window is open, and while one is.
const std::vector<MenuLayout>& AppMenus();
const std::vector<MenuLayout>& DocumentMenus();
// The toolbar's buttons in groups, a separator between two.
const std::vector<std::vector<int>>& ToolbarGroups();

}  // namespace dietorix
