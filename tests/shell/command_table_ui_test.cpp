// The command table, where a slip shows in no window: two commands on one key (Qt then runs
// neither), a key the menu text does not name, a help page the guide lacks, a command of the
// document menus that its accelerator would run with no document open.

#include <gtest/gtest.h>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

#include "help/help_window_ui.h"
#include "platform/command_ids.h"
#include "shell/command_table_ui.h"

namespace dietorix {
namespace {

QString Latin(const char* text) { return QString::fromLatin1(text); }

// The command entries of a menu bar, submenus included, with the texts they show.
std::vector<std::pair<const Command*, QString>> ItemsOf(const std::vector<MenuLayout>& menus) {
  std::vector<std::pair<const Command*, QString>> items;
  std::function<void(const MenuLayout&)> walk = [&](const MenuLayout& menu) {
    for (const MenuEntry& entry : menu.entries) {
      if (entry.submenu) {
        walk(*entry.submenu);
      } else if (entry.id > 0) {
        const Command* command = FindCommand(entry.id);
        EXPECT_NE(command, nullptr) << "no command " << entry.id << " in " << menu.title;
        if (command) items.emplace_back(command, Latin(entry.text ? entry.text : command->text));
      }
    }
  };
  for (const MenuLayout& menu : menus) walk(menu);
  return items;
}

TEST(CommandTable, EveryIdAndEveryKeyBelongsToOneCommand) {
  QSet<int> ids;
  QMap<QString, int> keyOwners;
  for (const Command& command : Commands()) {
    EXPECT_FALSE(ids.contains(command.id)) << command.id;
    ids.insert(command.id);
    for (const char* key : command.keys) {
      if (!key) continue;
      // A misspelt key parses to nothing, or to another key than the one written.
      const QKeySequence sequence(Latin(key));
      EXPECT_EQ(sequence.toString().toStdString(), key) << command.id;
      EXPECT_FALSE(keyOwners.contains(sequence.toString()))
          << key << " on " << command.id << " and " << keyOwners.value(sequence.toString());
      keyOwners.insert(sequence.toString(), command.id);
    }
  }
  for (const std::vector<int>& group : ToolbarGroups())
    for (int id : group) EXPECT_NE(FindCommand(id), nullptr) << id;
}

TEST(CommandTable, MenuTextsNameTheShortcutTheCommandHas) {
  for (const auto* menus : {&AppMenus(), &DocumentMenus()}) {
    for (const auto& [command, text] : ItemsOf(*menus)) {
      const QString shown = text.section(QLatin1Char('\t'), 1);
      const QKeySequence key(Latin(command->keys[0] ? command->keys[0] : ""));
      EXPECT_EQ(QKeySequence(shown).toString().toStdString(), key.toString().toStdString())
          << text.toStdString();
    }
  }
}

// A command without a document menu is offered while no document is open: it must be usable
// then. A command only the document menus show would, by its accelerator, act on no document.
TEST(CommandTable, OnlyTheDocumentMenusCommandsWaitForADocument) {
  QSet<int> inAppMenus;
  for (const auto& [command, text] : ItemsOf(AppMenus())) {
    // Under a text of its own the command is an item of its own, usable with the menu.
    if (text != Latin(command->text)) continue;
    inAppMenus.insert(command->id);
    EXPECT_FALSE(command->needsDocument) << text.toStdString();
  }
  for (const auto& [command, text] : ItemsOf(DocumentMenus())) {
    if (!inAppMenus.contains(command->id)) {
      EXPECT_TRUE(command->needsDocument) << text.toStdString();
    }
  }
}

TEST(CommandTable, EveryHelpPageIsInTheGuide) {
  LoadGuide();
  int pages = 0;
  for (const Command& command : Commands()) {
    if (!command.helpPage) continue;
    ++pages;
    const QString file = Latin(command.helpPage).section(QLatin1Char('#'), 0, 0);
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/") + file)) << command.helpPage;
  }
  EXPECT_GE(pages, 2);  // Index and Using Help
}

}  // namespace
}  // namespace dietorix
