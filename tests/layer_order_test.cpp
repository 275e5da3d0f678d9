// The includes of every file under src/ against the layer order that src/CMakeLists.txt builds:
// a file may include its own layer and the layers below it, never a higher one, a Qt header or a
// _ui file from the core, nor a path that is not written from src/. The build refuses most of
// these already; this names the file and the line, and covers what the compiler would let pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace dietorix {
namespace {

namespace fs = std::filesystem;

// The layers from the bottom: the core folders, then the Qt halves as FOLDER_ui; the programs
// (src/cli and the shell's main_ui.cpp) stand above them all.
class LayerOrder {
 public:
  explicit LayerOrder(const std::string& commaSeparated) {
    std::stringstream in(commaSeparated);
    std::string name;
    while (std::getline(in, name, ',')) rank_.emplace(name, static_cast<int>(rank_.size()));
  }

  int Programs() const { return static_cast<int>(rank_.size()); }
  // The first Qt layer: everything below it is the core.
  int FirstQt() const {
    int first = Programs();
    for (const auto& [name, r] : rank_)
      if (name.ends_with("_ui")) first = std::min(first, r);
    return first;
  }

  // The layer of a file given from src/ ("menu/row_sums.h"), or nothing when it is in none.
  std::optional<int> Of(const std::string& path) const {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return std::nullopt;
    const std::string folder = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    if (folder == "cli" || name == "main_ui.cpp") return Programs();
    const bool qt = name.ends_with("_ui.h") || name.ends_with("_ui.cpp");
    const auto found = rank_.find(qt ? folder + "_ui" : folder);
    if (found == rank_.end()) return std::nullopt;
    return found->second;
  }

  std::string Name(int rank) const {
    for (const auto& [name, r] : rank_)
      if (r == rank) return name;
    return "the programs";
  }

 private:
  std::map<std::string, int> rank_;
};

// What is against the order in one file, each as "FILE:LINE: why".
std::vector<std::string> Violations(const LayerOrder& order, const std::string& file,
                                    const std::string& text,
                                    const std::function<bool(const std::string&)>& exists) {
  std::vector<std::string> found;
  const std::optional<int> own = order.Of(file);
  if (!own) {
    found.push_back(file + ":1: is in no layer");
    return found;
  }
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  static const std::regex kQtHeader("^Q[A-Za-z]");
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch m;
    if (!std::regex_search(line, m, kInclude)) continue;
    const std::string target = m[2];
    std::string where = file;
    where.append(":").append(std::to_string(number)).append(": ").append(line).append(": ");
    const bool quoted = m[1] == "\"";
    if (!quoted) {
      if (*own < order.FirstQt() && std::regex_search(target, kQtHeader))
        found.push_back(where + "a Qt header in the core");
      if (!exists(target)) continue;  // a system header
    }
    if (target.find("..") != std::string::npos || !exists(target)) {
      found.push_back(where + "names no file of src/ from src/");
      continue;
    }
    const std::optional<int> theirs = order.Of(target);
    if (!theirs) {
      found.push_back(where + "includes a file in no layer");
    } else if (*theirs > *own) {
      found.push_back(where + order.Name(*own) + " includes " + order.Name(*theirs) +
                      ", a layer above it");
    }
  }
  return found;
}

const LayerOrder& BuiltOrder() {
  static const LayerOrder kOrder(DIETORIX_LAYER_ORDER);
  return kOrder;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

TEST(LayerOrder, EveryIncludeUnderSrcFollowsTheOrder) {
  const fs::path src(DIETORIX_SOURCE_TREE);
  const auto exists = [&](const std::string& path) { return fs::is_regular_file(src / path); };
  std::vector<std::string> violations;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto more =
        Violations(BuiltOrder(), fs::relative(entry.path(), src).generic_string(), text, exists);
    violations.insert(violations.end(), more.begin(), more.end());
  }
  EXPECT_GT(files, 100);  // the tree was found and read
  EXPECT_TRUE(violations.empty()) << Join(violations);
}

// The checker on files made up for it, in the order the build uses.
TEST(LayerOrder, EachKindOfWrongIncludeIsNamedWithItsLine) {
  const auto exists = [](const std::string& path) {
    return path.find('/') != std::string::npos && path.find("missing") == std::string::npos;
  };
  struct Case {
    std::string file, text;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      // Down the order, within a layer, a Qt half on its own core and on another's: all allowed.
      {"model/planner.cpp",
       "#include \"model/planner.h\"\n#include <vector>\n#include \"menu/row_sums.h\"\n",
       {}},
      {"form/input_view_ui.cpp",
       "#include \"form/input_view_ui.h\"\n#include <QWidget>\n#include \"print/font_ui.h\"\n",
       {}},
      {"cli/main.cpp", "#include \"shell/x_ui.h\"\n#include \"form/input_form.h\"\n", {}},
      {"shell/main_ui.cpp", "#include \"cli/cli_common.h\"\n", {}},
      // Up the order.
      {"menu/row_sums.h",
       "#pragma once\n#include \"model/planner.h\"\n",
       {"menu/row_sums.h:2: #include \"model/planner.h\": menu includes model, a layer above it"}},
      {"domain/records.h",
       "#include \"platform/profile.h\"\n",
       {"domain/records.h:1: #include \"platform/profile.h\": domain includes platform, a layer "
        "above it"}},
      // A _ui file or a Qt header in the core, even of its own folder.
      {"form/input_form.cpp",
       "// x\n#include \"form/input_view_ui.h\"\n",
       {"form/input_form.cpp:2: #include \"form/input_view_ui.h\": form includes form_ui, a "
        "layer above it"}},
      {"print/menu_page.cpp",
       "#include <QPainter>\n",
       {"print/menu_page.cpp:1: #include <QPainter>: a Qt header in the core"}},
      // Among the Qt halves, by folder.
      {"platform/dialog_support_ui.cpp",
       "#include \"shell/command_table_ui.h\"\n",
       {"platform/dialog_support_ui.cpp:1: #include \"shell/command_table_ui.h\": platform_ui "
        "includes shell_ui, a layer above it"}},
      {"form/input_view_ui.cpp",
       "#include \"help/help_window_ui.h\"\n",
       {"form/input_view_ui.cpp:1: #include \"help/help_window_ui.h\": form_ui includes "
        "help_ui, a layer above it"}},
      // The programs are above every library.
      {"shell/main_frame_ui.cpp",
       "#include \"cli/cli_common.h\"\n",
       {"shell/main_frame_ui.cpp:1: #include \"cli/cli_common.h\": shell_ui includes the "
        "programs, a layer above it"}},
      // Paths not written from src/, or that name nothing there, and files in no layer.
      {"menu/row_sums.h",
       "#include \"../model/planner.h\"\n#include \"records.h\"\n",
       {"menu/row_sums.h:1: #include \"../model/planner.h\": names no file of src/ from src/",
        "menu/row_sums.h:2: #include \"records.h\": names no file of src/ from src/"}},
      {"menu/row_sums.h",
       "  #  include <model/planner.h>\n",
       {"menu/row_sums.h:1:   #  include <model/planner.h>: menu includes model, a layer above "
        "it"}},
      {"menu/row_sums.h",
       "#include \"menu/missing.h\"\n",
       {"menu/row_sums.h:1: #include \"menu/missing.h\": names no file of src/ from src/"}},
      {"help/help_rules.cpp", "", {"help/help_rules.cpp:1: is in no layer"}},
      {"model/planner_ui.cpp", "", {"model/planner_ui.cpp:1: is in no layer"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Violations(BuiltOrder(), c.file, c.text, exists), c.found) << c.file << "\n"
                                                                         << c.text;
  }
}

}  // namespace
}  // namespace dietorix
